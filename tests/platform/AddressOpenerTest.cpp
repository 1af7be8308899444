/*
 * Checks that an opener starts its program with the address as a single argument and refuses
 * whatever is not a usable web address. A shell script stands in for the browser and appends its
 * arguments to a file, which the test polls until the expected text is there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/DesktopOpener.h"
#include "platform/Files.h"
#include "tests/common/TempDir.h"
#include "tests/platform/PollUntil.h"

namespace qv {
namespace {

TEST(AddressOpenerTest, PassesWebAddressesAsOneArgumentAndRefusesTheRest) {
    TempDir dir;
    const auto program = dir.Path() / "fake-browser";
    const auto seen = dir.Path() / "seen";
    // Writes each argument on a line of its own, so that a split or an interpreted address shows.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << seen.string()
                           << "'; done\n";
    chmod(program.c_str(), 0755);
    DesktopOpener opener(program.string());

    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "http://",
                                "https://a b", "https://x\n;touch /tmp/y", "", "example.com"}) {
        EXPECT_FALSE(opener.Open(refused)) << refused;
    }
    const std::string tricky = "https://play.example.com/store?id=1&x=$(touch%20/tmp/z);`id`'\"|";
    ASSERT_TRUE(opener.Open("HTTP://example.com/"));
    // Waits for the first address to reach the file before the second is opened, since two running
    // scripts append on their own and could swap the two lines.
    ASSERT_TRUE(PollUntil([] {}, [&] { return Files::Read(seen).value_or("").size() > 0; }));
    ASSERT_TRUE(opener.Open(tricky));
    const std::string expected = "HTTP://example.com/\n" + tricky + "\n";
    EXPECT_TRUE(PollUntil([] {}, [&] { return Files::Read(seen) == expected; })) << Files::Read(seen).value_or("");

    EXPECT_FALSE(DesktopOpener((dir.Path() / "no such program").string()).Open("https://example.com/"));
}

}  // namespace
}  // namespace qv
