#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/TooltipData.h"

namespace qv {

class Node;
class QVProfile;
class Text;

/// The battle page's corner menu: a button that unfolds settings, announcements and friends one below the other and
/// folds them back, also at a touch anywhere outside it. The button counts the unread announcements. Main thread
/// only.
class SettingsGroup : public QVBaseBehaviour {
public:
    static constexpr float ItemHeight = 130;
    static constexpr Seconds AnimTime{0.05};

    /// The entries in unfolding order: settings, announcements, friends.
    std::array<Ref<Node>, 3> Items;
    Ref<Node> ItemContainer, ClosedIcon, OpenIcon, NotifActiveBack, AlertBadge;
    Ref<Text> NotifsCount;

    void UpdateUI(const QVProfile& p);
    void MenuClicked();
    void SettingsClicked();
    void AnoouncementsClicked();
    void FriendsClicked();

    bool IsOpen() const { return isOpen; }
    bool IsInteractable() const { return isInteractable; }

    void Awake() override;
    void Start() override;
    void Update(float seconds) override;

private:
    void Stage(int first, float to, Callback then);

    TooltipData notifTooltip;
    bool isOpen = false;
    bool isInteractable = true;
};

}  // namespace qv
