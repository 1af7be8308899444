/*
 * Builds the scenes for missions, the daily bonus, announcements, leaderboards, leagues, friends,
 * settings and account choice. Most follow one path: draw a backdrop, wake the localization, fill
 * a scratch store with sample data, build the popup's layout and then initialise and show it. The
 * store is one shared instance, so a scene that uses it sets a fresh profile before adding its own
 * data. No server takes part: where an answer is needed, the scene changes the profile itself and
 * posts the notification that would report it.
 */
#include <filesystem>
#include <memory>

#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/ClaimDailyBonusData.h"
#include "model/ClaimMissionData.h"
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "popups/AccountSelectPopup/AccountSelectPopup.h"
#include "popups/DailyBonusPopup/DailyBonusPopup.h"
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"
#include "popups/FriendsPopup/FriendsPopup.h"
#include "popups/LeaderboardPopup/LeaderboardPopup.h"
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"
#include "popups/LeagueListPopup/LeagueListPopup.h"
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "popups/SettingsPopup/SettingsPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::MissionBaseType;
using QVConstants::RewardType;

// Fills a mission except for its type, which ShowMissions sets afterwards. The rarity follows from
// the base type, so a rare mission cannot end up without the rare look.
MissionData Mission(int id, MissionBaseType base, int completed, int target, bool claimed, std::string title,
                    std::string desc, Reward reward) {
    MissionData m;
    m.Id = id;
    m.BaseType = base;
    m.Completed = completed;
    m.Target = target;
    m.Claimed = claimed;
    m.Title = std::move(title);
    m.Description = std::move(desc);
    m.Rarity = base == MissionBaseType::rare ? QVConstants::Rarity::rare : QVConstants::Rarity::none;
    m.Rewards = {reward};
    return m;
}

/// A player store on scratch files, since it writes what it is handed.
UserDataManager& ScratchStore() {
    // Runs once, on the first call. The folder must exist before the preferences and the key below
    // open their files in it, and the order of these statics ensures that.
    static const std::filesystem::path dir = [] {
        auto path = ScratchFolder() / "scratch";
        std::filesystem::create_directories(path);
        return path;
    }();
    // Static, because the store is given bare pointers to these two objects and goes on using them
    // after this function returns.
    static auto preferences = std::make_unique<Preferences>(dir / "preferences.db");
    static auto cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir / "key"));
    UserDataManager& store = *UserDataManager::Instance();
    // Each call hands the same instance the same files again. Data set by an earlier scene may
    // still be there, which is why callers replace the profile.
    store.Use({preferences.get(), cipher.get(), nullptr, nullptr, "", "1.0.0", "TR"});
    return store;
}

// Pairs a day's number, counted from 1, with the reward for that day.
DailyBonusReward Day(int day, Reward reward) {
    DailyBonusReward entry;
    entry.Day = day;
    entry.Reward = reward;
    return entry;
}

// Makes one announcement. The long text and the localization entry are the same for all of them;
// the type, title, short text and rewards tell them apart.
AnnouncementData Announcement(int id, QVConstants::AnnType type, bool acted, std::string title, std::string desc,
                              std::vector<Reward> rewards = {}) {
    AnnouncementData a;
    a.Id = id;
    a.Type = type;
    a.Acted = acted;
    a.Title = std::move(title);
    a.Desc = std::move(desc);
    a.FullDesc = InLanguage(
        "Season two brings the Ice Rink: a slippery floor, faster balls and a brand new league ladder.\n\n"
        "Climb before the season ends to keep your boxes, and look out for the double-coin weekends.",
        "İkinci sezon Buz Pisti'ni getiriyor: kaygan bir zemin, daha hızlı toplar ve yepyeni bir lig merdiveni.\n\n"
        "Kutularını korumak için sezon bitmeden tırman, çift altınlı hafta sonlarını da kaçırma.");
    // One entry, to match the single {0} placeholder in the short text of announcement 2.
    a.LocalizationData = {InLanguage("Ice Rink", "Buz Pisti")};
    a.Rewards = std::move(rewards);
    return a;
}

