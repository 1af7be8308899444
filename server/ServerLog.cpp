/*
 * Sends the server's log lines to standard error through one process-wide spdlog logger, made at
 * its first use.
 */
#include "server/ServerLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace qv::server::ServerLog {
namespace {

spdlog::logger& Logger() {
    // A function static is initialised once even when threads race to it, and the _mt sink locks
    // around each line.
    static spdlog::logger logger = [] {
        spdlog::logger made("quorvex-server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Translate(Level level) {
    // Indexed by the value of Level, so the entries must keep that enum's order: Warning is 2 and
    // picks warn.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err, spdlog::level::off};
    return Levels[static_cast<int>(level)];
}

}  // namespace

void SetLevel(Level lowest) {
    Logger().set_level(Translate(lowest));
}

void Write(Level level, std::string_view line) {
    Logger().log(Translate(level), line);
}

}  // namespace qv::server::ServerLog
