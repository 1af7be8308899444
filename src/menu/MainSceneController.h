#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"

namespace qv {

class GameController;
class Group;
class InventoryPageController;
class MatchData;
class PostMatchData;
class Layer;
class MainMenuHeader;
class MainPageController;
class MenuTutorial;
class Node;
class QVFooter;
class QVMainPageBase;
class QVPageView;
class QVPopupBase;
class QVPrematchBoosterPopup;
class QVRetreatPopup;
class QVToolTip;
class ShopPageControllerV2;
class QVTopAlert;

/// The root of the main scene: it holds the pages, the tab bar and the layers that popups are made under, serves
/// navigation requests, counts the open popups, and runs the menu entry each time the menu opens (at start, after a
/// cancelled search, after a match). Main thread only.
class MainSceneController : public QVBaseBehaviour {
public:
    static constexpr float FooterHiddenY = -220;
    static constexpr Seconds MenuOpenDelay = 0.5s;

    Ref<QVFooter> Footer;
    Ref<MainPageController> MainPage;
    Ref<QVMainPageBase> InventoryPage;
    Ref<ShopPageControllerV2> ShopPage;
    /// The headers of the inventory and shop pages, which have no controllers of their own yet.
    Ref<MainMenuHeader> InventoryHeader, ShopHeader;
    Ref<QVPageView> PageView;
    Ref<QVToolTip> ToolTip;
    Ref<QVTopAlert> TopAlert;
    /// Part of the scene, reused for every search.
    Ref<qv::FindMatchPopup> FindMatchPopup;
    /// The bar skins' menu drawings by skin id, for the screens that show both players' bars.
    SkinSprites BarSkins;
    /// The arena cards by base arena, and their obstacles by group of three arena ids.
    std::vector<std::string> ArenaSprites, ArenaObstacleSprites;
    Ref<Node> Popups, MiddleItems, PopupBack, MainLoadingLayout;
    Ref<Group> MenuInput;
    Ref<Layer> MainLayer;
    /// The tutorial, while the player has steps of it ahead.
    Ref<MenuTutorial> TController;

    /// A request that has gone out is given this long before the search gives up.
    static constexpr Seconds PreMatchWait = 10s;
    static constexpr const char* GamePageKey = "GamePage";
    /// The menu is still drawn this long under a new match page, while its intro starts.
    static constexpr Seconds HandOverDelay = 7s;
    static constexpr Seconds EndScreenDelay = 1s;
    /// A match paused no longer than this is resumed after a reconnection; a longer pause gives it up.
    static constexpr std::chrono::duration<double> ResumeWithin{10};

    void OpenMenus();
    void CloseMenus();
    void CheckForCampaigns();
    void CheckAutoSelectBoosters();
    bool AnyPopupOpen() const;

    // The search.
    /// Starts a search unless the entry fee or the booster picker stops it.
    void SearchStarted();
    /// The fee and picker checks; schedules the request and answers whether the search goes on.
    bool PreMatch();
    /// Cancels the search, unless its request has gone out, and brings the menu back.
    void SearchEnded();
    bool MatchRequested() const { return matchCreated; }
    /// A search is on screen.
    bool Searching() const { return FindMatchPopup && FindMatchPopup->IsOpen(); }
    /// Makes the match page for the record that `PreMatchReceived` brings.
    void OpponentFound(const Notification& notification);
    /// The match page's end: the menu comes back into sight and the end screen opens a second later.
    void OnGameEnd(MatchData& matchData, std::shared_ptr<PostMatchData> pm);
    /// Takes the match page down, back to the menu or straight into a new search.
    void BackFromGame(bool rematch);
    GameController* GamePage() const { return gamePage.Get(); }

    // Navigation and popups.
    void NavigateToMenu(const Notification& notification);
    /// Makes the asset `name` under `parent` in a later frame and hands it to `onComplete`; a key that cannot be
    /// made hides the veil and frees the navigation request. The main page stops animating unless `pausePage` is
    /// false, for what never reports its closing and so could never start it again.
    void InstantiateAddressable(const std::string& name, Node* parent, std::function<void(Node&)> onComplete,
                                bool showLoadingLayout = true, bool pausePage = true);
    void CloseAllPopups();
    void ShowMainLoadingLayout();
    void HideMainLoadingLayout();
    void ShowPopupBack();
    void HidePopupBack();
    void ShowAlertPopup(const Notification& notification);
    /// Offers the campaign that the notification carries (the battle page's offer), else the first live one.
    void ShowMainPromoPackPopup(const Notification* notification);
    /// Replaces an open one.
    void ShowNoConnectionPopup();
    /// This version may no longer play: the update-required popup takes the place of the no-connection one, and the
    /// connection reports are no longer followed.
    void ShowForceUpdatePopup();
    /// Destroys an existing one first.
    void ShowRetreatPopup();
    void ShowPrematchBoosterPopup();
    void ShowBoxRewardsPopup(const Notification& notification);

