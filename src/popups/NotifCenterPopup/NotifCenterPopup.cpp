/*
 * Draws the announcement list and keeps it in step with the server. `UpdateUI` builds one row for
 * each announcement id in the profile, and a tap on a row only sends a command. The row changes
 * when the matching `AnnActed` or `AnnDeleted` notification arrives, and `RelocateItems` then
 * closes up the list. Rows are found by announcement id, and each keeps its own copy of the data
 * it shows.
 */
#include "popups/NotifCenterPopup/NotifCenterPopup.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "kit/Texts.h"
#include "model/AnnouncementActedData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::AnnType;
using QVConstants::NotifType;
// Unread titles call in red; read ones step back.
constexpr Color HeaderActive = Color::Hex(0xD3565F), HeaderPassive = Color::Hex(0x8B82AE);

using kit::Localized;

void SetShown(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

// The pointer leads into the profile's own list, so use it at once or copy what it points to; a
// change to that list may leave it dangling. Null means no store, profile, list or matching id.
const AnnouncementData* Stored(int id) {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    if (!profile || !profile->Announcements) return nullptr;
    for (const AnnouncementData& a : *profile->Announcements)
        if (a.Id == id) return &a;
    return nullptr;
}

}  // namespace

// One pass from left to right, writing to a separate string. With the values "Ann" and "5", "{0}
// won {1} {2}" becomes "Ann won 5 {2}".
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            // `j` stands on the first character after the digits, so `j - i - 1` is their count:
            // "{}" is refused, and the limit of 7 allows at most six digits, which keeps
            // `std::stoul` within range.
            if (j > i + 1 && j < text.size() && text[j] == '}' && j - i <= 7) {
                const size_t index = std::stoul(std::string(text.substr(i + 1, j - i - 1)));
                if (index < values.size()) {
                    out += values[index];
                    i = j + 1;
                    continue;
                }
            }
        }
        // Only this one character is copied when a brace opens no usable placeholder, and the scan
        // goes on right behind it. "{{0}" therefore still gives "{" followed by the first value.
        out += text[i++];
    }
    return out;
}

// The height is settled before `UpdateUI`, which sizes the node by it. The returned value is the
// final height, even while the node is still growing or shrinking towards it, so callers can stack
// rows without waiting.
float NotifCenterItem::SetData(AnnouncementData value, const RewardSprites& sprites,
                               const AnnouncementCommands& wired) {
    data = std::move(value);
    commands = wired;
    switch (data.Type) {
        case AnnType::info: height = InfoHeight; break;
        case AnnType::detailed_info: height = DetailedHeight; break;
        case AnnType::reward: height = RewardHeight; break;
    }
    // Being acted on overrides the type: a reward row shrinks from 470 to 360, while an info row
    // grows from 270 to 360.
    if (data.Acted) height = ActedHeight;
    UpdateUI(sprites);
    return height;
}

void NotifCenterItem::UpdateUI(const RewardSprites& sprites) {
    if (Header) Header->SetText(data.Title).SetColor(data.Acted ? HeaderPassive : HeaderActive);
    if (Desc)
        Desc->SetText(FillPlaceholders(data.Desc, data.LocalizationData))
            .SetColor(data.Acted ? HeaderPassive : Color::White);
    SetShown(DeleteBtn, data.Acted);
    Node& node = GetNode();
    // The first draw takes its size at once, as the row is only just being placed; later draws
    // glide to the new height.
    if (isFirst) {
        node.SetSize({node.Size().x, height});
    } else {
        Animate(node, *this).Height(height, 0.5s);
    }
    // Remembered before the flag is cleared, because the reward icons below are added on the first
    // draw only. A redraw after claiming would otherwise add a second set to the strip.
    const bool first = isFirst;
    isFirst = false;
    switch (data.Type) {
        case AnnType::info:
            SetShown(Btn, false);
            SetShown(RewardsContainer, false);
            break;
        case AnnType::reward:
            SetShown(RewardsContainer, true);
            if (BtnText) BtnText->SetText(ExtensionMethods::ToQVUpper(Localized("claim")));
            if (first && RewardsContainer) {
                int index = 0;
                for (const Reward& reward : data.Rewards)
                    BuildNotifCenterReward(*RewardsContainer, sprites.For(reward), reward.Amount, index++);
            }
            SetShown(Btn, !data.Acted);
            break;
        case AnnType::detailed_info:
            SetShown(RewardsContainer, false);
            if (BtnText) BtnText->SetText(ExtensionMethods::ToQVUpper(Localized("view")));
            SetShown(Btn, !data.Acted);
            break;
    }
}

// The whole row is a button, but a tap on it counts for unread info rows only; the other types act
// through `Btn`.
void NotifCenterItem::Selected() {
    if (data.Type != AnnType::info || data.Acted) return;
    if (commands.Act) commands.Act(data.Id);
}

void NotifCenterItem::BtnClicked() {
    if (data.Type == AnnType::info) return;
    if (!data.Acted && commands.Act) commands.Act(data.Id);
    // A detailed announcement is also opened, whether or not it was acted on before. The payload
    // is two ints in fixed order: the navigation target, then the announcement id.
    if (data.Type == AnnType::detailed_info)
        NotificationCenter::Post(
            this, NotifType::NavigateToMenu,
            std::vector<int>{static_cast<int>(QVConstants::NavigationType::deteiled_announcement), data.Id});
}

