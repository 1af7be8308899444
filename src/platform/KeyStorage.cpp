#include "platform/KeyStorage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/SecureRandom.h"

namespace qv::KeyStorage {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("cannot {} the key file {}: {}", what, file.string(), std::strerror(errno)));
}

std::vector<std::uint8_t> ReadKey(int fd, const std::filesystem::path& file) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) Fail("inspect", file);
    if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) Fail("narrow the permissions of", file);
    std::vector<std::uint8_t> key(KeySize + 1);
    std::size_t size = 0;
    for (;;) {
        const ssize_t got = ::read(fd, key.data() + size, key.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("read", file);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
        if (size == key.size()) break;
    }
    key.resize(size);
    return key;
}

}  // namespace

std::vector<std::uint8_t> LoadOrCreate(const std::filesystem::path& file) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
            std::vector<std::uint8_t> key;
            try {
                key = ReadKey(fd, file);
            } catch (...) {
                ::close(fd);
                throw;
            }
            ::close(fd);
            if (key.size() == KeySize) return key;
            const std::filesystem::path aside = Files::SetAside(file);
            Log::Warning("The key file held no key and is kept as {}; a new key is made", aside.string());
        } else if (errno != ENOENT) {
            Fail("open", file);
        }
        const std::vector<std::uint8_t> key = RandomBytes(KeySize);
        // O_EXCL: when two processes start at once, the loser reads the winner's key on the next round.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) Fail("create", file);
        const bool written =
            ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            ::unlink(file.c_str());
            Fail("write", file);
        }
        return key;
    }
    throw std::runtime_error(fmt::format("cannot settle the key file {}", file.string()));
}

}  // namespace qv::KeyStorage
