/*
 * Runs a program as a child process with its output in a log file, and measures processes through
 * /proc. A Child is started by its constructor, can be waited on until a text turns up in the log,
 * and is stopped at the latest by its destructor. The free functions take a plain pid or port and
 * do not need a Child.
 */
#include "tools/bench/measure/Process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace qv::measure {

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::filesystem::path log)
    : log(std::move(log)) {
    std::vector<std::string> environment = env;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + argv.front());
    if (pid == 0) {
        const int out = open(this->log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<char*> args, envs;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        // The first of a name wins in most programs' getenv, so what is given comes first.
        for (const std::string& entry : environment) envs.push_back(const_cast<char*>(entry.c_str()));
        args.push_back(nullptr);
        envs.push_back(nullptr);
        // execve does not search PATH, so the first argument must be a path to the program. It
        // returns only on failure.
        execve(args[0], args.data(), envs.data());
        // _exit leaves out the exit handlers and stream flushes copied from the parent, which
        // would otherwise run twice.
        _exit(127);
    }
}

Child::~Child() {
    Stop();
}

bool Child::Running() const {
    // waitpid gives 0 while the child runs. Any other result is remembered in `ended`, because a
    // child can be reaped only once and its pid may then be reused.
    if (pid > 0 && !ended && waitpid(pid, nullptr, WNOHANG) != 0) ended = true;
    return pid > 0 && !ended;
}

bool Child::WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::size_t seen = 0;
    std::string held;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream file(log);
        file.seekg(std::streamoff(seen));
        std::string more((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        seen += more.size();
        held += more;
        if (held.find(text) != std::string::npos) return true;
        // Only the tail can still hold the start of a line cut in two.
        if (held.size() > text.size()) held.erase(0, held.size() - text.size());
        if (!Running()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Asks with SIGTERM, allows about five seconds (100 waits of 50 ms), then kills and reaps. Setting
// pid to -1 makes a second call, such as the destructor's, do nothing.
void Child::Stop() {
    if (pid <= 0) return;
    if (Running()) kill(pid, SIGTERM);
    for (int i = 0; i < 100 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (Running()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

double CpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields after it are plain.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stol(field);
        if (i == 15) system = std::stol(field);
    }
    // Fields 14 and 15 are user and system time in clock ticks: 250 and 50 at 100 ticks a second
    // make 3 seconds.
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// The line is in kB, so 204800 gives 200. Without such a line the result is 0.
double RssMiB(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// 100 is one core kept busy, so several threads can exceed it. The time measured is the divisor,
// as the sleep may outlast `span`.
double CpuPercent(pid_t pid, std::chrono::milliseconds span) {
    const double before = CpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    const double spent = CpuSeconds(pid) - before;
    return 100 * spent / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Listening(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

}  // namespace qv::measure
