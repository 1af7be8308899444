/*
 * Builds the friends popup and its rows. BuildFriendsPopup makes the fixed parts once: frame,
 * scrolling list, empty-list panel and loading cover. BuildFriendItem is called by the popup for
 * each friend and adds one row to the scroll content at the given offset, which the caller
 * advances.
 */
#include "popups/FriendsPopup/FriendsPopup.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Shared/RowCulling.h"

namespace qv {
namespace {

constexpr float RowWidth = 896;

using kit::Localized;

}  // namespace

FriendItem& BuildFriendItem(Node& parent, float top) {
    Node& row = kit::ListRow(parent, {RowWidth, FriendItem::Height}).Name("Friend").Top(top);
    RowCulling::Track(row);
    auto& item = row.Add<FriendItem>();
    kit::Icon(row, "ui/avatar_blue", {104, 104}).Left(30);
    // Offsets count from the row's centre, so -RowWidth / 2 + 118 is 118 in from the left edge, or
    // -330. That puts the dot on the lower right of the avatar.
    item.StatusIcon = kit::Icon(row, "ui/dot_grey", {36, 36}).Name("Status").At({-RowWidth / 2 + 118, -36});
    item.NicknameText = kit::Label(row, {}, kit::TextRole::Value)
                            .Size({420, 56})
                            .At({-RowWidth / 2 + 380, 18})
                            .Align(HAlign::Left)
                            .Shrinks()
                            .Plain();
    // The icon is 48 wide around 194, so it starts 170 in from the left edge. The nickname, 420
    // wide around 380, starts there too.
    kit::Icon(row, "icons/trophy", {48, 48}).At({-RowWidth / 2 + 194, -30});
    item.TrophyText = kit::Label(row, {}, kit::TextRole::Caption, kit::palette::TextSecondary)
                          .Size({300, 40})
                          .At({-RowWidth / 2 + 370, -30})
                          .Align(HAlign::Left);
    item.ChallengeBtn =
        kit::Button(row, kit::Blue, Localized("challenge")).Name("ChallengeBtn").Size({200, 96}).Right(252);
    // A worded button: a cross beside the popup's own close mark would read as closing.
    kit::Button(row, kit::Red, Localized("friend_remove"))
        .Name("DeleteBtn")
        .Size({200, 96})
        .Right(36)
        .OnClick(item, &FriendItem::DeleteClicked);
    return item;
}

void BuildFriendsPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<FriendsPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, {984, 1560}, Localized("friends")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    // The lookup goes by name, so the frame must have a child called Close by now.
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &FriendsPopup::CloseClicked);
    auto list = kit::List(frame, {936, 1420}).Top(110);
    popup.ScrollContent = CulledContent(list);
    // A child of the list and not of the scroll content, so it keeps its size when UpdateUI sets
    // the content's height to 0.
    Node& empty = kit::Piece(list.GetNode().AddChild("NoFriendsPanel")).Size({820, 700});
    kit::Glow(empty, 520, kit::palette::Nebula).At({0, 160});
    kit::Icon(empty, "icons/symbol_friends", {240, 240}).At({0, 160});
    kit::Label(empty, Localized("no_friends"), kit::TextRole::Heading).Size({800, 64}).At({0, -40});
    kit::Paragraph(empty, Localized("no_friends_desc"), {720, 110}, kit::TextRole::Body, kit::palette::TextSecondary)
        .At({0, -130});
    popup.ConnectLabel =
        kit::Paragraph(empty, Localized("friends_connect"), {720, 110}, kit::TextRole::Body, kit::palette::Me)
            .Name("ConnectLabel")
            .At({0, -250});
    empty.SetActive(false);
    popup.NoFriendsPanel = empty;
    // Opens covered: the list is asked for on arrival.
    auto loading = kit::LoadingOverlay(frame);
    loading.GetNode().SetActive(true);
    loading.GetNode().SetOpacity(1);
    popup.LoadingLayout = loading;
}

}  // namespace qv
