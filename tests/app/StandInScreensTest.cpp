#include <gtest/gtest.h>

#include "app/StandInScreens.h"
#include "engine/ui/Text.h"
#include "platform/DesktopSocialNetwork.h"
#include "popups/Shared/StorePage.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

// The store page opens nothing on the desktop: the stand-in names the address on a card, which OK takes away, and
// once the stand-in is gone the page has no way to open.
struct StandInStorePage : testing::PopupFixture {};

TEST_F(StandInStorePage, NamesTheAddressOnACardUntilOkAndGoesWithItsScreens) {
    Store().Params.emplace().AndroidStoreUrl = "https://store.example/quorvex";
    Node& node = scene->AddChild("StandIns");
    node.Stretch();
    auto& screens = node.Add<StandInScreens>();
    screens.Attach(nullptr, nullptr);

    ASSERT_TRUE(StorePage::Open());
    ASSERT_NE(screens.Page(), nullptr);
    const Node* address = screens.Page()->FindAnywhere("Address");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->Get<qv::Text>()->GetText(), "https://store.example/quorvex");
    finger->Tap("StandIns/StorePage/Ok");
    finger->Frames();
    EXPECT_EQ(screens.Page(), nullptr);

    node.Destroy();
    finger->Frames();
    EXPECT_FALSE(StorePage::Open());
}

// The desktop's social network sends nothing: its invitation shows as a card with the message, which OK takes away.
TEST_F(StandInStorePage, ShowsTheSocialNetworksInvitationAsACard) {
    DesktopSocialNetwork social(std::nullopt);
    Node& node = scene->AddChild("StandIns");
    node.Stretch();
    auto& screens = node.Add<StandInScreens>();
    screens.Attach(nullptr, nullptr, &social);
    social.SendAppInvite("Come <b>play</b>");
    ASSERT_NE(screens.Invite(), nullptr);
    EXPECT_EQ(screens.Invite()->FindAnywhere("Message")->Get<qv::Text>()->GetText(), "Come <b>play</b>");
    finger->Tap("StandIns/InviteCard/Ok");
    finger->Frames();
    EXPECT_EQ(screens.Invite(), nullptr);
    node.Destroy();
    finger->Frames();
    social.SendAppInvite("No one shows this");
}

}  // namespace
}  // namespace qv
