/*
 * Schedules the game's local reminders with the device and turns a start from one into a jump to a
 * menu screen. Init comes first: it reads which reminder opened the game and sets the flag without
 * which nothing is scheduled. On a pause or quit the device's reminders are cleared, then
 * SetNotifications works out the delays anew and passes them to ScheduleNotification. The number
 * of a NotifType doubles as the device's notification id, which ties scheduling, cancelling and
 * the start from a reminder together.
 */
#include "net/PNManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "net/NetTexts.h"
#include "platform/Notifications.h"

namespace qv {
namespace {

// The lookups by text and by device id find just the kinds listed here; `none` is left out because
// it stands for no match. A kind added to the enum needs an entry here and a case in Name.
constexpr std::array<PNManager::NotifType, 7> AllNotifTypes{
    PNManager::NotifType::mission_claim, PNManager::NotifType::mission_night, PNManager::NotifType::mission_new,
    PNManager::NotifType::free_gift,     PNManager::NotifType::daily_bonus,   PNManager::NotifType::day3,
    PNManager::NotifType::day7};

std::string_view Name(PNManager::NotifType kind) {
    switch (kind) {
        case PNManager::NotifType::mission_claim: return "mission_claim";
        case PNManager::NotifType::mission_night: return "mission_night";
        case PNManager::NotifType::mission_new: return "mission_new";
        case PNManager::NotifType::free_gift: return "free_gift";
        case PNManager::NotifType::daily_bonus: return "daily_bonus";
        case PNManager::NotifType::day3: return "day3";
        case PNManager::NotifType::day7: return "day7";
        case PNManager::NotifType::none: break;
    }
    return "none";
}

Notifications* Reminders() {
    return NetDevice::Current().notifications;
}

}  // namespace

PNManager::NotifType PNManager::StringToPnType(std::string_view text) {
    for (const NotifType kind : AllNotifTypes)
        if (Name(kind) == text) return kind;
    return NotifType::none;
}

// The floor gives local midnight of the current day. With now at 943200 (22:00), days 0, hour 9
// and randomSec 600, `today` is 864000 and `fireAt` 983400, so the delay is 40200 seconds, or 11 h
// 10 min.
double PNManager::DelayUntil(double nowLocalSec, int days, int hour, int randomSec) {
    const double today = std::floor(nowLocalSec / 86400) * 86400;
    const double fireAt = today + (days + 1) * 86400.0 + hour * 3600.0 + randomSec;
    return fireAt - nowLocalSec;
}

void PNManager::HandleStartUpNotif() {
    Notifications* device = Reminders();
    const auto opened = device ? device->OpenedFrom() : std::nullopt;
    if (!opened) return;
    for (const NotifType kind : AllNotifTypes)
        if (static_cast<int>(kind) == opened->id) _openEvent = kind;
}

void PNManager::Init() {
    Notifications* device = Reminders();
    HandleStartUpNotif();
    if (device) {
        // Android 8 and later shows no notification whose channel is unregistered, so this id must
        // be the one ScheduleNotification writes.
        device->RegisterChannel({std::string(CHANNEL_ID), "Default Channel", "Generic notifications", 3});
    }
    _initalized = true;
    After(*this, 3s, [this] { CancelNotifs(); });
}

void PNManager::OnMainSceneActive() {
    using QVConstants::NavigationType;
    std::optional<NavigationType> to;
    if (_openEvent == NotifType::mission_claim || _openEvent == NotifType::mission_night ||
        _openEvent == NotifType::mission_new)
        to = NavigationType::missions_popup;
    else if (_openEvent == NotifType::free_gift)
        to = NavigationType::shop_booster_section;
    if (to) NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu, std::vector<NavigationType>{*to});
    // Cleared whether or not it led anywhere, so that a later return to the main scene does not
    // navigate again.
    _openEvent = NotifType::none;
}

