/*
 * Starts the built program as a child process and judges it from outside, by exit code, output
 * streams and the files it leaves. Base supplies an environment in which the program can start, a
 * test alters its own copy, and Run launches the child with it. Every test has its own scratch
 * directory, which also holds the home directory given to the child, so runs share no files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/app/ChildProcess.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

using testing::Finished;
using Environment = std::map<std::string, std::string>;

class ProgramTest : public ::testing::Test {
protected:
    // Returns a new map on each call, so a case can erase or replace entries without touching the
    // others. The offscreen video driver and the null audio driver let the child run on a machine
    // with no display or sound card.
    Environment Base() const {
        Environment environment{{"HOME", home.string()},
                                {"QUORVEX_TOKEN_KEY", "0123456789abcdef"},
                                {"SDL_VIDEODRIVER", "offscreen"},
                                {"ALSOFT_DRIVERS", "null"},
                                {"LP_NUM_THREADS", "2"}};
        // Under the sanitizers the child is checked as this program is, but for leaks: the GL driver's are blamed
        // on nothing once it is unloaded, and this program's own run of the game is leak-checked in process.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Sanitizer options are separated by colons and the last setting of a name wins, so an
        // inherited "detect_leaks=1" becomes "detect_leaks=1:detect_leaks=0" and leak checking is
        // off.
        environment["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":detect_leaks=0";
        if (const char* ubsan = std::getenv("UBSAN_OPTIONS")) environment["UBSAN_OPTIONS"] = ubsan;
        return environment;
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before a child can be given its path.
        std::ofstream(scratch.Path() / name) << text;
        return scratch.Path() / name;
    }
    // Only the windowed test passes terminateAfter; the other runs are expected to end by
    // themselves.
    Finished Run(const std::vector<std::string>& args, const Environment& environment,
                 std::optional<std::chrono::milliseconds> terminateAfter = std::nullopt) const {
        return testing::RunChild(testing::BesideTests("quorvex"), args, environment, scratch.Path(), terminateAfter);
    }

    // Must stay declared before home, whose initializer calls scratch.Path(); members are
    // initialized in declaration order.
    TempDir scratch;
    const std::filesystem::path home = scratch.Path() / "home";
};

// A final newline adds no empty line: "a\n" gives one line and "a\nb" gives two. An empty line in
// the middle is kept, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // Without the check for npos, end + 1 would wrap round to 0 and the loop would start over
        // for ever.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST_F(ProgramTest, EveryFailedStartSaysOneLineAndFails) {
    std::filesystem::create_directories(home);
    const auto notJson = Write("broken.json", "{\"store\": ");
    const auto misspelt = Write("misspelt.json", R"({"adverts": {"app_id": "a"}, "atribution": {}})");
    const auto badPrice = Write("price.json", R"({"store": {"prices": {"gems_1": "cheap"}}})");
    // A regular file used as a parent directory: nothing can be created beneath it, whatever
    // rights the user running the tests has.
    const auto aFile = Write("plain", "");
    struct Case {
        std::string name;
        std::vector<std::string> args;
        Environment environment;
        // Text that the one line on standard error must contain, so that a start failing for some
        // other reason does not pass.
        std::string said;
    };
    Environment noKey = Base(), shortKey = Base(), noDisplay = Base(), noDriverAsked = Base();
    noKey.erase("QUORVEX_TOKEN_KEY");
    shortKey["QUORVEX_TOKEN_KEY"] = "short";
    // Names a driver that needs an X server, while the map holds no DISPLAY to find one by.
    noDisplay["SDL_VIDEODRIVER"] = "x11";
    // Left to itself, SDL would fall back to a window that nobody sees.
    noDriverAsked.erase("SDL_VIDEODRIVER");
    // Wayland clients look for their socket in this directory, and the scratch directory has none.
    noDriverAsked["XDG_RUNTIME_DIR"] = scratch.Path().string();
    const std::vector<Case> cases{
        {"unknown flag", {"--colour", "red"}, Base(), "--colour"},
        {"empty host", {"--host", ""}, Base(), "--host"},
        {"port out of range", {"--port", "70000"}, Base(), "--port"},
        {"port not a number", {"--port", "seven"}, Base(), "--port"},
        {"window without height", {"--window", "540"}, Base(), "--window"},
        {"window of no size", {"--window", "0x960"}, Base(), "--window"},
        {"reminder not a number", {"--opened-from", "x"}, Base(), "--opened-from"},
        {"no token key", {}, noKey, "QUORVEX_TOKEN_KEY"},
        {"short token key", {}, shortKey, "token key"},
        {"data directory under a file", {"--data-dir", (aFile / "data").string()}, Base(), "data directory"},
        {"missing settings file", {"--config", (scratch.Path() / "none.json").string()}, Base(), "none.json"},
        {"settings not JSON", {"--config", notJson.string()}, Base(), "not JSON"},
        {"misspelt setting", {"--config", misspelt.string()}, Base(), "atribution"},
        {"price not a number", {"--config", badPrice.string()}, Base(), "gems_1"},
        {"no display", {"--window", "270x480"}, noDisplay, "window"},
        {"only an invisible display", {"--window", "270x480"}, noDriverAsked, "no display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Finished run = Run(c.args, c.environment);
        EXPECT_GT(run.code, 0);
        const auto lines = Lines(run.err);
        // Fatal because lines[0] is read next; a failure here also skips the remaining cases.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_TRUE(lines[0].starts_with("quorvex: ")) << lines[0];
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
    }
}

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutput) {
    const Finished help = Run({"--help"}, Base());
    EXPECT_EQ(help.code, 0);
    for (const char* flag : {"--host", "--port", "--data-dir", "--window", "--config", "--opened-from", "--version"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    const Finished version = Run({"--version"}, Base());
    EXPECT_EQ(version.code, 0);
    // Compared whole, newline included, so a stray message on standard output would fail.
    EXPECT_EQ(version.out, "quorvex 1.0.0\n");
    EXPECT_EQ(version.err, "");
}

// The system's request to end (a closed window, a signal) ends the game cleanly, its files kept where XDG says.
TEST_F(ProgramTest, RunsInAWindowUntilAskedToEnd) {
    const auto settings = Write("settings.json", R"({"social": {"user_id": "u1", "token": "t", "name": "Ada"},
        "store": {"currency": "EUR", "prices": {"gems_1": 0.99}}, "adverts": {"app_id": "app"},
        "attribution": {"purchase_event_id": "ev"}, "store_pages": {"android": "https://example.org/q"}})");
    Environment environment = Base();
    // HOME is set as well, so finding the database under this directory shows that XDG_DATA_HOME
    // takes precedence.
    environment["XDG_DATA_HOME"] = (scratch.Path() / "xdg").string();
    const Finished run = Run({"--window", "270x480", "--port", "1", "--config", settings.string()}, environment,
                             std::chrono::milliseconds(3000));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "xdg/quorvex/preferences.db"));
    // Exit code 0 is not enough: the log must not contain this marker either.
    EXPECT_EQ(run.err.find(" E "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace qv
