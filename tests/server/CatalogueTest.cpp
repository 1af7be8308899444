/*
 * Fetches the game's data sets from a test server over HTTP and checks them against each other;
 * the token cipher is tested on its own at the end. The tests of arenas, skills, boxes and
 * products go through Set, which checks the envelope, a "d" with an integer version "v", and hands
 * back the named list. Expected counts and ids are fixed here, so a change to the catalogue's data
 * has to be matched in these tests.
 */
#include <set>
#include <string>
#include <vector>

#include "server/Crypto.h"
#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using CatalogueTest = ServerTest;

// The list is returned by value, so callers may loop straight over the result after the answer
// itself is gone. A wrong status or version is only recorded, and the test goes on.
Json Set(uint16_t port, const std::string& target, const char* list) {
    const HttpResult result = HttpGet(port, target);
    EXPECT_EQ(result.status, 200) << target;
    const Json answer = result.Parsed();
    EXPECT_TRUE(answer["d"]["v"].is_number_integer()) << target;
    return answer["d"][list];
}

TEST_F(CatalogueTest, EverySetAnswersInTheServerFormWithTheVersionThatParamsAnnounce) {
    const Json params = HttpGet(Port(), "/params").Parsed();
    // The version keys don't follow from the paths: /leagues is announced as leaderboard_version
    // and /skill_levels as skill_level_version, so each pair is spelt out.
    const std::pair<const char*, const char*> sets[] = {
        {"/arenas?locale=en_US", "arena_version"},
        {"/items?locale=en_US", "items_version"},
        {"/skill_levels", "skill_level_version"},
        {"/products", "products_version"},
        {"/leagues?locale=en_US", "leaderboard_version"},
        {"/boxes", "boxes_version"},
        {"/db_rewards", "db_rewards_version"},
        {"/group_params?group=a", "group_params_version"},
    };
    for (const auto& [target, version] : sets) {
        const Json answer = HttpGet(Port(), target).Parsed();
        EXPECT_EQ(answer["d"]["v"], params[version]) << target;
        EXPECT_EQ(answer["d"].size(), 2u) << target;
    }
    EXPECT_EQ(HttpGet(Port(), "/nothing").status, 404);
}

TEST_F(CatalogueTest, ArenasUnlockEveryItemOnceAndTitlesFollowTheLocale) {
    const Json arenas = Set(Port(), "/arenas?locale=tr_TR", "arenas");
    const Json items = Set(Port(), "/items?locale=en_US", "items");
    ASSERT_EQ(arenas.size(), 9u);
    // A multiset keeps repeats, so an item unlocked by two arenas counts 2 below; a set would hide
    // it.
    std::multiset<int> unlocked;
    for (size_t i = 0; i < arenas.size(); ++i) {
        EXPECT_EQ(arenas[i]["id"], i + 1);
        for (const Json& id : arenas[i]["unlock_items"]) unlocked.insert(id.get<int>());
    }
    std::set<int> boosters, skins;
    for (const Json& item : items) {
        EXPECT_EQ(unlocked.count(item["id"]), 1u) << item["id"];
        (item["type"] == "booster" ? boosters : skins).insert(item["id"].get<int>());
    }
    // Each item was found once above, so equal sizes mean that no arena unlocks an id missing from
    // the items: 15 boosters and 19 skins make 34 on both sides.
    EXPECT_EQ(unlocked.size(), items.size());
    EXPECT_EQ(boosters, (std::set<int>{3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20}));  // no smoke (18)
    EXPECT_EQ(skins.size(), 19u);
    EXPECT_TRUE(skins.contains(1) && skins.contains(2));
    EXPECT_EQ(arenas[0]["title"], "Yörünge Sahası I");
    EXPECT_EQ(Set(Port(), "/arenas?locale=en_US", "arenas")[0]["title"], "Orbit Field I");
}