void FillAnnouncements(UserDataManager& store) {
    // A new profile comes first: it clears what another scene left and gives Profile() something
    // to point to on the next line.
    store.SetProfile(QVProfile{});
    using QVConstants::AnnType;
    // The samples cover the cases a list has to show: one with rewards, one with a detail page, a
    // plain one, and one already acted on.
    store.Profile()->Announcements = {
        Announcement(1, AnnType::reward, false, InLanguage("A gift for you", "Sana bir hediye"),
                     InLanguage("Thanks for playing! Here is something shiny.",
                                "Oynadığın için teşekkürler! İşte parlak bir şey."),
                     {Reward(RewardType::gem, 0, 50), Reward(RewardType::coin, 0, 1000)}),
        Announcement(2, AnnType::detailed_info, false, InLanguage("Season two", "İkinci sezon"),
                     InLanguage("The {0} opens this Friday.", "{0} bu cuma açılıyor.")),
        Announcement(3, AnnType::info, false, InLanguage("Maintenance", "Bakım"),
                     InLanguage("The servers rest tonight from 02:00 to 03:00.",
                                "Sunucular bu gece 02:00 ile 03:00 arasında dinleniyor.")),
        Announcement(4, AnnType::info, true, InLanguage("Welcome", "Hoş geldin"),
                     InLanguage("Good to have you in the stadium.", "Seni stadyumda görmek güzel.")),
    };
}

// Shared by the league tables and the friends list. Readers wrap the index by the list's size, so
// a longer table repeats names instead of reading past the end.
const char* const Names[] = {"Nova",    "Blitz",  "Kaan",  "Mira",  "Orbit",  "Zeynep", "Comet",
                             "Deniz",   "Pulsar", "Ayla",  "Rex",   "Quasar", "Selin",  "Vega",
                             "Bora",    "Lumen",  "Ece",   "Drift", "Atlas",  "Nebula", "Ivo",
                             "Polaris", "Defne",  "Spark", "Mert",  "Halo",   "Ruzgar", "Flux"};

