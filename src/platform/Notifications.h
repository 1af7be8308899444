#pragma once

#include <optional>
#include <string>

namespace qv {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 1, the least urgent, to 5; 3 is the default.
    int importance = 3;
};

struct LocalNotification {
    /// A later one with the same id replaces it.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string largeIcon;
    double fireAtUnixMs = 0;
    /// Handed back when the notification opens the application.
    std::string data;
};

/// The device's local notifications, scheduled by the game itself.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Both the shown and the scheduled ones.
    virtual void CancelAll() = 0;
    /// The notification whose opening started the application, if one did.
    virtual std::optional<LocalNotification> OpenedFrom() const = 0;
};

}  // namespace qv
