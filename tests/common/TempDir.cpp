/*
 * Creates a uniquely named directory under the system's temporary path, and deletes its whole tree
 * on destruction.
 */
#include "tests/common/TempDir.h"

#include <cstdlib>
#include <system_error>

namespace qv {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvex-XXXXXX";
    // `mkdtemp` overwrites the X's in place, so it needs a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempDir::~TempDir() {
    // Taking the error code keeps `remove_all` from throwing filesystem errors out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace qv
