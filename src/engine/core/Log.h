#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qv {

enum class LogLevel { Debug, Info, Warning, Error };

/// The process's log, written to standard error. Safe on any thread.
namespace Log {

void SetLevel(LogLevel lowest);
void Write(LogLevel level, std::string_view line);

/// Hears every line, whatever the level, for as long as it exists.
class Listener {
public:
    explicit Listener(std::function<void(LogLevel, std::string_view)> onLine);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(LogLevel, std::string_view);
    std::function<void(LogLevel, std::string_view)> onLine;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For trouble from outside (the network, a gap in the catalogue) that the game gets over.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For faults of our own. A test of the whole game fails when one is logged.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace qv
