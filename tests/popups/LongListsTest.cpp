/*
 * Checks that long scrolling lists draw just the rows that overlap their view, in three popups
 * filled with fifty entries each. The fixture prepares the data, and a table of cases opens one
 * popup after another and hands back the node that holds its rows. A shared check then compares a
 * row's layer switch with its place on screen, first at the top and again halfway down, before the
 * popup is destroyed to make room for the next case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "kit/Kit.h"
#include "model/AnnouncementData.h"
#include "model/LeagueData.h"
#include "model/LeagueUser.h"
#include "model/MiniProfile.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "popups/FriendsPopup/FriendsPopup.h"
#include "popups/LeaderboardPopup/LeaderboardPopup.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

constexpr int Rows = 50;

// Fifty of everything: friends, announcements and ranked players.
struct LongListsTest : PopupFixture {
    // The profile must be set before Profile() is filled, and emplace() gives Announcements a list
    // to push into. The friends stay in the fixture, since their case delivers them after its
    // popup has opened.
    LongListsTest() {
        Store().SetProfile(QVProfile{});
        Profile().UId = "me";
        Profile().Announcements.emplace();
        for (int i = 1; i <= Rows; ++i) {
            MiniProfile f;
            f.UId = "f" + std::to_string(i);
            f.Nickname = "Friend " + std::to_string(i);
            f.Trophy = 3000 - i;
            friends.push_back(f);
            AnnouncementData a;
            a.Id = i;
            a.Title = "News " + std::to_string(i);
            a.Desc = "Line " + std::to_string(i);
            Profile().Announcements->push_back(a);
            LeagueUser u;
            u.UId = "u" + std::to_string(i);
            u.Nickname = "Player " + std::to_string(i);
            u.Trophy = 5000 - i;
            u.Rank = i;
            league.Top50.push_back(u);
        }
        Store().LeagueData = league;
    }

    /// The rows of a list's content that can be switched off, drawn exactly while they overlap its view; fewer
    /// than a third of them are.
    void ExpectOnlyRowsInViewDrawn(Node& content, const std::string& what) {
        // The content must have a parent, which serves as the view. Both rectangles are taken in
        // screen space, so the scroll position counts.
        const Node& view = *content.Parent();
        int rows = 0, drawn = 0;
        for (const auto& row : content.Children()) {
            const Layer* layer = row->Get<Layer>();
            if (!layer || row->IsDestroying()) continue;
            ++rows;
            const bool seen = row->ScreenRect().Overlaps(view.ScreenRect());
            EXPECT_EQ(layer->IsEnabled(), seen) << what << ": " << row->Name() << " at " << row->Position().y;
            drawn += seen;
        }
        EXPECT_GE(rows, Rows) << what;
        EXPECT_GT(drawn, 0) << what;
        // With exactly 50 rows the limit is 50 / 3 = 16, so at most 15 may be drawn.
        EXPECT_LT(drawn, rows / 3) << what;
    }

    std::vector<MiniProfile> friends;
    LeagueData league;
};

TEST_F(LongListsTest, FiftyRowsDrawOnlyThoseInViewWhereverTheListIsScrolled) {
    struct Case {
        const char* what;
        // The lambdas spell out Node& as their return type, because a deduced one would be a plain
        // Node and not the popup's own.
        std::function<Node&()> open;
    };
    const std::vector<Case> cases = {
        {"friends",
         [&]() -> Node& {
             auto& popup = Make<FriendsPopup>();
             popup.SetCommands({[] {}, [](const std::string&) {}});
             popup.Show();
             finger->Seconds(1);
             // The friends come in while the popup is already open, and the profile holds them
             // before GotFriends is posted.
             Profile().Friends = friends;
             NotificationCenter::Post(nullptr, NotifType::GotFriends);
             finger->Seconds(1);
             return *popup.ScrollContent;
         }},
        {"announcements",
         [&]() -> Node& {
             auto& popup = Make<NotifCenterPopup>();
             popup.Init({}, {});
             popup.Show();
             finger->Seconds(1);
             return *popup.ScrollContent;
         }},
        {"top players",
         [&]() -> Node& {
             auto& popup = Make<LeaderboardPopup>();
             popup.Init({});
             popup.Show([&popup] { popup.PageChanged(LeaderboardPopup::Top50); });
             finger->Seconds(2);
             return *kit::ListContent(*popup.Lists[LeaderboardPopup::Top50]);
         }},
    };
    for (const Case& c : cases) {
        Node& content = c.open();
        finger->Frames(2);
        ExpectOnlyRowsInViewDrawn(content, std::string(c.what) + " at the top");
        // Halfway down the culling follows the scroll within a frame.
        content.SetY(content.Size().y / 2);
        finger->Frames(2);
        ExpectOnlyRowsInViewDrawn(content, std::string(c.what) + " halfway");
        // A case returns just the content node, so the popup is found by climbing to the ancestor
        // whose parent is the scene. The content must not be used once that ancestor is destroyed.
        Node* popup = &content;
        while (popup->Parent() && popup->Parent() != scene) popup = popup->Parent();
        popup->Destroy();
        finger->Frames(2);
    }
}

}  // namespace
}  // namespace qv::testing