    // The player's own popups: missions, bonus, announcements, friends, leagues, profile and settings. Each hands
    // its popup the sprite tables and the server and social calls it needs, then slides it in.
    void ShowSettingsPopup();
    void ShowFriendsPopup();
    void ShowLeaderbaord();
    /// `onComplete` gets the popup once it is in.
    void ShowDailyMissions(std::function<void(Node&)> onComplete = {});
    void ShowAnnouncementsPopup();
    void ShowDetailedAnnouncement(int id);
    /// The payload is the player's public profile; another one opens an empty page.
    void ShowPlayerProfile(const Notification& notification);
    void ShowChangeNickNamePopup(const Notification& notification);
    /// The payload is the list of accounts to choose from.
    void ShowAccountSelectPopup(const Notification& notification);
    void ShowDailyBonusPopup();
    /// The payload is the level's rewards; the counters that the skill points feed are redrawn first.
    void ShowLevelUp(const Notification& notification);
    void ShowRatePopup();
    /// 1 when the player has just been promoted.
    void ShowLeagueDetails(int isMyleaguePromoted);
    void ShowLeagueRankUpdatePopup(int deltaCoin);
    /// Item pictures by id - 1 and bar-skin views in the profile's order.
    static std::vector<std::string> ItemSprites();
    static std::vector<std::string> SkinTemplates();
    /// Coin, gem, skill points, life and experience, by the reward's currency index.
    static std::vector<std::string> CurrencySprites();
    /// Box pictures by box id - 1.
    static std::vector<std::string> BoxSprites();
    // Collections, details and the inventory's marks: the popups opened with their data and commands.
    Ref<InventoryPageController> Inventory;
    void ShowBoosterSelectPopup();
    void ShowBarSelectPopup();
    void ShowSkillUpgradePopup();
    void ShowItemDetailsPopup(int itemId);
    void ShowArenaDetailsPopup(int arenaId);
    /// The possible contents of the box that `notification` carries.
    void ShowShopPackInfo(const Notification& notification);
    void OnNewBoosterAvailable(const Notification& notification);
    void OnNewSkinAvailable(const Notification& notification);
    /// Hands the footer's new marks to the inventory page's buttons.
    void UpdateNewBoosterBadges(bool newBooster, bool newSkin);
    /// The notifications that these openers and marks hear.
    void SubscribeCollections();

    int OpenPopupCount() const { return openPopupCount; }
    QVConstants::NavigationType CurrentPopup() const { return currentPopup; }

    void Awake() override;
    void Start() override;
    void Update(float seconds) override;
    void OnPause(bool paused) override;

private:
    void SubscribeAll();
    void SubscribeSocial();
    void EnterMenu();
    void PopupOpened(const Notification& notification);
    void PopupClosed(const Notification& notification);
    void ShowPage(int page, Callback reached = {});
    void ShowShopSection(QVConstants::ShopSection section);
    void Popup(const std::string& key, Node* parent = nullptr, std::function<void(Node&)> filled = {});
    void BackKey();

    // Refreshes that the notifications ask for.
    void RedrawInventory();
    void RedrawShop();
    void RedrawMain();
    void InventoryHeaderUpdate(bool animate);
    void ShopHeaderUpdate(bool animate);
    void UpdateBadges();
    void SkillsRefreshed();
    void ProfileReceived(const Notification& notification);
    void ConnectionStatusChanged(const Notification& notification);
    /// Refreshes the catalogue and logs in again; `attempt` goes no further once a newer report has come.
    void Reconnect(int attempt);
    void ShowPromoVideo();
    void SendPreMatch();
    void PreMatchFailed();
    void SetMenuShown(bool shown);
    void ResumeOrRetreat();
    void VideoPromoClaimed(const Notification& notification);

    Tween footerOpenTween, footerCloseTween, loadingLayoutTween, popupBackTween;
    float footerFirstPos = FooterHiddenY;
    Rect safeArea;
    int openPopupCount = 0;
    double pausedAt = 0;
    bool claimVideoPromoOnConnect = false;
    /// Counts the watch's reports; a reconnection of an earlier one stops.
    int reconnectAttempt = 0;
    bool matchCreated = false;
    bool matchAnswered = false;
    /// Something has already told the player why the waiting request failed.
    bool preMatchAlerted = false;
    /// The match page has been given the screen: the menu is neither drawn nor touched.
    bool handedOver = false;
    Tween singlePreMatchTween, preMatchTimeout;
    Ref<QVPopupBase> noConnectionPopup;
    Ref<QVPopupBase> forceUpdatePopup;
    bool forceUpdateShown = false;
    Ref<QVRetreatPopup> retreatPopup;
    Ref<QVPrematchBoosterPopup> prematchBoosterPopup;
    Ref<GameController> gamePage;
    /// The sprite group of the carousel's cards, which only the menu shows: let go while a match page covers it.
    static constexpr const char* MenuArt = "cards";
    SpriteLease menuArt;
    QVConstants::NavigationType currentPopup = QVConstants::NavigationType::none;
};

/// The main scene's look, built into its root, and the layouts it needs entered under their keys.
void BuildMainScene(Node& root);

}  // namespace qv
