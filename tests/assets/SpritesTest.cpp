/*
 * Holds the sprite index, `sprites/index.json`, against the PNG files it lists and against the
 * names the game asks for. The first test walks the index entry by entry and compares the stated
 * name, group, file and shape with the PNG's own header. The second goes the other way: it builds
 * a list of wanted names, partly written out and partly put together from prefixes and numbers,
 * and looks them up in the index. Both read the index afresh, so neither depends on the other or
 * on their order.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace qv {
namespace {

// A missing index gives an empty array rather than an error, so the tests have to notice the
// emptiness themselves: the first by asserting a size above zero, the second by reporting its
// names as absent. Malformed JSON is different: the parser throws, which fails the test that
// called.
Json LoadIndex() {
    std::ifstream file(Resources::PathOf("sprites/index.json"));
    if (!file) return Json::array();
    return Json::parse(file);
}

// Width and height from a PNG's header, or zeros when the file is not a PNG.
std::pair<int, int> PngSize(const std::string& path) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream file(path, std::ios::binary);
    // 24 bytes reach just to the end of the height: 8 of signature, 8 for the first chunk's length
    // and type, then 4 of width and 4 of height. The array is unsigned so that bytes from 128 up
    // do not turn negative when widened to int.
    unsigned char head[24] = {};
    // A missing file and one shorter than 24 bytes both fail this read and come back as zeros.
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    // PNG stores its numbers with the highest byte first. The bytes 0, 0, 2, 128 give 2 << 8 | 128
    // = 640.
    auto be = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | head[at + 3];
    };
    return {be(16), be(20)};
}

TEST(Sprites, EveryEntryHasItsFileAtTheStatedShape) {
    const Json index = LoadIndex();
    // Without this an empty index would pass, as the loop below would have nothing to check.
    ASSERT_GT(index.size(), 0u);
    std::set<std::string> names;
    for (const auto& e : index) {
        const std::string name = e.at("name");
        SCOPED_TRACE(name);
        // `insert` reports false in `second` when the name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        // A sprite packs with the group its name starts with. The arenas' carousel cards, with the ball and obstacles
        // that play on them, pack apart, as the menu shows them while an arena's own art comes and goes; so does the
        // find-match backdrop, shown on that screen only.
        const std::string group = e.at("group");
        // "arena1/card" and "arena1/card_ball" both count as on the card, so they may sit in the
        // group "cards" as well as in "arena1".
        const bool onCard = name.ends_with("/card") || name.find("/card_") != std::string::npos;
        // For a name without a slash `find` gives npos, and `substr` then yields the whole name as
        // the expected group.
        EXPECT_TRUE(group == name.substr(0, name.find('/')) || (group == "cards" && onCard) ||
                    (group == "versus" && name == "backgrounds/versus"))
            << group;
        EXPECT_EQ(e.at("file").get<std::string>(), name + ".png");

        // The stated size need not equal the PNG's pixels; their ratios have to agree. An entry of
        // 200 by 100 stored as 67 by 33 has a ratio of 2.030 against 2, well within the tolerance
        // of 2 * (1/67 + 1/33), about 0.09.
        const double w = e.at("width"), h = e.at("height");
        const auto [pw, ph] = PngSize(Resources::PathOf("sprites/" + e.at("file").get<std::string>()));
        // An assertion rather than an expectation, because the sizes are divisors just below. It
        // ends the whole test, so later entries go unchecked until this one has its file.
        ASSERT_GT(pw, 0) << "no PNG";
        // Rounding to whole pixels moves the ratio by at most a pixel on either side.
        EXPECT_NEAR(double(pw) / ph, w / h, (w / h) * (1.0 / pw + 1.0 / ph) + 1e-6);

        const auto& b = e.at("border");
        ASSERT_EQ(b.size(), 4u);
        // Elements 0 and 2 are taken off the width, 1 and 3 off the height. Opposite borders may
        // meet but not overlap: on a width of 100, 40 and 60 pass, 40 and 61 fail.
        EXPECT_LE(b[0].get<double>() + b[2].get<double>(), w);
        EXPECT_LE(b[1].get<double>() + b[3].get<double>(), h);
        // The pivot is a fraction of the sprite's size, so both edges, 0 and 1, are allowed.
        for (const auto& p : e.at("pivot")) {
            EXPECT_GE(p.get<double>(), 0.0);
            EXPECT_LE(p.get<double>(), 1.0);
        }
    }
}

// The pieces the game names; a renamed or dropped sprite shows here rather than as a gap on screen.
TEST(Sprites, TheGameFindsEveryPieceItNames) {
    std::set<std::string> names;
    for (const auto& e : LoadIndex()) names.insert(e.at("name").get<std::string>());

    // Names that follow no series stand here; the loops below add the families that share a
    // prefix. A sprite used under a new name needs an entry in one of the two to be covered.
    std::vector<std::string> wanted = {"ui/button_green",
                                       "ui/button_green_pressed",
                                       "ui/button_gold",
                                       "ui/button_blue",
                                       "ui/button_violet",
                                       "ui/button_red",
                                       "ui/button_disabled",
                                       "ui/panel",
                                       "ui/popup",
                                       "ui/close_button",
                                       "ui/well",
                                       "ui/tab",
                                       "ui/tab_selected",
                                       "ui/row",
                                       "ui/progress_track",
                                       "ui/badge",
                                       "ui/glow",
                                       "ui/rays",
                                       "ui/spinner",
                                       "icons/coin",
                                       "icons/gem",
                                       "icons/skill_point",
                                       "icons/trophy",
                                       "backgrounds/space",
                                       "backgrounds/versus",
                                       "arena1/card_ball",
                                       "arena1/card_obstacle",
                                       "tutorial/hand",
                                       "tutorial/arrow",
                                       "brand/logo",
                                       "brand/window_icon",
                                       "brand/notif_icon_large",
                                       "match/cannon",
                                       "match/teleport_gate",
                                       "match/shield",
                                       "match/mud",
                                       "match/aim",
                                       "arena2/ice_sheet",
                                       "arena2/sea_monster",
                                       "arena3/lava_crack"};
    for (const char* rarity : {"common", "rare", "epic", "legendary", "mythical"})
        wanted.push_back(std::string("ui/card_") + rarity);
    for (const char* b : {"cannon", "extra_time", "field_shrinker", "goal_shrink", "goal_enlarge", "double_goal",
                          "invisibility", "silence", "teleport", "ball_freeze", "block_freeze", "power_extinguisher",
                          "mud", "shield", "smoke", "aim"}) {
        wanted.push_back(std::string("icons/booster_") + b);
    }
    for (const char* s : {"speed", "curve", "length", "power", "time"})
        wanted.push_back(std::string("icons/skill_") + s);
    for (const char* e : {"shh", "joker", "angry", "kisser", "cool"}) wanted.push_back(std::string("icons/emote_") + e);
    // Tiers count from zero, giving power_0 to power_4, whereas the boxes, arenas and digits below
    // count from one.
    for (int tier = 0; tier < 5; ++tier) wanted.push_back("icons/power_" + std::to_string(tier));
    for (int box = 1; box <= 8; ++box) {
        wanted.push_back("icons/box_" + std::to_string(box));
        wanted.push_back("icons/box_" + std::to_string(box) + "_open");
    }
    // The skin numbers have a gap: 1 and 2, then 23 to 39. That makes 19 skins, and with three
    // forms for each, 57 names.
    std::vector<int> skins = {1, 2};
    for (int id = 23; id <= 39; ++id) skins.push_back(id);
    for (int id : skins) {
        for (const char* form : {"bar_", "menu_", "timer_"})
            wanted.push_back("skins/" + std::string(form) + std::to_string(id));
    }
    for (int arena = 1; arena <= 3; ++arena) {
        const std::string g = "arena" + std::to_string(arena) + "/";
        // The ten pieces and the five count digits must exist for every arena, 45 names over the
        // three. Pieces that belong to a single arena, such as "arena2/ice_sheet", are in the
        // written list above.
        for (const char* piece :
             {"floor", "wall", "goal", "ball", "obstacle", "card", "goal_g", "goal_o", "goal_a", "goal_l"}) {
            wanted.push_back(g + piece);
        }
        for (int digit = 1; digit <= 5; ++digit) wanted.push_back(g + "count_" + std::to_string(digit));
    }
    // An expectation per name lets one run list everything that is missing.
    for (const auto& name : wanted) EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace qv
