/*
 * Exercises the settings popup and the account choice that follows a link conflict, with the
 * social platform and the server replaced by recorders. Open wires the popup to lambdas that read
 * the fixture's flags and write down each call. A test changes the flags, completes a login by
 * hand through pendingLogin, and plays the server's answers with Post. The recorded links, unlinks
 * and friend lists then show what was sent, and the loading cover shows whether the popup is still
 * waiting.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "menu/widgets/QVSwitch.h"
#include "model/SelectableAccountData.h"
#include "model/UserDataManager.h"
#include "popups/AccountSelectPopup/AccountSelectPopup.h"
#include "popups/SettingsPopup/SettingsPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::NotifType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SettingsPopupTest : PopupFixture {
    SettingsPopupTest() : PopupFixture(R"({"items": [{"key": "version", "value": "Version"}]})") {
        // Puts a profile in the store, because LinkProfile writes through the pointer that
        // Profile() returns.
        UserDataManager::Instance()->SetProfile(QVProfile{});
        heard->Listen({NotifType::ShowAccountSelect});
    }
    SettingsPopup& Open() {
        auto& popup = Make<SettingsPopup>();
        SettingsPopup::Social wired;
        // The lambdas capture the fixture and not the flags' values, so a test can change socialIn
        // or socketIn after the popup is open and the next call sees it.
        wired.IsLoggedIn = [this] { return socialIn; };
        // The login stays pending until the test calls pendingLogin. Its outcome is told by
        // socialIn alone: true before the call means logged in, false means cancelled.
        wired.Login = [this](std::function<void()> done) {
            ++logins;
            pendingLogin = std::move(done);
        };
        wired.LogOut = [this] { socialIn = false, ++logouts; };
        wired.UserId = [] { return std::string("fb-7"); };
        wired.Token = [] { return std::string("tok"); };
        // Answers within the call. An empty optional stands for a failed request, which is
        // different from a list with no friends.
        wired.RequestFriendIds = [this](auto done) { done(friendIds); };
        wired.SocketLoggedIn = [this] { return socketIn; };
        wired.SocialLink = [this](const std::string& p, const std::string& id, const std::string& token) {
            links.push_back(p + ":" + id + ":" + token);
        };
        wired.SocialUnLink = [this](const std::string& p) { unlinks.push_back(p); };
        wired.SyncFbFriends = [this](const std::vector<std::string>& ids) { synced.push_back(ids); };
        popup.Init(wired, "1.4.0");
        popup.Show();
        finger->Seconds(1.5f);
        return popup;
    }
    // Posts as the server's side would and then lets a second pass, so the popup has reacted
    // before the caller checks it.
    void Post(NotifType type, std::any data = {}) {
        NotificationCenter::Post(nullptr, type, std::move(data));
        finger->Seconds(1);
    }
    // Replaces the whole list of logins, leaving the profile linked to this one id.
    void LinkProfile(std::string id) {
        SocialPlatformData login;
        login.PlatformId = std::move(id);
        UserDataManager::Instance()->Profile()->SocialLogins = {login};
    }
    bool socialIn = false, socketIn = true;
    std::optional<std::vector<std::string>> friendIds = std::vector<std::string>{"f1", "f2"};
    std::function<void()> pendingLogin;
    int logins = 0, logouts = 0;
    std::vector<std::string> links, unlinks;
    std::vector<std::vector<std::string>> synced;
};

TEST_F(SettingsPopupTest, SwitchesStoreAtOnceAndTheVersionKeepsItsLabel) {
    auto& popup = Open();
    EXPECT_EQ(popup.Version->GetText(), "Version 1.4.0");
    EXPECT_TRUE(popup.MusicSwitch->IsActive());
    popup.MusicSwitch->OnClicked();
    popup.VibrationSwitch->OnClicked();
    EXPECT_FALSE(UserDataManager::Instance()->Settings().Music);
    // Sfx was not touched and must keep its value, so a switch writes its own setting and no
    // other.
    EXPECT_TRUE(UserDataManager::Instance()->Settings().Sfx);
    EXPECT_FALSE(UserDataManager::Instance()->Settings().Vibration);
    EXPECT_TRUE(popup.FBLinkBtn->IsActiveSelf());
    EXPECT_FALSE(popup.FBUnLinkBtn->IsActiveSelf());

    // A store started again on the same files finds the music off.
    UserDataManager fresh;
    fresh.Use({&preferences, &cipher, nullptr, nullptr, "", "1.0.0", "TR"});
    fresh.WakeUp([] {});
    EXPECT_FALSE(fresh.Settings().Music);
}

TEST_F(SettingsPopupTest, ALinkWhileTheSessionIsDownGoesOutAtEachLoginUntilTheProfileIsLinked) {
    auto& popup = Open();
    popup.FBLoginClicked();
    ASSERT_EQ(logins, 1);
    socialIn = true;
    // The platform login succeeds while the game's socket is down. The link can't go out yet, so
    // the popup remembers it in LinkOnLogin.
    socketIn = false;
    pendingLogin();
    EXPECT_THAT(links, IsEmpty());
    EXPECT_TRUE(popup.LinkOnLogin());
    Post(NotifType::LoggedIn);
    Post(NotifType::LoggedIn);
    // The second LoggedIn sends the link again, because sending it is no proof that the profile
    // got linked.
    EXPECT_THAT(links, ElementsAre("fb:fb-7:tok", "fb:fb-7:tok"));

    // The answer links the profile; its redraw ends the retries, after the friends went to the server.
    LinkProfile("fb-7");
    Post(NotifType::SocialLoginsChanged);
    EXPECT_THAT(synced, ElementsAre(ElementsAre("f1", "f2")));
    // Two answers are needed in order: the changed logins send the friends, and the friends'
    // answer brings the redraw that clears LinkOnLogin.
    Post(NotifType::FbFriendsSynced);
    EXPECT_FALSE(popup.LinkOnLogin());
    Post(NotifType::LoggedIn);
    // A third login adds nothing: the count stays at the two links sent before.
    EXPECT_EQ(links.size(), 2u);
    EXPECT_TRUE(popup.FBUnLinkBtn->IsActiveSelf());
    EXPECT_FALSE(popup.LoadingLayout->IsActiveSelf());
}

TEST_F(SettingsPopupTest, ACancelledLoginLiftsTheCoverNowOrAtTheNextLogin) {
    for (const bool socket : {true, false}) {
        SCOPED_TRACE(socket);
        socketIn = socket;
        auto& popup = Open();
        popup.FBLoginClicked();
        finger->Seconds(1);
        // socialIn is still false, so this completion means a cancelled login.
        pendingLogin();
        finger->Seconds(1);
        // With the socket up the cover goes at once. With it down the cover stays until LoggedIn
        // arrives, and in neither case is a link sent.
        EXPECT_EQ(popup.LoadingLayout->IsActiveSelf(), !socket);
        Post(NotifType::LoggedIn);
        EXPECT_FALSE(popup.LoadingLayout->IsActiveSelf());
        EXPECT_THAT(links, IsEmpty());
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(SettingsPopupTest, FriendsGoOutOnlyForTheLinkedAccountAndAFailedRequestStillRedraws) {
    struct Case {
        const char* linkedId;
        bool requestFails;
        size_t syncs;
    };
    // The platform's user is fb-7 throughout. Friends go out when the profile is linked to that
    // same id and the request succeeds; a different id or a failed request sends none.
    for (const Case c : {Case{"fb-7", false, 1}, Case{"someone-else", false, 0}, Case{"fb-7", true, 0}}) {
        SCOPED_TRACE(c.linkedId);
        // The recorder belongs to the fixture and would otherwise carry the first case's sync into
        // the next.
        synced.clear();
        socialIn = true;
        friendIds = c.requestFails ? std::nullopt : std::optional(std::vector<std::string>{"f1"});
        LinkProfile(c.linkedId);
        auto& popup = Open();
        popup.FBLoginClicked();
        finger->Seconds(1);
        Post(NotifType::SocialLoginsChanged);
        EXPECT_EQ(synced.size(), c.syncs);
        EXPECT_EQ(popup.LoadingLayout->IsActiveSelf(), c.syncs == 1);  // waits for the sync's answer
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(SettingsPopupTest, UnlinkingEndsTheSocialSessionAndAConflictOffersTheAccounts) {
    socialIn = true;
    LinkProfile("fb-7");
    auto& popup = Open();
    popup.FBUnlinkClicked();
    EXPECT_THAT(unlinks, ElementsAre("fb"));
    // The platform session ends within the click itself, without waiting for an answer to the
    // unlink.
    EXPECT_EQ(logouts, 1);

    SelectableAccountData other;
    other.UId = "u9";
    other.Nickname = "Old Me";
    // The conflict carries the accounts to choose from, and the popup passes them on as the data
    // of ShowAccountSelect.
    Post(NotifType::FBLoginErrorIdAlreadyLinked, std::vector<SelectableAccountData>{other});
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::ShowAccountSelect));
    EXPECT_EQ(heard->notes[0].DataAs<std::vector<SelectableAccountData>>()[0].UId, "u9");
}

TEST_F(SettingsPopupTest, TheAccountChoiceAsksForThePickedAccountAndLeaves) {
    auto& popup = Make<AccountSelectPopup>();
    std::vector<std::string> asked;
    popup.GetSocialAccountCredentials = [&](const std::string& uid) { asked.push_back(uid); };
    SelectableAccountData a, b;
    a.UId = "u1";
    a.Nickname = "first";
    a.Trophy = 120;
    b.UId = "u2";
    popup.SetData({a, b});
    popup.Show();
    finger->Seconds(0.7f);
    ASSERT_EQ(popup.Items().size(), 2u);
    EXPECT_EQ(popup.Items()[0]->Nickname->GetText(), "FIRST");
    EXPECT_EQ(popup.Items()[0]->TrophyText->GetText(), "120");
    // The second item is clicked first and wins. The click on the first item comes while the popup
    // is leaving and must not ask for another account.
    popup.Items()[1]->Clicked();
    popup.Items()[0]->Clicked();
    EXPECT_THAT(asked, ElementsAre("u2"));
    finger->Seconds(1);
    EXPECT_FALSE(Shown("AccountSelectPopup"));
}

TEST_F(SettingsPopupTest, ALongAccountListScrollsWithinTheDialogAndNamesShowAsTyped) {
    auto& popup = Make<AccountSelectPopup>();
    std::vector<SelectableAccountData> accounts(6);
    for (int i = 0; i < 6; ++i) accounts[i].UId = "u" + std::to_string(i);
    accounts[5].Nickname = "<size=200>big";
    popup.SetData(accounts);
    popup.Show();
    finger->Seconds(0.7f);
    ASSERT_NE(popup.AccountsContainer->Parent(), nullptr);
    const Node& view = *popup.AccountsContainer->Parent();
    const Node& last = popup.Items()[5]->GetNode();
    // The last of the six rows starts outside the view. Without this check the one after the drag
    // would also pass for a list that fits.
    EXPECT_FALSE(view.ScreenRect().Contains(last.ScreenRect().Center()));
    // Positive y points up, so the list is pulled upwards to bring its end into view.
    finger->Drag("AccountSelectPopup/Accounts", {0, 400});
    finger->Seconds(1);
    EXPECT_TRUE(view.ScreenRect().Contains(last.ScreenRect().Center()));
    // With markup off, a nickname holding a size tag is drawn as plain characters and can't change
    // the look of the row.
    EXPECT_FALSE(popup.Items()[5]->Nickname->Style().markup);
}

}  // namespace
}  // namespace qv
