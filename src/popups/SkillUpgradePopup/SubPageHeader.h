#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Text;
class QVProfile;

/// The skill screen's header: the nickname's initial, the trophies or in their place the skill points, the gems and
/// the coins, counted up one after another when they change. The gem and coin counts close the screen and lead to the
/// shop; the avatar shows its tip and moves the pages to the inventory behind the screen, which stays open. Main
/// thread only.
class SubPageHeader : public QVBaseBehaviour {
public:
    Ref<Node> TrophyPanel, SpPanel;
    Ref<Text> NicknameText, TrophyText, GemText, CoinText, SpText;
    /// Closes the screen that holds the header before the shop is shown, which would otherwise open behind it.
    std::function<void()> CloseOwner;

    /// Shows the skill points in the trophies' place.
    void EnableSkillPoints();
    void UpdateUI(const QVProfile& p, bool animate);
    void GemClicked();
    void CoinClicked();
    /// The player's own page: the inventory.
    void ProfileClicked();

private:
    void Count(const Ref<Text>& text, int& shown, int to, std::function<void()> next);
    /// Explains the count, leaving the screen first when `leave`, and asks for the page it leads to.
    void Go(const char* title, const char* body, const Ref<Text>& anchor, int navigation, bool leave);

    int trophy = 0, gem = 0, coin = 0, sp = 0;
    bool spActive = false;
};

/// A header under `parent` across the top of the screen.
SubPageHeader& BuildSubPageHeader(Node& parent);

}  // namespace qv
