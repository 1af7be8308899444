/*
 * Checks the JSON texts exchanged with the server: commands and mission progress on the way out,
 * and envelopes, login data, post-match data and list answers on the way in. Outgoing records are
 * compared as exact text, while incoming ones are parsed from literals and read field by field.
 * Input that does not fit its record is expected to raise RecordError.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/AnnouncementData.h"
#include "model/JsonRead.h"
#include "model/LoginInfo.h"
#include "model/MissionProgress.h"
#include "model/PostMatchData.h"
#include "model/RecordLists.h"
#include "model/SelectableAccountData.h"
#include "model/WSCommand.h"
#include "model/WSMessage.h"

namespace qv {
namespace {

// Exact text makes key order part of the check. "uid" comes before "token" as inserted, not
// alphabetically, so the Json type in use has to preserve insertion order. A command without data
// still sends an empty object.
TEST(Wire, CommandsAreCompactWithNameFirst) {
    EXPECT_EQ(WSCommand("get_friends").ToJSON(), R"({"n":"get_friends","d":{}})");
    Json data;
    data["uid"] = "u1";
    data["token"] = "t";
    EXPECT_EQ(WSCommand("login", data).ToJSON(), R"({"n":"login","d":{"uid":"u1","token":"t"}})");
    EXPECT_EQ(MissionProgress(QVConstants::MissionType::curved_goal, 2).ToJson().dump(),
              R"({"type":"curved_goal","delta":2})");
}

// An envelope counts as an event when "r" is empty or absent; otherwise "r" names the command
// being answered. An empty "e" means no error.
TEST(Wire, MessagesTellAnswersFromEvents) {
    const auto event = WSMessage::Parse(R"({"r":"","n":"tmm"})");
    EXPECT_TRUE(event.IsEvent());
    EXPECT_EQ(event.Name, "tmm");
    EXPECT_TRUE(WSMessage::Parse(R"({"n":"disconnect","d":"multiple_connections"})").IsEvent());

    const auto answer = WSMessage::Parse(R"({"r":"pre_match","e":"","d":{"pm_data":{"coin":3}}})");
    EXPECT_FALSE(answer.IsEvent());
    EXPECT_FALSE(answer.HasError());
    EXPECT_EQ((*answer.Data)["pm_data"]["coin"], 3);

    const auto failed = WSMessage::Parse(R"({"r":"login","e":"not_found"})");
    EXPECT_TRUE(failed.HasError());
    EXPECT_EQ(failed.Error, "not_found");
    // A missing "d" reads as JSON null, so Data can be dereferenced even on a failed answer.
    EXPECT_TRUE(failed.Data->is_null());
}

TEST(Wire, MessagesThatAreNoEnvelopeAreRefused) {
    // A wrong outer type, a wrong field type and a text cut short all end in the same exception,
    // so a caller has one type to catch.
    for (const char* text : {"", "[1]", "\"text\"", R"({"r": 5})", R"({"r": "a", "e": {}})", "{\"r\": "}) {
        EXPECT_THROW(WSMessage::Parse(text), RecordError) << text;
    }
}

TEST(Wire, LoginInfoWithoutSessionKeyIsStillALogin) {
    const LoginInfo info(Json::parse(R"({"uid": "u1", "timestamp": "1700000000.5"})"));
    EXPECT_EQ(info.UId, "u1");
    EXPECT_EQ(info.SessionKey, "");
    EXPECT_DOUBLE_EQ(info.ServerTimestampSec(), 1700000000.5);
    // The stamp stays text until it is asked for as a number. Trailing letters, "nan" and a value
    // beyond a double's range, such as 1e400, are refused then and not when the login is read.
    for (const char* stamp : {"", "12ab", "nan", "1e400"}) {
        LoginInfo odd;
        odd.ServerTimestamp = stamp;
        EXPECT_THROW(odd.ServerTimestampSec(), RecordError) << stamp;
    }
}

TEST(Wire, PostMatchReadsSignedChangesAndUndefinedOffers) {
    // The server may send the text "undefined" where an offer object would stand; it reads as no
    // offer. The trophy change keeps its sign, and a -1 among the boosters is kept in its
    // position.
    const PostMatchData data(Json::parse(R"({"dxp": 12, "level_data": {"level": 3}, "wcoin": 40, "gcoin": 6,
        "dtrophy": -12, "campaign": "undefined", "video_promo": "undefined",
        "level_up_rewards": [{"type": "sp", "amount": 1}], "booster_slot_count": 2, "selected_boosters": [4, -1]})"),
                             0);
    EXPECT_EQ(data.DeltaTrophy, -12);
    EXPECT_FALSE(data.CampData.has_value());
    EXPECT_FALSE(data.VideoPromo.has_value());
    EXPECT_EQ(data.LevelData.Level, 3);
    EXPECT_EQ(data.LevelUpRewards.size(), 1u);
    EXPECT_EQ(data.SelectedBoosters, (std::vector<int32_t>{4, -1}));
}

TEST(Wire, AnswersWhoseDataIsAList) {
    const auto announcements = ReadArray<AnnouncementData>(
        Json::parse(R"([{"ann_id": 1, "rewards": [], "data": []}, {"ann_id": 2, "rewards": [], "data": []}])"), "d");
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[1].Id, 2);
    const auto accounts = ReadArray<SelectableAccountData>(Json::parse(R"([{"uid": "u2", "trophy": 40}])"), "d");
    EXPECT_EQ(accounts.at(0).Trophy, 40);
    EXPECT_EQ(ReadIntArray(Json::parse("[3, -1]"), "d"), (std::vector<int>{3, -1}));

    // An object is not taken for a list, and 1.5 is refused instead of being cut to 1.
    for (const char* bad : {R"({"a": 1})", "[1.5]"}) EXPECT_THROW(ReadIntArray(Json::parse(bad), "d"), RecordError);
    // Caught by hand because the message matters as well as the type: it has to name the missing
    // field.
    try {
        ReadArray<AnnouncementData>(Json::parse(R"([{"ann_id": 1, "data": []}])"), "d");
        ADD_FAILURE() << "accepted";
    } catch (const RecordError& error) {
        EXPECT_NE(std::string(error.what()).find("rewards"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace qv
