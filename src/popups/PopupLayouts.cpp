/*
 * Ties each popup's asset key to the function that builds it. `RegisterPopupLayouts` passes the
 * builders on as functions and calls none of them, so registering creates no popup nodes here. The
 * keys are read from the classes themselves, which keeps a key's text in one place.
 */
#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AccountSelectPopup/AccountSelectPopup.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"
#include "popups/BarSelectPopup/BarSelectPopup.h"
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/DailyBonusPopup/DailyBonusPopup.h"
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/FriendsPopup/FriendsPopup.h"
#include "popups/GameEndPopup/GameEndPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/LeaderboardPopup/LeaderboardPopup.h"
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"
#include "popups/LeagueListPopup/LeagueListPopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/MiniSkills/MiniSkills.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/QVRewardsPopup/QVRewardsPopup.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"
#include "popups/SearchOpponentPanel/SearchOpponentPanel.h"
#include "popups/SettingsPopup/SettingsPopup.h"
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"
#include "popups/VideoPromoPopup/VideoPromoPopup.h"

namespace qv {

// A new popup needs its header above and one line here, pairing its `AssetKey` with its own
// builder. The compiler can't tell a mismatched pair, as one builder passes for another of the
// same signature: the wrong popup would simply be built under that key.
void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
    layouts.Register(QVRetreatPopup::AssetKey, BuildRetreatPopup);
    // The builder adds the popup component to the root as well as the visible nodes, and fills its
    // references. The class and its layout therefore have to change together.
    layouts.Register(QVNoConnectionPopup::AssetKey, BuildNoConnectionPopup);
    layouts.Register(QVForceUpdatePopup::AssetKey, BuildForceUpdatePopup);
    layouts.Register(RatePopup::AssetKey, BuildRatePopup);
    layouts.Register(ChangeNicknamePopup::AssetKey, BuildChangeNicknamePopup);
    layouts.Register(QVPlayerProfile::AssetKey, BuildPlayerProfile);
    layouts.Register(QVLevelUpPopup::AssetKey, BuildLevelUpPopup);
    layouts.Register(QVGameEndPopup::AssetKey, BuildGameEndPopup);
    layouts.Register(FindMatchPopup::AssetKey, BuildFindMatchPopup);
    // The class spells its name "Prematch" while the key and the builder say "PreMatch". Look-ups
    // go by the key, so the class name does not matter to them.
    layouts.Register(QVPrematchBoosterPopup::AssetKey, BuildPreMatchBoosterPopup);
    layouts.Register(SearchOpponentPanel::AssetKey, BuildSearchOpponentPanel);
    layouts.Register(QVRewardsPopup::AssetKey, BuildRewardsPopup);
    layouts.Register(ItemDetailsPopup::AssetKey, BuildItemDetailsPopup);
    layouts.Register(ArenaDetailsPopup::AssetKey, BuildArenaDetailsPopup);
    layouts.Register(SkillUpgradePopup::AssetKey, BuildSkillUpgradePopup);
    layouts.Register(BoosterSelectPopup::AssetKey, BuildBoosterSelectPopup);
    layouts.Register(BarSelectPopup::AssetKey, BuildBarSelectPopup);
    layouts.Register(ShopPackDetailPopup::AssetKey, BuildShopPackDetailPopup);
    layouts.Register(CampaignSuggestionPopup::AssetKey, BuildCampaignSuggestionPopup);
    layouts.Register(VideoPromoPopup::AssetKey, BuildVideoPromoPopup);
    layouts.Register(MiniSkills::AssetKey, BuildMiniSkills);
    // Missions, bonus, announcements, leagues and friends
    layouts.Register(DailyMissionsPopup::AssetKey, BuildDailyMissionsPopup);
    layouts.Register(DailyBonusPopup::AssetKey, BuildDailyBonusPopup);
    // The list and the detail page are separate entries. A row does not build the page itself: it
    // posts `NavigateToMenu` with the announcement's id.
    layouts.Register(NotifCenterPopup::AssetKey, BuildNotifCenterPopup);
    layouts.Register(NotifCenterDetailedNotifPopup::AssetKey, BuildNotifCenterDetailedNotifPopup);
    layouts.Register(LeaderboardPopup::AssetKey, BuildLeaderboardPopup);
    // Here too class and builder differ in name: `LeagueRankUpdatePopup` goes with
    // `BuildLeaderboardRankUpdatePopup`.
    layouts.Register(LeagueRankUpdatePopup::AssetKey, BuildLeaderboardRankUpdatePopup);
    layouts.Register(LeagueListPopup::AssetKey, BuildLeagueListPopup);
    layouts.Register(FriendsPopup::AssetKey, BuildFriendsPopup);
    layouts.Register(SettingsPopup::AssetKey, BuildSettingsPopup);
    layouts.Register(AccountSelectPopup::AssetKey, BuildAccountSelectPopup);
}

}  // namespace qv
