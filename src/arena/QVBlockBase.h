#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "model/Line.h"
#include "model/MatchEnums.h"

namespace qv {

/// The ghost line: the thin preview of the bar under the player's finger, in screen pixels.
class QVBlockBase : public Graphic {
public:
    QVBlockBase() : Graphic(false) {}

    std::optional<qv::Line> Line;

    void Init(int skinId, BlockTypes bt, Vec2 bl);
    Color CurrentColor() const { return currentColor; }

    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    Vec2 bl{0, 0};
    int skinId = 1;
    BlockTypes bType = BlockTypes::p1ghost;
    Color currentColor = Color::White;
};

}  // namespace qv
