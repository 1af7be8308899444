/*
 * Sends each line to one shared stderr logger and then to the registered listeners, which add and
 * remove themselves in their constructor and destructor.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace qv::Log {
namespace {

struct State {
    State() { logger.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

    // The sink is spdlog's single-threaded kind, so this lock keeps lines from different threads
    // apart. It is recursive so that a listener may itself call Write from onLine.
    std::recursive_mutex mutex;
    spdlog::logger logger{"quorvex", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<Listener*> listeners;
};

State& Shared() {
    static State state;
    return state;
}

spdlog::level::level_enum Translate(LogLevel level) {
    // Indexed by the numeric value of LogLevel, so both must keep the same order.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

}  // namespace

void SetLevel(LogLevel lowest) {
    Shared().logger.set_level(Translate(lowest));
}

void Write(LogLevel level, std::string_view line) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.logger.log(Translate(level), line);
    // Listeners run under the lock and get lines that the logger's level filters out.
    for (Listener* listener : state.listeners) listener->onLine(level, line);
}

Listener::Listener(std::function<void(LogLevel, std::string_view)> onLine) : onLine(std::move(onLine)) {
    const std::lock_guard lock(Shared().mutex);
    Shared().listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(Shared().mutex);
    std::erase(Shared().listeners, this);
}

}  // namespace qv::Log
