#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"

namespace qv {

class MatchData;
class Node;
class Picture;
class Text;
struct Notification;

/// A versus panel for the search: two cages close over the screen, the player's side shows name, trophies, power
/// and boosters, the opponent's name flickers until the match arrives, the two bars drop in with a shake and the
/// cages open again. The search shows the find-match screen instead; nothing opens this panel but the tour.
/// Main thread only.
class SearchOpponentPanel : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "SearchOpponentPanel";

    Ref<Node> BG, TopCage, BottomCage, VersusField, VersusBg, VsLights, VText, SText;
    Ref<Node> P1Info, P2Info, P2RankPanel, P1BoostersPanel, P2BoostersPanel, LoserBar, WinnerBar;
    Ref<Text> ArenaName, P1Nickname, P1RankText, P2Nickname, P2RankText, P1PowerText, P2PowerText;
    Ref<Picture> P1PowerBadge, P2PowerBadge;
    std::vector<Ref<Picture>> CageImages;

    void Init(std::vector<std::string> itemSprites, SkinSprites skins);
    /// Redraws the arena's look and the player's side from the profile.
    void UpdateUI();
    /// Closes the cages; then `onCloseCages` runs and, with `startSearch`, the opponent's name flickers.
    void Show(bool startSearch, Callback onCloseCages);
    void OnMatchCreated(const MatchData& match);
    void CancelSearchOpp();

    /// The base arena's index, 0 to 2, that the look shows.
    int Arena() const { return arena; }
    bool CagesClosed() const { return closed; }

    void Awake() override;

private:
    void SelectedBoosterChanged(const Notification&);
    void ResetOpponent();
    void Flicker();
    void DropBars();
    void Shake(float degrees, Seconds span, Callback then);
    void CloseFindOppPanel();

    std::vector<std::string> itemSprites;
    SkinSprites skins;
    bool stoppedSearching = true;
    bool closed = false;
    Vec2 firstTopCagePos, firstBottomCagePos;
    float cageHeight = 0;
    Ref<Node> skin1, skin2;
    std::vector<Tween> openTweens, closeTweens;
    int arena = 0;
};

/// The versus panel's look.
void BuildSearchOpponentPanel(Node& root);

}  // namespace qv
