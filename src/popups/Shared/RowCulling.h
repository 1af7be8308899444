#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Node;

/// Sits on a list's view and keeps each row of its content drawn only while it overlaps the view, so that a long
/// list costs no more to draw than the rows on screen. Rows stay active: their tweens and handlers still run.
class RowCulling : public Component {
public:
    /// Gives `row` its own drawing layer, which the culling switches.
    static void Track(Node& row);
    void Update(float seconds) override;
    /// Re-checks every row now.
    void Refresh();
};

/// The kit list's view gets the culling; returns the content, where rows go.
Node& CulledContent(Node& list);

}  // namespace qv
