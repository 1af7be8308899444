#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "model/QVPlayerProfileData.h"

namespace qv {

class Node;
class Picture;
struct Notification;
class QVPowerBadge;
class QVSkillBadge;
class Text;

/// The public profile of any player: nickname, trophies, matches and wins with the win rate, power with its tier,
/// the boosters taken into matches, the skills with the bar skin's effect, and the bar skin. It keeps the record it
/// was given; only the player's own nickname follows later changes, and only the player's own profile offers the
/// nickname change. Main thread only.
class QVPlayerProfile : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "ProfilePopup";

    Ref<Text> Header, BestTrophyText, TotalMatchesText, TotalWonText, WinRateText, BarTitle;
    Ref<QVPowerBadge> PowerBadge;
    Ref<Picture> BarPowerLight;
    Ref<Node> HasNoBoosterText, BarImg, ChangeNicknameButton;
    std::vector<Ref<Node>> BoosterSlots;
    std::vector<Ref<Picture>> BoosterSlotsImgs;
    std::vector<Ref<QVSkillBadge>> SkillBadges;

    /// Sprites by item id - 1 and in the bar-skin order of `SkinSpriteIndex`. The skill and power badges draw their
    /// own icons.
    void Init(QVPlayerProfileData p, std::vector<std::string> itemSprites, std::vector<std::string> skinTemplates);
    /// Slides in, then draws the profile and lifts the loading layout.
    void Show();
    void UpdateUI();
    void UpdateNickname(const Notification& notification);
    void EditNicknameButtonClicked();
    void CloseClicked();

    /// "0%" without matches, else the whole percentage of matches won.
    static std::string WinRate(int totalWon, int totalMatch);
    /// 0 to 4.
    static int PowerTier(int power);
    /// The place of a bar skin among the skin templates: ids 1 and 2, then 23 to 39; -1 for any other id.
    static int SkinSpriteIndex(int skinId);

    void Awake() override;

private:
    void AllignSkillBadges();
    void UpdatePowerBadge(const QVPlayerProfileData& p);
    void UpdateBoosterSlots(const QVPlayerProfileData& p);
    void UpdateSkillBadges(const QVPlayerProfileData& p);
    void UpdateSelectedBar(int itemId);
    bool IsOwnProfile() const;

    QVPlayerProfileData _pProfileData;
    std::vector<std::string> _itemSprites, _skinTemplates;
    bool _isFirst = true;
};

/// The profile's look: the layout of its asset key.
void BuildPlayerProfile(Node& root);

}  // namespace qv
