#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/QVConstantsFwd.h"

namespace qv {

struct Notification;

/// The base of every screen object and of every service that listens on the bus. It remembers the types it has a
/// handler for and takes them all off the bus when it is destroyed, so no handler of a dead screen is ever called.
/// Main thread only.
class QVBaseBehaviour : public Component {
public:
    using Handler = std::function<void(const Notification&)>;

    /// Registers `handler` for `type` unless this object already has one for it: the first handler stays.
    void subscribeNotification(QVConstants::NotifType type, Handler handler);
    /// The same with a method of this object.
    template <class T>
    void subscribeNotification(QVConstants::NotifType type, void (T::*method)(const Notification&)) {
        T* self = static_cast<T*>(this);
        subscribeNotification(type, [self, method](const Notification& n) { (self->*method)(n); });
    }
    void unSubscribe(QVConstants::NotifType type);
    /// Takes every handler of this object off the bus, when there still is a bus.
    void removeObservers();

    /// The types this object has a handler for, in the order subscribed.
    const std::vector<QVConstants::NotifType>& Subscriptions() const { return notifications; }

    /// Destroyed, or its destruction asked for and pending: nothing should reach it any more.
    bool IsGone() const;

    /// A subclass that has its own destruction step calls this one from it.
    void OnDestroy() override { removeObservers(); }

private:
    std::vector<QVConstants::NotifType> notifications;
};

}  // namespace qv
