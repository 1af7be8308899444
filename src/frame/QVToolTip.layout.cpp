#include "frame/QVToolTip.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

TextStyle DescStyle() {
    TextStyle style;
    style.size = 34;
    style.wrap = true;
    return style;
}

}  // namespace

QVToolTip& QVToolTip::Build(Node& parent) {
    Node& root = parent.AddChild("ToolTip");
    root.Stretch();
    auto& tip = root.Add<QVToolTip>();

    Node& content = root.AddChild("Content");
    content.SetAnchors({0, 0});
    tip.Content = content;

    // The pointer points up, at an anchor above the bubble; the tooltip turns it over for a bubble above its anchor.
    Node& tick = content.AddChild("Tick");
    Node& shape = tick.AddChild("Shape");
    shape.SetRotation(180);  // the picture is drawn pointing down
    auto& shapeImage = shape.Add<Picture>("ui/tooltip_arrow");
    shapeImage.SetNativeSize();
    shapeImage.SetTakesPointer(false);
    tip.Tick = tick;

    // The column comes before the picture so that the bubble is sized by its text.
    Node& hint = content.AddChild("Hint");
    auto& column = hint.Add<LinearLayout>(LinearLayout::Axis::Column);
    column.padding = {28, 22, 28, 22};
    hint.Add<FitToContent>();
    hint.Add<Picture>("ui/tooltip");
    tip.Hint = hint;

    Node& desc = hint.AddChild("Desc");
    tip.Desc = desc.Add<Text>("", DescStyle());
    desc.Add<FitToContent>();
    return tip;
}

}  // namespace qv
