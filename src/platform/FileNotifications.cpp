#include "platform/FileNotifications.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "platform/Files.h"

namespace qv {
namespace {

// For the player who reads the file; the game reads only the milliseconds.
std::string LocalTimeText(double unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

Json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"large_icon", n.largeIcon},
            {"fire_at_ms", n.fireAtUnixMs},
            {"data", n.data},
            {"fires", LocalTimeText(n.fireAtUnixMs)}};
}

LocalNotification FromJson(const Json& j) {
    return {j.at("id").get<int>(),           j.at("channel").get<std::string>(),    j.at("title").get<std::string>(),
            j.at("text").get<std::string>(), j.at("large_icon").get<std::string>(), j.at("fire_at_ms").get<double>(),
            j.at("data").get<std::string>()};
}

}  // namespace

FileNotifications::FileNotifications(std::filesystem::path file, std::optional<int> openedFromId)
    : file(std::move(file)) {
    if (const std::optional<std::string> text = Files::Read(this->file)) {
        try {
            // A text that is no JSON reads as a discarded value, which the first `at` refuses.
            const Json stored = ParseJson(*text);
            for (const Json& channel : stored.at("channels")) {
                channels.push_back({channel.at("id").get<std::string>(), channel.at("name").get<std::string>(),
                                    channel.at("description").get<std::string>(), channel.at("importance").get<int>()});
            }
            for (const Json& entry : stored.at("scheduled")) scheduled.push_back(FromJson(entry));
        } catch (const Json::exception& failure) {
            channels.clear();
            scheduled.clear();
            const std::filesystem::path aside = Files::SetAside(this->file);
            Log::Warning("The reminder schedule was unreadable ({}) and is kept as {}", failure.what(), aside.string());
        }
    }
    if (openedFromId) {
        const auto found = std::find_if(scheduled.begin(), scheduled.end(),
                                        [&](const LocalNotification& n) { return n.id == *openedFromId; });
        openedFrom = found != scheduled.end() ? *found : LocalNotification{.id = *openedFromId};
    }
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels.push_back(channel);
    Keep();
}

void FileNotifications::Schedule(const LocalNotification& notification) {
    std::erase_if(scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
    scheduled.push_back(notification);
    Keep();
}

void FileNotifications::Cancel(int id) {
    if (std::erase_if(scheduled, [&](const LocalNotification& n) { return n.id == id; }) > 0) Keep();
}

void FileNotifications::CancelAll() {
    scheduled.clear();
    Keep();
}

void FileNotifications::Keep() const {
    Json stored = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const NotificationChannel& c : channels) {
        stored["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    }
    for (const LocalNotification& n : scheduled) stored["scheduled"].push_back(ToJson(n));
    try {
        Files::WriteAtomically(file, stored.dump(2) + "\n");
    } catch (const std::exception& failure) {
        Log::Warning("The reminder schedule could not be kept: {}", failure.what());
    }
}

}  // namespace qv
