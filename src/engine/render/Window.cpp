#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/Display.h"
#include "engine/render/Textures.h"
#include "engine/text/Fonts.h"

namespace qv {

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_BlendMode normal{}, additive{};
    std::unordered_map<TextureId, SDL_Texture*> textures;
    std::vector<float> positions;
    DrawList last;
    Color lastClear = Color::Black;
    std::optional<int> resolutionCap;
    /// The screen as last drawn, at the pixels it is drawn at, so that a frame redraws only what changed.
    SDL_Texture* canvas = nullptr;

    /// The canvas, and whether it was made anew (and so holds nothing yet).
    std::pair<SDL_Texture*, bool> Canvas(Vec2 screenSize, float pixelScale);
    /// Frees the window's copies of the textures released since the last frame.
    void FreeReleased();

    ~State() {
        if (canvas) SDL_DestroyTexture(canvas);
        for (auto& [id, texture] : textures) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

bool Fail(std::string* error, std::string_view what) {
    const std::string line = fmt::format("{}: {}", what, SDL_GetError());
    Log::Warning("{}", line);
    if (error) *error = line;
    return false;
}

/// A 9:16 window as high as most of the desktop.
Vec2 FittingSize() {
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = std::max(320.0f, std::floor(usable.h * 0.92f));
    return {std::round(height * 9 / 16), height};
}

}  // namespace

Vec2 LogicalScreen(Vec2 size, Vec2 design) {
    if (size.x <= 0 || size.y <= 0) return design;
    if (size.x / size.y < MatchWidthBelow) return {design.x, std::round(design.x * size.y / size.x)};
    return {std::round(design.y * size.x / size.y), design.y};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The fixed pipeline draws what the renderer's own shaders draw, but software GL then builds programs only for
    // the states in use, rather than compiling and holding every shader the renderer might need.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, "No display");
        return nullptr;
    }
    auto state = std::make_unique<State>();
    const Vec2 size = options.size.value_or(FittingSize());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                     int(size.y), flags);
    if (!state->window) {
        Fail(error, "Cannot open a window");
        return nullptr;
    }
    state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED);
    if (!state->renderer) {
        Fail(error, "Cannot draw with OpenGL");
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer, &info);
    // Other renderers refuse the premultiplied blends and show seams between the pieces of a nine-slice.
    if (std::string_view(info.name ? info.name : "") != "opengl") {
        Log::Warning("Drawing with {} rather than OpenGL: blends and edges will be off", info.name ? info.name : "?");
    }
    state->normal =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    state->additive = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    const Vec2 screen = LogicalScreen(size, options.design);
    SDL_RenderSetLogicalSize(state->renderer, int(screen.x), int(screen.y));
    std::unique_ptr<Window> window(new Window(std::move(state)));
    window->screenSize = screen;
    Display::SetPixelScale(window->PixelScale());
    Fonts::SetRasterScale(window->PixelScale());
    return window;
}

Window::Window(std::unique_ptr<State> state) : state(std::move(state)) {}

Window::~Window() = default;

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(state->renderer, &width, &height);
    return {float(width), float(height)};
}

float Window::PixelScale() const {
    const Vec2 pixels = PixelSize();
    return std::min(pixels.x / screenSize.x, pixels.y / screenSize.y);
}

Vec2 Window::WindowToScreen(int x, int y) const {
    float logicalX = 0, logicalY = 0;
    SDL_RenderWindowToLogical(state->renderer, x, y, &logicalX, &logicalY);
    return {logicalX, screenSize.y - logicalY};
}

std::uint32_t Window::SystemId() const {
    return SDL_GetWindowID(state->window);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer, &info);
    return info.name ? info.name : "";
}

void Window::Present(const DrawList& list, Color clear) {
    lastDrawCalls = list.DrawCalls();
    std::vector<Rect> areas;
    if (redrawAll || clear != state->lastClear) {
        areas = {Rect{0, 0, screenSize.x, screenSize.y}};
    } else {
        areas = ChangedAreas(state->last, list, screenSize, [](TextureId id) { return Textures::Changed(id); });
    }
    state->last = list;
    state->lastClear = clear;
    if (minimized) {
        redrawAll = true;
        return;
    }
    state->FreeReleased();
    if (areas.empty()) return;
    Draw(list, clear, areas);
    SDL_RenderPresent(state->renderer);
}

namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, TextureId id, SDL_Texture* texture) {
    const Image* image = Textures::Find(id);
    const std::optional<PixelRect> changed = Textures::TakeChanged(id);
    // Pixels kept only by the window: it has all there is, but for the changes made since.
    if (!image) {
        for (const TexturePatch& patch : Textures::TakePatches(id)) {
            const SDL_Rect area{patch.area.x, patch.area.y, patch.area.width, patch.area.height};
            if (texture) SDL_UpdateTexture(texture, &area, patch.pixels.data(), patch.area.width * 4);
        }
        return texture;
    }
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image->width,
                                    image->height);
        if (!texture) {
            Log::Error("Cannot make a texture of {}x{}: {}", image->width, image->height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * 4);
    } else if (changed && changed->width > 0 && changed->height > 0) {
        const SDL_Rect area{changed->x, changed->y, changed->width, changed->height};
        SDL_UpdateTexture(texture, &area, image->Row(changed->y) + changed->x * 4, image->width * 4);
    }
    Textures::Uploaded(id);
    return texture;
}

}  // namespace

void Window::State::FreeReleased() {
    for (const TextureId id : Textures::TakeReleased()) {
        if (const auto found = textures.find(id); found != textures.end()) {
            SDL_DestroyTexture(found->second);
            textures.erase(found);
        }
    }
}

/// The screen's picture at the pixels it is drawn at: the window's, or fewer under a resolution cap, scaled into the
/// window when shown.
std::pair<SDL_Texture*, bool> Window::State::Canvas(Vec2 screenSize, float pixelScale) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    const int drawn = int(std::lround(viewport.h * pixelScale));
    const int height = std::max(1, resolutionCap && *resolutionCap < drawn ? *resolutionCap : drawn);
    const int width = std::max(1, int(std::lround(height * screenSize.x / screenSize.y)));
    int haveWidth = 0, haveHeight = 0;
    if (canvas) SDL_QueryTexture(canvas, nullptr, nullptr, &haveWidth, &haveHeight);
    if (canvas && (haveWidth != width || haveHeight != height)) {
        SDL_DestroyTexture(canvas);
        canvas = nullptr;
    }
    if (canvas) return {canvas, false};
    canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Shown pixel for pixel, it is copied straight, which software GL does far quicker than a filtered copy.
    if (canvas) SDL_SetTextureScaleMode(canvas, height == drawn ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return {canvas, true};
}