// Makes n players ranked from 1, with the user at place meAt under the id "me". Trophies and coins
// both fall with each place, so the list comes out already sorted: the first has 6200 - 97 = 6103
// trophies.
std::vector<LeagueUser> Players(int n, int meAt) {
    std::vector<LeagueUser> users;
    for (int i = 1; i <= n; ++i) {
        LeagueUser u;
        u.UId = i == meAt ? "me" : "p" + std::to_string(i);
        // Places count from 1 and the array from 0, hence i - 1. With 28 names, place 29 starts
        // again at "Nova".
        u.Nickname = i == meAt ? InLanguage("You", "Sen") : Names[(i - 1) % std::size(Names)];
        u.Trophy = 6200 - i * 97;
        u.DeltaCoin = 1480 - i * 43;
        // Each plays with a skin of their own: the two starters and the seventeen others in turn.
        static constexpr int Skins[] = {1, 2, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
        // There are 19 skins, and a step of 7 shares no factor with 19, so neighbours differ and a
        // skin returns only after 19 places. Place 1 takes index 7, which is skin 28, and place 20
        // takes it again.
        u.SelectedBar = Skins[(i * 7) % std::size(Skins)];
        users.push_back(u);
    }
    return users;
}

/// A league group of 20 with its zones and prizes, the player ninth.
void FillLeague(UserDataManager& store) {
    store.SetProfile(QVProfile{});
    // The same id that Players gives the user's row, so the profile can be matched to its place in
    // each table.
    store.Profile()->UId = "me";
    LeaguesData leagues;
    QVLeagueData gold;
    // The same id as the user's league below, so the title can be found for it.
    gold.Id = 4;
    gold.Title = InLanguage("Gold League", "Altın Ligi");
    leagues.Leagues = {gold};
    store.SetLeagues(leagues);
    LeagueData data;
    data.Top50 = Players(50, 31);
    data.Friends = Players(6, 3);
    // A reference into data, so everything set through it is part of what is stored at the end.
    UserLeagueData& league = data.UserLeague;
    league.Status = QVConstants::LeaderboardStatus::active;
    league.League = 4;
    // Two days, 5 hours, 12 minutes and 30 seconds from now. The spare 30 seconds keep a countdown
    // in minutes at 12 while the scene is drawn.
    league.ResetTime = QVConstants::GetEpochTimeSec() + 2 * 86400 + 5 * 3600 + 12 * 60 + 30;
    league.Promotion = 20;
    league.Relegation = 15;
    league.Data = Players(20, 9);
    // Gives one box to a span of places, both ends included.
    auto prize = [](int first, int last, int box) {
        LeagueReward r;
        r.Range = {first, last};
        r.BoxId = box;
        return r;
    };
    // The spans cover places 1 to 10 without gaps or overlaps. The user, ninth in the group, falls
    // in the last one and gets box 3.
    league.Rewards = {prize(1, 1, 7), prize(2, 2, 6), prize(3, 3, 5), prize(4, 10, 3)};
    // Stored last, once the group, its times and its prizes are complete.
    store.LeagueData = data;
}

void ShowLeaderboard(Node& s, int page) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    FillLeague(ScratchStore());
    Node* node = GetLayouts().Build(LeaderboardPopup::AssetKey, s);
    auto* popup = node ? node->Get<LeaderboardPopup>() : nullptr;
    if (!popup) return;
    popup->Init({{}, {}, [] { return true; }});
    // The page is changed from the callback given to Show rather than before the call, so the
    // popup is already opening when it switches.
    popup->Show([popup, page] { popup->PageChanged(page); });
}

}  // namespace

