/*
 * Lays out the level-up screen and wires its parts to the component. The parts are added from back
 * to front: scrims, clouds, rockets, rays, orbit, planet, ribbon and the bottom group. The
 * component later animates the references set here and calls RewardCell for each reward that has a
 * picture.
 */
#include "popups/LevelUpPopup/QVLevelUpPopup.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/LevelUpPopup/QVLevelUpRewardItem.h"

namespace qv {
namespace {

using kit::Localized;
using kit::TextRole;

// A rocket's start position, its rotation in degrees and the side of its square picture. The tilt
// is also its flight direction; a positive one leads to the left.
struct RocketPlace {
    Vec2 at;
    float tilt;
    float size;
};
// Seven in the first group, then the five of the second, spread over the lower half.
constexpr RocketPlace RocketPlaces[] = {
    {{-420, -520}, 12, 110},  {{-250, -760}, 4, 90}, {{-80, -600}, -6, 100},  {{120, -820}, 8, 96},
    {{300, -560}, -10, 112},  {{440, -780}, -4, 88}, {{-360, -900}, 6, 84},   {{-470, -980}, 10, 120},
    {{-180, -1040}, -8, 104}, {{60, -980}, 3, 118},  {{260, -1060}, -12, 96}, {{460, -1000}, -6, 108},
};

// The whole panel is the fade group, so picture and amount appear together. The amount's text is
// left blank for Init to fill.
QVLevelUpRewardItem& RewardCell(Node& parent) {
    auto cell = kit::Panel(parent, {220, 240}).Name("Reward");
    auto& item = cell.GetNode().Add<QVLevelUpRewardItem>();
    item.ItemFadeGroup = cell;
    item.CurrencyIcon = kit::Icon(cell, "icons/coin", {124, 124}).At({0, 38});
    item.CurrencyAmount = kit::Label(cell, {}, TextRole::Value).Name("Amount").Size({200, 56}).At({0, -58});
    return item;
}

}  // namespace

void BuildLevelUpPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<QVLevelUpPopup>();
    // Deeper than a dialog's scrim: the celebration owns the screen.
    kit::Dim(root);
    kit::Dim(root);
    popup.Clouds = kit::Glow(root, 1500, kit::palette::Nebula).At({0, -900}).Opacity(0.6f);
    // The table's order becomes the order of Rockets, which FixedUpdate splits by index, so the
    // second group's places must stay last.
    for (const RocketPlace& place : RocketPlaces) {
        auto rocket = kit::Icon(root, "icons/rocket", {place.size, place.size}).Name("Rocket").At(place.at);
        rocket.GetNode().SetRotation(place.tilt);
        popup.Rockets.push_back(rocket);
    }
    kit::Rays(root, 1100, kit::palette::Reward).At({0, 300}).Opacity(0.5f);
    popup.Orbit = kit::Icon(root, "icons/orbit", {640, 640}).Name("Orbit").At({0, 300});
    kit::Glow(root, 620, kit::palette::Nebula).At({0, 300});
    popup.Planet = kit::Icon(root, "icons/planet", {360, 360}).Name("Planet").At({0, 300});
    popup.PlanetCurve = OutBack;
    // A child of the planet, so the number also grows with it and shrinks away on Claim.
    popup.LevelText = kit::Label(popup.Planet, "1", TextRole::Hero).Name("Level").Size({340, 170});
    kit::Ribbon(root, Localized("level_up_title"), kit::Gold).At({0, 720});

    // Heading, reward cells and button share this parent, so one opacity fades them in together.
    auto bottom = kit::Piece(root.AddChild("Bottom")).Size({1000, 560}).At({0, -480});
    popup.BottomItemsFadeGroup = bottom;
    kit::Label(bottom, Localized("level_up_rewards"), TextRole::Heading).Size({900, 70}).Top(0);
    auto items = kit::Piece(bottom.GetNode().AddChild("Items")).Size({1000, 240}).At({0, 70});
    auto& row = items.GetNode().Add<LinearLayout>();
    row.spacing = kit::space::Gap;
    // Keeps the row centred for any number of rewards.
    row.alignAlong = Align::Center;
    popup.ItemsContainer = items;
    popup.LevelUpRewardItemRef = RewardCell;
    kit::Button(bottom, kit::Go, Localized("claim"))
        .Name("Claim")
        .Size({520, 150})
        .Bottom(30)
        .OnClick(popup, &QVLevelUpPopup::ClaimClicked);
}

}  // namespace qv
