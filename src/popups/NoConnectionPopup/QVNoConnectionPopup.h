#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"

namespace qv {

class Node;
class Text;

/// Covers the menu while the game is offline: two lines of text and two lights that come on one after the other and
/// go out again in the reverse order, one change every 0.4 s, for as long as it is open. The menu opens and closes
/// it; it keeps the pages as they are. Main thread only.
class QVNoConnectionPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "NoConnectionPopup";
    static constexpr Seconds LightPeriod = 0.4s;

    Ref<Text> Text1, Text2;
    /// At least two; only the first two take part.
    std::vector<Ref<Node>> Lights;

    /// One step of the lights: the light of the current index turns on or off, then the index moves on, turning
    /// back at either end.
    void StartLightAnim();

    void Awake() override;

private:
    int _lightIndex = 0;
    int _animDirection = 1;
};

/// The no-connection cover's look: the layout of its asset key.
void BuildNoConnectionPopup(Node& root);

}  // namespace qv
