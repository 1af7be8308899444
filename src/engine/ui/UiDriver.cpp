/*
 * Operates the interface by control paths, as a user would, and checks what it shows. Tap and Drag
 * go through Reach, which finds the control and throws UiFailure unless a pointer could get to it;
 * then they send input and run frames so that it is handled. Input and time go through a MainLoop
 * and its clock when given, otherwise straight to the engine. ScreenFaults is separate: it walks
 * the visible nodes and collects problems as text.
 */
#include "engine/ui/UiDriver.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Clock.h"
#include "engine/render/InputEvent.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

bool Within(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

}  // namespace

UiDriver::UiDriver(Engine& engine, float frameSeconds) : engine(engine), frameSeconds(frameSeconds) {}

UiDriver::UiDriver(MainLoop& loop, ManualClock& clock, float frameSeconds)
    : engine(loop.GetEngine()), loop(&loop), clock(&clock), frameSeconds(frameSeconds) {}

void UiDriver::Send(const InputEvent& event) {
    // With a window, events enter through its queue; without one, they are fed to the engine
    // directly.
    if (Window* window = loop ? loop->GetWindow() : nullptr) return window->Queue(event);
    engine.Feed(event);
}

std::string UiDriver::TextOf(std::string_view path) const {
    const Node& node = Find(path);
    const Text* label = node.GetInChildren<Text>();
    if (!label) throw UiFailure(fmt::format("\"{}\" shows no text", path));
    return label->GetText();
}

Node* UiDriver::Search(std::string_view path) const {
    // Roots are searched in the order HitTest uses, the persistent scene and then the scenes from
    // the top, and the first that matches the whole path wins.
    std::vector<Node*> roots{&engine.Persistent()};
    const std::vector<Node*> scenes = engine.Scenes();
    roots.insert(roots.end(), scenes.rbegin(), scenes.rend());
    for (Node* at : roots) {
        std::string_view rest = path;
        // The path may begin with the scene's own name.
        if (const auto slash = rest.find('/'); rest.substr(0, slash) == at->Name())
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        while (at && !rest.empty()) {
            const auto slash = rest.find('/');
            // Each part is looked up from the node the previous part found. There is no going back
            // to try another node of the same name; a failed part moves the search to the next
            // root.
            at = at->FindAnywhere(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        }
        if (at) return at;
    }
    return nullptr;
}

bool UiDriver::Exists(std::string_view path) const {
    Node* found = Search(path);
    return found && found->IsActive();
}

Node& UiDriver::Find(std::string_view path) const {
    Node* found = Search(path);
    if (!found) throw UiFailure(fmt::format("no control \"{}\"", path));
    if (!found->IsActive()) throw UiFailure(fmt::format("\"{}\" is not active", path));
    return *found;
}

// The part of the control that can be seen: inside the screen and inside every clip around it.
std::optional<Rect> UiDriver::Visible(const Node& control) const {
    // Starts from the control's own rectangle and cuts it down by each clip. The walk starts at
    // the parent, so a ClipRect on the control itself plays no part.
    Vec2 min = control.ScreenRect().Min(), max = control.ScreenRect().Max();
    auto clip = [&](const Rect& r) {
        min = glm::max(min, r.Min());
        max = glm::min(max, r.Max());
    };
    clip({0, 0, engine.ScreenSize().x, engine.ScreenSize().y});
    for (const Node* at = control.Parent(); at; at = at->Parent())
        if (at->Get<ClipRect>()) clip(at->ScreenRect());
    // Edges that meet or cross leave no area to touch.
    if (max.x <= min.x || max.y <= min.y) return std::nullopt;
    return Rect::Between(min, max);
}

// The checks run from the control outward, so the message names the first reason it can't be used:
// not found, inactive, faded out, out of sight, not taking the pointer, or covered.
Vec2 UiDriver::Reach(std::string_view path) const {
    Node& control = Find(path);
    if (control.EffectiveOpacity() <= 0) throw UiFailure(fmt::format("\"{}\" is faded out", path));
    const std::optional<Rect> visible = Visible(control);
    if (!visible) {
        const Vec2 at = control.ScreenRect().Center();
        throw UiFailure(fmt::format("\"{}\" is off screen or clipped away, at ({}, {})", path, at.x, at.y));
    }
    // This is the centre of the visible part: a control from x = 80 to 140 on a screen 100 wide is
    // touched at x = 90.
    const Vec2 point = visible->Center();
    Node* hit = engine.GetPointer().HitTest(point);
    if (!hit) throw UiFailure(fmt::format("\"{}\" does not take the pointer", path));
    // A hit on a node inside the control counts as reaching it. A hit on any other node, even the
    // control's parent, counts as covered.
    if (!Within(*hit, control)) throw UiFailure(fmt::format("\"{}\" is covered by \"{}\"", path, hit->Path()));
    return point;
}

namespace {

// Looks for digits alone between braces: "{0}" and "{12}" match, "{}" and "{name}" don't. Each
// brace starts a new try, so "{{0}" matches at the second.
bool HasUnfilledPlaceholder(std::string_view text) {
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > at + 1 && end < text.size() && text[end] == '}') return true;
    }
    return false;
}