void NotifCenterItem::DeleteClicked() {
    if (data.Acted && commands.Delete) commands.Delete(data.Id);
}

void NotifCenterPopup::Start() {
    Setup();
}

// Has to come before the list is built, since each row is given the sprites and a copy of the
// commands at that moment.
void NotifCenterPopup::Init(RewardSprites value, AnnouncementCommands wired) {
    sprites = std::move(value);
    commands = std::move(wired);
    subscribeNotification(NotifType::AnnActed, &NotifCenterPopup::OnActed);
    subscribeNotification(NotifType::AnnDeleted, &NotifCenterPopup::OnDeleted);
}

void NotifCenterPopup::Show() {
    QVPopupBase::Show([this] {
        UpdateUI();
        HideLoadingLayout();
    });
}

void NotifCenterPopup::UpdateUI() {
    // The rows are built once. The flag is set only when there is a content node, so a call
    // without one leaves the list free to be built later.
    if (built || !ScrollContent) return;
    built = true;
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    // Named so that the reference below has an empty list to bind to when the profile has none.
    const std::vector<AnnouncementData> none;
    const auto& announcements = profile && profile->Announcements ? *profile->Announcements : none;
    SetShown(NoNotifPanel, announcements.empty());
    float y = TopSpace;
    for (const AnnouncementData& a : announcements) {
        // Ids must be unique among the rows: `Find` stops at the first match, so a second row with
        // the same id would never be updated or deleted.
        if (Find(a.Id)) {
            Log::Warning("Announcement {} is listed twice", a.Id);
            continue;
        }
        NotifCenterItem& row = BuildNotifCenterItem(*ScrollContent, y);
        // Named for its announcement, so that one row's buttons can be found among the others'.
        row.GetNode().SetName("Announcement" + std::to_string(a.Id));
        // `y` is the next row's top edge. An info row at 10 puts the next at 10 + 270 + 10 = 290;
        // a reward row there puts the one after at 290 + 470 + 10 = 770.
        y += row.SetData(a, sprites, commands) + Padding;
        items.emplace_back(&row);
    }
    ScrollContent->SetSizeDelta({ScrollContent->SizeDelta().x, y + TopSpace});
}

void NotifCenterPopup::CloseClicked() {
    if (closedCalled) return;
    Hide(true);
}

NotifCenterItem* NotifCenterPopup::Find(int id) const {
    for (const Ref<NotifCenterItem>& row : items)
        if (row && row->Data().Id == id) return row.Get();
    return nullptr;
}

// The payload's type is checked before it is read, and nothing is redrawn once the popup is
// closing.
void NotifCenterPopup::OnActed(const Notification& notification) {
    if (closedCalled || !notification.Data.has_value() || notification.Data.type() != typeid(AnnouncementActedData))
        return;
    const auto& acted = notification.DataAs<AnnouncementActedData>();
    NotifCenterItem* row = Find(acted.Id);
    if (!row) {
        Log::Warning("Acted announcement {} is not listed", acted.Id);
        return;
    }
    // The row's own copy is the fallback when the profile no longer holds the announcement.
    // `Acted` is set in either case, so the row greys whatever the stored record says.
    AnnouncementData shown = row->Data();
    if (const AnnouncementData* stored = Stored(acted.Id)) shown = *stored;
    shown.Acted = true;
    row->SetData(shown, sprites, commands);
    if (shown.Type == QVConstants::AnnType::reward)
        NotificationCenter::Post(this, NotifType::ShowBoxRewardsPopup, acted.Box);
    // Runs after `SetData`, because the new positions are reckoned from the row's new height.
    RelocateItems();
}

void NotifCenterPopup::OnDeleted(const Notification& notification) {
    if (closedCalled || notification.Data.type() != typeid(int)) return;
    const int id = notification.DataAs<int>();
    NotifCenterItem* found = Find(id);
    if (!found) return;
    Ref<NotifCenterItem> row(found);
    // Taken off the list before the slide starts, so that `Find` and `RelocateItems` pass over the
    // leaving row. The callback holds its own `Ref` to it, and the gap closes only when the slide
    // has ended.
    std::erase(items, row);
    Animate(row->GetNode(), *this).LocalX(-1080, 0.5s).Ease(InBack).Then([this, row] {
        if (row) row->GetNode().Destroy();
        RelocateItems();
    });
}

// Repeats the stacking of `UpdateUI` with the rows that are left, and shows the empty note once
// none are. It uses each row's target height, not the size it has in mid-animation. The minus is
// there because `y` counts downwards from the top.
void NotifCenterPopup::RelocateItems() {
    SetShown(NoNotifPanel, items.empty());
    float y = TopSpace;
    for (const Ref<NotifCenterItem>& row : items) {
        if (!row) continue;
        Animate(row->GetNode(), *this).LocalY(-y, 0.5s).Ease(OutBack);
        y += row->GetHeight() + Padding;
    }
}

}  // namespace qv
