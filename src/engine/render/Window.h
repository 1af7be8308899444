#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/InputEvent.h"

struct SDL_Rect;

namespace qv {

struct WindowOptions {
    std::string title = "Quorvex";
    /// The window's size in desktop units; none fits a 9:16 window to the desktop.
    std::optional<Vec2> size;
    /// The screen that interfaces are drawn for; the logical screen keeps one of its sides (see `LogicalScreen`).
    Vec2 design{1080, 1920};
    bool resizable = true;
};

/// Below this aspect (width over height) a window counts as tall, and the logical screen keeps the design's width.
inline constexpr float MatchWidthBelow = 0.56f;

/// The logical screen for a window of `size`: the design's width and the height from the window's aspect on a tall
/// window, else the design's height and the width from that aspect, so that a wide window (a tablet, a foldable, a
/// desktop) shows the interface at the size it has on a phone, with room at the sides.
Vec2 LogicalScreen(Vec2 size, Vec2 design = {1080, 1920});

/// The game's window: draws DrawLists into a logical screen scaled (letterboxed) into it, and turns SDL's events
/// into `InputEvent`s. Main thread only; one at a time.
class Window {
public:
    /// Null, with the reason logged and in `error`, when there is no display or no GL.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The logical screen, fixed at start: `LogicalScreen` of the window's size then.
    Vec2 ScreenSize() const { return screenSize; }
    /// The window's drawable size in physical pixels.
    Vec2 PixelSize() const;
    /// Physical pixels per screen pixel.
    float PixelScale() const;

    /// Everything that happened since the last call. A minimise comes once until a restore, and a restore only after
    /// a minimise.
    std::vector<InputEvent> PollEvents();
    /// SDL's id of the window, for tests that post system events to it.
    std::uint32_t SystemId() const;
    /// Adds an event that the next `PollEvents` gives after the system's own: tests drive the game through it as a
    /// player would.
    void Queue(InputEvent event) { queued.push_back(std::move(event)); }
    bool IsMinimized() const { return minimized; }

    /// Draws a frame and shows it. Does nothing while minimised. Only the parts that differ from the last frame are
    /// drawn again, and a frame like the last is not shown again at all: the window keeps showing it.
    void Present(const DrawList& list, Color clear);
    /// The next `Present` draws the whole frame, however like the last it is: for timing what a frame costs.
    void Redraw() { redrawAll = true; }
    /// The SDL renderer in use: "opengl" unless the system lacks it.
    std::string RendererName() const;
    /// Draw calls of the last frame presented.
    int LastDrawCalls() const { return lastDrawCalls; }
    /// Waits for the GPU to finish, so that a frame can be timed.
    void Finish();

    /// Draws the last frame presented again, straight into the window, and writes it as a PNG of the window's
    /// physical pixels; `asShown` writes instead what the window shows, as the frames so far left it. False, logged,
    /// on failure.
    bool Screenshot(const std::filesystem::path& path, bool asShown = false);

    /// Caps the drawing resolution: the logical screen is drawn at most `maxHeight` pixels high, then scaled.
    void SetResolutionCap(std::optional<int> maxHeight);

    /// Sleeps what is left of a 1/60 s frame begun at `frameStart`.
    static void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart);

    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

private:
    struct State;
    explicit Window(std::unique_ptr<State> state);
    /// Draws `areas` (screen pixels, y up) of the frame into the window's picture of the screen, then shows it all.
    void Draw(const DrawList& list, Color clear, const std::vector<Rect>& areas);
    /// Draws a whole frame straight into the window, as a frame was drawn before the canvas: a texture decides the
    /// edges that fall on a pixel's centre the other way up, which moves a hairline by a pixel.
    void DrawIntoWindow(const DrawList& list, Color clear);
    void DrawCommands(const DrawList& list, const SDL_Rect& area);
    /// A point of the window (desktop units, y down) on the logical screen.
    Vec2 WindowToScreen(int x, int y) const;

    std::unique_ptr<State> state;
    std::vector<InputEvent> queued;
    Vec2 screenSize;
    bool minimized = false;
    bool redrawAll = true;
    int lastDrawCalls = 0;
};

}  // namespace qv
