#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::measure {

/// A program started beside this one, its output in a file, ended with SIGTERM when this goes.
class Child {
public:
    /// Starts `argv` with `env` added to this process's environment. Throws when it cannot start.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::filesystem::path log);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid; }
    const std::filesystem::path& Log() const { return log; }
    bool Running() const;
    /// Waits until the output holds `text`; false when the program ended or `limit` passed first.
    bool WaitFor(const std::string& text, std::chrono::milliseconds limit) const;
    /// Asks it to end and waits.
    void Stop();

private:
    pid_t pid = -1;
    mutable bool ended = false;
    std::filesystem::path log;
};

/// Processor time a process has used, user and system, in seconds.
double CpuSeconds(pid_t pid);
/// Its resident memory in MiB.
double RssMiB(pid_t pid);
/// Its share of one core over the next `span`, in per cent (200 is two cores' worth).
double CpuPercent(pid_t pid, std::chrono::milliseconds span);

/// Whether something listens on the loopback port.
bool Listening(int port);

}  // namespace qv::measure
