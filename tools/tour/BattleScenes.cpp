/*
 * Builds the battle page in several states, some with something opened over it. The scenes share
 * BuildBattle, which fills the sample store first, then builds the main scene on it and hands back
 * its controller. The plain, locked and broke scenes stop there and differ in coins or arena. The
 * others use After to schedule what comes next, so the dropdown, tooltip, popup or alert arrives
 * on a page already standing.
 */
#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/TooltipData.h"
#include "menu/BattlePanels/BattlePanels.h"
#include "menu/BattlePanels/SettingsGroup.h"
#include "menu/MainPageController.h"
#include "menu/MainSceneController.h"
#include "model/ArenasData.h"
#include "model/LeagueData.h"
#include "model/LeaguesData.h"
#include "model/QVAlertData.h"
#include "model/QVProfile.h"
#include "model/QVTopAlertData.h"
#include "model/UserDataManager.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using namespace std::chrono_literals;

/// Nova in the nebula's third arena, with missions under way, a live offer and nothing waiting to pop up.
MainSceneController& BuildBattle(Node& s, int coin = 12450, int arena = 3) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = SampleStore();
    ArenasData arenas = *store.Arenas();
    const char* titles[] = {"Arena 1", "Arena 2", "Arena 3", "Arena 4", "Arena 5",
                            "Arena 6", "Arena 7", "Arena 8", "Arena 9"};
    // Ids index the nine titles from 1, so an arena outside 1 to 9 would read past the array. The
    // loop's arena hides the parameter, which is in view again for CurrentArena below.
    for (QVArenaData& arena : arenas.Arenas) arena.Title = titles[arena.Id - 1];
    store.SetArenas(std::move(arenas));
    QVProfile p = *store.Profile();
    p.UId = "u1";
    p.Trophy = p.BestTrophy = 1284;
    p.Coin = coin;
    p.CurrentArena = arena;
    p.LastUnlockedArenaId = 4;
    p.League = 2;
    p.TotalMatch = 40;
    p.AnnCount = 3;
    p.DBData.CanClaim = false;
    p.Missions.Data.resize(5);
    // The first two missions stand complete at 3 of 3, the other three at 1 of 3.
    for (std::size_t i = 0; i < p.Missions.Data.size(); ++i) {
        p.Missions.Data[i].Target = 3;
        p.Missions.Data[i].Completed = i < 2 ? 3 : 1;
    }
    // Counted from now, so the time left reads about 5 h 12 min whenever the scene is built; the
    // campaign below ends at the same moment.
    p.Missions.ExpiresAt = QVConstants::GetEpochTimeSec() + 5 * 3600 + 12 * 60;
    UserCampaignData campaign;
    campaign.ProductId = "comet_pack";
    campaign.Offer = true;
    campaign.EndsAt = QVConstants::GetEpochTimeSec() + 5 * 3600 + 12 * 60;
    p.Campaigns = {campaign};
    store.SetProfile(p);
    LeaguesData leagues;
    QVLeagueData gold;
    gold.Id = 4;
    gold.Title = InLanguage("Gold League", "Altın Ligi");
    leagues.Leagues = {gold};
    store.SetLeagues(leagues);
    LeagueData league;
    league.UserLeague.Status = QVConstants::LeaderboardStatus::active;
    // Must match the Id of the one league put in the store above.
    league.UserLeague.League = 4;
    league.UserLeague.Data.resize(12);
    // The last of the twelve entries carries the profile's UId, which makes that row the player's
    // own.
    league.UserLeague.Data.back().UId = "u1";
    store.LeagueData = league;
    // These two repeat LastUnlockedArenaId and League from the profile, so the store's last-seen
    // values show no change; keep them equal when editing either.
    store.SetLastUnlockedArenaId(4);
    store.SetLastLeagueId(2);
    store.ShouldOfferShow = false;
    store.ArenaSelectArenasScrolled = true;
    // Comes after the store is filled, so the page is built on the values set above.
    BuildMainScene(s);
    return *s.GetInChildren<MainSceneController>();
}

}  // namespace

void BuildBattleScene(Node& s) {
    BuildBattle(s);
}

// Arena 5 is one past the LastUnlockedArenaId of 4 that BuildBattle sets.
void BuildBattleLockedScene(Node& s) {
    // An arena past the player's trophies: the lock and its trophies show, the battle button is passive.
    BuildBattle(s, 12450, 5);
}

// Differs from the plain battle scene only in the purse, 120 coins instead of 12450; the arena
// stays 3.
void BuildBattleBrokeScene(Node& s) {
    BuildBattle(s, 120);
}

void BuildBattleDropdownScene(Node& s) {
    auto& menu = BuildBattle(s);
    // The capture refers to the controller itself, not to the local name, so it stays good after
    // this function returns, for as long as the controller lives.
    After(menu, 1.1s, [&menu] { menu.MainPage->SettingsGroup->MenuClicked(); });
}

void BuildBattleTooltipScene(Node& s) {
    auto& menu = BuildBattle(s);
    After(menu, 1.1s, [&menu] {
        const QVLocalizationManager& texts = *QVLocalizationManager::Instance();
        // The tooltip is tied to the offer panel's node, which is looked up when the delay ends.
        NotificationCenter::Post(
            nullptr, QVConstants::NotifType::ShowToolTip,
            TooltipData{texts.GetLocalizedValue("tooltip_offer_title"), texts.GetLocalizedValue("tooltip_offer_desc"),
                        Ref<Node>(&menu.MainPage->OfferPanel->GetNode()), 300});
    });
}

void BuildAlertOverPopupScene(Node& s) {
    auto& menu = BuildBattle(s);
    // The delays set the stacking: settings at 1.1 s, the alert 1.5 s later on top of it, and the
    // back key 1.2 s after that.
    After(menu, 1.1s, [&menu] { menu.ShowSettingsPopup(); });
    After(menu, 2.6s, [] {
        NotificationCenter::Post(nullptr, QVConstants::NotifType::ShowAlertPopup,
                                 QVAlertData(QVConstants::AlertType::attention,
                                             QVLocalizationManager::Instance()->GetLocalizedValue("exit_alert"),
                                             QVConstants::AlertActionType::yesno));
    });
    // The back key then, which the alert on top takes without closing anything.
    After(menu, 3.8s, [] {
        // The engine is looked up when the key is due; with none current, the key is simply not
        // sent.
        if (Engine* engine = Engine::Current()) engine->Feed(InputEvent{.kind = InputEvent::Kind::Back});
    });
}

void BuildTopAlertScene(Node& s) {
    auto& menu = BuildBattle(s);
    After(menu, 0.6s, [] {
        const QVLocalizationManager& texts = *QVLocalizationManager::Instance();
        NotificationCenter::Post(
            nullptr, QVConstants::NotifType::ShowTopAlert,
            QVTopAlertData(QVConstants::TopAlertType::mission_progress,
                           texts.GetLocalizedValue("mission_progress_desc", {InLanguage("Score 3 goals", "3 gol at")}),
                           QVConstants::AlertActionType::none, {}, {}, {0.2f, 0.6f, 2}));
    });
}

}  // namespace qv::tour
