#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace qv {

/// The tutorial's dim layer: its colour over the whole rectangle except a window, through which the target below
/// shows as it is. The window is a plain rectangle, or the shape of the target's own sprite drawn as the target draws
/// it (nine-sliced when the sprite has a border), so that only the target lights up. Takes the pointer everywhere.
class TutorialShade : public Graphic {
public:
    TutorialShade() : Graphic(true) {}
    ~TutorialShade() override;

    /// No window: the colour covers everything.
    void Close();
    /// A rectangular window; centre and size in the node's coordinates.
    void OpenRect(Vec2 centre, Vec2 size);
    /// A window in the shape of `sprite` stretched over the rectangle, mirrored with `flipX`.
    void OpenSprite(const Sprite& sprite, Vec2 centre, Vec2 size, bool flipX);
    /// The window's rectangle, when one is open.
    std::optional<Rect> Window() const { return window; }

    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    void DropCutout();

    std::optional<Rect> window;
    /// The colour where the sprite is not: its alpha turned inside out, in a texture of its own.
    std::optional<Sprite> cutout;
    bool flip = false;
};

}  // namespace qv
