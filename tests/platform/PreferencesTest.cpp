/*
 * Tests a key-value store in a file for strings and integers: what survives reopening, what
 * happens to unreadable files, and whether a save is atomic. Changes are visible to the same
 * object at once but reach the file with Save. For atomicity, a forked child writes numbered
 * generations and reports them through a pipe, and the parent kills it and compares the store with
 * the last report.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <random>
#include <string>

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

TEST(PreferencesTest, KeepsStringsAndIntegersAcrossAReopenOnlyOnceSaved) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    {
        Preferences prefs(file);
        prefs.SetString("text", "Gökhan \"quoted\"\n");
        prefs.SetString("empty", "");
        prefs.SetInt("low", INT_MIN);
        prefs.SetInt("high", INT_MAX);
        prefs.SetString("gone", "soon");
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("gone");
        prefs.SetString("unsaved", "x");
        ASSERT_TRUE(prefs.Save());
        // Neither change is followed by Save, and the destructor does not save either, so "low" is
        // INT_MIN again after reopening.
        prefs.SetString("lost", "never saved");
        prefs.SetInt("low", 5);
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("text"), "Gökhan \"quoted\"\n");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // A stored empty string is a value of its own and does not give way to the fallback.
    EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
    EXPECT_EQ(prefs.GetInt("low"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("high"), INT_MAX);
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_FALSE(prefs.HasKey("lost"));
    // A key read as the other kind gives the fallback, as a missing one does.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("high", "none"), "none");
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_FALSE(prefs.SetAsidePath());
}

TEST(PreferencesTest, DeleteAllThenWritesKeepsOnlyTheNewKeys) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    {
        Preferences prefs(file);
        prefs.SetString("a", "1");
        prefs.SetInt("b", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteAll();
        prefs.SetInt("c", 3);
        // The deletion shows before Save, and the next Save writes it together with the new key.
        EXPECT_FALSE(prefs.HasKey("a"));
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetInt("c"), 3);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PreferencesTest, SetsAnUnreadableFileAsideAndStartsAfresh) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    std::string truncated;
    {
        Preferences prefs(file);
        // The values come to 400 × 200 = 80000 characters, which gives a sizeable file to cut in
        // half.
        for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(prefs.Save());
    }
    truncated = Files::Read(file).value();
    truncated.resize(truncated.size() / 2);

    const std::string cases[] = {"this is not a database at all, only text", truncated};
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents.substr(0, 16));
        // Clears the folder so that neither the store nor the file set aside in the round before
        // affects this one.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
        WriteFile(file, contents);
        {
            Preferences prefs(file);
            ASSERT_TRUE(prefs.SetAsidePath());
            EXPECT_EQ(Files::Read(*prefs.SetAsidePath()), contents);
            EXPECT_FALSE(prefs.HasKey("key1"));
            prefs.SetInt("fresh", 1);
            ASSERT_TRUE(prefs.Save());
        }
        Preferences reopened(file);
        EXPECT_FALSE(reopened.SetAsidePath());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST(PreferencesTest, RefusesAPlaceWhereNoStoreCanBeMade) {
    TempDir dir;
    // A missing parent folder is not created.
    EXPECT_THROW(Preferences(dir.Path() / "no such folder" / "prefs.db"), std::runtime_error);
}

// A child saves generation after generation of many keys and reports each finished save; it is killed at a random
// moment. The store must then hold one whole generation, the last reported one or the one being written.
constexpr int KeyCount = 60;

[[noreturn]] void WriteGenerations(const std::filesystem::path& file, int report) {
    Preferences prefs(file);
    // Goes on from the stored generation, because all rounds use one file.
    for (int generation = prefs.GetInt("generation") + 1;; ++generation) {
        for (int i = 0; i < KeyCount; ++i) prefs.SetString("key" + std::to_string(i), std::to_string(generation));
        prefs.SetInt("generation", generation);
        // Deletions must be as atomic as writes.
        if (generation % 2 == 0) {
            prefs.SetString("even", "yes");
        } else {
            prefs.DeleteKey("even");
        }
        // The report follows the finished save, so a reported generation is in the store. _exit
        // skips the exit handlers and buffered output that the child copied from the test process.
        if (!prefs.Save()) _exit(3);
        if (write(report, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST(PreferencesTest, AKillAtAnyMomentLeavesTheLastSavedState) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.db";
    // A fixed seed repeats the chosen counts and pauses, though the moment of the kill still
    // varies with scheduling.
    std::mt19937 chance(12345);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            WriteGenerations(file, pipes[1]);
        }
        // Without this the parent would hold a write end itself, and the loop that drains the pipe
        // would never see its end.
        close(pipes[1]);
        int reported = 0;
        const int wanted = std::uniform_int_distribution(1, 6)(chance);
        for (int got = 0; got < wanted;) {
            int generation = 0;
            ASSERT_EQ(read(pipes[0], &generation, sizeof generation), static_cast<ssize_t>(sizeof generation));
            reported = generation;
            ++got;
        }
        usleep(std::uniform_int_distribution(0, 3000)(chance));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so it writes to neither the store nor the pipe any more.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        // Saves that finished after the last read but before the kill were reported too.
        for (int generation = 0; read(pipes[0], &generation, sizeof generation) == sizeof generation;) {
            reported = generation;
        }
        close(pipes[0]);

        Preferences prefs(file);
        ASSERT_FALSE(prefs.SetAsidePath());
        const int stored = prefs.GetInt("generation");
        // With 7 as the last report the store holds 7, or 8 when the kill fell between the save
        // and its report.
        EXPECT_TRUE(stored == reported || stored == reported + 1) << stored << " after " << reported;
        // One key from another generation would show a save that was written in part.
        for (int i = 0; i < KeyCount; ++i)
            ASSERT_EQ(prefs.GetString("key" + std::to_string(i)), std::to_string(stored));
        EXPECT_EQ(prefs.HasKey("even"), stored % 2 == 0);
    }
}

}  // namespace
}  // namespace qv
