/*
 * Tests how a POSIX locale name becomes a language and a region, and which environment variable
 * supplies that name.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Locale.h"

namespace qv {
namespace {

TEST(LocaleTest, ReadsLanguageAndRegionFromPosixNames) {
    // A region that is not letters is dropped alone (es_419 gives "es"), whereas a bad language
    // drops the region too (e1_XX gives "en").
    const struct {
        const char* name;
        LocaleInfo expected;
    } cases[] = {
        {"tr_TR.UTF-8", {"tr", "TR"}}, {"en_US", {"en", "US"}},      {"de_AT@euro", {"de", "AT"}},
        {"pt-br", {"pt", "BR"}},       {"fr", {"fr", ""}},           {"C", {"en", ""}},
        {"C.UTF-8", {"en", ""}},       {"POSIX", {"en", ""}},        {"", {"en", ""}},
        {"e1_XX", {"en", ""}},         {"es_419.UTF-8", {"es", ""}},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(LocaleInfo::Parse(name), expected) << name;
}

TEST(LocaleTest, TheFirstSetVariableDecides) {
    // Restores the process's variables afterwards.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
    for (Saved& s : saved) {
        // Copied at once, because a later setenv may invalidate getenv's pointer. An unset
        // variable stays without a value and is unset again at the end.
        if (const char* v = std::getenv(s.name)) s.value = v;
    }
    setenv("LANG", "en_GB.UTF-8", 1);
    // An empty variable counts as unset, so LANG decides.
    setenv("LC_MESSAGES", "", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(LocaleInfo::FromEnvironment(), (LocaleInfo{"en", "GB"}));
    setenv("LC_MESSAGES", "tr_TR.UTF-8", 1);
    EXPECT_EQ(LocaleInfo::FromEnvironment(), (LocaleInfo{"tr", "TR"}));
    // "C" ends the search: it gives the default instead of passing on to LC_MESSAGES.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LocaleInfo::FromEnvironment(), (LocaleInfo{"en", ""}));
    for (const Saved& s : saved) {
        if (s.value) {
            setenv(s.name, s.value->c_str(), 1);
        } else {
            unsetenv(s.name);
        }
    }
}

}  // namespace
}  // namespace qv