TEST_F(CatalogueTest, SkillsBoxesAndDailyRewardsAreComplete) {
    const Json levels = Set(Port(), "/skill_levels", "skill_levels");
    // Levels go into a set, so a repeated row can't make up for a missing level in the count of
    // 11.
    std::map<std::string, std::set<int>> bySkill;
    for (const Json& row : levels) bySkill[row["skill_type"]].insert(row["level"].get<int>());
    EXPECT_EQ(bySkill.size(), 5u);
    for (const auto& [skill, held] : bySkill) EXPECT_EQ(held.size(), 11u) << skill;
    const Json boxes = Set(Port(), "/boxes", "boxes");
    ASSERT_EQ(boxes.size(), 8u);
    for (const Json& box : boxes)
        for (const Json& chance : box["rewards"]) {
            EXPECT_GT(chance["pos"], 0);
            // val is a pair of lower and upper bound; equal bounds, which give a fixed amount, are
            // allowed.
            EXPECT_LE(chance["val"][0], chance["val"][1]);
        }
    EXPECT_FALSE(Set(Port(), "/db_rewards", "db_rewards").empty());
    EXPECT_FALSE(Set(Port(), "/leagues?locale=en_US", "leagues").empty());
}

TEST_F(CatalogueTest, ProductsComeInWholeRowsAndPromotionPicturesAreServed) {
    std::map<std::string, int> rows;
    std::set<std::string> currencies;
    std::vector<std::string> pictures;
    for (const Json& product : Set(Port(), "/products", "products")) {
        rows[product["section"]] += 1;
        currencies.insert(product["currency"]);
        if (product["section"] == "promo") pictures.push_back(product["img_url"]);
    }
    EXPECT_EQ(rows["booster"] % 3, 0);
    EXPECT_EQ(rows["mixed_pack"] % 3, 0);  // the client's name of the mixed box section
    EXPECT_EQ(rows["coin"] % 3, 0);
    EXPECT_EQ(rows["gem"], 6);
    EXPECT_GT(rows["promo"], 0);
    EXPECT_EQ(currencies, (std::set<std::string>{"coin", "gem", "iap"}));
    // Each promotion's picture is baked from its drawing by the build; the drawings themselves are not served.
    const std::string prefix = fmt::format("http://127.0.0.1:{}/", Port());
    for (const std::string& picture : pictures) {
        // Has to stop the test on failure, because the next line cuts off prefix.size() characters
        // on the strength of this check. The prefix ends in a slash, which is put back in front of
        // the path.
        ASSERT_TRUE(picture.starts_with(prefix)) << picture;
        const HttpResult image = HttpGet(Port(), "/" + picture.substr(prefix.size()));
        EXPECT_EQ(image.status, 200) << picture;
        EXPECT_EQ(image.contentType, "image/png");
        EXPECT_TRUE(image.body.starts_with("\x89PNG")) << picture;
    }
    EXPECT_EQ(HttpGet(Port(), "/promo/starter.svg").status, 404);
    // %2F is an encoded slash, so the decoded path would climb out of promo to rules.json.
    EXPECT_EQ(HttpGet(Port(), "/promo/..%2Frules.json").status, 404);
}

TEST_F(CatalogueTest, GroupParametersReachAllThreeOpponents) {
    std::set<std::string> bots;
    for (const char* group : {"none", "a", "b", "c", "d"})
        bots.insert(
            HttpGet(Port(), std::string("/group_params?group=") + group).Parsed()["d"]["group_params"]["bot_type"]);
    EXPECT_EQ(bots, (std::set<std::string>{"a", "b", "c"}));
    // An unknown group gets the whole answer of "none", version included, and not an error.
    EXPECT_EQ(HttpGet(Port(), "/group_params?group=zz").Parsed(), HttpGet(Port(), "/group_params?group=none").Parsed());
}

TEST(TokenCipher, MatchesTheStandardVectorAndRefusesPartBlocks) {
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    const std::string key("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
    const std::string plain("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);
    const std::vector<uint8_t> expected = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                           0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    EXPECT_EQ(Crypto::EncryptBlocks(plain, key), expected);
    EXPECT_FALSE(Crypto::EncryptBlocks("short", key));
    EXPECT_EQ(Crypto::ParseByteList("7,200,0"), (std::vector<uint8_t>{7, 200, 0}));
    // In turn: a value above 255, an empty entry in the middle, an empty one at the end, a letter
    // and a sign.
    for (const char* bad : {"256", "1,,2", "1,", "a", "-1"}) EXPECT_FALSE(Crypto::ParseByteList(bad)) << bad;
}

}  // namespace
}  // namespace qv::server::test
