#include "tutorial/TutorialPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVScreenScaler.h"
#include "kit/Kit.h"
#include "tutorial/TutorialShade.h"

namespace qv {
namespace {

/// A picture that shows and never takes the pointer, so that every touch reaches the overlay itself.
Picture& Shown(Node& node, std::string_view sprite) {
    Picture& picture = node.Add<Picture>(sprite);
    picture.SetTakesPointer(false);
    return picture;
}

}  // namespace

void BuildTutorialPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<TutorialPopup>();

    Node& back = root.AddChild("BackLayout");
    back.Stretch();
    popup.BackLayout = &back.Add<TutorialShade>();
    popup.BackLayout->SetColor(Color::Black.WithAlpha(0));

    // The highlight is the window in the dim layer; this node only marks where it is, for the arrow and the tap.
    popup.MaskImage = &root.AddChild("MaskImage");
    Node& border = root.AddChild("BorderImage");
    Shown(border, "tutorial/frame");
    popup.BorderImage = &border;

    Node& bar = root.AddChild("Bar").SetSize({200, 40});
    Shown(bar, "tutorial/guide");
    popup.Bar = &bar;
    Node& marker = bar.AddChild("Circle").SetSize({96, 96});
    Shown(marker, "tutorial/ring");
    popup.Circle = &marker;
    // The fingertip rests on the marker's centre.
    Node& hand = marker.AddChild("HandImg").SetSize({128, 160}).SetPivot({0.475f, 0.93f});
    popup.HandImg = &Shown(hand, popup.HandSprites[0]);

    Node& arrow = root.AddChild("Arrow").SetSize({72, TutorialPopup::ArrowDefaultHeight}).SetPivot({0.5f, 1});
    Shown(arrow, "tutorial/pointer");
    popup.Arrow = &arrow;

    auto box = kit::Panel(root, {300, 160}).Name("MsgBox");
    box.GetNode().Get<Picture>()->SetTakesPointer(false);
    popup.MsgBox = box;
    TextStyle style = kit::Style(kit::TextRole::Value);
    style.wrap = true;
    // The box grows with the text, so the text keeps its size.
    style.shrinkToFit = false;
    style.lineSpacing = 1.2f;
    Node& msg = box.GetNode().AddChild("Msg");
    popup.Msg = &msg.Add<Text>("", style);
    popup.Msg->SetMaxWidth(TutorialPopup::MsgMaxWidth);

    const std::string skip = QVLocalizationManager::Instance()->GetLocalizedValue("tutorial_skip");
    auto skipButton = kit::Button(root, kit::Violet, skip).Name("SkipBtn").Size({260, 110});
    // Clear of the home area, where the tab bar it lies over has gone too.
    skipButton.GetNode().SetAnchors({1, 0}).SetPosition({-170, 150 + QVScreenScaler::NOTCH_BOT});
    skipButton.OnClick(popup, &TutorialPopup::SkipClicked);
    popup.SkipBtn = skipButton;
}

}  // namespace qv