void Inspect(const Node& node, float parentOpacity, const std::vector<std::string>& missingSprites,
             std::vector<std::string>& faults) {
    if (!node.IsActiveSelf() || node.IsDestroying() || HiddenByLayer(node)) return;
    const float opacity = parentOpacity * node.Opacity();
    // Opacity multiplies on the way down, so nothing below a fully faded node can show and the
    // whole subtree is skipped.
    if (opacity <= 0) return;
    auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{}: {}", node.Path(), what)); };
    if (const Text* label = node.Get<Text>(); label && label->IsEnabled() && !label->GetText().empty()) {
        // This lays the text out in the box the node has now, so the faults found depend on its
        // present size.
        const TextLayout& layout = label->Layout();
        if (layout.overflowed) fault("text leaves its box");
        if (layout.missingGlyph) fault("text has a missing glyph");
        if (layout.brokenMarkup) fault("text shows raw markup");
        if (HasUnfilledPlaceholder(label->GetText())) fault("text has an unfilled placeholder");
        if (label->GetText() == "missing") fault("text is \"missing\"");
    }
    if (const Picture* picture = node.Get<Picture>(); picture && picture->IsEnabled() && picture->GetSprite()) {
        const std::string& name = picture->GetSprite()->name;
        if (std::find(missingSprites.begin(), missingSprites.end(), name) != missingSprites.end())
            fault(fmt::format("sprite \"{}\" is missing", name));
    }
    for (const auto& child : node.Children()) Inspect(*child, opacity, missingSprites, faults);
}

}  // namespace

std::vector<std::string> UiDriver::ScreenFaults() const {
    std::vector<std::string> faults;
    const std::vector<std::string>& missing = SpriteStore::Instance().MissingNames();
    for (const Node* scene : engine.Scenes()) Inspect(*scene, 1, missing, faults);
    Inspect(engine.Persistent(), 1, missing, faults);
    return faults;
}

void UiDriver::Tap(std::string_view path) {
    TapAt(Reach(path));
}

void UiDriver::Drag(std::string_view path, Vec2 offset, int steps) {
    const Vec2 from = Reach(path);
    DragAt(from, from + offset, steps);
}

void UiDriver::TapAt(Vec2 point) {
    Send({.kind = InputEvent::Kind::PointerDown, .position = point});
    // Running frames between press and release lets code that polls the pointer see each in a
    // frame of its own.
    Frames();
    Send({.kind = InputEvent::Kind::PointerUp, .position = point});
    Frames();
}

void UiDriver::DragAt(Vec2 from, Vec2 to, int steps) {
    Send({.kind = InputEvent::Kind::PointerDown, .position = from});
    Frames();
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the pointer stops at each quarter of the way. The last step lands on `to`,
        // so the release adds no movement; with 0 steps the release makes the whole move.
        Send({.kind = InputEvent::Kind::PointerMove, .position = from + (to - from) * (float(step) / steps)});
        Frames();
    }
    Send({.kind = InputEvent::Kind::PointerUp, .position = to});
    Frames();
}

void UiDriver::Back() {
    Send({.kind = InputEvent::Kind::Back});
    Frames();
}

void UiDriver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(frameSeconds);
}

void UiDriver::Seconds(float span) {
    // A span of 0.05 with frames of 0.02 runs as 0.02, 0.02 and 0.01. The small limit keeps a
    // rounding remainder from adding another frame.
    for (; span > 1e-6f; span -= frameSeconds) Step(std::min(span, frameSeconds));
}

void UiDriver::Step(float seconds) {
    // The clock moves before the loop runs, because RunOnce is given no time step of its own,
    // while Tick gets the seconds directly.
    if (clock) clock->Advance(std::chrono::duration<double>(seconds));
    if (loop) return loop->RunOnce();
    engine.Tick(seconds);
}

}  // namespace qv
