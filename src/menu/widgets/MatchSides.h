#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "kit/Pieces.h"
#include "model/UserSkillLevel.h"

namespace qv {

class Picture;

/// The two players' skills side by side: per skill a track for each side and an arrow that tells which side is
/// stronger. Rows pair the sides' skills by position; a side with fewer skills shows level 0 for the rest.
class SkillCompare : public Component {
public:
    static constexpr Color Stronger = Color::Hex(0x44EE7C);
    static constexpr Color Weaker = Color::Hex(0xD1555D);

    std::vector<Ref<Picture>> P1SkillSliders, P2SkillSliders, P1FieldArrows, P2FieldArrows;

    /// Which side is stronger shows in the arrows' colours and in the fills: green for the stronger, red for the
    /// weaker, white when equal.
    /// A track's share for a skill level: one eleventh at 0, full at 10.
    static float SliderValue(int level) { return static_cast<float>(level + 1) / 11; }
    /// Fills the tracks over `span` (at once when zero) and colours the arrows and fills.
    void Show(const std::vector<UserSkillLevel>& mine, const std::vector<UserSkillLevel>& theirs, Seconds span);
    /// Empty tracks, white arrows and fills.
    void Clear();
};

/// Badges of a side's last results, at most five; a list that is longer shows its first five.
class ResultBadges : public Component {
public:
    static constexpr int Count = 5;
    std::vector<Ref<Node>> Badges;

    /// Results are 0 draw, 1 win, 2 loss; any other value leaves its badge out.
    void Show(const std::vector<int>& results);
};

/// Builds the skill comparison, `rows` skills tall and `width` wide.
kit::Piece SkillComparePiece(kit::Parent parent, float width, int rows);
/// Builds a row of result badges.
kit::Piece ResultBadgesPiece(kit::Parent parent);
/// Puts one icon per selected booster (id -1 skipped) in `panel`, left to right; four or more entries make the
/// icons smaller. `itemSprites` holds the sprite of item id n at n - 1; an id it lacks draws the empty slot.
void ShowBoosterIcons(Node& panel, const std::vector<int>& selected, const std::vector<std::string>& itemSprites);
/// The first letter of a name, upper case, for an avatar; none for an empty name.
std::string NameInitial(const std::string& name);
/// The icon size that `ShowBoosterIcons` takes for a selection of `count` entries.
float BoosterIconSize(size_t count);

}  // namespace qv
