/*
 * Enables the drawing layer of rows that overlap the view and disables that of the others, again
 * on each update. CulledContent prepares the list, and rows go through Track because Refresh
 * passes over those without a layer.
 */
#include "popups/Shared/RowCulling.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "kit/Kit.h"

namespace qv {

void RowCulling::Track(Node& row) {
    if (!row.Get<Layer>()) row.Add<Layer>();
}

void RowCulling::Update(float) {
    Refresh();
}

void RowCulling::Refresh() {
    Node& view = GetNode();
    const Rect seen = view.ScreenRect();
    Node* content = view.Find("Content");
    if (!content) return;
    for (const auto& child : content->Children()) {
        if (Layer* layer = child->Get<Layer>()) layer->SetEnabled(child->ScreenRect().Overlaps(seen));
    }
}

Node& CulledContent(Node& list) {
    Node& content = *kit::ListContent(list);
    Node& view = *content.Parent();
    // Preparing the same list again adds no second culling.
    if (!view.Get<RowCulling>()) view.Add<RowCulling>();
    return content;
}

}  // namespace qv
