#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "popups/Shared/DropInPopup.h"

namespace qv {

class Node;
class Text;

/// Asks the player for one to five stars. The first star press counts, whatever comes after: the stars light up to
/// it, the player is never asked again, and after a thank-you three stars or more open the store page before the
/// popup leaves. Closing it instead puts the question off. Main thread only.
class RatePopup : public DropInPopup {
public:
    static constexpr const char* AssetKey = "RatePopup";
    static constexpr Seconds ThanksDelay = 1s;
    static constexpr Seconds LeaveDelay = 2s;
    /// The fewest stars that send the player to the store page.
    static constexpr int StoreStars = 3;

    Ref<Node> StarsContainer, Desc, CloseBtn;
    /// The lit stars, in star order.
    std::array<Ref<Node>, 5> StarSprites;

    /// A press on star `startIndex`, 1 to 5.
    void StarClicked(int startIndex);
    void CloseClicked();

    void Awake() override;

private:
    bool _isInteractable = true;
};

/// The rating question's look: the layout of its asset key.
void BuildRatePopup(Node& root);

}  // namespace qv
