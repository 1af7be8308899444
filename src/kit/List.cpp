#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv::kit {
namespace {

constexpr Insets ViewInsets{10, 10, 10, 14};
constexpr float FadeStep = 9;
constexpr float FadeAlpha[] = {0.8f, 0.55f, 0.3f, 0.12f};

/// Bands of the well's colour that thin out toward the inside, over the top (`edge` 1) or bottom (0) of the view.
void Fade(Node& view, float edge) {
    for (int i = 0; i < 4; ++i) {
        Node& band = view.AddChild("Fade");
        band.SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge});
        band.SetSizeDelta({0, FadeStep});
        band.SetPosition({0, (edge > 0 ? -1.0f : 1.0f) * FadeStep * static_cast<float>(i)});
        auto& picture = band.Add<Picture>();
        picture.SetColor((edge > 0 ? palette::Abyss : palette::Night).WithAlpha(FadeAlpha[i]));
        picture.SetTakesPointer(false);
    }
}

}  // namespace

Piece List(Parent to, Vec2 size) {
    Node& parent = to;
    Piece well = Well(parent, size).Name("List");
    Node& view = well.GetNode().AddChild("View");
    view.Stretch(ViewInsets);
    view.Add<ClipRect>();
    // Clear, yet it takes the pointer, so that a drag between rows still scrolls.
    view.Add<Picture>().SetColor(Color::Clear);
    Node& content = view.AddChild("Content");
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& scroll = view.Add<ScrollView>();
    scroll.content = content;
    scroll.horizontal = false;
    Fade(view, 1);
    Fade(view, 0);
    return well;
}

Node* ListContent(Node& list) {
    return list.Find("View/Content");
}

}  // namespace qv::kit
