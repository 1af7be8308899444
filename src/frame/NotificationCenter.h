#pragma once

#include <any>
#include <map>
#include <vector>

#include "frame/Notification.h"
#include "frame/QVSingleton.h"

namespace qv {

/// The notification bus: every event that crosses screens or threads. A post from any thread only queues the
/// delivery, which runs on the main thread in the dispatcher's next pass, in posting order, over the handlers
/// registered when that delivery starts. An observer that is gone, or whose destruction is pending, is never called.
class NotificationCenter : public QVSingleton<NotificationCenter> {
public:
    /// Main thread only. A second handler of one observer for one type is dropped.
    void AddObserver(QVBaseBehaviour& observer, QVConstants::NotifType type, Handler handler);
    /// Main thread only.
    void RemoveObserver(const QVBaseBehaviour& observer, QVConstants::NotifType type);

    /// Any thread; returns at once, the handlers run later.
    void PostNotification(const Object* sender, QVConstants::NotifType type, std::any data = {});
    /// Posts through the accessor; nothing at all once the bus is gone.
    static void Post(const Object* sender, QVConstants::NotifType type, std::any data = {});

    /// Observers with a handler for `type`; the type has an entry only while this is above 0.
    int ObserverCount(QVConstants::NotifType type) const;
    bool HasEntry(QVConstants::NotifType type) const { return notifications.contains(type); }
    /// Handlers held over all types, those of observers already gone but not yet dropped included.
    int ObserverTotal() const;

private:
    struct Entry {
        const QVBaseBehaviour* key;
        Ref<QVBaseBehaviour> observer;
        Handler handler;
    };

    void Deliver(const Notification& notification);
    void DropDead(QVConstants::NotifType type);

    std::map<QVConstants::NotifType, std::vector<Entry>> notifications;
};

}  // namespace qv