namespace {

// Returns the popup so that a caller can go on to act on it, or null when the layout or its
// component is not there. Callers that use the result must test it.
DailyMissionsPopup* ShowMissions(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = ScratchStore();
    store.SetProfile(QVProfile{});
    // Set anew so that values from another scene do not carry over; the refresh cost is then the
    // only one changed here.
    store.Params = QVParams{};
    store.Params->MissionRefreshCost = 10;
    store.Profile()->Coin = 12150;
    Missions& missions = store.Profile()->Missions;
    // Seven hours, 42 minutes and 30 seconds from now, again with half a minute to spare.
    missions.ExpiresAt = QVConstants::GetEpochTimeSec() + 7 * 3600 + 42 * 60 + 30;
    // The rows show different states: mission 1 is complete and waiting to be claimed, mission 6
    // is already claimed, and the others are still under way or not begun. The claim scene relies
    // on mission 1 being open with a reward of 300 coins.
    missions.Data = {
        Mission(2, MissionBaseType::standart, 2, 5, false, InLanguage("Daily Goal", "Günün Hedefi"),
                InLanguage("Complete 5 missions", "5 görev tamamla"), Reward(RewardType::box, 3, 1)),
        Mission(1, MissionBaseType::standart, 10, 10, false, InLanguage("Sharpshooter", "Golcü"),
                InLanguage("Score 10 goals", "10 gol at"), Reward(RewardType::coin, 0, 300)),
        Mission(5, MissionBaseType::standart, 2, 3, false, InLanguage("On a Roll", "Seri Galibiyet"),
                InLanguage("Win 3 matches", "3 maç kazan"), Reward(RewardType::sp, 0, 5)),
        Mission(6, MissionBaseType::standart, 4, 4, true, InLanguage("Well Equipped", "Tam Teçhizat"),
                InLanguage("Use 4 boosters", "4 güçlendirici kullan"), Reward(RewardType::coin, 0, 150)),
        Mission(7, MissionBaseType::rare, 3, 8, false, InLanguage("Warp Drive", "Uzaydan Geçiş"),
                InLanguage("Score 8 goals through a teleport", "Işınlanmayla 8 gol at"),
                Reward(RewardType::gem, 0, 25)),
        Mission(8, MissionBaseType::rare, 0, 3, false, InLanguage("Heavy Hitter", "Ağır Top"),
                InLanguage("Score with the cannon", "Top Atarla gol at"), Reward(RewardType::box, 2, 1)),
    };
    // What each sample asks for, so that the rows show their own pictures.
    const QVConstants::MissionType types[] = {
        QVConstants::MissionType::complete_missions, QVConstants::MissionType::goal,
        QVConstants::MissionType::win_match,         QVConstants::MissionType::use_booster,
        QVConstants::MissionType::teleport_goal,     QVConstants::MissionType::powerball_goal};
    // Types are matched to missions by position, not by id. Both lists hold six entries and must
    // keep the same length and order; a mission added without a type would read past the array.
    for (std::size_t i = 0; i < missions.Data.size(); ++i) missions.Data[i].Type = types[i];
    Node* node = GetLayouts().Build(DailyMissionsPopup::AssetKey, s);
    auto* popup = node ? node->Get<DailyMissionsPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init({}, {});
    popup->Show();
    return popup;
}

// The streak counts the days already taken, so the bonus due now is the one for the day after: the
// default of 2 makes day 3 current.
DailyBonusPopup* ShowDailyBonus(Node& s, int streak = 2) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = ScratchStore();
    store.SetProfile(QVProfile{});
    store.Profile()->DBData.Streak = streak;
    store.Profile()->Coin = 12150;
    DailyBonusRewards table;
    table.DBRewards = {Day(1, Reward(RewardType::coin, 0, 100)), Day(2, Reward(RewardType::gem, 0, 5)),
                       Day(3, Reward(RewardType::box, 4, 1)),    Day(4, Reward(RewardType::coin, 0, 300)),
                       Day(5, Reward(RewardType::gem, 0, 15)),   Day(6, Reward(RewardType::sp, 0, 4)),
                       Day(7, Reward(RewardType::box, 6, 1))};
    store.SetDBRewards(table);
    BoxPosibilities boxes;
    BoxPosibility box;
    // Box 4 is the day 3 reward, the one due at the default streak, so its contents are given an
    // entry.
    box.Id = 4;
    box.Title = "box";
    boxes.Boxes = {box};
    store.SetBoxPosibilities(boxes);
    Node* node = GetLayouts().Build(DailyBonusPopup::AssetKey, s);
    auto* popup = node ? node->Get<DailyBonusPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init({}, {});
    popup->Show();
    return popup;
}

}  // namespace

void BuildMissionsScene(Node& s) {
    ShowMissions(s);
}

// Shows the missions and then plays a claim on them after 1.2 seconds, which gives the popup time
// to open first.
void BuildMissionsClaimScene(Node& s) {
    DailyMissionsPopup* popup = ShowMissions(s);
    if (!popup) return;
    // The first mission's 300 coins, answered at once and caught in the middle of their flight.
    After(*popup, 1.2s, [popup] {
        MissionItem* row = popup->FindMissionItem(1);
        // The rows belong to the popup, so the one for mission 1 is looked up when the callback
        // runs and may not be found.
        if (!row) return;
        row->ClaimClicked();
        QVProfile& profile = *UserDataManager::Instance()->Profile();
        // The profile is changed before the notification goes out, so a listener that reads it
        // finds the new total, 12150 + 300 = 12450. The amount has to agree with the mission's
        // reward and with the answer below.
        profile.Coin += 300;
        profile.Missions.Find(1)->Claimed = true;
        // Takes the place of the server's reply: it names the claimed mission and repeats its
        // reward.
        ClaimMissionData answer;
        answer.MissionId = 1;
        answer.BoxRewards.Rewards = {Reward(RewardType::coin, 0, 300)};
        NotificationCenter::Post(nullptr, QVConstants::NotifType::MissionClaimed, answer);
    });
}

