/*
 * Feeds randomly damaged records to the readers of the model and to the methods that work on what
 * was read. Mutate swaps values in a good record for odd ones and passes each variant to a
 * callback, which may finish or throw a RecordError; another standard exception fails the test.
 * MutateSet builds on it for the catalogue sets and also demands that accepted data survive the
 * cache. The last test does the same for profiles, match results and leagues, and then uses the
 * objects it got.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <random>

#include "model/ArenasData.h"
#include "model/BoxPosibilities.h"
#include "model/DailyBonusRewards.h"
#include "model/JsonRead.h"
#include "model/LeagueData.h"
#include "model/LeaguesData.h"
#include "model/MissionCompletion.h"
#include "model/MissionNotice.h"
#include "model/PostMatchData.h"
#include "model/ProductsData.h"
#include "model/QVAllItemsData.h"
#include "model/SkillLevelsData.h"
#include "tests/model/ProfileFixture.h"

namespace qv {
namespace {

// Values that a careless or hostile server might put anywhere.
const Json hostile[] = {"x",
                        "undefined",
                        "",
                        1e300,
                        -1e300,
                        3e9,
                        -3e9,
                        2.5,
                        true,
                        nullptr,
                        Json::array(),
                        Json::object(),
                        -1,
                        0,
                        std::numeric_limits<int32_t>::max(),
                        std::numeric_limits<int32_t>::min(),
                        Json::array({1, "a"})};

// Lists the value itself and then everything nested in it, containers included, so a whole object
// or array can be replaced as well as a single number. The pointers lead into the tree and hold
// only until it is changed.
void Leaves(Json& json, std::vector<Json*>& out) {
    out.push_back(&json);
    if (json.is_structured())
        for (auto& child : json) Leaves(child, out);
}

// Replaces one value of `fixture` at random, many times over, and hands each variant to `use`, which may refuse it
// only with a RecordError.
void Mutate(const Json& fixture, const std::function<void(const Json&)>& use, unsigned seed) {
    // A fixed seed gives the same sequence on every run, so a failing variant turns up again.
    std::mt19937 random(seed);
    for (int round = 0; round < 400; ++round) {
        Json variant = fixture;
        // Rounds make one, two or three changes in turn. Over 400 rounds that is 134 + 266 + 399 =
        // 799 changes.
        for (int change = 0; change < 1 + round % 3; ++change) {
            std::vector<Json*> places;
            // The places are gathered anew before each change, because the previous one may have
            // destroyed values that the old pointers led to.
            Leaves(variant, places);
            *places[random() % places.size()] = hostile[random() % std::size(hostile)];
        }
        try {
            // A refusal counts as success, so a reader that refused everything would pass here;
            // the other tests check that good records are read. The first unexpected exception
            // ends the run, with the variant printed for replay.
            use(variant);
        } catch (const RecordError&) {
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << " from " << variant.dump();
            return;
        }
    }
}

// Damages the server text first and then the cached text of the undamaged set. The second run asks
// for no round trip, just that nothing but a RecordError is thrown. It uses seed + 1, so callers
// keep their seeds two apart to give each run its own sequence.
template <class Set>
void MutateSet(const char* text, unsigned seed) {
    const Json server = Json::parse(text);
    Mutate(
        server,
        [](const Json& variant) {
            const Set set(variant);
            const std::string cached = set.ToCache();
            EXPECT_EQ(Set(Json::parse(cached), true).ToCache(), cached) << "accepted data must survive the cache";
        },
        seed);
    Mutate(
        Json::parse(Set(server).ToCache()), [](const Json& variant) { Set(variant, true); }, seed + 1);
}

TEST(HostileInput, CatalogueSetsRefuseOrRoundTrip) {
    MutateSet<ArenasData>(R"({"d": {"v": 4, "arenas": [{"id": 1, "bet": 50, "xp_multiplayer": 1.25,
        "unlock_trophy": 10, "title": "N", "unlock_items": [1, 2]}]}})",
                          1);
    MutateSet<QVAllItemsData>(R"({"d": {"v": 1, "items": [{"id": 3, "rarity": "epic", "cost_type": "gem",
        "cost": 4, "title": "C", "type": "booster", "item_class": "strategist", "skill_effects": {"time": 5}}]}})",
                              3);
    MutateSet<SkillLevelsData>(R"({"d": {"v": 1, "skill_levels": [{"skill_type": "speed", "level": 1,
        "upgrade_cost": 1, "sp_for_next": 2, "value": 3}]}})",
                               5);
    MutateSet<ProductsData>(R"({"d": {"v": 1, "products": [{"section": "gem", "currency": "iap", "cost": 1,
        "title": "t", "product_id": "p", "discount": 2, "item_index": 3, "img_url": "u", "is_promo": true,
        "content": [{"type": "item", "item_id": 3, "amount": 1}]}]}})",
                            7);
    MutateSet<LeaguesData>(R"({"d": {"v": 1, "leagues": [{"id": 1, "title": "B",
        "rewards": [{"range": [1, 3], "box_id": 4}]}]}})",
                           9);
    MutateSet<BoxPosibilities>(R"({"d": {"v": 1, "boxes": [{"id": 1, "title": "b", "rewards": [{"pos": 35,
        "type": "item", "val": [1, 2], "rarity": "rare", "item_id": [23]}]}]}})",
                               11);
    MutateSet<DailyBonusRewards>(R"({"d": {"v": 1, "db_rewards": [{"day": 1, "reward": {"type": "box",
        "item_id": 3, "amount": 1}}]}})",
                                 13);
}

TEST(HostileInput, AnswersRefuseOrApplyWithoutHarm) {
    ProfileFixture fixture;
    Mutate(
        ProfileFixture::ProfileJson(),
        [&](const Json& variant) {
            // Reading may refuse the variant, but a profile that was accepted must also cope with
            // the calls that follow. They take their arguments from the intact fixture or from the
            // extreme numbers in the report.
            QVProfile profile(variant, fixture.context);
            profile.UpdateSelectedBar(profile.SelectedBar, fixture.context);
            profile.UpdateWithRewardsData(fixture.profile.Missions.Data[0].Rewards);
            const std::vector<MissionCompletion> report{{1, std::numeric_limits<int32_t>::max()}, {23, -5}, {2, 0}};
            MissionNotice::Apply(profile.Missions, report);
        },
        17);
    Mutate(
        Json::parse(R"({"dxp": 12, "level_data": {"xp": 1, "level": 3}, "wcoin": 40, "gcoin": 6, "dtrophy": -12,
        "campaign": {"product_id": "c", "ends_at": 5}, "video_promo": {"amount": 1, "ends_at": 2},
        "level_up_rewards": [{"type": "item", "item_id": 5, "amount": 1}], "booster_slot_count": 2,
        "selected_boosters": [4, -1]})"),
        [&](const Json& variant) {
            // The profile is copied for each variant, so changes made by one answer do not pile up
            // in the next.
            QVProfile profile = fixture.profile;
            profile.UpdateWithPostMatchData(PostMatchData(variant, 0), fixture.context);
        },
        19);
    Mutate(
        Json::parse(R"({"top_50": [{"uid": "a", "trophy": 10, "delta_coin": 3, "rank": 1}],
        "friends": [{"uid": "a"}], "league": {"status": "active", "time": 1, "league": 3, "promotion": 20,
        "data": [{"uid": "a", "delta_coin": 40}, {"uid": "b", "delta_coin": 55}], "rewards": []}})"),
        [](const Json& variant) {
            LeagueData league(variant, 0);
            // Adding either limit of int32_t to a stored gain can leave the 32-bit range. A signed
            // overflow throws nothing that Mutate could catch, so it shows up here only when the
            // tests run under a sanitizer.
            league.UserLeague.IsRankIncreased("a", std::numeric_limits<int32_t>::max());
            league.UserLeague.IsRankIncreased("a", std::numeric_limits<int32_t>::min());
            league.UserLeague.IncDeltaCoin("a", std::numeric_limits<int32_t>::max());
            league.UpdateTrophy("a", 1);
        },
        23);
}

}  // namespace
}  // namespace qv
