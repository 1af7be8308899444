/*
 * Tests how a desktop device is put together from its settings: what it keeps in the data
 * directory, how it refuses to start, and how the settings are filled from JSON. A device made
 * again over the same directory has to find the same id and key, since credentials sealed by the
 * first must open with the second.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>

#include "platform/DesktopAdverts.h"
#include "platform/DesktopStore.h"
#include "platform/Device.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

TEST(DeviceTest, KeepsItsIdentityAndKeysInTheDataDirectory) {
    TempDir dir;
    const DeviceSettings settings{.dataDir = dir.Path() / "nested" / "data", .tokenKey = "quorvex-test-key"};
    std::string sealed, id;
    {
        const auto device = MakeDesktopDevice(settings);
        ASSERT_TRUE(device->tokenCipher);
        EXPECT_TRUE(device->desktopStore && device->desktopAdverts);
        id = device->deviceId;
        // Kept in a local variable too, because DeleteAll below removes the copy in the
        // preferences.
        sealed = device->credentials->Seal(R"({"UId":"1","Token":"t"})");
        device->preferences->SetString("login_credentials", sealed);
        device->preferences->DeleteAll();  // wiping the preferences keeps the device known
        ASSERT_TRUE(device->preferences->Save());
        device->Poll();
    }
    struct stat info {};
    ASSERT_EQ(stat((settings.dataDir / "key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The first device is destroyed by now, so the id and the key can only come from the files.
    const auto again = MakeDesktopDevice(settings);
    EXPECT_EQ(again->deviceId, id);
    EXPECT_EQ(again->credentials->Open(sealed), R"({"UId":"1","Token":"t"})");
}

TEST(DeviceTest, SaysInOneLineWhatKeepsItFromStarting) {
    TempDir dir;
    std::ofstream(dir.Path() / "a file") << "x";
    // The last directory lies beneath a regular file, so it cannot be created.
    const DeviceSettings cases[] = {
        {.dataDir = dir.Path(), .tokenKey = ""},
        {.dataDir = dir.Path(), .tokenKey = "too short"},
        {.dataDir = dir.Path() / "a file" / "data", .tokenKey = "quorvex-test-key"},
    };
    for (const DeviceSettings& settings : cases) {
        try {
            // A device that does start is dropped at once and counts as a failure.
            MakeDesktopDevice(settings);
            ADD_FAILURE() << "started with " << settings.dataDir << " and key " << settings.tokenKey;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(DeviceTest, ReadsItsPartOfTheSettingsFile) {
    DeviceSettings settings;
    settings.Read(Json::parse(R"({
        "advertising_id": "ad-1",
        "social": {"user_id": "fb-1", "token": "t", "friends": [{"id": "fb-2", "name": "Ali"}]},
        "store": {"currency": "TRY", "prices": {"gems_1": 29.99}},
        "server": "ignored"
    })"));
    EXPECT_EQ(settings.advertisingId, "ad-1");
    ASSERT_TRUE(settings.social);
    EXPECT_EQ(settings.social->userId, "fb-1");
    ASSERT_EQ(settings.social->friends.size(), 1u);
    EXPECT_EQ(settings.social->friends[0].name, "Ali");
    EXPECT_EQ(settings.storeCurrency, "TRY");
    // Exact comparison works here because the parsed text and the literal round to the same
    // double.
    EXPECT_EQ(settings.storePrices.at("gems_1"), 29.99);

    DeviceSettings none;
    // Absent entries leave the defaults as they are, such as USD.
    none.Read(Json::object());
    EXPECT_FALSE(none.social);
    EXPECT_EQ(none.storeCurrency, "USD");

    // A null is refused like any other wrong type and does not count as absent.
    for (const char* bad : {R"({"social": {"user_id": 7, "token": "t"}})", R"({"social": "me"})",
                            R"({"store": {"prices": {"a": "cheap"}}})", R"({"advertising_id": null})"}) {
        DeviceSettings settings;
        EXPECT_THROW(settings.Read(Json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace qv