void BuildDailyBonusScene(Node& s) {
    ShowDailyBonus(s);
}

void BuildDailyBonusClaimScene(Node& s) {
    // A streak of 3 makes day 4 current, whose reward in the table is the 300 coins claimed below.
    DailyBonusPopup* popup = ShowDailyBonus(s, 3);
    if (!popup) return;
    // Today's 300 coins, answered at once and caught in the middle of their flight into the counter.
    After(*popup, 1.2s, [popup] {
        // The click comes first, as from a player, and the reply follows it in the same callback.
        popup->ClaimClicked();
        // Added before the post, so the counter's new total is already in the profile when
        // listeners hear of it.
        UserDataManager::Instance()->Profile()->Coin += 300;
        ClaimDailyBonusData answer;
        answer.BoxRewards.Rewards = {Reward(RewardType::coin, 0, 300)};
        NotificationCenter::Post(nullptr, QVConstants::NotifType::DBClaimed, answer);
    });
}

void BuildNotifCenterScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    // The announcements are in the store before the popup is built, so it can read them from the
    // start.
    FillAnnouncements(ScratchStore());
    Node* node = GetLayouts().Build(NotifCenterPopup::AssetKey, s);
    auto* popup = node ? node->Get<NotifCenterPopup>() : nullptr;
    if (!popup) return;
    popup->Init({}, {});
    popup->Show();
}

void BuildNotifDetailScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    FillAnnouncements(ScratchStore());
    Node* node = GetLayouts().Build(NotifCenterDetailedNotifPopup::AssetKey, s);
    auto* popup = node ? node->Get<NotifCenterDetailedNotifPopup>() : nullptr;
    if (!popup) return;
    // The 2 is the id of the announcement of type detailed_info, the one about the new season.
    popup->Init(2);
    popup->Show();
}

void BuildLeaderboardTopScene(Node& s) {
    ShowLeaderboard(s, LeaderboardPopup::Top50);
}

void BuildLeaderboardLeagueScene(Node& s) {
    ShowLeaderboard(s, LeaderboardPopup::League);
}

void BuildLeaderboardFriendsScene(Node& s) {
    ShowLeaderboard(s, LeaderboardPopup::Friends);
}

// Uses the same group as the leaderboards, so the user stands ninth of twenty here too.
void BuildRankClimbScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    FillLeague(ScratchStore());
    Node* node = GetLayouts().Build(LeagueRankUpdatePopup::AssetKey, s);
    auto* popup = node ? node->Get<LeagueRankUpdatePopup>() : nullptr;
    if (!popup) return;
    popup->Init(120);
    popup->Show();
}

void BuildLeagueLadderScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = ScratchStore();
    store.SetProfile(QVProfile{});
    // League 4 is "Gold" in the titles below, in the middle of the ladder, so there are leagues on
    // both sides of it.
    store.Profile()->League = 4;
    const std::string titles[] = {InLanguage("Rookie", "Çaylak"),   InLanguage("Bronze", "Bronz"),
                                  InLanguage("Silver", "Gümüş"),    InLanguage("Gold", "Altın"),
                                  InLanguage("Platinum", "Platin"), InLanguage("Diamond", "Elmas"),
                                  InLanguage("Master", "Usta"),     InLanguage("Legend", "Efsane")};
    LeaguesData leagues;
    for (int id = 1; id <= 8; ++id) {
        QVLeagueData league;
        league.Id = id;
        // Ids run from 1 and titles from 0. The loop's end of 8 must match the number of titles.
        league.Title = titles[id - 1];
        LeagueReward prize;
        // Each league has a single prize, for first place alone, with a box numbered like the
        // league so that the rows differ.
        prize.Range = {1, 1};
        prize.BoxId = id;
        league.Rewards = {prize};
        leagues.Leagues.push_back(league);
    }
    store.SetLeagues(leagues);
    // The last league equals the current one, so the two give no change of league to report.
    store.SetLastLeagueId(4);
    Node* node = GetLayouts().Build(LeagueListPopup::AssetKey, s);
    auto* popup = node ? node->Get<LeagueListPopup>() : nullptr;
    if (!popup) return;
    popup->Init(false);
    popup->Show();
}

