/*
 * Runs a program as a separate process and gathers its exit code and output. Standard output and
 * error go to files in the scratch directory while the parent polls for the end, and they are read
 * only after the child has been reaped, so the text is complete.
 */
#include "tests/app/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace qv::testing {
namespace {

std::string Slurp(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::filesystem::path BesideTests(const std::string& name) {
    // Resolves the link to the running binary, so the current directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Finished RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& environment, const std::filesystem::path& scratch,
                  std::optional<std::chrono::milliseconds> terminateAfter) {
    const auto outFile = scratch / "child.out", errFile = scratch / "child.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files, unlike pipes, cannot fill up and stall a child that nobody reads from meanwhile.
    // Truncating drops an earlier run's output, so concurrent runs need separate scratch
    // directories.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argStore{program.string()};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore;
    for (const auto& [name, value] : environment) envStore.push_back(name + "=" + value);
    // The pointers lead into the strings themselves, so both stores must stay unchanged until the
    // spawn; the closing null marks the end of each list.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (auto& text : strings) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    auto argv = pointers(argStore), envp = pointers(envStore);

    pid_t child = 0;
    Finished finished;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        finished.err = "cannot start " + program.string();
        return finished;
    }
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(30);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (terminateAfter && std::chrono::steady_clock::now() > start + *terminateAfter) {
            kill(child, SIGTERM);
            // Clearing it sends SIGTERM once; the child may then take until the deadline to
            // finish.
            terminateAfter.reset();
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal has no exit code, so the code stays -1.
    if (status != -1 && WIFEXITED(status)) finished.code = WEXITSTATUS(status);
    finished.out = Slurp(outFile);
    finished.err = Slurp(errFile);
    return finished;
}

}  // namespace qv::testing
