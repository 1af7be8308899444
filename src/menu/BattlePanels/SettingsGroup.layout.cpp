/*
 * Builds the corner menu's button, its three entries and its announcement marks, and hands them to
 * the SettingsGroup that moves and switches them. The order of children decides what covers what:
 * glow, entries, button, badge.
 */
#include "menu/BattlePanels/SettingsGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "menu/BattlePanels/BattlePanels.layout.h"
#include "menu/widgets/Place.h"

namespace qv {

SettingsGroup& BuildSettingsGroup(Node& page) {
    const Vec2 size{100, 104};
    Node& node = page.AddChild("SettingsGroup");
    node.SetSize(size);
    menu::Place(kit::Piece(node), 954, 186);
    auto& group = node.Add<SettingsGroup>();

    // The entries slide out from under the button, so they are drawn first.
    Node& container = node.AddChild("ItemContainer");
    // It covers the button and the three unfolded entries: a touch anywhere else folds them.
    container.SetSize({size.x + 20, 3 * SettingsGroup::ItemHeight + size.y + 16})
        .SetPosition({0, -1.5f * SettingsGroup::ItemHeight});
    group.ItemContainer = Ref<Node>(&container);
    struct Entry {
        const char* name;
        const char* icon;
        void (SettingsGroup::*tap)();
    };
    // The order here becomes the order of Items, and with it the order in which the entries
    // unfold.
    const Entry entries[] = {{"SettingsItem", "icons/symbol_gear", &SettingsGroup::SettingsClicked},
                             {"AnnouncementsItem", "icons/symbol_bell", &SettingsGroup::AnoouncementsClicked},
                             {"FriendsItem", "icons/symbol_friends", &SettingsGroup::FriendsClicked}};
    // The container's centre lies 195 below the button's; the track is raised by the same 195, so
    // that an entry at 0 sits exactly behind the button and one at -130 a step below it.
    Node& track = container.AddChild("Track");
    track.SetSize(size).SetPosition({0, 1.5f * SettingsGroup::ItemHeight});
    for (std::size_t i = 0; i < 3; ++i) {
        auto item = kit::IconButton(track, kit::Violet, entries[i].icon).Name(entries[i].name).Size(size);
        item.OnClick(group, entries[i].tap);
        group.Items[i] = item;
    }

    // Added after the container, so it hides the folded entries.
    auto menuButton = kit::Button(node, kit::Violet).Name("MenuButton").Size(size);
    menuButton.OnClick(group, &SettingsGroup::MenuClicked);
    group.ClosedIcon = kit::Icon(menuButton, "icons/symbol_gear", {70, 70}).Name("ClosedIcon");
    group.OpenIcon = kit::Icon(menuButton, "icons/symbol_close", {60, 60}).Name("OpenIcon");
    group.NotifActiveBack = kit::Glow(node, 220, kit::palette::Reward).Name("NotifActiveBack");
    // Created late but moved to the front of the list, so the glow is drawn behind everything
    // else.
    group.NotifActiveBack->SetSiblingIndex(0);
    auto badge = kit::Badge(node, 1).Name("AlertBadge").At({44, 44});
    group.AlertBadge = badge;
    // The count is written into the badge's own text, replacing the 1 it was made with.
    group.NotifsCount = Ref<Text>(badge.GetNode().GetInChildren<Text>());
    return group;
}

}  // namespace qv
