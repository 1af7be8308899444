#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/Tinted.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

/// A label in the world, centred on its node. The style's sizes and the box are in world units; the glyphs are laid
/// out at the camera's resolution, so the text stays sharp at any zoom.
class WorldText : public WorldRenderer, public Tinted {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    /// World units; a side of 0 is unbounded.
    void SetBox(Vec2 value);

    Color GetColor() const override { return style.color; }
    void SetColor(Color value) override;

    void Render(DrawList& list, const RenderContext& context) const override;

private:
    const TextLayout& LayoutAt(float pixelsPerUnit) const;

    std::string text;
    TextStyle style{.size = 0.5f};
    Vec2 box{0, 0};
    mutable TextLayout layout;
    mutable float laidOutAt = 0;
};

}  // namespace qv
