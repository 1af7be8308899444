#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv {
namespace {

constexpr int MaxSlots = 4;

std::string Say(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->GetLocalizedValue(key) : std::string(key);
}

void Slot(QVPrematchBoosterPopup& picker, Node& slots, int index) {
    auto button = kit::Button(slots, kit::Violet).Name("Slot" + std::to_string(index)).Size({190, 190});
    auto& slot = button.GetNode().Add<PrematchSlot>();
    slot.Selected = kit::Glow(button, 300, kit::palette::Positive).Name("Selected").Active(false);
    slot.Icon = kit::Icon(button, "ui/slot_empty", {150, 150});
    auto count = kit::Tag(button, "0", kit::Violet).At({60, -70});
    slot.Count = count;
    slot.CountTag = count;
    button.OnClick(WhileAlive(picker, [&picker, &slot] { picker.SlotSelected(slot.Index()); }));
    button.Active(false);
}

}  // namespace

void BuildPreMatchBoosterPopup(Node& root) {
    root.Stretch();
    auto& picker = root.Add<QVPrematchBoosterPopup>();
    picker.Panel = kit::Frame(root, {980, 680}, Say("prematch_title")).Name("Panel").At({0, -90});
    picker.SlotsContent = kit::Piece(kit::build::Child(*picker.Panel, "Slots", {900, 200})).At({0, 130});
    for (int i = 0; i < MaxSlots; ++i) Slot(picker, *picker.SlotsContent, i);
    if (Node* close = picker.Panel->Find("Close")) kit::Piece(*close).OnClick(picker, &QVPrematchBoosterPopup::Hide);

    auto strip = kit::Well(picker.Panel, {900, 210}).Name("Strip").At({0, -100});
    Node& view = strip;
    view.Add<ClipRect>();
    Node& content = kit::build::Child(view, "Content", {0, 200});
    content.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f}).SetPosition({0, 0});
    picker.BoosterSelectionItemsContent = Ref<Node>(&content);
    auto& scroll = view.Add<ScrollView>();
    scroll.content = Ref<Node>(&content);
    scroll.vertical = false;
    picker.BoostersScrollView = Ref<ScrollView>(&scroll);

    kit::Button(picker.Panel, kit::Go, Say("prematch_auto_fill"))
        .Name("AutoFill")
        .Size({420, 120})
        .At({0, -270})
        .OnClick(picker, &QVPrematchBoosterPopup::AutoFillClicked);
}

}  // namespace qv
