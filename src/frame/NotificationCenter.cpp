/*
 * Keeps a list of handlers per notification type and delivers posts to them through the
 * dispatcher. A post only packs sender, type and payload into a queued task; Deliver looks the
 * type up later, so what counts is who is registered then, not at posting. Registration and
 * delivery belong to the main thread, which is why the map has no lock.
 */
#include "frame/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Dispatcher.h"

namespace qv {

void NotificationCenter::AddObserver(QVBaseBehaviour& observer, QVConstants::NotifType type, Handler handler) {
    if (IsQuitting()) return;
    // Has to come before the table is taken: it can erase the type's whole map entry, which would
    // leave the reference dangling.
    DropDead(type);
    auto& table = notifications[type];
    const bool known = std::ranges::any_of(table, [&](const Entry& e) { return e.key == &observer; });
    if (!known) table.push_back({&observer, Ref<QVBaseBehaviour>(observer), std::move(handler)});
}

void NotificationCenter::RemoveObserver(const QVBaseBehaviour& observer, QVConstants::NotifType type) {
    if (IsQuitting()) return;
    const auto found = notifications.find(type);
    if (found == notifications.end()) return;
    std::erase_if(found->second, [&](const Entry& e) { return e.key == &observer; });
    if (found->second.empty()) notifications.erase(found);
}

void NotificationCenter::PostNotification(const Object* sender, QVConstants::NotifType type, std::any data) {
    Notification notification{Ref<const Object>(sender), type, std::move(data)};
    // The task holds a Ref to the bus, so a delivery still queued when the bus goes finds it empty
    // and does nothing.
    Dispatcher::Post([bus = Ref<NotificationCenter>(this), notification = std::move(notification)] {
        if (bus) bus->Deliver(notification);
    });
}

void NotificationCenter::Post(const Object* sender, QVConstants::NotifType type, std::any data) {
    if (NotificationCenter* bus = Instance()) bus->PostNotification(sender, type, std::move(data));
}

int NotificationCenter::ObserverCount(QVConstants::NotifType type) const {
    const auto found = notifications.find(type);
    return found == notifications.end() ? 0 : static_cast<int>(found->second.size());
}

int NotificationCenter::ObserverTotal() const {
    int total = 0;
    for (const auto& [type, table] : notifications) total += static_cast<int>(table.size());
    return total;
}

// Entries of objects that died without taking their handlers off (services do) would otherwise linger, and a new
// object at the same address would be taken for the old one.
void NotificationCenter::DropDead(QVConstants::NotifType type) {
    const auto found = notifications.find(type);
    if (found == notifications.end()) return;
    std::erase_if(found->second, [](const Entry& e) { return !e.observer; });
    if (found->second.empty()) notifications.erase(found);
}

// A failing handler throws through to the dispatcher, which logs it; the rest of this snapshot is then skipped.
void NotificationCenter::Deliver(const Notification& notification) {
    DropDead(notification.Type);
    const auto found = notifications.find(notification.Type);
    if (found == notifications.end()) return;
    // Handlers may subscribe or unsubscribe while this runs, which would change or erase the
    // vector being walked. With the copy, an observer added now waits for the next delivery, and
    // one that unsubscribes before its turn but stays alive is still called.
    const std::vector<Entry> snapshot = found->second;
    for (const Entry& entry : snapshot) {
        QVBaseBehaviour* observer = entry.observer.Get();
        // Checked right before the call, since an earlier handler in this pass may have destroyed
        // the observer.
        if (!observer || observer->IsGone()) continue;
        entry.handler(notification);
    }
}

}  // namespace qv
