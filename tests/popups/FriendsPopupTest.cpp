/*
 * Checks the friends screen against a stored profile that the test edits itself, standing in for
 * the server. Open() shows the popup with commands that merely record what was asked; Answer()
 * then changes the list in UserDataManager and posts the notification that makes the popup redraw.
 * The popup gets its list from the store and not from the message, so the store is always changed
 * before the post.
 */
#include <gmock/gmock.h>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "model/UserDataManager.h"
#include "popups/FriendsPopup/FriendsPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::NotifType;
using QVConstants::ProfileStatus;
using ::testing::ElementsAre;

// `uid` is used twice, for the id and inside the nickname, so "a" gives "friend a", which the row
// shows as "FRIEND A".
MiniProfile Friend(std::string uid, ProfileStatus status) {
    MiniProfile f;
    f.UId = uid;
    f.Nickname = "friend " + uid;
    f.Trophy = 1200;
    f.Status = status;
    return f;
}

struct FriendsPopupTest : PopupFixture {
    // Answer() and the tests write through Profile(), so a profile has to be there first.
    FriendsPopupTest() { UserDataManager::Instance()->SetProfile(QVProfile{}); }
    FriendsPopup& Open() {
        auto& popup = Make<FriendsPopup>();
        // Set before Show(), so that the request for the list made on opening reaches the counter.
        popup.SetCommands({[this] { ++asked; }, [this](const std::string& uid) { deleted.push_back(uid); }});
        popup.Show();
        finger->Seconds(1);
        return popup;
    }
    /// The server's answer: the store takes the list, then tells the screens.
    void Answer(std::vector<MiniProfile> friends) {
        UserDataManager::Instance()->Profile()->Friends = std::move(friends);
        // The message carries no list. Posted before the line above, it would make the popup draw
        // the old friends.
        NotificationCenter::Post(nullptr, NotifType::GotFriends);
        finger->Seconds(1);
    }
    int asked = 0;
    std::vector<std::string> deleted;
};

TEST_F(FriendsPopupTest, TheListIsAskedForOnArrivalAndDrawnWhenTheAnswerComes) {
    auto& popup = Open();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(popup.LoadingLayout->IsActiveSelf());
    Answer(
        {Friend("a", ProfileStatus::online), Friend("b", ProfileStatus::ingame), Friend("c", ProfileStatus::offline)});
    EXPECT_FALSE(popup.LoadingLayout->IsActiveSelf());
    ASSERT_EQ(popup.Items().size(), 3u);
    EXPECT_EQ(popup.Items()[0]->StatusColor(), Color::Hex(0x3DEC90));
    EXPECT_EQ(popup.Items()[1]->StatusColor(), Color::Hex(0xD0555F));
    EXPECT_EQ(popup.Items()[2]->StatusColor(), Color::Hex(0x8C84AE));
    EXPECT_EQ(popup.Items()[0]->NicknameText->GetText(), "FRIEND A");
    EXPECT_FALSE(popup.Items()[0]->NicknameText->Style().markup);  // a name is shown as typed
    EXPECT_FALSE(popup.Items()[0]->ChallengeBtn->IsActiveSelf());
    // Each row brings its own gap, the last one included, so three friends take three gaps and not
    // two.
    EXPECT_FLOAT_EQ(popup.ScrollContent->Size().y, 3 * (FriendItem::Height + FriendItem::Gap));
    EXPECT_FALSE(popup.NoFriendsPanel->IsActiveSelf());
}

TEST_F(FriendsPopupTest, NoFriendsAsksToLinkOnlyAnUnlinkedAccount) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        // One default entry is enough to count as linked; its contents play no part.
        UserDataManager::Instance()->Profile()->SocialLogins =
            linked ? std::vector{SocialPlatformData{}} : std::vector<SocialPlatformData>{};
        auto& popup = Open();
        Answer({});
        EXPECT_TRUE(popup.NoFriendsPanel->IsActiveSelf());
        EXPECT_EQ(popup.ConnectLabel->IsActiveSelf(), !linked);
        EXPECT_TRUE(popup.Items().empty());
        // Removes this pass's popup before the next pass builds its own.
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(FriendsPopupTest, DeletingTheOnlyFriendEmptiesTheList) {
    auto& popup = Open();
    Answer({Friend("a", ProfileStatus::online)});
    // The click only passes the id to the command. The row goes when the store has changed and
    // FriendDeleted arrives, which the next lines do by hand.
    popup.Items()[0]->DeleteClicked();
    EXPECT_THAT(deleted, ElementsAre("a"));
    UserDataManager::Instance()->Profile()->Friends.clear();
    NotificationCenter::Post(nullptr, NotifType::FriendDeleted, std::string("a"));
    finger->Seconds(1.5f);
    EXPECT_TRUE(popup.Items().empty());
    EXPECT_TRUE(popup.NoFriendsPanel->IsActiveSelf());
    EXPECT_FALSE(popup.LoadingLayout->IsActiveSelf());
    // Checks the nodes as well as Items(), so no row is left behind in the scroll area.
    EXPECT_EQ(popup.ScrollContent->Children().size(), 0u);
}

}  // namespace
}  // namespace qv
