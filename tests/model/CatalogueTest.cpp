/*
 * Checks that the catalogue sets and the group parameters read the server's JSON as expected and
 * come back unchanged from their own cached text. A server text wraps a set in an envelope "d"
 * with a version "v" and a named list, while the cached form is what ToCache writes and is read by
 * the same constructor with true as second argument. The texts near the top are shared between
 * tests, so a value changed for one test can break the expectations of another. Several of them
 * end in a sparse entry, which brings the defaults into play.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/ArenasData.h"
#include "model/BoxPosibilities.h"
#include "model/DailyBonusRewards.h"
#include "model/GroupParams.h"
#include "model/LeaguesData.h"
#include "model/ProductsData.h"
#include "model/QVAllItemsData.h"
#include "model/SkillLevelsData.h"

namespace qv {
namespace {

using QVConstants::Rarity;
using QVConstants::RewardType;
using QVConstants::SkillType;

// Written the way the store caches a set, parsed back the way it loads one.
template <class Set>
Set ThroughCache(const Set& set) {
    // Without the second argument the text would be read as a server answer, and a set that finds
    // no "d" envelope comes out empty instead of failing.
    return Set(Json::parse(set.ToCache()), true);
}

// Cached texts are compared rather than objects, so a set needs no equality operator. The second
// trip catches a value that drifts a little on each load. A field that ToCache leaves out would be
// missing on both sides and go unnoticed here, so a new field needs an expectation of its own.
template <class Set>
void ExpectRoundTrip(const char* serverText) {
    const Set fromServer(Json::parse(serverText));
    const Set fromCache = ThroughCache(fromServer);
    EXPECT_EQ(fromCache.ToCache(), fromServer.ToCache());
    EXPECT_EQ(ThroughCache(fromCache).ToCache(), fromServer.ToCache());
}

// The multiplier 0.1 has no exact binary form, so it shows whether a fraction printed to the cache
// reads back the same. Arena 9 leaves out its multiplier, trophy limit and unlock list.
const char* const arenasText = R"({"d": {"v": 4, "arenas": [
    {"id": 1, "bet": 50, "xp_multiplayer": 1.25, "unlock_trophy": 0, "title": "Nebula", "unlock_items": [1, 2]},
    {"id": 7, "bet": 400, "xp_multiplayer": 0.1, "unlock_trophy": 1500.5, "title": "Crater", "unlock_items": []},
    {"id": 9, "bet": 900, "title": "Core"}]}})";

// The effects are listed out of skill order, with a zero and with "luck", which names no skill.
// "Rare" differs from the accepted spelling by its capital alone.
const char* const itemsText = R"({"d": {"v": 12, "items": [
    {"id": 3, "rarity": "epic", "cost_type": "gem", "cost": 40, "title": "Cannon", "type": "booster",
     "item_class": "strategist", "skill_effects": {"time": 5, "speed": 2, "power": 0, "luck": 9}},
    {"id": 23, "rarity": "Rare", "cost_type": "coin", "cost": 900, "title": "Comet", "type": "bar_skin",
     "item_class": "protector", "skill_effects": {"length": -3, "curve": 7}},
    {"id": 40, "type": "skill_stone"}]}})";

// This text is read by the round trip alone, so whatever "wings" is read as just has to stay the
// same through the cache.
const char* const skillLevelsText = R"({"d": {"v": 2, "skill_levels": [
    {"skill_type": "speed", "level": 1, "upgrade_cost": 100, "sp_for_next": 2, "value": 10},
    {"skill_type": "length", "level": 5, "upgrade_cost": 2000, "sp_for_next": 0, "value": 55},
    {"skill_type": "wings", "level": 1}]}})";

// The word "undefined" stands for an absent value, here both as an image address and as a reward
// type. The coin reward carries an item_id that the reading has to drop. A section spelt
// "mixed_pack" is what gives ShopSection::mixed_box, while the spelling "mixed_box" is not
// recognised.
const char* const productsText = R"({"d": {"v": 7, "products": [
    {"section": "mixed_pack", "currency": "gem", "cost": 120, "title": "mega_box", "product_id": "box.mega",
     "discount": 20, "item_index": 2, "img_url": "undefined", "is_promo": true,
     "content": [{"type": "item", "item_id": 3, "amount": 1}, {"type": "coin", "item_id": 8, "amount": 500},
                 {"type": "box", "item_id": 2, "amount": 1}, {"type": "undefined", "amount": 4}]},
    {"section": "gem", "currency": "iap", "cost": 0, "product_id": "gems.small", "img_url": "http://img/g.png",
     "content": [{"type": "gem", "amount": 80}]},
    {"section": "mixed_box", "currency": "", "product_id": "odd"}]}})";

const char* const leaguesText = R"({"d": {"v": 3, "leagues": [
    {"id": 1, "title": "Bronze", "rewards": [{"range": [1, 3], "box_id": 4}, {"range": [4, 10], "box_id": 5}]},
    {"id": 2, "title": "Silver"}]}})";

// Here item_id is a list of candidates, unlike the single number in a product's content. The three
// rewards have the rarity absent, given and empty.
const char* const boxesText = R"({"d": {"v": 9, "boxes": [
    {"id": 1, "title": "box_common", "rewards": [
        {"pos": 100, "type": "coin", "val": [50, 120]},
        {"pos": 35, "type": "item", "val": [1, 1], "rarity": "legendary"},
        {"pos": 100, "type": "item", "val": [1, 1], "rarity": "", "item_id": [23, 24, 25]}]}]}})";

const char* const dbRewardsText = R"({"d": {"v": 1, "db_rewards": [
    {"day": 1, "reward": {"type": "coin", "amount": 100}},
    {"day": 2, "reward": {"type": "box", "item_id": 3, "amount": 1}},
    {"day": 3}]}})";

// The expectations sit inside the helper, so a failure is reported at its lines, and the printed
// cache text tells which set it was.
TEST(Catalogue, EverySetSurvivesTheCacheUnchanged) {
    ExpectRoundTrip<ArenasData>(arenasText);
    ExpectRoundTrip<QVAllItemsData>(itemsText);
    ExpectRoundTrip<SkillLevelsData>(skillLevelsText);
    ExpectRoundTrip<ProductsData>(productsText);
    ExpectRoundTrip<LeaguesData>(leaguesText);
    ExpectRoundTrip<BoxPosibilities>(boxesText);
    ExpectRoundTrip<DailyBonusRewards>(dbRewardsText);
}

// Walking the object shows the declaration order only because Json keeps insertion order; a
// sorting JSON type would put "CostType" before "Id". Key names and enumeration numbers are the
// stored format, so renaming a field or renumbering an enumeration changes what an existing cache
// means.
TEST(Catalogue, CachedFormKeysFieldsInDeclarationOrderWithEnumerationsAsNumbers) {
    const Json cached = QVAllItemsData(Json::parse(itemsText)).ToJson();
    std::vector<std::string> setKeys;
    for (const auto& [key, value] : cached.items()) setKeys.push_back(key);
    EXPECT_EQ(setKeys, (std::vector<std::string>{"Items", "Version"}));
    const Json& item = cached["Items"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : item.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Id", "Rarity", "CostType", "Cost", "Title", "ItemType", "ItemClass",
                                              "SkillEffects"}));
    EXPECT_EQ(item["Rarity"], 3);
    EXPECT_EQ(item["CostType"], 1);
    EXPECT_EQ(item["ItemClass"], 3);
    // Speed is 1 and time is 4, so the list is ordered by number and not as the server sent it. Of
    // the four effects sent, the zero power and the unknown luck are gone.
    EXPECT_EQ(item["SkillEffects"], Json::parse(R"([{"SkillType": 1, "Value": 2}, {"SkillType": 4, "Value": 5}])"));
}

// Arenas come in groups of three. The expected values fit (id - 1) / 3 + 1 for the base and (id -
// 1) % 3 + 1 for the sub-arena: id 7 gives 6 / 3 + 1 = 3 and 6 % 3 + 1 = 1, and id 9 gives 3 and
// 3.
TEST(Catalogue, ArenasDeriveTheirBaseAndSubArena) {
    const ArenasData arenas(Json::parse(arenasText));
    ASSERT_EQ(arenas.Arenas.size(), 3u);
    EXPECT_EQ(arenas.Version, 4);
    EXPECT_EQ(arenas.Arenas[0].BaseArenaId, 1);
    EXPECT_EQ(arenas.Arenas[0].SubArenaId, 1);
    EXPECT_EQ(arenas.Arenas[1].BaseArenaId, 3);
    EXPECT_EQ(arenas.Arenas[1].SubArenaId, 1);
    EXPECT_EQ(arenas.Arenas[2].BaseArenaId, 3);
    EXPECT_EQ(arenas.Arenas[2].SubArenaId, 3);
    EXPECT_FLOAT_EQ(arenas.Arenas[1].UnlockTrophy, 1500.5f);
    // Arena 7 has an empty list of its own, so items 1 and 2 must be gathered from the lower arena
    // 1. No arena lies at or below id 0.
    EXPECT_EQ(arenas.GetUnlockedItemIds(7), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(arenas.GetUnlockedItemIds(0).empty());
}

TEST(Catalogue, ItemSkillEffectsFollowTheSkillOrderAndSkipZeros) {
    const QVAllItemsData items(Json::parse(itemsText));
    ASSERT_EQ(items.Items.size(), 3u);
    const auto& cannon = items.Items[0];
    ASSERT_EQ(cannon.SkillEffects.size(), 2u);
    EXPECT_EQ(cannon.SkillEffects[0].SkillType, SkillType::speed);
    EXPECT_EQ(cannon.SkillEffects[0].Value, 2);
    EXPECT_EQ(cannon.SkillEffects[1].SkillType, SkillType::time);
    EXPECT_EQ(cannon.SkillEffects[1].Value, 5);
    // A negative effect is an effect; a misspelt rarity takes the parser's fallback.
    EXPECT_EQ(items.Items[1].SkillEffects.size(), 2u);
    EXPECT_EQ(items.Items[1].Rarity, Rarity::none);
    EXPECT_TRUE(items.Items[2].SkillEffects.empty());
    // Find hands out the address of the element inside Items, not a copy, so the result holds only
    // as long as that vector is left alone. An unknown id gives null, which callers have to check.
    EXPECT_EQ(items.Find(23), &items.Items[1]);
    EXPECT_EQ(items.Find(5), nullptr);
}

TEST(Catalogue, ProductsReadTheirOddSpellingsAndNeverCacheTheStorePrice) {
    ProductsData products(Json::parse(productsText));
    ASSERT_EQ(products.Products.size(), 3u);
    auto& box = products.Products[0];
    EXPECT_EQ(box.Section, QVConstants::ShopSection::mixed_box);
    EXPECT_EQ(box.ImgUrl, "");
    EXPECT_EQ(products.Products[1].ImgUrl, "http://img/g.png");
    // Unrecognised text is not refused but replaced: the section falls back to supply and the
    // empty currency to gem.
    EXPECT_EQ(products.Products[2].Section, QVConstants::ShopSection::supply);
    EXPECT_EQ(products.Products[2].Currency, QVConstants::Currency::gem);
    ASSERT_EQ(box.Content.size(), 4u);
    EXPECT_EQ(box.Content[0].ItemId, 3);
    EXPECT_EQ(box.Content[1].ItemId, 0) << "a coin reward has no item";
    EXPECT_EQ(box.Content[2].ItemId, 2) << "a box reward keeps its box";
    EXPECT_EQ(box.Content[3].RewardType, RewardType::none);

    // The price is set on the product in place and does appear in the JSON below. It is the cached
    // constructor that leaves currency and cost unset, so they have to be set again after each
    // load.
    box.SetIapData("$", "1.99");
    const Json cached = products.ToJson();
    EXPECT_EQ(cached["Products"][0]["IapCost"], "1.99");
    // A product without a price still writes the key, with null as its value.
    EXPECT_TRUE(cached["Products"][1]["IapCost"].is_null());
    const ProductsData reloaded(cached, true);
    EXPECT_FALSE(reloaded.Products[0].IapCurrency.has_value());
    EXPECT_FALSE(reloaded.Products[0].IapCost.has_value());
    EXPECT_EQ(reloaded.Products[0].ImgUrl, "");
}

// The section of the first match decides. Id "e" is listed under gem and then under booster, so it
// is no box, although the later entry alone would make it one. An unknown id is simply no box.
TEST(Catalogue, IsBoxAsksTheFirstProductOfTheId) {
    const ProductsData products(Json::parse(R"({"d": {"v": 1, "products": [
        {"section": "promo", "product_id": "a"}, {"section": "booster", "product_id": "b"},
        {"section": "mixed_pack", "product_id": "c"}, {"section": "coin", "product_id": "d"},
        {"section": "gem", "product_id": "e"}, {"section": "booster", "product_id": "e"}]}})"));
    for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(products.IsBox(id)) << id;
    for (const char* id : {"d", "e", "missing"}) EXPECT_FALSE(products.IsBox(id)) << id;
}

TEST(Catalogue, SortingContentPutsCoinsFirstAndBarSkinsLast) {
    const QVAllItemsData items(Json::parse(itemsText));
    ProductsData products(Json::parse(R"({"d": {"v": 1, "products": [{"product_id": "p", "content": [
        {"type": "item", "item_id": 23, "amount": 1}, {"type": "sp", "amount": 5}, {"type": "gem", "amount": 9},
        {"type": "item", "item_id": 3, "amount": 1}, {"type": "coin", "amount": 100}]}]}})"));
    // A reward holds just an item id, so the sort needs the item list to learn that 23 is a bar
    // skin and 3 a booster. That is why the two item rewards end up apart, with gem and sp between
    // them.
    products.SortContents(items.Items);
    std::vector<RewardType> order;
    for (const auto& reward : products.Products[0].Content) order.push_back(reward.RewardType);
    EXPECT_EQ(order, (std::vector<RewardType>{RewardType::coin, RewardType::item, RewardType::gem, RewardType::sp,
                                              RewardType::item}));
    EXPECT_EQ(products.Products[0].Content.back().ItemId, 23);
}

// An absent rarity and an empty one both read as none, and the candidate list stays empty unless
// item_id is given.
TEST(Catalogue, BoxPossibilitiesReadRarityAndCandidatesOnlyWhenGiven) {
    const BoxPosibilities boxes(Json::parse(boxesText));
    const auto& rewards = boxes.Boxes.at(0).Rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Rarity, Rarity::none);
    EXPECT_TRUE(rewards[0].ItemId.empty());
    EXPECT_EQ(rewards[0].Val, (std::vector<int32_t>{50, 120}));
    EXPECT_EQ(rewards[1].Rarity, Rarity::legendary);
    EXPECT_EQ(rewards[1].Pos, 35);
    EXPECT_EQ(rewards[2].Rarity, Rarity::none);
    EXPECT_EQ(rewards[2].ItemId, (std::vector<int32_t>{23, 24, 25}));

    // A default possibility already holds two numbers in Val, so reading a lower and an upper
    // value from it stays within bounds.
    const RewardPosibility neutral;
    EXPECT_EQ(neutral.Pos, 100);
    EXPECT_EQ(neutral.Type, RewardType::none);
    EXPECT_EQ(neutral.Val, (std::vector<int32_t>{0, 0}));
}

// In the second case the envelope does say version 3, yet 0 is expected, because without the list
// the version is not taken either. In the third the list lies outside "d" and is ignored. None of
// the three throws.
TEST(Catalogue, ASetWithoutItsEnvelopeOrListIsEmpty) {
    const struct {
        const char* text;
        int32_t version;
    } cases[] = {{R"({})", 0}, {R"({"d": {"v": 3}})", 0}, {R"({"v": 3, "arenas": [{"id": 1}]})", 0}};
    for (const auto& c : cases) {
        const ArenasData arenas(Json::parse(c.text));
        EXPECT_TRUE(arenas.Arenas.empty()) << c.text;
        EXPECT_EQ(arenas.Version, c.version) << c.text;
    }
}

TEST(Catalogue, GroupParamsSurviveTheCache) {
    const GroupParams server(Json::parse(R"({"d": {"v": 6, "group_params": {"auto_booster_select": true,
        "easy_curve_enabled": false, "wall_curve_enabled": true, "old_ball": true, "old_trail": false,
        "bot_type": "c"}}})"));
    EXPECT_EQ(server.Version, 6);
    EXPECT_EQ(server.BotType, QVConstants::TestGroups::c);
    const Json cached = Json::parse(server.ToCache());
    // Group c is stored as the number 2, so the order of the enumerators is part of the cached
    // format.
    EXPECT_EQ(cached["BotType"], 2);
    const GroupParams back(cached, true);
    EXPECT_EQ(back.ToCache(), server.ToCache());
    EXPECT_TRUE(back.AutoBoosterSelect && back.WallCurveEnabled && back.OldBall);
    EXPECT_FALSE(back.EasyCurveEnabled || back.OldTrail);

    // The values carry their own quotes because they are pasted into JSON text. Group names are
    // matched with their case, so "B" is as unknown as "e" or an empty name.
    for (const char* botType : {R"("B")", R"("e")", R"("")"}) {
        const GroupParams odd(
            Json::parse(std::string(R"({"d": {"v": 1, "group_params": {"bot_type": )") + botType + "}}}"));
        EXPECT_EQ(odd.BotType, QVConstants::TestGroups::none) << botType;
    }
}

}  // namespace
}  // namespace qv
