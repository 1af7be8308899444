#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/tween/Tinted.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

/// A sprite in the world, placed by its pivot on the node. Its size is the sprite's own (at `SpritePixelsPerUnit`)
/// unless set; a set size stretches it, nine-sliced when the sprite has borders.
class SpriteRenderer : public WorldRenderer, public Tinted {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : sprite(sprite) {}

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    /// World units.
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> value) { size = value; }
    void SetFlip(bool x, bool y) { flipX = x, flipY = y; }
    void SetBlend(Blend value) { blend = value; }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    /// The drawn rectangle in the node's units.
    Rect LocalRect() const;
    void Render(DrawList& list, const RenderContext& context) const override;

private:
    const Sprite* sprite;
    std::optional<Vec2> size;
    Color color = Color::White;
    Blend blend = Blend::Normal;
    bool flipX = false, flipY = false;
};

}  // namespace qv
