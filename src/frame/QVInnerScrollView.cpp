/*
 * Chooses at the start of a drag whether this view or the drag handlers on the outer view's node
 * receive it, and keeps to that choice until the drag ends. OnBeginDrag sets routeToParent, OnDrag
 * and OnEndDrag follow it, and OnEndDrag clears it for the next gesture.
 */
#include "frame/QVInnerScrollView.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace qv {

void QVInnerScrollView::DoForParents(const std::function<void(PointerHandler&)>& action) const {
    if (!MainScrollView) return;
    for (const auto& component : MainScrollView->Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
            handler && (handler->PointerKinds() & PointerHandler::Drag))
            action(*handler);
}

void QVInnerScrollView::OnPotentialDrag(const PointerEvent& event) {
    DoForParents([&](PointerHandler& outer) { outer.OnPotentialDrag(event); });
    ScrollView::OnPotentialDrag(event);
}

void QVInnerScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!MainScrollView) return ScrollView::OnBeginDrag(event);
    // With only vertical scrolling on, a first delta of (9, 4) goes outward and (4, 9) stays. A
    // view that scrolls both ways keeps both.
    const Vec2 d = event.delta;
    // A drag as much along as across stays here.
    routeToParent = (!horizontal && std::abs(d.x) > std::abs(d.y)) || (!vertical && std::abs(d.x) < std::abs(d.y));
    if (routeToParent) return DoForParents([&](PointerHandler& outer) { outer.OnBeginDrag(event); });
    ScrollView::OnBeginDrag(event);
}

void QVInnerScrollView::OnDrag(const PointerEvent& event) {
    if (routeToParent) return DoForParents([&](PointerHandler& outer) { outer.OnDrag(event); });
    ScrollView::OnDrag(event);
}

void QVInnerScrollView::OnEndDrag(const PointerEvent& event) {
    if (routeToParent) {
        DoForParents([&](PointerHandler& outer) { outer.OnEndDrag(event); });
    } else {
        ScrollView::OnEndDrag(event);
    }
    // Cleared last, because the branch above still reads it.
    routeToParent = false;
}

}  // namespace qv
