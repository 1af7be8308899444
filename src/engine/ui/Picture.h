#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/tween/Tinted.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace qv {

/// A sprite, or a plain colour without one, in the node's rectangle. Takes the pointer unless told not to.
class Picture : public Graphic, public Filled, public Sized {
public:
    enum class Kind { Simple, Sliced, Tiled, Filled };

    Picture() : Graphic(true) {}
    /// The baked sprite of that name; nine-sliced when it has a border.
    explicit Picture(std::string_view spriteName);

    const Sprite* GetSprite() const { return sprite; }
    /// None draws a plain rectangle of the colour.
    Picture& SetSprite(const Sprite* value);
    Picture& SetSprite(std::string_view name);
    /// Sizes the node to the sprite's own size.
    void SetNativeSize();

    Kind kind = Kind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool clockwise = true;
    float borderScale = 1;
    Blend blend = Blend::Normal;
    /// Draws a plain or filled sprite at its own aspect, as large as fits, centred in the rectangle.
    bool preserveAspect = false;
    /// Shifts a simple picture within its frame, in widths and heights, wrapping it around, so a picture whose edges
    /// meet scrolls without end.
    Vec2 uvOffset{0, 0};

    float FillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = Clamp01(amount); }

    Vec2 PreferredSize() const override;
    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    const Sprite* sprite = nullptr;
    float fillAmount = 1;
};

}  // namespace qv
