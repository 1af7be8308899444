/*
 * Builds the node tree of the booster picker popup and hands its parts to the
 * QVPrematchBoosterPopup component it adds to the root. The frame holds a row for the slots, the
 * booster strip below it and the auto-fill button, whose clicks go to that component.
 */
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"

#include "engine/scene/Node.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/BoosterStrip.h"
#include "menu/widgets/QVBoosterSlot.h"

namespace qv {
namespace {

constexpr int MaxSlots = 4;
constexpr float SlotSide = 190;

}  // namespace

void BuildPreMatchBoosterPopup(Node& root) {
    root.Stretch();
    auto& picker = root.Add<QVPrematchBoosterPopup>();
    picker.Panel = kit::Frame(root, {980, 680}, kit::Localized("prematch_title")).Name("Panel").At({0, -90});
    picker.SlotsContent = kit::Piece(kit::build::Child(*picker.Panel, "Slots", {900, 200})).At({0, 130});
    for (int i = 0; i < MaxSlots; ++i) {
        QVBoosterSlot& slot = BuildBoosterSlot(*picker.SlotsContent, SlotSide);
        slot.GetNode().SetName("Slot" + std::to_string(i));
        // All four places, Slot0 to Slot3, are made up front but start inactive, so none is seen
        // until other code switches it on.
        slot.GetNode().SetActive(false);
    }
    if (Node* close = picker.Panel->Find("Close")) kit::Piece(*close).OnClick(picker, &QVPrematchBoosterPopup::Hide);
    BoosterStrip& strip = BuildBoosterStrip(*picker.Panel, {900, 210}, 170);
    kit::Piece(strip.GetNode()).At({0, -100});
    picker.Strip = Ref<BoosterStrip>(&strip);
    kit::Button(picker.Panel, kit::Go, kit::Localized("prematch_auto_fill"))
        .Name("AutoFill")
        .Size({540, 120})
        .At({0, -270})
        .OnClick(picker, &QVPrematchBoosterPopup::AutoFillClicked);
}

}  // namespace qv
