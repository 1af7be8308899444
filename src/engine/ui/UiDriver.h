#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class Engine;
struct InputEvent;
class MainLoop;
class ManualClock;
class Node;

/// A control that a test cannot reach: missing, hidden, off screen or under another.
class UiFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a finger for tests. Controls are found by a path of names, "Popup/Btn1", where each name may lie anywhere
/// below the one before it, and the topmost scene is searched first. Taps and drags go through the engine's input
/// path, one frame per event, so a control that the player could not touch fails the test.
class UiDriver {
public:
    /// Ticks `engine` itself, by `frameSeconds` a frame.
    explicit UiDriver(Engine& engine, float frameSeconds = 1.0f / 60);
    /// Runs the whole game loop instead: each frame moves `clock` on and runs `loop` once, and events enter through
    /// the loop's window when it has one, as a player's would.
    UiDriver(MainLoop& loop, ManualClock& clock, float frameSeconds = 1.0f / 60);

    /// The active node at `path`, or a `UiFailure`.
    Node& Find(std::string_view path) const;
    bool Exists(std::string_view path) const;
    /// The point a finger would touch: the centre of the control's visible part (on screen, inside its clips), which
    /// must be shown and the topmost thing there that takes the pointer, or lie inside it.
    Vec2 Reach(std::string_view path) const;

    /// The text of the label at `path`, or of the first label inside it.
    std::string TextOf(std::string_view path) const;
    /// What is wrong with the screen as shown, one line each: labels that leave their box, miss a glyph, show raw
    /// markup, an unfilled "{0}" or the text "missing", and pictures whose sprite is missing. Only what is active and
    /// not faded out counts.
    std::vector<std::string> ScreenFaults() const;

    void Tap(std::string_view path);
    /// Presses the control, moves by `offset` in `steps` frames, releases.
    void Drag(std::string_view path, Vec2 offset, int steps = 6);
    void TapAt(Vec2 point);
    void DragAt(Vec2 from, Vec2 to, int steps = 6);
    void Back();

    /// Runs frames of the driver's frame time.
    void Frames(int count = 1);
    void Seconds(float span);

private:
    Node* Search(std::string_view path) const;
    void Send(const InputEvent& event);
    void Step(float seconds);
    std::optional<Rect> Visible(const Node& control) const;

    Engine& engine;
    MainLoop* loop = nullptr;
    ManualClock* clock = nullptr;
    float frameSeconds;
};

}  // namespace qv