// Opens the friends popup with a given list. The profile starts without friends; they arrive when
// the popup runs the first command it was given, which must therefore be set before Show.
void ShowFriends(Node& s, std::vector<MiniProfile> friends) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = ScratchStore();
    store.SetProfile(QVProfile{});
    Node* node = GetLayouts().Build(FriendsPopup::AssetKey, s);
    auto* popup = node ? node->Get<FriendsPopup>() : nullptr;
    if (!popup) return;
    // The server answers at once.
    popup->SetCommands({[friends] {
                            // The list is stored before the notification is posted, so listeners
                            // find it in place. The command holds its own copy, because it may run
                            // after this function has returned.
                            UserDataManager::Instance()->Profile()->Friends = friends;
                            NotificationCenter::Post(nullptr, QVConstants::NotifType::GotFriends);
                        },
                        {}});
    popup->Show();
}

void BuildFriendsScene(Node& s) {
    std::vector<MiniProfile> friends;
    const QVConstants::ProfileStatus states[] = {QVConstants::ProfileStatus::online, QVConstants::ProfileStatus::ingame,
                                                 QVConstants::ProfileStatus::offline};
    for (int i = 0; i < 7; ++i) {
        MiniProfile f;
        f.UId = "f" + std::to_string(i);
        // Multiplied first and then wrapped, so the index goes 0, 3, 6 and on to 18. That stays
        // inside the 28 names, and the seven friends all differ.
        f.Nickname = Names[i * 3 % std::size(Names)];
        f.Trophy = 4800 - i * 310;
        // The three states take turns, which gives three friends online, two in a game and two
        // offline.
        f.Status = states[i % 3];
        friends.push_back(f);
    }
    ShowFriends(s, friends);
}

void BuildFriendsEmptyScene(Node& s) {
    // The reply is still posted with an empty list, so the popup is told that there are no friends
    // and does not go on waiting.
    ShowFriends(s, {});
}

void BuildSettingsScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = ScratchStore();
    store.SetProfile(QVProfile{});
    QVSettings settings;
    // Vibration is set by hand; the other settings keep their defaults.
    settings.Vibration = false;
    store.SetSettings(settings);
    Node* node = GetLayouts().Build(SettingsPopup::AssetKey, s);
    auto* popup = node ? node->Get<SettingsPopup>() : nullptr;
    if (!popup) return;
    popup->Init({}, "1.0.0");
    popup->Show();
}

// Needs no store, because the accounts are handed straight to the popup.
void BuildAccountSelectScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    Node* node = GetLayouts().Build(AccountSelectPopup::AssetKey, s);
    auto* popup = node ? node->Get<AccountSelectPopup>() : nullptr;
    if (!popup) return;
    // Sized at once so the loop can fill it by index; the count here, the loop's end and the
    // nicknames must agree.
    std::vector<SelectableAccountData> accounts(3);
    const char* nicks[] = {"Nova", "NovaStriker", "Comet"};
    for (int i = 0; i < 3; ++i) {
        accounts[i].UId = "a" + std::to_string(i);
        accounts[i].Nickname = nicks[i];
        // Gives 3400, 2150 and 900, so the accounts are easy to tell apart.
        accounts[i].Trophy = 3400 - i * 1250;
    }
    popup->SetData(accounts);
    popup->Show();
}

}  // namespace qv::tour
