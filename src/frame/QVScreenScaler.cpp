#include "frame/QVScreenScaler.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

QVScreenScaler::QVScreenScaler(Node& panel) : Panel(&panel) {}

// The panel is known before the creation step runs, which fits it. Inside a layout that step would wait for the
// layout to return, too late for what is built into the panel next, so it is run here.
Node& QVScreenScaler::SafePanel(Node& canvas, std::string name) {
    Node& panel = canvas.AddChild(std::move(name));
    panel.Stretch();
    canvas.RunCreationStep(canvas.Add<QVScreenScaler>(panel));
    return panel;
}

Node& QVScreenScaler::UnderNotch(Node& backing) {
    return backing.Stretch({0, -NOTCH_TOP, 0, 0});
}

Node& QVScreenScaler::UnderHomeArea(Node& backing) {
    return backing.Stretch({0, 0, 0, -NOTCH_BOT});
}

void QVScreenScaler::Awake() {
    Fit();
}

// Only at creation: a later change of the safe area (a rotation) is not followed. The engine's logical screen is
// already the canvas, matched to the width or the height by the window's shape (`LogicalScreen`), so the canvas
// height worked out here is the screen's, and the cut-off heights come out in the canvas units the layouts use.
void QVScreenScaler::Fit() {
    const Vec2 screen = Engine::Current()->ScreenSize();
    const bool tall = screen.y > 0 && screen.x / screen.y < MatchWidthBelow;
    scaledHeight = tall ? screen.y * DesignWidth / screen.x : screen.y;
    Refresh();
}

void QVScreenScaler::Refresh() {
    const Rect area = GetSafeArea();
    if (area != LastSafeArea) ApplySafeArea(area);
}

Rect QVScreenScaler::GetSafeArea() const {
    return Engine::Current()->SafeArea();
}

void QVScreenScaler::ApplySafeArea(Rect r) {
    const Vec2 screen = Engine::Current()->ScreenSize();
    const float w = screen.x, h = screen.y;
    LastSafeArea = r;
    SAFE_AREA = r;
    const float f = scaledHeight == 0 ? 1 : scaledHeight / h;
    if (Panel) Panel->SetAnchors({r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h});
    NOTCH_BOT = f * r.y;
    NOTCH_TOP = f * (h - r.height - r.y);
    for (auto [spacer, height] : {std::pair{BotNotchLayout, NOTCH_BOT}, std::pair{TopNotchLayout, NOTCH_TOP}}) {
        if (!spacer) continue;
        spacer->SetSizeDelta({0, height});
        spacer->SetActive(true);
    }
    Log::Debug("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
               GetNode().Name(), r.x, r.y, r.width, r.height, w, h);
}

}  // namespace qv
