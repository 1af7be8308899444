/*
 * Checks how arguments and two environment values turn into either a CommandLine or an EarlyExit.
 * Parse puts a program name in front of the arguments and passes the environment values as
 * parameters, so the tests never change the real environment. std::get names the alternative a
 * test expects and throws if the parser chose the other, which fails the test.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace qv {
namespace {

std::variant<CommandLine, EarlyExit> Parse(std::vector<const char*> args, const char* xdg = nullptr,
                                           const char* home = "/home/ada") {
    // Arguments start at index 1, so {"--port", "9000"} arrives with a count of 3. No null pointer
    // follows the last one; the count alone marks the end.
    args.insert(args.begin(), "quorvex");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), xdg, home);
}

TEST(CommandLineTest, DefaultsAndFlags) {
    const auto defaults = std::get<CommandLine>(Parse({}));
    EXPECT_EQ(defaults.host, "127.0.0.1");
    EXPECT_EQ(defaults.port, 7070);
    EXPECT_EQ(defaults.dataDir, "/home/ada/.local/share/quorvex");
    EXPECT_FALSE(defaults.window);
    EXPECT_FALSE(defaults.configFile);
    EXPECT_FALSE(defaults.openedFrom);

    const auto given =
        std::get<CommandLine>(Parse({"--host", "10.0.0.2", "--port", "9000", "--data-dir", "/d", "--window", "540x960",
                                     "--config", "s.json", "--opened-from", "0"}));
    EXPECT_EQ(given.host, "10.0.0.2");
    EXPECT_EQ(given.port, 9000);
    EXPECT_EQ(given.dataDir, "/d");
    EXPECT_EQ(given.window, Vec2(540, 960));
    EXPECT_EQ(given.configFile, "s.json");
    // Reminder 0 is a reminder, not the absence of one.
    EXPECT_EQ(given.openedFrom, 0);
}

TEST(CommandLineTest, DataDirectoryFollowsXdg) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* dataDir;
    };
    // An empty or relative XDG value counts as unset, and the path is built from the home
    // directory instead.
    for (const Case& c :
         {Case{"/xdg", "/home/ada", "/xdg/quorvex"}, Case{"relative", "/home/ada", "/home/ada/.local/share/quorvex"},
          Case{"", "/home/ada", "/home/ada/.local/share/quorvex"}}) {
        SCOPED_TRACE(c.xdg);
        EXPECT_EQ(std::get<CommandLine>(Parse({}, c.xdg, c.home)).dataDir, c.dataDir);
    }
    // With neither directory known, an explicit flag is enough; without it, parsing must end early
    // and name the flag that would help.
    EXPECT_EQ(std::get<CommandLine>(Parse({"--data-dir", "/given"}, nullptr, nullptr)).dataDir, "/given");
    const auto nowhere = std::get<EarlyExit>(Parse({}, nullptr, nullptr));
    EXPECT_NE(nowhere.code, 0);
    EXPECT_NE(nowhere.text.find("--data-dir"), std::string::npos);
}

TEST(CommandLineTest, WindowSizes) {
    EXPECT_EQ(ParseWindowSize("540x960"), Vec2(540, 960));
    EXPECT_EQ(ParseWindowSize("1x16384"), Vec2(1, 16384));
    // Sides run from 1 to 16384, so 0 and 16385 are both refused.
    for (const char* bad :
         {"", "540", "x960", "540x", "540x960x2", "-540x960", "540x0", "540x16385", "5.5x9", "540 x960", "540X960"}) {
        EXPECT_FALSE(ParseWindowSize(bad)) << bad;
    }
}

}  // namespace
}  // namespace qv
