#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "model/AnnouncementData.h"
#include "model/ArenasData.h"
#include "model/ClaimMissionData.h"
#include "model/GroupParams.h"
#include "model/JsonRead.h"
#include "model/LeagueData.h"
#include "model/Missions.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"
#include "model/ProductsData.h"
#include "model/PurchasedData.h"
#include "model/QVAllItemsData.h"
#include "model/QVParams.h"
#include "model/QVProfile.h"
#include "model/SkillLevelsData.h"
#include "model/SkipMissionData.h"
#include "model/UserSkillLevel.h"
#include "model/VideoPromoData.h"

namespace qv {
namespace {

using Reader = std::function<void(const Json&)>;

const char* const postMatchBase =
    R"({"campaign": "undefined", "video_promo": "undefined", "level_up_rewards": [], "selected_boosters": []})";

Json With(const char* base, const char* patch) {
    Json json = Json::parse(base);
    json.merge_patch(Json::parse(patch));
    return json;
}

struct Case {
    const char* what;
    Reader read;
    Json token;
    const char* key;
};

const Reader postMatch = [](const Json& j) { PostMatchData(j, 0); };
const Reader profile = [](const Json& j) { QVProfile(j, ReadContext{}); };
const Reader arenas = [](const Json& j) { ArenasData{j}; };
const Reader items = [](const Json& j) { QVAllItemsData{j}; };
const Reader products = [](const Json& j) { ProductsData{j}; };

Json Arena(const char* arena) {
    return Json::parse(std::string(R"({"d": {"v": 1, "arenas": [)") + arena + "]}}");
}
Json Item(const char* item) {
    return Json::parse(std::string(R"({"d": {"v": 1, "items": [)") + item + "]}}");
}

TEST(Refusal, NamesTheKeyOfAMissingRequiredPartAWrongTypeOrANumberThatDoesNotFit) {
    const std::vector<Case> cases{
        {"required object missing", postMatch, Json::parse(R"({"video_promo": "undefined",
             "level_up_rewards": [], "selected_boosters": []})"),
         "campaign"},
        {"object of the wrong type", postMatch, With(postMatchBase, R"({"video_promo": 5})"), "video_promo"},
        {"required array missing", postMatch, Json::parse(R"({"campaign": "undefined",
             "video_promo": "undefined", "selected_boosters": []})"),
         "level_up_rewards"},
        {"array of the wrong type", postMatch, With(postMatchBase, R"({"selected_boosters": {}})"),
         "selected_boosters"},
        {"array element of the wrong type", postMatch, With(postMatchBase, R"({"selected_boosters": [1, "x"]})"),
         "selected_boosters"},
        {"int beyond 32 bits", postMatch, With(postMatchBase, R"({"dtrophy": 3000000000})"), "dtrophy"},
        {"int below 32 bits", postMatch, With(postMatchBase, R"({"gcoin": -2147483649})"), "gcoin"},
        {"number as text", postMatch, With(postMatchBase, R"({"wcoin": "12"})"), "wcoin"},
        {"fraction for an int", [](const Json& j) { PreMatchData{j}; }, Json::parse(R"({"coin": 2.5})"), "coin"},
        {"nested reward", postMatch, With(postMatchBase, R"({"level_up_rewards": [{"amount": 1e10}]})"), "amount"},
        {"float beyond 32 bits", arenas, Arena(R"({"id": 1, "unlock_trophy": 1e300})"), "unlock_trophy"},
        {"set list of the wrong type", arenas, Json::parse(R"({"d": {"v": 1, "arenas": {}}})"), "arenas"},
        {"set envelope of the wrong type", arenas, Json::parse(R"({"d": 5})"), "d"},
        {"set version of the wrong type", arenas, Json::parse(R"({"d": {"v": "2", "arenas": []}})"), "v"},
        {"arena element no object", arenas, Arena("7"), "arenas"},
        {"unlock items of the wrong type", arenas, Arena(R"({"unlock_items": [1.5]})"), "unlock_items"},
        {"skill effect of the wrong type", items, Item(R"({"skill_effects": {"speed": "x"}})"), "speed"},
        {"skill effects as an array", items, Item(R"({"skill_effects": []})"), "skill_effects"},
        {"enumeration text of the wrong type", items, Item(R"({"rarity": 3})"), "rarity"},
        {"text of the wrong type", items, Item(R"({"title": ["a"]})"), "title"},
        {"product content element", products, Json::parse(R"({"d": {"v": 1, "products": [{"content": [5]}]}})"),
         "content"},
        {"missions without their list", [](const Json& j) { Missions(JsonReader(j), 0); },
         Json::parse(R"({"expires_at": 1})"), "data"},
        {"mission without rewards", [](const Json& j) { MissionData{JsonReader(j)}; }, Json::parse(R"({"mid": 1})"),
         "rewards"},
        {"announcement texts", [](const Json& j) { AnnouncementData{j}; },
         Json::parse(R"({"rewards": [], "data": [1]})"), "data"},
        {"claim without its box", [](const Json& j) { ClaimMissionData(j, {}); }, Json::parse(R"({"mid": 1})"),
         "rewards"},
        {"skip without its mission", [](const Json& j) { SkipMissionData{j}; }, Json::parse(R"({"mid": 1})"),
         "new_mission"},
        {"purchase without its box", [](const Json& j) { PurchasedData(j, {}); }, Json::parse(R"({"product_id": "p"})"),
         "box"},
        {"profile flag for a number", profile, Json::parse(R"({"coin": true})"), "coin"},
        {"profile inventory entry", profile, Json::parse(R"({"inventory": [{"item_id": "5"}]})"), "item_id"},
        {"profile offer of the wrong type", profile, Json::parse(R"({"video_promo": []})"), "video_promo"},
        {"profile time of the wrong type", profile, Json::parse(R"({"nickname_changed_at": "x"})"),
         "nickname_changed_at"},
        {"skill level fraction", [](const Json& j) { UserSkillLevel{JsonReader(j)}; }, Json::parse(R"({"level": 1.5})"),
         "level"},
        {"offer end as text", [](const Json& j) { VideoPromoData(JsonReader(j), 0); },
         Json::parse(R"({"ends_at": "soon"})"), "ends_at"},
        {"parameter version of the wrong type", [](const Json& j) { QVParams{j}; },
         Json::parse(R"({"arena_version": "7"})"), "arena_version"},
        {"opponent type as a number", [](const Json& j) { GroupParams{j}; },
         Json::parse(R"({"d": {"v": 1, "group_params": {"bot_type": 5}}})"), "bot_type"},
        {"league member trophies", [](const Json& j) { LeagueData(j, 0); },
         Json::parse(R"({"top_50": [{"trophy": 1e10}]})"), "trophy"},
        {"cached field of the wrong type", [](const Json& j) { ArenasData(j, true); },
         Json::parse(R"({"Arenas": [{"Id": "1"}], "Version": 1})"), "Id"},
        {"cached enumeration value outside it", [](const Json& j) { QVAllItemsData(j, true); },
         Json::parse(R"({"Items": [{"Id": 1, "Rarity": 9}], "Version": 1})"), "Rarity"},
        {"cached skill outside the rank table", [](const Json& j) { SkillLevelsData(j, true); },
         Json::parse(R"({"Levels": [{"SkillType": 5}], "Version": 1})"), "SkillType"},
        {"cached list of the wrong type", [](const Json& j) { ProductsData(j, true); },
         Json::parse(R"({"Products": 3, "Version": 1})"), "Products"},
        {"cached set that is no object", [](const Json& j) { ProductsData(j, true); }, Json::parse("[]"), "record"},
    };
    for (const auto& c : cases) {
        try {
            c.read(c.token);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.key), std::string::npos)
                << c.what << ": \"" << error.what() << "\" does not name " << c.key;
        }
    }
}

TEST(Refusal, ANullValueReadsAsMissing) {
    const QVProfile read(Json::parse(R"({"coin": null, "nickname": null, "inventory": null})"), ReadContext{});
    EXPECT_EQ(read.Coin, 0);
    EXPECT_EQ(read.Nickname, "");
    EXPECT_TRUE(read.Inventory.empty());
}

}  // namespace
}  // namespace qv
