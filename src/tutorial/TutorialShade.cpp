/*
 * Paints one colour over the node's whole rectangle except for an optional window. Opening a
 * window stores its rectangle and, for a sprite, a texture made from the inverted alpha; drawing
 * lays four bands round the window and that texture inside it. The texture belongs to this object,
 * so closing, reopening and destruction all release it.
 */
#include "tutorial/TutorialShade.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SpriteStore.h"
#include "engine/render/Textures.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

/// The pixels of `sprite` with every alpha turned inside out, white where the sprite is clear; none when its picture
/// cannot be read.
std::optional<Image> InsideOut(const Sprite& sprite) {
    std::optional<Image> out = SpriteStore::Instance().Pixels(sprite.name);
    if (!out || out->width <= 0 || out->height <= 0) return std::nullopt;
    for (std::size_t i = 0; i < out->pixels.size(); i += 4) {
        // All four bytes take the inverted alpha, so the white is already multiplied by it: alpha
        // 200 gives 55 in each channel, and a solid pixel becomes fully clear.
        const std::uint8_t clear = 255 - out->pixels[i + 3];
        std::fill_n(out->pixels.begin() + std::ptrdiff_t(i), 4, clear);
    }
    return out;
}

void Fill(DrawList& list, const Affine& world, Rect rect, Color color, float opacity) {
    if (rect.width <= 0 || rect.height <= 0) return;
    list.AddQuad(WhiteTexture, Blend::Normal, world, rect, {0, 0, 1, 1}, color, opacity);
}

}  // namespace

TutorialShade::~TutorialShade() {
    DropCutout();
}

void TutorialShade::DropCutout() {
    if (cutout) Textures::Release(cutout->texture);
    cutout.reset();
}

void TutorialShade::Close() {
    window.reset();
    DropCutout();
}

void TutorialShade::OpenRect(Vec2 centre, Vec2 size) {
    // A cutout kept from an earlier sprite would still be drawn inside the new plain window.
    DropCutout();
    window = Rect::Around(centre, glm::abs(size));
}

void TutorialShade::OpenSprite(const Sprite& sprite, Vec2 centre, Vec2 size, bool flipX) {
    DropCutout();
    window = Rect::Around(centre, glm::abs(size));
    flip = flipX;
    std::optional<Image> pixels = InsideOut(sprite);
    // The window is already set, so with unreadable pixels it stays a plain rectangle.
    if (!pixels) return;
    Sprite made = sprite;
    made.texture = Textures::Create(std::move(*pixels));
    made.uv = {0, 0, 1, 1};
    made.name = sprite.name + "#cutout";
    cutout = made;
}

void TutorialShade::Draw(DrawList& list, const Affine& world, float opacity) const {
    const Color color = DrawColor();
    const Rect all = GetNode().LocalRect();
    if (!window) return Fill(list, world, all, color, opacity);
    const Rect w = *window;
    // Four bands round the window, then the sprite's own outline inside it.
    Fill(list, world, Rect::Between(all.Min(), {all.Max().x, w.y}), color, opacity);
    Fill(list, world, Rect::Between({all.x, w.Max().y}, all.Max()), color, opacity);
    // The side bands span only the window's height, because an overlap with the full-width bands
    // would lay a translucent colour on twice.
    Fill(list, world, Rect::Between({all.x, w.y}, {w.x, w.Max().y}), color, opacity);
    Fill(list, world, Rect::Between({w.Max().x, w.y}, {all.Max().x, w.Max().y}), color, opacity);
    if (!cutout) return;
    const Vec2 c = w.Center();
    // Mirrors about the window's centre, so the outline turns in place: with the centre at 50, x
    // 40 lands on 60.
    const Affine at = flip ? world * Affine::Translate(c) * Affine::Scale(Vec2{-1, 1}) * Affine::Translate(-c) : world;
    const SpritePaint paint{color, opacity, Blend::Normal};
    if (cutout->HasBorder()) {
        DrawNineSlice(list, *cutout, at, w, paint);
    } else {
        DrawSprite(list, *cutout, at, w, paint);
    }
}

}  // namespace qv
