/*
 * Feeds JSON documents to GameSettings::Read and checks both outcomes. A full document must land
 * in the matching fields and an empty object must give defaults, while a wrong document must throw
 * a std::runtime_error whose text names the culprit.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameSettings.h"

namespace qv {
namespace {

TEST(GameSettingsTest, ReadsEveryPart) {
    const auto read = GameSettings::Read(Json::parse(R"({
        "advertising_id": "ad-1",
        "social": {"user_id": "u1", "token": "t1", "name": "Ada", "friends": [{"id": "u2", "name": "Bo"}]},
        "store": {"currency": "TRY", "prices": {"gems_1": 29.99}},
        "adverts": {"app_id": "app", "rewarded_zone_id": "rz", "interstitial_zone_id": "iz"},
        "attribution": {"purchase_event_id": "ev"},
        "store_pages": {"android": "https://a.example/q", "ios": "https://i.example/q"}})"));
    EXPECT_EQ(read.device.advertisingId, "ad-1");
    // Fatal on failure, because the next line dereferences the value.
    ASSERT_TRUE(read.device.social);
    EXPECT_EQ(read.device.social->friends.size(), 1u);
    EXPECT_EQ(read.device.storeCurrency, "TRY");
    EXPECT_EQ(read.device.storePrices.at("gems_1"), 29.99);
    EXPECT_EQ(read.adverts.appId, "app");
    EXPECT_EQ(read.adverts.rewardedZoneId, "rz");
    EXPECT_EQ(read.adverts.interstitialZoneId, "iz");
    EXPECT_EQ(read.purchaseEventId, "ev");
    EXPECT_EQ(read.androidStoreUrl, "https://a.example/q");
    EXPECT_EQ(read.iosStoreUrl, "https://i.example/q");

    // Sections may be left out altogether; the currency then falls back to USD.
    const auto empty = GameSettings::Read(Json::object());
    EXPECT_FALSE(empty.device.social);
    EXPECT_EQ(empty.device.storeCurrency, "USD");
    EXPECT_EQ(empty.purchaseEventId, "");
}

TEST(GameSettingsTest, NamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* named;
    };
    // Unknown keys are refused at the top level and inside a section. A null value is an error
    // too, not the same as a missing key, and a social section needs its token.
    for (const Case& c :
         {Case{"[]", "top level"}, Case{R"({"adverts": {"appid": "x"}})", "appid"}, Case{R"({"advert": {}})", "advert"},
          Case{R"({"adverts": []})", "adverts"},
          Case{R"({"attribution": {"purchase_event_id": 7}})", "purchase_event_id"},
          Case{R"({"store_pages": {"android": null}})", "android"}, Case{R"({"social": {"user_id": "u"}})", "token"}}) {
        SCOPED_TRACE(c.json);
        try {
            GameSettings::Read(Json::parse(c.json));
            // Reached only when Read did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace qv
