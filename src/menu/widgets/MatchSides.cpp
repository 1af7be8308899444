/*
 * Builds and fills the pieces that set two players side by side: skill bars with trend arrows,
 * recent result badges, a name's initial and the booster icons. The two Piece functions create the
 * nodes and store references to them in a SkillCompare or ResultBadges component, whose Show
 * methods then fill them from plain data. Show can be called again with new data, as it sets every
 * row or badge anew. The booster row keeps no component and is rebuilt on each call.
 */
#include "menu/widgets/MatchSides.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv {
namespace {

constexpr float RowHeight = 68;
constexpr float TrackWidth = 300;
constexpr float TrackHeight = 40;
constexpr float BadgeSize = 44;
constexpr float BadgeGap = 8;
constexpr const char* SkillIcons[] = {"icons/skill_length", "icons/skill_speed", "icons/skill_power",
                                      "icons/skill_curve", "icons/skill_time"};

// A skill missing from the list counts as level 0, so lists of different lengths can be compared.
int LevelAt(const std::vector<UserSkillLevel>& levels, size_t i) {
    return i < levels.size() ? levels[i].Level : 0;
}

/// White, so that the comparison's tint shows as it is.
constexpr const char* Fill = "ui/progress_fill_white";

Ref<Picture> Track(Node& row, float x, std::string_view fill) {
    auto well = kit::Well(row, {TrackWidth, TrackHeight}, true).At({x, 0});
    // The fill is 12 smaller than its well both ways, 288 by 28, which leaves a rim of 6 all
    // round. It starts empty.
    auto& node = kit::build::Child(well, "Fill", {TrackWidth - 12, TrackHeight - 12});
    auto& picture = kit::build::Art(node, fill);
    picture.kind = Picture::Kind::Filled;
    picture.SetFillAmount(0);
    return Ref<Picture>(&picture);
}

Ref<Picture> Arrow(Node& row, float x) {
    return kit::Icon(row, "ui/trend_level", {44, 44}).At({x, 0});
}

void Tint(const Ref<Picture>& picture, Color color) {
    if (picture) picture->SetColor(color);
}

}  // namespace

// Row i uses entry i of all four lists, so they must be equally long; SkillComparePiece ensures
// this by adding one entry to each per row. Levels 7 and 5 give the left side an up arrow in
// `Stronger` and the right a down arrow in `Weaker`; equal levels give both a level arrow in
// white.
void SkillCompare::Show(const std::vector<UserSkillLevel>& mine, const std::vector<UserSkillLevel>& theirs,
                        Seconds span) {
    for (size_t i = 0; i < P1SkillSliders.size(); ++i) {
        const int a = LevelAt(mine, i), b = LevelAt(theirs, i);
        const float left = SliderValue(a), right = SliderValue(b);
        if (span > Seconds::zero()) {
            // Emptied first, so that on a repeated call the bars grow from zero and not from their
            // last value.
            P1SkillSliders[i]->SetFillAmount(0);
            P2SkillSliders[i]->SetFillAmount(0);
            Animate(P1SkillSliders[i]->GetNode(), *this).Fill(left, span);
            Animate(P2SkillSliders[i]->GetNode(), *this).Fill(right, span);
        } else {
            P1SkillSliders[i]->SetFillAmount(left);
            P2SkillSliders[i]->SetFillAmount(right);
        }
        const Color leftColor = a == b ? Color::White : a > b ? Stronger : Weaker;
        const Color rightColor = a == b ? Color::White : a < b ? Stronger : Weaker;
        const char* leftArrow = a == b ? "ui/trend_level" : a > b ? "ui/trend_up" : "ui/trend_down";
        const char* rightArrow = a == b ? "ui/trend_level" : a < b ? "ui/trend_up" : "ui/trend_down";
        P1FieldArrows[i]->SetSprite(leftArrow);
        P2FieldArrows[i]->SetSprite(rightArrow);
        Tint(P1FieldArrows[i], leftColor);
        Tint(P2FieldArrows[i], rightColor);
        Tint(P1SkillSliders[i], leftColor);
        Tint(P2SkillSliders[i], rightColor);
    }
}

// Returns the rows to the look of a tie, with empty bars.
void SkillCompare::Clear() {
    for (size_t i = 0; i < P1SkillSliders.size(); ++i) {
        P1SkillSliders[i]->SetFillAmount(0);
        P2SkillSliders[i]->SetFillAmount(0);
        P1FieldArrows[i]->SetSprite("ui/trend_level");
        P2FieldArrows[i]->SetSprite("ui/trend_level");
        Tint(P1FieldArrows[i], Color::White);
        Tint(P2FieldArrows[i], Color::White);
        Tint(P1SkillSliders[i], Color::White);
        Tint(P2SkillSliders[i], Color::White);
    }
}

