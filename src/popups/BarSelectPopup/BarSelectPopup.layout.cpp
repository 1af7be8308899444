/*
 * Builds the bar select popup: a dimmed screen, a framed list and a gem count that doubles as a
 * button to the shop.
 */
#include "popups/BarSelectPopup/BarSelectPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "kit/Kit.h"

namespace qv {

void BuildBarSelectPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<BarSelectPopup>();
    kit::Dim(root);
    kit::Piece frame = kit::Frame(root, {1040, 1560}, "").At({0, -30});
    // The frame brings its own ribbon and close button, which are fetched by name; the ribbon
    // serves as the header text.
    popup.Header = kit::Piece(*frame.GetNode().Find("Ribbon"));
    kit::Piece close = kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &BarSelectPopup::CloseClicked);
    kit::CloseArms(close, popup.X1, popup.X2);
    kit::Piece gems = kit::Amount(frame, "icons/gem", "0", 240).Name("Gems").At({300, 640});
    gems.GetNode().Add<Button>().OnClick(popup, &BarSelectPopup::GemClicked);
    // One piece fills both Refs, as the node and as its text.
    popup.GemPanel = gems;
    popup.GemText = gems;
    kit::Piece list = kit::List(frame, {1000, 1300}).At({0, -100});
    popup.ScrollContent = Ref<Node>(kit::ListContent(list));
}

}  // namespace qv
