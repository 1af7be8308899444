#pragma once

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
    /// Below this aspect (width over height) a screen counts as tall and the width is matched.
    static constexpr float TallAspect = 0.56f;
    static constexpr float DesignWidth = 1080;

    Ref<Node> Panel, TopNotchLayout, BotNotchLayout;
    Rect LastSafeArea;

    /// Canvas units cut off at the top and at the bottom, and the safe area in screen pixels, of the last scaler
    /// applied.
    static inline float NOTCH_TOP = 0;
    static inline float NOTCH_BOT = 0;
    static inline Rect SAFE_AREA;

    void Awake() override;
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
