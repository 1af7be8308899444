#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

namespace qv {

/// A scroll view inside another: a drag mostly across its own direction goes, from its first movement to its end, to
/// `MainScrollView`, the outer view that its page names. Without one it hands such drags to the scroll view around
/// it.
class QVInnerScrollView : public ScrollView {
public:
    Ref<Node> MainScrollView;

    /// A touch stops the outer view's glide as well as its own.
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Calls `action` on each drag handler of `MainScrollView`'s node, in their order there.
    void DoForParents(const std::function<void(PointerHandler&)>& action) const;

    bool RoutesToParent() const { return routeToParent; }

private:
    bool routeToParent = false;
};

}  // namespace qv
