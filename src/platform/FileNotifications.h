#pragma once

#include <filesystem>
#include <vector>

#include "platform/Notifications.h"

namespace qv {

/// Notifications on the desktop: the schedule is kept in a JSON file that a player can read. Nothing is shown; the
/// application is "opened from" a notification when started with its id.
class FileNotifications final : public Notifications {
public:
    /// `openedFrom` is the id of the notification that opened the application, if one did.
    explicit FileNotifications(std::filesystem::path file, std::optional<int> openedFrom = {});

    std::vector<LocalNotification> Scheduled() const { return scheduled; }

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<LocalNotification> OpenedFrom() const override { return openedFrom; }

private:
    void Keep() const;

    std::filesystem::path file;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::optional<LocalNotification> openedFrom;
};

}  // namespace qv
