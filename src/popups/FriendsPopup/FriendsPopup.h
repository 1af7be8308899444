#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "model/MiniProfile.h"

namespace qv {

class Node;
class Picture;
class Text;
struct Notification;

/// One friend: a status dot, the nickname, the trophies and a delete button.
class FriendItem : public QVBaseBehaviour {
public:
    static constexpr Color ONLINE_ICON_COLOR = Color::Hex(0x3DEC90), NOT_AVAILABLE_ICON_COLOR = Color::Hex(0xD0555F),
                           OFFLINE_ICON_COLOR = Color::Hex(0x8C84AE);
    static constexpr float Height = 150, Gap = 14;

    Ref<Picture> StatusIcon;
    Ref<Text> NicknameText, TrophyText;
    Ref<Node> ChallengeBtn;
    std::function<void(const std::string& uid)> Delete;

    void SetData(MiniProfile profile);
    const MiniProfile& Profile() const { return profile; }
    /// The colour of the friend's state, which the dot shows.
    Color StatusColor() const;
    void DeleteClicked();
    void ChallengeClicked() {}

private:
    MiniProfile profile;
};

/// The player's friends as the server lists them, asked for on each opening and rebuilt on each answer or
/// deletion. With none, a panel says so and asks to link the social account when it is not. Main thread only.
class FriendsPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "FriendsPopup";

    struct Commands {
        std::function<void()> GetFriends;
        std::function<void(const std::string& uid)> DeleteFriend;
    };

    Ref<Node> ScrollContent, NoFriendsPanel, ConnectLabel;

    /// Wires the server calls; the list is asked for once the popup has slid in.
    void SetCommands(Commands commands);
    void Show();
    void Init();
    void UpdateUI();
    void CloseClicked();
    const std::vector<Ref<FriendItem>>& Items() const { return items; }

    void Start() override;

private:
    void OnGotFriends(const Notification& notification);
    void OnFriendDeleted(const Notification& notification);
    void Clear();

    Commands commands;
    std::vector<Ref<FriendItem>> items;
};

FriendItem& BuildFriendItem(Node& parent, float top);
void BuildFriendsPopup(Node& root);

}  // namespace qv
