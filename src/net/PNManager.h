#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "frame/QVSingleton.h"

namespace qv {

/// The reminders the device shows while the game is in the background: each pause and quit cancels everything and
/// schedules afresh from the profile; a start cancels them all shortly after; a start from a reminder leads to its
/// screen once the main menu shows. Main thread only.
class PNManager : public QVSingleton<PNManager> {
public:
    enum class NotifType {
        none = 0,
        mission_claim = 10001,
        mission_night = 10002,
        mission_new = 10003,
        free_gift = 10004,
        daily_bonus = 10005,
        day3 = 10006,
        day7 = 10007,
    };

    static constexpr std::string_view CHANNEL_ID = "quorvex_default";

    void Init();
    void OnMainSceneActive();
    void OnPause(bool paused) override;
    void OnQuit() override;
    void SetNotifications();
    void ScheduleNotification(const std::string& text, double delaySec, NotifType kind);
    void CancelNotif(NotifType kind);
    void CancelNotifs();
    /// The kind of that member name; none for any other text.
    static NotifType StringToPnType(std::string_view text);
    /// Seconds from `nowLocal` (local epoch seconds) to `days` after tomorrow at `hour`, plus `randomSec`.
    static double DelayUntil(double nowLocalSec, int days, int hour, int randomSec);

    // Hooks the menus call; they do nothing.
    void CheckMissionClaimNotif() {}
    void CheckFreeGiftNotif() {}
    void SetNotifActive(bool) {}

    bool IsInitialized() const { return _initalized; }
    NotifType OpenEvent() const { return _openEvent; }

private:
    /// Remembers the reminder whose tap opened the game, when one did.
    void HandleStartUpNotif();
    bool SetMissionClaimNotif();
    void ScheduleAt(NotifType kind, std::string_view key, int days, int hour, int spread);
    void SetFreeGiftNotif();

    NotifType _openEvent = NotifType::none;
    bool _initalized = false;
};

}  // namespace qv
