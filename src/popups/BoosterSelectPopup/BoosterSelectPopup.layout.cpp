/*
 * Puts the booster list on screen; the component goes on the root first, so that the ribbon and
 * close button, found by name in the frame, and the list's content node can be bound to it.
 */
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"

#include "engine/scene/Node.h"
#include "kit/Kit.h"

namespace qv {

void BuildBoosterSelectPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<BoosterSelectPopup>();
    kit::Dim(root);
    kit::Piece frame = kit::Frame(root, {1040, 1560}, "").At({0, -30});
    popup.Header = kit::Piece(*frame.GetNode().Find("Ribbon"));
    kit::Piece close = kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &BoosterSelectPopup::CloseClicked);
    kit::CloseArms(close, popup.X1, popup.X2);
    kit::Piece list = kit::List(frame, {1000, 1380}).At({0, -60});
    popup.ScrollContent = Ref<Node>(kit::ListContent(list));
}

}  // namespace qv
