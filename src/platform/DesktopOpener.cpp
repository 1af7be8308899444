/*
 * Checks an address, then hands it to a separately spawned program whose input and output are
 * /dev/null. A detached thread waits for that program to exit. True from Open therefore means that
 * the program was started, not that a page appeared.
 */
#include "platform/DesktopOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "platform/Http.h"

extern char** environ;

namespace qv {

DesktopOpener::DesktopOpener(std::string program) : program(std::move(program)) {}

bool DesktopOpener::Open(std::string_view address) {
    // Compared as unsigned char, the byte 0xC3 of a UTF-8 letter is 195 and passes; as a signed
    // char it would be -61 and count as a control character.
    const bool plain =
        std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!plain || !IsWebAddress(address)) {
        Log::Warning("Not opening {}: only http and https addresses are opened", address);
        return false;
    }
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser's chatter does not belong in the game's log.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets this result and not errno.
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Cannot start {} to open an address: {}", program, std::strerror(error));
        return false;
    }
    // Reaped aside, so that no zombie is left and no frame waits.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace qv
