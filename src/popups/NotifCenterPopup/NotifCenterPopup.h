#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVPopupBase.h"
#include "model/AnnouncementData.h"
#include "popups/Shared/RewardSprites.h"

namespace qv {

class Node;
class Text;
struct Notification;

/// `text` with each {n} taken by `values[n]`. A plain replacement: inserted values are never read again, and a
/// placeholder without a value stays as it is, so outside text can never reach a formatter.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// What the announcement rows ask of the server; the menu wires them to the socket.
struct AnnouncementCommands {
    std::function<void(int id)> Act, Delete;
};

/// One announcement: a line to read, a detailed one with a view button, or a reward with its claim button. Once
/// acted on it greys and can be deleted.
class NotifCenterItem : public QVBaseBehaviour {
public:
    static constexpr float InfoHeight = 270, DetailedHeight = 360, RewardHeight = 470, ActedHeight = 360;

    Ref<Text> Header, Desc, BtnText;
    Ref<Node> RewardsContainer, DeleteBtn, Btn;

    /// Draws the row and returns its height.
    float SetData(AnnouncementData data, const RewardSprites& sprites, const AnnouncementCommands& commands);
    float GetHeight() const { return height; }
    const AnnouncementData& Data() const { return data; }

    /// A tap on the row: reads an unread line.
    void Selected();
    void BtnClicked();
    void DeleteClicked();

private:
    void UpdateUI(const RewardSprites& sprites);

    AnnouncementData data;
    AnnouncementCommands commands;
    float height = 0;
    bool isFirst = true;
};

/// The player's notification centre: the server's announcements in a list, read, claimed and deleted row by row as
/// the server's answers arrive. An empty centre shows its own note. Main thread only.
class NotifCenterPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "NotifCenterPopup";
    static constexpr float Padding = 10, TopSpace = 10;

    Ref<Node> ScrollContent, NoNotifPanel;

    void Init(RewardSprites sprites, AnnouncementCommands commands);
    void Show();
    void UpdateUI();
    void CloseClicked();
    /// The rows in list order.
    const std::vector<Ref<NotifCenterItem>>& Items() const { return items; }
    NotifCenterItem* Find(int id) const;

    void Start() override;

private:
    void OnActed(const Notification& notification);
    void OnDeleted(const Notification& notification);
    void RelocateItems();

    RewardSprites sprites;
    AnnouncementCommands commands;
    std::vector<Ref<NotifCenterItem>> items;
    bool built = false;
};

/// A row of the list, full width, its top edge at `top`.
NotifCenterItem& BuildNotifCenterItem(Node& parent, float top);
/// One reward's icon and "amount x" in a row's rewards strip.
void BuildNotifCenterReward(Node& strip, std::string_view sprite, int amount, int index);
void BuildNotifCenterPopup(Node& root);

}  // namespace qv
