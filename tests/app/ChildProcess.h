#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::testing {

struct Finished {
    /// The exit code; -1 when it had to be killed.
    int code = -1;
    std::string out;
    std::string err;
};

/// Runs `program` with `args` and exactly `environment`, its output kept in `scratch`. With `terminateAfter` it is
/// asked to end (SIGTERM) once that time has passed; in any case it is killed after 30 s.
Finished RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& environment, const std::filesystem::path& scratch,
                  std::optional<std::chrono::milliseconds> terminateAfter = std::nullopt);

/// A program built beside the test binary.
std::filesystem::path BesideTests(const std::string& name);

}  // namespace qv::testing
