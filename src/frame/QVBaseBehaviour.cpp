#include "frame/QVBaseBehaviour.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "frame/NotificationCenter.h"

namespace qv {

void QVBaseBehaviour::subscribeNotification(QVConstants::NotifType type, Handler handler) {
    if (std::ranges::find(notifications, type) != notifications.end()) return;
    NotificationCenter* bus = NotificationCenter::Instance();
    if (!bus) return;
    bus->AddObserver(*this, type, std::move(handler));
    notifications.push_back(type);
}

void QVBaseBehaviour::unSubscribe(QVConstants::NotifType type) {
    const auto at = std::ranges::find(notifications, type);
    if (at == notifications.end()) return;
    if (NotificationCenter* bus = NotificationCenter::Instance()) bus->RemoveObserver(*this, type);
    notifications.erase(at);
}

void QVBaseBehaviour::removeObservers() {
    if (notifications.empty()) return;
    NotificationCenter* bus = NotificationCenter::Instance();
    if (!bus) return;
    for (const auto type : notifications) bus->RemoveObserver(*this, type);
}

bool QVBaseBehaviour::IsGone() const {
    if (GetNode().IsDestroying()) return true;
    // The engine does not say when only the component is doomed; such a one no longer counts as active and enabled
    // although its node is.
    return IsEnabled() && GetNode().IsActive() && !IsActiveAndEnabled();
}

}  // namespace qv
