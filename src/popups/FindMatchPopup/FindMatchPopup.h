#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Group;
class MatchData;
class Node;
class Picture;
class QVArenaData;
class ResultBadges;
class SkillCompare;
class Text;

/// Bar-skin sprites by bar id.
using SkinSprites = std::map<int, std::string>;

/// The screen over the menu while an opponent is searched for, and then the opponent's introduction: names flicker
/// until the match arrives, the bars drop in with a shake, skills, boosters and results are compared, the pot counts
/// up to both fees, a five-second count-down runs and the screen fades over the starting match. It lives with the
/// main scene and is reused for every search; the scene's search decides when each step is called. The local player
/// stands in the left (P1) column. Main thread only.
class FindMatchPopup : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "FindMatchPopup";
    static constexpr int CoinCount = 9;
    static constexpr Seconds CountDown{5};

    Ref<Group> PopupCanvasGroup;
    Ref<Text> ArenaLabel, P1Nickname, P2Nickname, P1Initial, P2Initial, P1TrophyText, P2TrophyText, TotalCoinText,
        RemainingTime;
    Ref<Node> P1BoostersPanel, P2BoostersPanel, P1Bar, P2Bar, CancelButton, P2Last5MatchContainer, P2TrophyContainer;
    Ref<Node> CreditsPanel, CoinIconRef, RemainingTimeContainer, Content;
    Ref<Picture> RemainingTimeSlider;
    Ref<ResultBadges> P1Last5MatchesBadges, P2Last5MatchesBadges;
    Ref<SkillCompare> Skills;
    std::vector<Ref<Node>> AnimCoins;

    /// `itemSprites` holds the icon of item id n at n - 1; `cancelClicked` is the search's own cancel.
    void Init(std::vector<std::string> itemSprites, SkinSprites skins, Callback cancelClicked);
    /// The arena's name in the title and its fee for the pot.
    void UpdateArenaData(const QVArenaData& arena);
    /// Fades the screen in; then `onCloseCages` runs and the names start to flicker.
    void StartSearch(Callback onCloseCages);
    /// The request has gone out: no way back, the count-down shows.
    void CloseCancelButton();
    void CancelClicked();
    /// Stops the flicker and fades the screen out.
    void CancelSearchOpp();
    /// Introduces the opponent of `match`, counts down and fades out.
    void OnMatchCreated(const MatchData& match);
    /// From the first frame of the fade-in to the first of a fade-out.
    bool IsOpen() const { return isOpen; }

    int ArenaBet() const { return arenaBet; }
    /// The count-down's face: 0 at the start, 4 in the last second, 5 at the end.
    int TimeFace() const { return timeFace; }

    /// Back to the search's first look: the player's side filled in, the opponent's side empty.
    void Reset();
    void ResetObjects();

    void Awake() override;

private:
    void CloseCages(Callback onComplete);
    void OpenCages(Callback onComplete, Seconds span);
    void NicknameAnim();
    void BarAnim();
    void Shake(float degrees, Seconds span, Callback then);
    void FieldsAnim(const MatchData& match);
    void CoinAnim();
    void StartTimeAnim();
    void ShowFace(int face);
    void ShowOpponentName(std::string_view name);

    std::vector<std::string> itemSprites;
    SkinSprites skins;
    Callback cancelClicked;
    Ref<Node> skin1, skin2;
    Tween nicknameTween, openPopupTween;
    /// The full-screen versus backdrop shows only here: its art is held while the screen is up.
    SpriteLease versusArt;
    bool searchStopped = true;
    bool isOpen = false;
    int arenaBet = 0;
    int timeFace = 0;
};

/// The find-match screen's look.
void BuildFindMatchPopup(Node& root);
/// The sprite of bar `id`, or of the first skin when the table lacks it.
std::string SkinSprite(const SkinSprites& skins, int id);

}  // namespace qv
