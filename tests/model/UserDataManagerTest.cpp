/*
 * Drives the player-data store through a fake HTTP service and real preference files, checking
 * what it asks for, what it keeps and what a restart reads back. A typical test hands Refresh a
 * catalogue of server answers, compares http.asked with the expected requests, then calls Restart
 * to build a new store over the same preferences. Notifications reach the inbox when Deliver runs,
 * and failure reports gather in failures. These records grow until a test clears them, so counts
 * add up across Refresh and Restart. The later tests cover sealed credentials, damaged values, the
 * free gift time, the advertising identifier and the ordering of dotted versions.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/DottedVersion.h"
#include "platform/Adverts.h"
#include "tests/model/ProfileFixture.h"
#include "tests/model/StoreFixture.h"

namespace qv {
namespace {

using namespace std::chrono;
using testing::ServerCatalogue;

// The order in which a device holding no catalogue asks for its sets: the parameters first, as
// they carry the versions the others are judged by. Names with a locale suffix are requested per
// language, yet are cached under the bare name, such as "arenas".
const std::vector<std::string> TableOrder = {"params",   "arenas?locale=en_US",  "db_rewards",   "boxes",
                                             "products", "leagues?locale=en_US", "skill_levels", "items?locale=en_US"};

class UserDataManagerTest : public testing::StoreTest {
protected:
    // Hands a freshly parsed profile to the store, which takes ownership. The tests call this
    // before GetGroupParams, and again when they need a profile after Restart.
    void GiveProfile() {
        store->SetProfile(std::make_unique<QVProfile>(ProfileFixture::ProfileJson(), store->Context()));
    }
};

TEST_F(UserDataManagerTest, AFreshDeviceStartsWithTheDefaultsAndWritesVersionAndSettings) {
    // The store is already started when the test body runs, so the version and the settings must
    // be in the preferences without a setter having been called.
    EXPECT_EQ(preferences->GetString(UserDataManager::AppVersionKey), "1.4.0");
    EXPECT_TRUE(HeldCaches().empty());
    EXPECT_EQ(store->Settings(), QVSettings());
    EXPECT_EQ(Json::parse(preferences->GetString("settings")),
              Json::parse(R"({"Music": true, "Sfx": true, "Vibration": true})"));
    EXPECT_TRUE(store->CompletedTutorials().empty());
    EXPECT_EQ(store->LastLeagueId(), -1);
    // A missing arena reads as 1, while a missing league reads as -1. Later tests rely on these
    // defaults to tell a lost value from a kept one.
    EXPECT_EQ(store->LastUnlockedArenaId(), 1);
    // Zero is seen here because no profile has been given; with a profile, a zero count is
    // replaced by the profile's own.
    EXPECT_EQ(store->LastBoosterSlotCount(), 0);
    EXPECT_EQ(store->SkinsThatOwnedBefore(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(store->BoostersThatOwnedBefore().empty());
    EXPECT_FALSE(preferences->HasKey("skins_that_owned_before")) << "a default read is not written";
    EXPECT_FALSE(store->IosNotifReqGranted());
    EXPECT_EQ(store->FreeGiftAvailableAt(), UserDataManager::EarliestTime());
    EXPECT_FALSE(store->IsRegistered());
    EXPECT_EQ(store->Country, "TR");
    EXPECT_EQ(store->Locale, "en_US") << "from the text service";
    // Starting the store sends no request; fetching waits for a refresh.
    EXPECT_TRUE(http.asked.empty());
}

TEST_F(UserDataManagerTest, EveryCatalogueSetSurvivesServerFormCacheAndRestartUnchanged) {
    const auto catalogue = ServerCatalogue();
    // Answered newest first: completion waits for the last answer, whatever the order.
    EXPECT_EQ(Refresh(catalogue, true), 1);
    // This is the order of asking, which the reversed order of answering must not change.
    EXPECT_EQ(http.asked, TableOrder);
    EXPECT_TRUE(failures.empty());
    GiveProfile();
    // Group parameters are no part of the refresh. They need a request of their own, so the
    // answers must be released and the notification delivered by hand.
    store->GetGroupParams();
    http.AnswerAll(catalogue);
    Deliver();
    EXPECT_EQ(http.asked.back(), "group_params?group=b");
    EXPECT_EQ(inbox->Count(QVConstants::NotifType::GroupParamsReceived), 1);

    // Each set as read from the server form, with nothing of it lost on the way.
    std::map<std::string, std::string> fromServer;
    // The expected texts come from parsing the server form and writing the cache form directly,
    // without the store. A field dropped by the store's own path then shows up as a difference.
    fromServer["arenas"] = ArenasData(Json::parse(catalogue.at("arenas?locale=en_US"))).ToCache();
    fromServer["db_rewards"] = DailyBonusRewards(Json::parse(catalogue.at("db_rewards"))).ToCache();
    fromServer["boxes"] = BoxPosibilities(Json::parse(catalogue.at("boxes"))).ToCache();
    ProductsData products(Json::parse(catalogue.at("products")));
    const QVAllItemsData items(Json::parse(catalogue.at("items?locale=en_US")));
    // The store keeps product contents sorted with the help of the items, so the expected products
    // need the same sorting before they are written. Without it the two texts could differ in
    // order alone.
    products.SortContents(items.Items);
    fromServer["products"] = products.ToCache();
    fromServer["leagues"] = LeaguesData(Json::parse(catalogue.at("leagues?locale=en_US"))).ToCache();
    fromServer["skill_levels"] = SkillLevelsData(Json::parse(catalogue.at("skill_levels"))).ToCache();
    fromServer["items"] = items.ToCache();
    fromServer["group_params"] = GroupParams(Json::parse(catalogue.at("group_params?group=b"))).ToCache();
    // Comparing whole maps also catches a set that is missing or one that should not be there.
    EXPECT_EQ(HeldCaches(), fromServer);
    EXPECT_TRUE(store->GroupParams()->AutoBoosterSelect);
    EXPECT_EQ(store->Arenas()->Arenas.size(), 2u);

    Restart();
    // Reading the caches back and writing them again must give the same text, so repeated restarts
    // cannot wear a set down.
    EXPECT_EQ(HeldCaches(), fromServer);

    // Current sets: only the parameters are asked for, and the completion comes once.
    http.asked.clear();
    EXPECT_EQ(Refresh(catalogue), 1);
    EXPECT_EQ(http.asked, std::vector<std::string>{"params"});
    GiveProfile();
    store->GetGroupParams();
    Deliver();
    EXPECT_EQ(http.asked, std::vector<std::string>{"params"}) << "current group parameters need no request";
    // The count is 2 because the inbox outlives the restart: one notification from the fetched
    // group parameters and one from the cached ones. Listeners are told even when no request was
    // needed.
    EXPECT_EQ(inbox->Count(QVConstants::NotifType::GroupParamsReceived), 2);
}

// Staleness means a different version, not a lower one. All sets start at 4; the server then
// offers arenas at 5 and items at 3, and both are fetched, while products at 4 are left alone.
TEST_F(UserDataManagerTest, OnlyStaleSetsAreFetchedAgainAndAnOlderServerVersionCountsAsStale) {
    ASSERT_EQ(Refresh(ServerCatalogue(4)), 1);
    auto next = ServerCatalogue(4);
    auto params = Json::parse(next["params"]);
    params["arena_version"] = 5;
    params["items_version"] = 3;
    next["params"] = params.dump();
    // The bodies must carry the versions announced in the parameters, since the checks below read
    // the version from the stored set.
    next["arenas?locale=en_US"] = ServerCatalogue(5)["arenas?locale=en_US"];
    next["items?locale=en_US"] = ServerCatalogue(3)["items?locale=en_US"];
    http.asked.clear();
    EXPECT_EQ(Refresh(next), 1);
    EXPECT_EQ(http.asked, (std::vector<std::string>{"params", "arenas?locale=en_US", "items?locale=en_US"}));
    EXPECT_EQ(store->Arenas()->Version, 5);
    EXPECT_EQ(store->Items()->Version, 3);
    EXPECT_EQ(store->Products()->Version, 4);
}

TEST_F(UserDataManagerTest, AMinimumVersionAboveTheInstalledOneForcesAnUpdateAndFetchesNothing) {
    struct Case {
        Json minimum;
        const char* installed;
        bool forced;
    };
    // Parts compare as numbers from the left, and a missing part ranks below a present one. So
    // 1.10 beats 1.9.5 because 10 > 9, and 1.2.0 beats 1.2, but not the other way round. If either
    // side cannot be read, as with five parts, a sign, a letter or a number past the 32-bit range,
    // no update is forced and the refresh completes.
    const Case cases[] = {
        {"1.2.0", "1.2", true},
        {"1.2", "1.2.0", false},
        {"1.2", "1.2", false},
        {"1.10", "1.9.5", true},
        {"2.0.0.1", "2.0.0", true},
        {"1.2.3.4.5", "1.0", false},
        {"1.x", "1.0", false},
        {"", "1.0", false},
        {"-2.0", "1.0", false},
        {"99999999999.0", "1.0", false},
        {"9.0", "1.0 beta", false},
        // Not a text at all: unreadable too, and the launch goes on.
        {12, "1.0", false},
        {Json::array({2, 0}), "1.0", false},
    };
    for (const Case& c : cases) {
        Restart(c.installed);
        // Cleared after the restart, so that the counts below belong to this case alone.
        inbox->got.clear();
        http.asked.clear();
        auto catalogue = ServerCatalogue();
        auto params = Json::parse(catalogue["params"]);
        params["min_android_version"] = c.minimum;
        catalogue["params"] = params.dump();
        const int completed = Refresh(catalogue);
        EXPECT_EQ(inbox->Count(QVConstants::NotifType::NeedForceUpdate), c.forced ? 1 : 0)
            << c.minimum.dump() << " " << c.installed;
        // A forced update replaces the completion: the caller gets one or the other, not both.
        EXPECT_EQ(completed, c.forced ? 0 : 1) << c.minimum.dump() << " " << c.installed;
        // Only the forced cases have a fixed request list. In the others it depends on which sets
        // the earlier cases left in the store.
        if (c.forced) {
            EXPECT_EQ(http.asked, std::vector<std::string>{"params"});
        }
    }
}

TEST_F(UserDataManagerTest, AFailedRequestTellsTheCallerOnceAndKeepsWhatWasStored) {
    // The parameters fail: nothing is fetched and the earlier parameters stay.
    ASSERT_EQ(Refresh(ServerCatalogue(4)), 1);
    // An empty catalogue has no answer for the parameters, so that request fails and the refresh
    // cannot complete.
    EXPECT_EQ(Refresh({}), 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(LogCount("Get Config Error s : "), 1);
    ASSERT_TRUE(store->Params.has_value());
    // Version 4 is from the first refresh: a failed request must not clear or replace the
    // parameters in hand.
    EXPECT_EQ(store->Params->ArenaVersion, 4);

    // Two sets fail and one answer cannot be read: one report, no completion; the good sets are stored.
    auto next = ServerCatalogue(6);
    next.erase("boxes");
    next.erase("leagues?locale=en_US");
    // The version matches the parameters, but an id is text instead of a number. The set must be
    // refused as a whole, leaving the items at version 4.
    next["items?locale=en_US"] = R"({"d": {"v": 6, "items": [{"id": "three"}]}})";
    failures.clear();
    EXPECT_EQ(Refresh(next), 0);
    // Three sets go wrong here, yet the caller hears of it once. The log, by contrast, has an
    // entry for each of them.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_GE(LogCount("Handler Error: "), 3);
    EXPECT_EQ(store->Arenas()->Version, 6);
    EXPECT_EQ(store->Items()->Version, 4);

    // The retry asks only for what is still stale.
    http.asked.clear();
    // Arenas, products, skill levels and rewards were stored at version 6 during the failed
    // refresh, so they are not asked for again. The three that failed keep their table order.
    EXPECT_EQ(Refresh(ServerCatalogue(6)), 1);
    EXPECT_EQ(http.asked, (std::vector<std::string>{"params", "boxes", "leagues?locale=en_US", "items?locale=en_US"}));

    // A body that is no JSON, and a failed group request.
    failures.clear();
    auto broken = ServerCatalogue(6);
    broken["params"] = "<html>";
    EXPECT_EQ(Refresh(broken), 0);
    EXPECT_EQ(failures.size(), 1u);
    GiveProfile();
    // Writes straight into the held parameters, which is possible only because the unreadable body
    // above left them in place.
    store->Params->GroupParamsVersion = 7;
    store->GetGroupParams([this](const std::string& error) { failures.push_back(error); });
    http.AnswerAll({});
    Deliver();
    // One report is from the unreadable parameters and the second from the group request, which
    // takes its own failure callback.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(inbox->Count(QVConstants::NotifType::GroupParamsReceived), 0);
}

// The values set here differ from the defaults a fresh store reports, so one that was wiped cannot
// pass for one that survived. For example, the last league is 3, where a missing one would read
// -1.
TEST_F(UserDataManagerTest, ANewApplicationVersionWipesOnlyTheCatalogueKeys) {
    ASSERT_EQ(Refresh(ServerCatalogue()), 1);
    GiveProfile();
    // Puts group parameters into the cache, so the test can show that they outlive the wipe.
    store->GetGroupParams();
    http.AnswerAll(ServerCatalogue());
    store->SetLoginCredentials(Credentials("u1", "t1"));
    store->SetSettings(QVSettings(Json::parse(R"({"Music": false, "Sfx": true, "Vibration": true})")));
    store->CompleteTutorial(QVConstants::TutorialType::welcome);
    store->SetLastLeagueId(3);
    store->SetLastUnlockedArenaId(4);
    store->SetLastBoosterSlotCount(3);
    store->SetBoostersThatOwnedBefore({5, 9});
    store->SetSkinsThatOwnedBefore({1, 2, 23});
    store->SetIosNotifReqGranted(true);
    store->SetAppRated(false);
    store->SetFreeGiftAvailableAt(local_days{2026y / December / 18} + 10h + 5min);

    Restart("1.5.0");
    // These seven keys are the refreshed catalogue. The eighth cached set, group_params, is left
    // out on purpose: it accounts for the single held cache expected below.
    for (const char* key : {"items", "arenas", "leagues", "skill_levels", "products", "boxes", "db_rewards"}) {
        EXPECT_FALSE(preferences->HasKey(key)) << key;
    }
    EXPECT_EQ(HeldCaches().size(), 1u);
    EXPECT_NE(store->GroupParams(), nullptr);
    EXPECT_EQ(preferences->GetString("app_version"), "1.5.0");
    EXPECT_TRUE(store->IsRegistered());
    EXPECT_FALSE(store->Settings().Music);
    EXPECT_EQ(store->CompletedTutorials(), std::vector<int>{1});
    EXPECT_EQ(store->LastLeagueId(), 3);
    EXPECT_EQ(store->LastUnlockedArenaId(), 4);
    EXPECT_EQ(store->LastBoosterSlotCount(), 3);
    EXPECT_EQ(store->BoostersThatOwnedBefore(), (std::vector<int>{5, 9}));
    EXPECT_EQ(store->SkinsThatOwnedBefore(), (std::vector<int>{1, 2, 23}));
    EXPECT_TRUE(store->IosNotifReqGranted());
    EXPECT_EQ(preferences->GetInt("app_rated"), 29) << "four matches played, asked again 25 later";
    EXPECT_EQ(store->FreeGiftAvailableAt(), local_days{2026y / December / 18} + 10h + 5min);
}

// Reads the whole file in binary mode, so the search runs over the bytes as they are on disk. A
// file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(UserDataManagerTest, TheTokenIsInNoFileInTheClearAndADamagedValueCountsAsMissing) {
    const std::string token = "tok-5ecret-9f8e7d";
    store->SetLoginCredentials(Credentials("uid-77", token));
    Restart();
    ASSERT_TRUE(store->IsRegistered());
    // Checked after a restart, so the token comes from storage and not from the object that was
    // just set.
    EXPECT_EQ(*store->LoginCredentials()->Token, token);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(FileBytes(entry.path()).find(token), std::string::npos) << entry.path();
        }
    }

    // A sealed text changed by one character, a text that was never sealed, and sealed text that is no record.
    std::string sealed = preferences->GetString("login_credentials");
    // Swaps in 'B' where the character is 'A' and 'A' anywhere else, so the text differs from the
    // original whatever stood there.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    // The last two texts open correctly but hold no credentials: one is a JSON array, the other is
    // not JSON. Opening the seal is therefore not enough; the content has to be read as a record
    // too.
    for (const std::string& damaged : {sealed, std::string("garbage"), cipher->Seal("[1, 2]"), cipher->Seal("{")}) {
        preferences->SetString("login_credentials", damaged);
        preferences->Save();
        Restart();
        EXPECT_EQ(store->LoginCredentials(), nullptr) << damaged;
        EXPECT_FALSE(store->IsRegistered());
    }

    // An older store's plain form is taken and sealed at once.
    preferences->SetString("login_credentials", R"({"UId": "u2", "Token": "plain-token"})");
    preferences->Save();
    Restart();
    EXPECT_TRUE(store->IsRegistered());
    EXPECT_EQ(preferences->GetString("login_credentials").find("plain-token"), std::string::npos);
    // Shows that only the storage form changed: opened again, the text holds the same user id and
    // token, written compactly.
    EXPECT_EQ(cipher->Open(preferences->GetString("login_credentials")),
              std::optional<std::string>(R"({"UId":"u2","Token":"plain-token"})"));

    // Cleared credentials are a sealed null; a user id without a token is not registered.
    store->SetLoginCredentials(std::nullopt);
    EXPECT_EQ(cipher->Open(preferences->GetString("login_credentials")), std::optional<std::string>("null"));
    Restart();
    EXPECT_FALSE(store->IsRegistered());
    // Being registered depends on the token being present, not on its content. A user id alone
    // fails, and the same id with an empty token passes.
    Credentials half;
    half.UId = "u3";
    store->SetLoginCredentials(half);
    EXPECT_FALSE(store->IsRegistered());
    store->SetLoginCredentials(Credentials("u3", ""));
    EXPECT_TRUE(store->IsRegistered()) << "an empty token is present";
}

TEST_F(UserDataManagerTest, DamagedStoredValuesCountAsMissing) {
    // Covers several kinds of damage: broken JSON, a wrong type deep inside a record, an array in
    // place of an object and the reverse, a list with one bad element, a number with trailing
    // text, an empty text and a month of 13. One bad element discards the whole value, so the
    // tutorials read as empty and not as {1}.
    const std::pair<const char*, const char*> damaged[] = {
        {"arenas", "{not json"},
        {"items", R"({"Items": [{"Id": "three"}], "Version": 2})"},
        {"group_params", "[]"},
        {"settings", R"({"Music": "loud"})"},
        {"completed_tutorials", R"([1, "two"])"},
        {"skins_that_owned_before", R"({"a": 1})"},
        {"last_league", "4x"},
        {"last_unlocked_arena", ""},
        {"free_gift_claimed_at", "2026-13-01 10:00"},
    };
    for (const auto& [key, text] : damaged) preferences->SetString(key, text);
    // Keeps the stored version equal to the running one. A differing version would wipe the
    // catalogue keys, and the caches would be empty for that reason and not because of the damage.
    preferences->SetString("app_version", "1.4.0");
    preferences->Save();
    Restart();
    EXPECT_TRUE(HeldCaches().empty());
    EXPECT_EQ(store->Settings(), QVSettings());
    EXPECT_TRUE(store->CompletedTutorials().empty());
    EXPECT_EQ(store->SkinsThatOwnedBefore(), (std::vector<int>{1, 2}));
    EXPECT_EQ(store->LastLeagueId(), -1);
    EXPECT_EQ(store->LastUnlockedArenaId(), 1);
    EXPECT_EQ(store->FreeGiftAvailableAt(), UserDataManager::EarliestTime());

    // Without held settings (after the wipe) the checks still read all on.
    store->DeleteAllData();
    EXPECT_FALSE(preferences->HasKey("app_version"));
    EXPECT_TRUE(store->Settings().Sfx);
}

TEST_F(UserDataManagerTest, TheFreeGiftTimeKeepsItsMinuteAndOnlyItsOwnForm) {
    // The stored form has no seconds, so 10:05:59 is written as 10:05 and comes back as 10:05:00,
    // cut and not rounded up.
    store->SetFreeGiftAvailableAt(local_days{2026y / December / 18} + 10h + 5min + 59s);
    EXPECT_EQ(preferences->GetString("free_gift_claimed_at"), "2026-12-18 10:05");
    Restart();
    EXPECT_EQ(store->FreeGiftAvailableAt(), local_days{2026y / December / 18} + 10h + 5min);
    EXPECT_EQ(UserDataManager::FormatFreeGiftTime(UserDataManager::EarliestTime()), "0001-01-01 00:00");
    // The form is strict: hour 24, a day the month lacks, a "T" separator, added seconds, another
    // field order, a one-digit month and a full-width digit are each refused.
    for (const char* bad : {"2026-12-18 24:00", "2026-02-30 10:00", "2026-12-18T10:05", "2026-12-18 10:05:00",
                            "18.12.2026 10:05", "2026-1-18 10:05", "２026-12-18 10:05"}) {
        EXPECT_FALSE(UserDataManager::ParseFreeGiftTime(bad)) << bad;
    }
}

// A stored zero stands for "not set" once a profile exists: it reads as the profile's 3, while a
// stored 2 is returned as it is.
TEST_F(UserDataManagerTest, ASlotCountOfZeroReadsAsTheProfiles) {
    GiveProfile();
    store->SetLastBoosterSlotCount(0);
    EXPECT_EQ(store->LastBoosterSlotCount(), 3);
    store->SetLastBoosterSlotCount(2);
    EXPECT_EQ(store->LastBoosterSlotCount(), 2);
}

/// Answers the identifier request only when the test says so.
class LaterAdverts : public Adverts {
public:
    // Empty until the identifier has been requested, so testing it also tells whether the wake-up
    // asked. Calling it plays the part of the service answering.
    std::function<void(AdvertisingId)> onAnswer;
    void Start(const AdvertConfig&, Handlers) override {}
    void Load() override {}
    bool IsReady() const override { return false; }
    void Show(std::string) override {}
    void ReportPurchase(std::string, double, std::string) override {}
    void RequestAdvertisingId(std::function<void(AdvertisingId)> answer) override { onAnswer = std::move(answer); }
    void Poll() override {}
};

TEST_F(UserDataManagerTest, TheWakeUpEndsWithTheAdvertisingAnswerAndKeepsTheIdOnlyWhenTrackingIsAllowed) {
    // The identifier is kept only if tracking is allowed and the error text is empty. In the other
    // two cases it stays empty, yet the wake-up still ends.
    const std::pair<AdvertisingId, std::string> cases[] = {
        {{"ad-1", true, ""}, "ad-1"},
        {{"ad-2", false, ""}, ""},
        {{"ad-3", true, "no service"}, ""},
    };
    for (const auto& [answer, idfa] : cases) {
        // Declared before the store that is given its address, so it is destroyed after it.
        LaterAdverts adverts;
        UserDataManager later;
        later.Use({preferences.get(), cipher.get(), &http, &adverts, std::string(testing::Address), "1.4.0", "DE"});
        int woken = 0;
        later.WakeUp([&] { ++woken; });
        EXPECT_EQ(woken, 0);
        // Must be an assertion that stops the test: calling an empty std::function on the next
        // line would throw.
        ASSERT_TRUE(adverts.onAnswer);
        adverts.onAnswer(answer);
        EXPECT_EQ(woken, 1);
        EXPECT_EQ(later.Idfa, idfa) << answer.id;
        EXPECT_EQ(later.Country, "DE");
    }
}

TEST(DottedVersion, ComparesNumbersFromTheLeftWithAMissingPartBelowAnyPresent) {
    // Dereferences the parse result unchecked, so it may be used only with texts that parse.
    const auto v = [](const char* text) { return *DottedVersion::Parse(text); };
    EXPECT_LT(v("1.2"), v("1.2.0"));
    EXPECT_LT(v("1.9.5"), v("1.10"));
    EXPECT_EQ(v("01.2"), v("1.2"));
    EXPECT_GT(v("2.0"), v("1.99.99.99"));
    // A readable version has two to four parts made of digits only. A single number, an empty
    // part, a fifth part, a sign, a space or a leading letter is refused.
    for (const char* bad : {"1", "1..2", "1.2.", ".1.2", "1.2.3.4.5", "1.+2", "1. 2", "v1.2"}) {
        EXPECT_FALSE(DottedVersion::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace qv