void PNManager::OnPause(bool paused) {
    if (!paused || !_initalized) return;
    Log::Debug("ON APP PAUSE NOTIFS SETTING");
    CancelNotifs();
    Log::Debug("NOTIF CANCELLED ALL");
    SetNotifications();
}

void PNManager::OnQuit() {
    Log::Debug("ON APP QUIT NOTIFS SETTING");
    CancelNotifs();
    Log::Debug("NOTIF CANCELLED ALL");
    SetNotifications();
}

void PNManager::SetNotifications() {
    const UserDataManager* store = UserDataManager::Instance();
    // The helpers below use the store without a check of their own and rely on this one. Without a
    // profile nothing is scheduled, and after the cancelling in OnPause or OnQuit no reminder
    // remains.
    if (!_initalized || !store || !store->Profile()) return;
    SetMissionClaimNotif();
    ScheduleAt(NotifType::daily_bonus, "pn_daily_bonus", 0, 9, 3600);
    ScheduleAt(NotifType::mission_night, "pn_missions_last_hours", 0, 20, 1800);
    // Days count from tomorrow: after a pause on a Monday this one falls on Friday, from 9:00 on,
    // spread over an hour.
    ScheduleAt(NotifType::day3, "pn_day3", 3, 9, 3600);
    ScheduleAt(NotifType::day7, "pn_day7", 7, 9, 3600);
    ScheduleAt(NotifType::mission_new, "pn_new_missions", 0, 12, 3600);
    SetFreeGiftNotif();
}

bool PNManager::SetMissionClaimNotif() {
    const QVProfile* profile = UserDataManager::Instance()->Profile();
    if (profile && profile->Missions.NotClaimedCount() > 0) {
        ScheduleNotification(NetTexts::Text("pn_claim_mission"), 300, NotifType::mission_claim);
        return true;
    }
    Log::Debug("NOTIF CANCELLED : mission");
    CancelNotif(NotifType::mission_claim);
    return false;
}

void PNManager::ScheduleAt(NotifType kind, std::string_view key, int days, int hour, int spread) {
    const double delay = DelayUntil(QVConstants::GetEpochTimeSec(), days, hour, Random::Range(0, spread));
    ScheduleNotification(NetTexts::Text(key), delay, kind);
}

void PNManager::SetFreeGiftNotif() {
    const UserDataManager* store = UserDataManager::Instance();
    const FreeGiftTime at = store->FreeGiftAvailableAt();
    const double atSec = static_cast<double>(at.time_since_epoch().count());
    const double now = QVConstants::GetEpochTimeSec();
    // A gift time that is unset or already past gets no reminder; one that is due this very second
    // is scheduled with a delay of zero.
    if (at != UserDataManager::EarliestTime() && atSec >= now)
        ScheduleNotification(NetTexts::Text("pn_free_gift"), atSec - now, NotifType::free_gift);
    else
        CancelNotif(NotifType::free_gift);
}

void PNManager::ScheduleNotification(const std::string& text, double delaySec, NotifType kind) {
    Notifications* device = Reminders();
    if (!_initalized || !device) return;
    LocalNotification notification;
    notification.id = static_cast<int>(kind);
    notification.channel = std::string(CHANNEL_ID);
    notification.title = "Quorvex";
    notification.text = text;
    notification.largeIcon = "notif_icon_large";
    notification.fireAtUnixMs = Clock::UnixMs() + delaySec * 1000;
    // Doubled braces are fmt's escape for single ones: day3 gives {"event_type": "day3"}.
    notification.data = fmt::format("{{\"event_type\": \"{}\"}}", Name(kind));
    device->Schedule(notification);
}

void PNManager::CancelNotif(NotifType kind) {
    if (Notifications* device = Reminders()) device->Cancel(static_cast<int>(kind));
}

void PNManager::CancelNotifs() {
    if (Notifications* device = Reminders()) device->CancelAll();
}

}  // namespace qv
