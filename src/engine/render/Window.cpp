#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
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
    SDL_Texture* capped = nullptr;

    SDL_Texture* CappedTarget(Vec2 screenSize, float pixelScale);

    ~State() {
        if (capped) SDL_DestroyTexture(capped);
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
    state->last = list;
    state->lastClear = clear;
    if (minimized) return;
    Draw(list, clear);
    SDL_RenderPresent(state->renderer);
}

namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, TextureId id, SDL_Texture* texture) {
    const Image* image = Textures::Find(id);
    const std::optional<PixelRect> changed = Textures::TakeChanged(id);
    // Pixels kept only by the window: it has all there is.
    if (!image) return texture;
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

/// The smaller picture that a capped resolution draws into first, or null when the window is not above the cap.
SDL_Texture* Window::State::CappedTarget(Vec2 screenSize, float pixelScale) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    const int drawn = int(std::lround(viewport.h * pixelScale));
    const bool wanted = resolutionCap && *resolutionCap < drawn;
    const int height = wanted ? std::max(1, *resolutionCap) : 0;
    const int width = int(std::lround(height * screenSize.x / screenSize.y));
    int haveWidth = 0, haveHeight = 0;
    if (capped) SDL_QueryTexture(capped, nullptr, nullptr, &haveWidth, &haveHeight);
    if (capped && (!wanted || haveWidth != width || haveHeight != height)) {
        SDL_DestroyTexture(capped);
        capped = nullptr;
    }
    if (wanted && !capped) {
        capped = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (capped) SDL_SetTextureScaleMode(capped, SDL_ScaleModeLinear);
    }
    return capped;
}

void Window::Draw(const DrawList& list, Color clear) {
    for (const TextureId id : Textures::TakeReleased()) {
        if (const auto found = state->textures.find(id); found != state->textures.end()) {
            SDL_DestroyTexture(found->second);
            state->textures.erase(found);
        }
    }
    SDL_Renderer* renderer = state->renderer;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // A capped resolution draws into a smaller picture first, then scales that into the window.
    SDL_Texture* capped = state->CappedTarget(screenSize, PixelScale());
    if (capped) {
        int width = 0, height = 0;
        SDL_QueryTexture(capped, nullptr, nullptr, &width, &height);
        SDL_SetRenderTarget(renderer, capped);
        SDL_RenderSetScale(renderer, float(width) / screenSize.x, float(height) / screenSize.y);
    }
    SDL_SetRenderDrawColor(renderer, Uint8(std::lround(Clamp01(clear.r) * 255)),
                           Uint8(std::lround(Clamp01(clear.g) * 255)), Uint8(std::lround(Clamp01(clear.b) * 255)), 255);
    SDL_RenderFillRect(renderer, nullptr);
    DrawCommands(list);
    if (capped) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(capped, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, capped, nullptr, nullptr);
    }
}

void Window::DrawCommands(const DrawList& list) {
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
        if (command.clip) {
            const Rect& clip = *command.clip;
            const SDL_Rect area{int(std::floor(clip.x)), int(std::floor(screenSize.y - clip.y - clip.height)),
                                int(std::ceil(clip.width)), int(std::ceil(clip.height))};
            // Nothing shows through an empty window; SDL would read an empty clip as no clip at all.
            if (area.w <= 0 || area.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &area);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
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

bool Window::Screenshot(const std::filesystem::path& path) {
    Draw(state->last, state->lastClear);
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
