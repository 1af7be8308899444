/*
 * Shows the player's friends as rows built from the stored profile. Opening clears the old rows
 * and asks for the list; the notifications for a received list and for a deleted friend then
 * rebuild it. UpdateUI only appends rows, so both handlers call Clear first. Once closedCalled is
 * set, late notifications and taps are ignored.
 */
#include "popups/FriendsPopup/FriendsPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NotifType;
using QVConstants::ProfileStatus;

void SetShown(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void FriendItem::SetData(MiniProfile value) {
    profile = std::move(value);
    if (NicknameText) NicknameText->SetText(ExtensionMethods::ToQVUpper(profile.Nickname));
    if (TrophyText) TrophyText->SetText(std::to_string(profile.Trophy));
    SetShown(ChallengeBtn, false);
    // The dot art is already in the state's colour, so it is drawn untinted.
    if (StatusIcon) {
        const bool online = profile.Status == ProfileStatus::online, busy = profile.Status == ProfileStatus::ingame;
        StatusIcon->SetSprite(online ? "ui/dot_green" : busy ? "ui/dot_red" : "ui/dot_grey");
    }
}

// Follows the same split as the dot sprite in SetData: online, in game, and everything else as
// offline.
Color FriendItem::StatusColor() const {
    switch (profile.Status) {
        case ProfileStatus::online: return ONLINE_ICON_COLOR;
        case ProfileStatus::ingame: return NOT_AVAILABLE_ICON_COLOR;
        default: return OFFLINE_ICON_COLOR;
    }
}

void FriendItem::DeleteClicked() {
    if (Delete) Delete(profile.UId);
}

void FriendsPopup::Start() {
    Setup();
    subscribeNotification(NotifType::GotFriends, &FriendsPopup::OnGotFriends);
    subscribeNotification(NotifType::FriendDeleted, &FriendsPopup::OnFriendDeleted);
}

void FriendsPopup::SetCommands(Commands wired) {
    commands = std::move(wired);
}

void FriendsPopup::Show() {
    QVPopupBase::Show([this] { Init(); });
}

void FriendsPopup::Init() {
    Clear();
    // The cover stays until the list arrives.
    if (commands.GetFriends) commands.GetFriends();
}

void FriendsPopup::Clear() {
    for (const Ref<FriendItem>& row : items)
        if (row && !row->GetNode().IsDestroying()) row->GetNode().Destroy();
    items.clear();
}

void FriendsPopup::UpdateUI() {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    // Stands in for the list when there is no store or profile, so that case takes the same path
    // as a player without friends.
    const std::vector<MiniProfile> none;
    const auto& friends = profile ? profile->Friends : none;
    if (friends.empty()) {
        SetShown(NoFriendsPanel, true);
        SetShown(ConnectLabel, !profile || !profile->FbLinked());
        if (ScrollContent) ScrollContent->SetSizeDelta({ScrollContent->SizeDelta().x, 0});
        return;
    }
    SetShown(NoFriendsPanel, false);
    // Rows are 150 high with a gap of 14, so they start at 0, 164, 328. Three rows give a content
    // height of 492, the last gap included.
    float top = 0;
    for (const MiniProfile& mini : friends) {
        FriendItem& row = BuildFriendItem(*ScrollContent, top);
        row.SetData(mini);
        // The row stays after the tap; it goes when FriendDeleted arrives and the list is rebuilt.
        row.Delete = [this](const std::string& uid) {
            if (!closedCalled && commands.DeleteFriend) commands.DeleteFriend(uid);
        };
        items.emplace_back(&row);
        top += FriendItem::Height + FriendItem::Gap;
    }
    ScrollContent->SetSizeDelta({ScrollContent->SizeDelta().x, top});
}

void FriendsPopup::OnGotFriends(const Notification&) {
    if (closedCalled) return;
    Clear();
    UpdateUI();
    HideLoadingLayout();
}

void FriendsPopup::OnFriendDeleted(const Notification&) {
    if (closedCalled) return;
    // The rebuild is handed over as a callback, so it waits until ShowLoadingLayout runs it.
    ShowLoadingLayout([this] {
        Clear();
        UpdateUI();
        HideLoadingLayout();
    });
}

void FriendsPopup::CloseClicked() {
    if (closedCalled) return;
    Hide(true);
}

}  // namespace qv