namespace {

/// A rectangle of the screen (y up) as SDL's clip (y down), widened so that rounding to pixels never leaves out an
/// edge of what changed.
SDL_Rect ClipOf(const Rect& area, float screenHeight, float margin) {
    const int x0 = int(std::floor(area.x - margin)), x1 = int(std::ceil(area.x + area.width + margin));
    const int y0 = int(std::floor(screenHeight - area.y - area.height - margin));
    const int y1 = int(std::ceil(screenHeight - area.y + margin));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Window::Draw(const DrawList& list, Color clear, const std::vector<Rect>& areas) {
    SDL_Renderer* renderer = state->renderer;
    const auto [canvas, fresh] = state->Canvas(screenSize, PixelScale());
    if (!canvas) {
        Log::Error("Cannot make the screen's picture: {}", SDL_GetError());
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(canvas, nullptr, nullptr, &width, &height);
    SDL_SetRenderTarget(renderer, canvas);
    SDL_RenderSetScale(renderer, float(width) / screenSize.x, float(height) / screenSize.y);
    SDL_SetRenderDrawColor(renderer, Uint8(std::lround(Clamp01(clear.r) * 255)),
                           Uint8(std::lround(Clamp01(clear.g) * 255)), Uint8(std::lround(Clamp01(clear.b) * 255)), 255);
    // Two canvas pixels, in screen pixels: more than rounding a clip to the canvas's pixels can cut off.
    const float margin = 2 * screenSize.x / float(width);
    const std::vector<Rect> whole{Rect{0, 0, screenSize.x, screenSize.y}};
    for (const Rect& area : fresh || redrawAll ? whole : areas) {
        const SDL_Rect clip = ClipOf(area, screenSize.y, margin);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderFillRect(renderer, &clip);
        DrawCommands(list, clip);
    }
    redrawAll = false;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Bars beside or above the screen, where the window's shape is not the screen's, are black.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    const Vec2 pixels = PixelSize();
    const float scale = PixelScale();
    if (viewport.x > 0 || viewport.y > 0 || viewport.w * scale < pixels.x - 0.5f ||
        viewport.h * scale < pixels.y - 0.5f) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
}

void Window::DrawIntoWindow(const DrawList& list, Color clear) {
    // A capped resolution is drawn into the canvas in any case.
    if (state->resolutionCap) {
        redrawAll = true;
        return Draw(list, clear, {});
    }
    SDL_Renderer* renderer = state->renderer;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, Uint8(std::lround(Clamp01(clear.r) * 255)),
                           Uint8(std::lround(Clamp01(clear.g) * 255)), Uint8(std::lround(Clamp01(clear.b) * 255)), 255);
    SDL_RenderFillRect(renderer, nullptr);
    DrawCommands(list, {0, 0, int(screenSize.x), int(screenSize.y)});
    // The textures' changes went to the window here, unseen by the canvas.
    redrawAll = true;
}

void Window::DrawCommands(const DrawList& list, const SDL_Rect& area) {
    SDL_Renderer* renderer = state->renderer;
    const auto vertices = list.Vertices();
    if (vertices.empty()) return;
    // The logical screen has y up; SDL's has it down.
    state->positions.resize(vertices.size() * 2);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        state->positions[i * 2] = vertices[i].position.x;
        state->positions[i * 2 + 1] = screenSize.y - vertices[i].position.y;
    }
    const auto* colors = reinterpret_cast<const SDL_Color*>(&vertices[0].rgba);
    const float* uvs = &vertices[0].uv.x;
    for (const DrawCommand& command : list.Commands()) {
        SDL_Texture*& texture = state->textures[command.texture];
        texture = Upload(renderer, command.texture, texture);
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, command.blend == Blend::Additive ? state->additive : state->normal);
        SDL_Rect clip = area;
        if (command.clip) {
            const Rect& own = *command.clip;
            const SDL_Rect window{int(std::floor(own.x)), int(std::floor(screenSize.y - own.y - own.height)),
                                  int(std::ceil(own.width)), int(std::ceil(own.height))};
            // Nothing shows through an empty window; SDL would read an empty clip as no clip at all.
            if (!SDL_IntersectRect(&window, &area, &clip)) continue;
        }
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometryRaw(renderer, texture, state->positions.data(), sizeof(float) * 2, colors, sizeof(Vertex),
                              uvs, sizeof(Vertex), int(vertices.size()), list.Indices().data() + command.firstIndex,
                              int(command.indexCount), sizeof(int));
    }
}

void Window::Finish() {
    SDL_RenderFlush(state->renderer);
    std::uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(state->renderer, &one, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
}

bool Window::Screenshot(const std::filesystem::path& path, bool asShown) {
    if (asShown) {
        // The canvas holds the last frame as presented, unless it never was.
        Draw(state->last, state->lastClear, {});
    } else {
        DrawIntoWindow(state->last, state->lastClear);
    }
    // The whole drawable, read by an explicit rectangle: SDL reads its own viewport, in drawable pixels, when given
    // none, and a surface sized from the logical viewport (rounded down at a fractional scale) can be a row short of
    // it, which SDL then writes past.
    const Vec2 pixels = PixelSize();
    const SDL_Rect whole{0, 0, int(pixels.x), int(pixels.y)};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, 24, SDL_PIXELFORMAT_RGB24);
    bool written =
        surface &&
        SDL_RenderReadPixels(state->renderer, &whole, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
        IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Log::Error("Cannot write the screenshot {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return written;
}

void Window::SetResolutionCap(std::optional<int> maxHeight) {
    state->resolutionCap = maxHeight;
    redrawAll = true;
}

void Window::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) {
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16'667));
}

std::string Window::ClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace qv
