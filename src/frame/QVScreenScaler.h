#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class Node;

/// Fits a scene's interface to the screen once, at its creation: matches the width on tall screens and the height
/// otherwise, confines `Panel` to the safe area and sizes the spacers for the notch above and the home area below.
/// The last scaler applied publishes the cut-off heights for other screens.
class QVScreenScaler : public Component {
public:
    static constexpr float DesignWidth = 1080;
    /// The height that the screens are drawn for.
    static constexpr float DesignHeight = 1920;

    Ref<Node> Panel, TopNotchLayout, BotNotchLayout;
    Rect LastSafeArea;

    /// Canvas units cut off at the top and at the bottom, and the safe area in screen pixels, of the last scaler
    /// applied.
    static inline float NOTCH_TOP = 0;
    static inline float NOTCH_BOT = 0;
    static inline Rect SAFE_AREA;

    /// Puts a scaler on `canvas`, which covers the screen, with a new child as its `Panel`, and fits them at once, so
    /// that what is built into the panel next has its size and the cut-off heights are published. Returns the panel.
    static Node& SafePanel(Node& canvas, std::string name = "SafeArea");
    /// Stretches `backing` over its parent and on into the band the notch cuts off above, so that the backing of a
    /// bar along the safe area's top edge reaches the top of the screen.
    static Node& UnderNotch(Node& backing);
    /// The same into the home area below, for a bar along the safe area's bottom edge.
    static Node& UnderHomeArea(Node& backing);

    QVScreenScaler() = default;
    explicit QVScreenScaler(Node& panel);

    void Awake() override;
    /// Chooses the side to match by the screen's shape and applies the safe area unless it is already applied.
    void Fit();
    /// Applies the safe area when it differs from the last one applied.
    void Refresh();
    void ApplySafeArea(Rect area);
    /// The engine's safe area now.
    Rect GetSafeArea() const;

    float ScaledHeight() const { return scaledHeight; }

private:
    float scaledHeight = 0;
};

}  // namespace qv
