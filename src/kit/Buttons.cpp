#include <tuple>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "kit/TouchArea.h"

namespace qv::kit {
namespace {

constexpr Vec2 ButtonSize{340, 124};
constexpr Vec2 IconButtonSize{112, 112};
// The face lies between the ink outline above and the lip and shadow below; a little wider than its sides.
constexpr Insets FaceInsets{26, 14, 26, 14};

/// The button's node, its baked face and the "Face" child that carries what is shown on it.
Node& Base(Node& parent, ButtonRole role, Vec2 size, Node*& face) {
    Node& node = build::Child(parent, "Button", size);
    build::Art(node, "ui/button_green");
    node.Add<ThemedButton>(role);
    face = &node.AddChild(ThemedButton::FaceName);
    face->Stretch(FaceInsets);
    return node;
}

Piece Finish(Node& node) {
    FitTouchArea(node);
    return Piece(node);
}

qv::Text& FaceLabel(Node& face, std::string text, TextRole role) {
    Node& node = face.AddChild("Label");
    node.Stretch();
    return node.Add<qv::Text>(std::move(text), Style(role));
}

Picture& FaceIcon(Node& face, std::string_view icon, Vec2 size) {
    Node& node = build::Child(face, "Icon", size);
    Picture& picture = build::Art(node, icon);
    picture.preserveAspect = true;
    picture.SetTakesPointer(false);
    return picture;
}

}  // namespace

Piece Button(Parent to, ButtonRole role, std::string label) {
    Node& parent = to;
    Node* face = nullptr;
    Node& node = Base(parent, role, ButtonSize, face);
    FaceLabel(*face, std::move(label), TextRole::Button);
    return Finish(node);
}

Piece IconButton(Parent to, ButtonRole role, std::string_view icon) {
    Node& parent = to;
    Node* face = nullptr;
    Node& node = Base(parent, role, IconButtonSize, face);
    FaceIcon(*face, icon, IconButtonSize * 0.62f);
    return Finish(node);
}

Piece PriceButton(Parent to, ButtonRole role, std::string_view icon, std::string amount) {
    Node& parent = to;
    Node* face = nullptr;
    Node& node = Base(parent, role, ButtonSize, face);
    FaceIcon(*face, icon, {64, 64}).GetNode().SetAnchors({0, 0.5f}).SetPosition({44, 0});
    auto& label = FaceLabel(*face, std::move(amount), TextRole::Value);
    label.GetNode().Stretch({80, 0, 4, 0});
    return Finish(node);
}

Piece CloseButton(Parent to) {
    Node& parent = to;
    Node* face = nullptr;
    Node& node = Base(parent, Red, {92, 100}, face);
    node.SetName("Close");
    // The popup turns the two arms of the X about the button's centre in opposite directions, so each arm lies at
    // its own 45 degrees inside a level holder and the holders are what turn. The second arm lies over the first and
    // leaves its outline open where it crosses the first one's white.
    for (auto [name, sprite, angle] :
         {std::tuple{"X1", "ui/close_arm", 45.0f}, std::tuple{"X2", "ui/close_arm_over", -45.0f}})
        Icon(build::Child(*face, name, {60, 60}), sprite).Name("Arm").GetNode().SetRotation(angle);
    return Finish(node);
}

}  // namespace qv::kit
