/*
 * Builds the cover's nodes under `root` and hands the two texts and the two lights to the popup
 * component, which animates them later.
 */
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"

#include "kit/Kit.h"

namespace qv {

void BuildNoConnectionPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<QVNoConnectionPopup>();
    kit::Dim(root);
    auto content = kit::Dialog(root, {900, 620}).Name("Content");
    auto well = kit::Well(content, {360, 150}, true).At({0, 130});
    // Each grey dot stays put, and the glow and green dot share one "Light" node above it, so that
    // node is all the popup has to fade. The loop order is the lighting order: x -80 becomes
    // `Lights[0]`, x 80 `Lights[1]`.
    for (float x : {-80.0f, 80.0f}) {
        kit::Icon(well, "ui/dot_grey", {64, 64}).At({x, 0});
        auto light = kit::Piece(well.GetNode().AddChild("Light")).At({x, 0});
        kit::Glow(light, 190, kit::palette::Positive);
        kit::Icon(light, "ui/dot_green", {64, 64});
        popup.Lights.push_back(light);
    }
    popup.Text1 = kit::Label(content, {}, kit::TextRole::Title).Name("Text1").Size({800, 100}).At({0, -40});
    popup.Text2 = kit::Label(content, {}, kit::TextRole::Body, kit::palette::TextSecondary)
                      .Name("Text2")
                      .Size({800, 60})
                      .At({0, -150});
}

}  // namespace qv
