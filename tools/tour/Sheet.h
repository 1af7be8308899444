#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "tests/support/OffscreenStage.h"

namespace qv {
class UserDataManager;
}

namespace qv::tour {

/// Places `piece` with its upper left corner at (x, y) of the screen, counted from the top as the look's
/// positions are.
kit::Piece Place(kit::Piece piece, float x, float y);
/// A section's caption with a rule under it, as the kit sheet heads its groups.
void Caption(Node& screen, std::string text, float x, float y, float width);
/// The language that the shots are taken in, "en" or "tr".
const std::string& Language();
void SetLanguage(std::string language);
/// A text that the server or the player would give in the tour's language, as the server sends its names and
/// missions in the player's: `english`, or `turkish` in a Turkish tour.
std::string InLanguage(std::string english, std::string turkish);
/// A store price such as "4.99" as the store gives it in the tour's language.
std::string StorePrice(std::string price);
/// The screen that the shots are taken on, 1080 by 1920 unless set.
Vec2 Screen();
void SetScreen(Vec2 size);
/// With a notch, the shots' engines are told of a safe area as a tall phone reports it: 132 pixels cut at the top
/// and 102 at the bottom of a screen 1080 logical pixels wide, in proportion at other widths. Without, the whole
/// screen is safe, as on a desktop.
void SetNotch(bool notch);
/// The safe area for the shots, in the engine's terms: screen pixels from the lower left corner.
Rect SafeArea();
/// The menu's night sky, over the whole screen.
void Backdrop(Node& screen);
/// The menu's header and battle page, for a popup to cover.
void MenuBehind(Node& screen);

void BuildKitSheet(Node& screen);
void BuildArtSheet(Node& screen);
/// A newcomer's way through the tutorial on the shots' screen, one picture per step, "Tutorial-<step>.png", each
/// measured into `record`; false on a fault.
bool ShootTutorial(const std::filesystem::path& out,
                   const std::function<void(const std::string& name, const OffscreenStage::Cost&)>& record);
/// A menu page behind an open alert.
void BuildAlertScene(Node& screen);
/// An alert over the settings popup, after the back key: both stay.
void BuildAlertOverPopupScene(Node& screen);
/// Each popup as it stands once shown, over what it covers.
void BuildRetreatScene(Node& screen);
void BuildNoConnectionScene(Node& screen);
void BuildForceUpdateScene(Node& screen);
void BuildRateScene(Node& screen);
void BuildChangeNicknameScene(Node& screen);
void BuildProfileScene(Node& screen);
void BuildLevelUpScene(Node& screen);
/// The shop page over a small priced catalogue.
void BuildShopScene(Node& screen);
/// The same, scrolled to its gems with the section lit.
void BuildShopGemsScene(Node& screen);
/// The shop in the menu after a match whose answer brought a campaign, and after a re-login that brought the gift.
void BuildShopAfterMatchScene(Node& screen);
void BuildShopAfterReloginScene(Node& screen);
/// The shop in the menu with a promo card whose box shows what it may give in the tooltip.
void BuildShopBoxTipScene(Node& screen);
/// The launch screen while it checks the connection, and with the nickname entry in.
void BuildLaunchScene(Node& screen);
void BuildLaunchNicknameScene(Node& screen);
void BuildLaunchOfflineScene(Node& screen);
/// The result screen after a win, a loss and a draw.
void BuildGameEndWin(Node& screen);
void BuildGameEndLoss(Node& screen);
void BuildGameEndDraw(Node& screen);
/// The search screen while it searches, and with the opponent found.
void BuildFindMatchSearching(Node& screen);
void BuildFindMatchFound(Node& screen);
/// The battle page as it opens; on a locked arena; short of the fee; with its corner menu open; with an idle hint;
/// and with the top banner showing a mission's progress.
void BuildBattleScene(Node& screen);
void BuildBattleLockedScene(Node& screen);
void BuildBattleBrokeScene(Node& screen);
void BuildBattleDropdownScene(Node& screen);
void BuildBattleTooltipScene(Node& screen);
void BuildTopAlertScene(Node& screen);
/// The booster picker over the battle page.
void BuildPreMatchScene(Node& screen);
/// The versus panel with both bars landed.
void BuildSearchOpponentScene(Node& screen);
/// Booster icons by item id - 1, as the menu hands them to its screens.
std::vector<std::string> TourBoosterSprites();

/// The older page header with the level, and a profile's plain skill bars, as nothing in the game opens them.
void BuildQVHeaderScene(Node& screen);
void BuildProfileSkillBarScene(Node& screen);
/// A folder of this run's own for the files the player store writes through to, so that tours run side by side do
/// not share a preference file. It goes when the run ends.
const std::filesystem::path& ScratchFolder();
/// The player store over a scratch preference file, with a small catalogue and a profile to show.
qv::UserDataManager& SampleStore();
/// The reward presentation: the box as it opens, a big card, and the summary.
void BuildRewardsBoxScene(Node& screen);
void BuildRewardsCardScene(Node& screen);
void BuildRewardsSummaryScene(Node& screen);
/// The item details of a booster, and of a skin for sale.
void BuildItemDetailsBoosterScene(Node& screen);
void BuildItemDetailsSkinScene(Node& screen);
/// A locked arena's details.
void BuildArenaDetailsScene(Node& screen);
/// The skills with one to upgrade, one too dear and one at the top.
void BuildSkillUpgradeScene(Node& screen);
/// The booster collection: owned, for sale and locked.
void BuildBoosterSelectScene(Node& screen);
/// The bar-skin collection: in use, owned, for sale and locked.
void BuildBarSelectScene(Node& screen);
/// The missions, bonus, announcement, league and friends popups over the menu.
void BuildMissionsScene(Node& screen);
void BuildDailyBonusScene(Node& screen);
/// The same with a reward claimed, in the middle of its flight into the popup's counter.
void BuildMissionsClaimScene(Node& screen);
void BuildDailyBonusClaimScene(Node& screen);
void BuildNotifCenterScene(Node& screen);
void BuildNotifDetailScene(Node& screen);
void BuildLeaderboardTopScene(Node& screen);
void BuildLeaderboardLeagueScene(Node& screen);
void BuildLeaderboardFriendsScene(Node& screen);
void BuildRankClimbScene(Node& screen);
void BuildLeagueLadderScene(Node& screen);
void BuildFriendsScene(Node& screen);
void BuildFriendsEmptyScene(Node& screen);
void BuildSettingsScene(Node& screen);
void BuildAccountSelectScene(Node& screen);
/// The inventory page, and the same with a slot tapped and the strip out.
void BuildInventoryScene(Node& screen);
void BuildInventoryPickerScene(Node& screen);
/// What a box can hold: coins and points, a skin and three booster rarities; or, by `which`, "gems" alone, a "mixed"
/// box of all three amounts, two uncertain, or a box giving one of many "skins".
void BuildShopPackDetailScene(Node& screen, const char* which);
/// The address of a promotion picture that the build bakes for the server, `name` without its extension.
std::string PictureAddress(const std::string& name);
/// Downloads pictures from those the build bakes while `owner` is building, and hands them over a moment later.
void ServePictures(const Object& owner);
/// An arena pack on sale for real money, and a starter pack for a video; each shows its product's picture.
void BuildCampaignSuggestionScene(Node& screen, const char* productId);
void BuildVideoPromoScene(Node& screen);
/// A match player's skills with the bar skin's share.
void BuildMiniSkillsScene(Node& screen);

/// The match page in mid-play in each arena, played by a finger on a hand clock.
void BuildArena1Scene(Node& screen);
void BuildArena2Scene(Node& screen);
void BuildArena3Scene(Node& screen);
/// The first arena during the count-down, just after a goal, with the player's power ball, and with both emotes up.
void BuildArenaCountdownScene(Node& screen);
void BuildArenaGoalScene(Node& screen);
void BuildArenaPowerBallScene(Node& screen);
void BuildArenaEmotesScene(Node& screen);
/// The ice arena's sea monster swimming, and the lava arena's cracks aglow.
void BuildArenaMonsterScene(Node& screen);
void BuildArenaLavaScene(Node& screen);
/// The boosters whose use shows on the field, and the shot of one just used.
const std::vector<int>& ShownBoosters();
std::string BoosterShotName(int id);
void BuildBoosterScene(Node& screen, int id);

}  // namespace qv::tour
