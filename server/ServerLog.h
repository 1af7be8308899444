#pragma once

#include <fmt/core.h>

#include <string_view>

namespace qv::server {

/// The server's log, on standard error. Safe on any thread. Tokens and session keys never go in it.
namespace ServerLog {

enum class Level { Debug, Info, Warning, Error, Off };

void SetLevel(Level lowest);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace ServerLog
}  // namespace qv::server