// A result indexes both tables: 0 is a draw, 1 a win, 2 a loss. For {1, 7} the first badge is a
// green win, the second is hidden because 7 is out of range, and the rest are hidden for want of a
// result.
void ResultBadges::Show(const std::vector<int>& results) {
    static constexpr const char* Sprites[] = {"ui/dot_grey", "ui/dot_green", "ui/dot_red"};
    static constexpr const char* Letters[] = {"last_result_draw", "last_result_win", "last_result_loss"};
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    for (size_t i = 0; i < Badges.size(); ++i) {
        const bool known = i < results.size() && results[i] >= 0 && results[i] <= 2;
        Badges[i]->SetActive(known);
        if (!known) continue;
        Badges[i]->Get<Picture>()->SetSprite(Sprites[results[i]]);
        if (auto* letter = Badges[i]->GetInChildren<Text>())
            letter->SetText(texts ? texts->GetLocalizedValue(Letters[results[i]]) : "");
    }
}

kit::Piece SkillComparePiece(kit::Parent parent, float width, int rows) {
    Node& node = kit::build::Child(parent, "SkillCompare", {width, rows * RowHeight});
    auto& compare = node.Add<SkillCompare>();
    // The arrows sit 40 inside the edges and the tracks run inwards from 60 past them. At a width
    // of 900 the left arrow is at -410 and its track spans -350 to -50, leaving the middle to the
    // skill icon.
    const float side = width / 2 - 40;
    for (int i = 0; i < rows; ++i) {
        Node& row = kit::build::Child(node, "Skill" + std::to_string(i), {width, RowHeight});
        // Centres the rows on the node, the first on top: five rows lie at 136, 68, 0, -68 and
        // -136.
        row.SetPosition({0, (rows - 1) * RowHeight / 2 - i * RowHeight});
        compare.P1FieldArrows.push_back(Arrow(row, -side));
        compare.P1SkillSliders.push_back(Track(row, -side + 60 + TrackWidth / 2, Fill));
        // The remainder starts the icons over when there are more rows than icons.
        kit::Icon(row, SkillIcons[i % std::size(SkillIcons)], {52, 52});
        compare.P2SkillSliders.push_back(Track(row, side - 60 - TrackWidth / 2, Fill));
        compare.P2FieldArrows.push_back(Arrow(row, side));
    }
    return kit::Piece(node);
}

kit::Piece ResultBadgesPiece(kit::Parent parent) {
    const float width = ResultBadges::Count * (BadgeSize + BadgeGap);
    Node& node = kit::build::Child(parent, "LastResults", {width, BadgeSize});
    auto& badges = node.Add<ResultBadges>();
    for (int i = 0; i < ResultBadges::Count; ++i) {
        // Offsets are taken from the middle badge, so the row is centred; neighbours are 44 + 8 =
        // 52 apart.
        auto badge = kit::Icon(node, "ui/dot_grey", {BadgeSize, BadgeSize})
                         .At({(i - (ResultBadges::Count - 1) / 2.0f) * (BadgeSize + BadgeGap), 0});
        kit::Label(badge, "", kit::TextRole::Tag).Size({BadgeSize, BadgeSize});
        badges.Badges.push_back(badge);
        badge.Active(false);
    }
    return kit::Piece(node);
}

// Takes the first whole UTF-8 character, not the first byte: bytes of the form 10xxxxxx continue a
// character, so a name starting with "é" yields both of its bytes. Cutting between them would
// leave invalid text.
std::string NameInitial(const std::string& name) {
    if (name.empty()) return {};
    size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    return ExtensionMethods::ToQVUpper(name.substr(0, length));
}

float BoosterIconSize(size_t count) {
    return count < 4 ? 96 : 84;
}

// In `selected`, -1 marks an empty slot, which is skipped without leaving a gap. Other ids count
// from 1, so id 3 uses itemSprites[2].
void ShowBoosterIcons(Node& panel, const std::vector<int>& selected, const std::vector<std::string>& itemSprites) {
    // Destruction waits for the frame's end; until then the old icons must not show.
    for (const auto& child : panel.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    // The size follows all slots, empty ones included, while the centring counts the icons shown.
    // For {3, -1, 5} the size is 96 and two icons stand at -54 and 54.
    const float size = BoosterIconSize(selected.size());
    const auto shown = std::count_if(selected.begin(), selected.end(), [](int id) { return id != -1; });
    float x = -(shown - 1) * (size + 12) / 2;
    for (int id : selected) {
        if (id == -1) continue;
        // An id without a sprite still takes its place, as a placeholder, so the row matches the
        // count it was centred for.
        const bool known = id >= 1 && static_cast<size_t>(id) <= itemSprites.size();
        if (!known) Log::Warning("No sprite for booster {}", id);
        kit::Icon(panel, known ? itemSprites[id - 1] : std::string("ui/slot_empty"), {size, size})
            .Name("Booster")
            .At({x, 0});
        x += size + 12;
    }
}

}  // namespace qv
