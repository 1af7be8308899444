/*
 * Turns a sprite and a target rect into textured geometry for a DrawList. The drawing functions
 * work out which part of the rect shows which part of the picture, in fractions from the lower
 * left, while v runs down the texture, so the vertical fraction is flipped on the way. Plain,
 * tiled, wrapped and bar fills go through Quad, the first with the whole uv and the others with a
 * part cut by UvPart. Nine-slices and partial radial fills build their own vertices, so that
 * neighbouring triangles share corners.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

/// The part of a sprite's uv that shows the fraction `part` (0..1 from its lower left) of its area.
Rect UvPart(const Rect& uv, Rect part) {
    // With uv.y 0.5 and height 0.4, the bottom quarter (y 0, height 0.25) starts at 0.5 + 0.4 *
    // 0.75 = 0.8 and ends at 0.9.
    return {uv.x + uv.width * part.x, uv.y + uv.height * (1 - part.y - part.height), uv.width * part.width,
            uv.height * part.height};
}

void Quad(DrawList& list, const Sprite& sprite, const Affine& transform, Rect local, Rect uv,
          const SpritePaint& paint) {
    list.AddQuad(sprite.texture, paint.blend, transform, local, uv, paint.tint, paint.opacity);
}

/// The edges of the three columns (or rows) of a nine-slice: where the borders end, shrunk evenly when they do not
/// fit.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
    const float total = first + last;
    // Borders of 20 and 40 in a length of 30 are halved to 10 and 20, so the cuts fall at 0, 10,
    // 10 and 30 and the middle has no width. Without this the cuts would cross and the pieces
    // overlap.
    if (total > length && total > 0) {
        first *= length / total;
        last *= length / total;
    }
    return {start, start + first, start + length - last, start + length};
}

}  // namespace

void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, const SpritePaint& paint) {
    Quad(list, sprite, transform, rect, sprite.uv, paint);
}

void DrawNineSlice(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, const SpritePaint& paint,
                   float borderScale, bool fillCenter) {
    if (!sprite.HasBorder()) return DrawSprite(list, sprite, transform, rect, paint);
    const Insets& b = sprite.border;
    const auto xs = Cuts(rect.x, rect.width, b.left * borderScale, b.right * borderScale);
    const auto ys = Cuts(rect.y, rect.height, b.bottom * borderScale, b.top * borderScale);
    const Vec2 size = glm::max(sprite.size, Vec2(1e-6f));
    const Rect& uv = sprite.uv;
    // These cuts use the borders without `borderScale` or shrinking, so the same part of the
    // picture lands in each corner whatever its drawn size. A left border of 8 on a sprite 32 wide
    // cuts at a quarter of the uv width.
    const std::array<float, 4> us{uv.x, uv.x + uv.width * b.left / size.x, uv.x + uv.width * (1 - b.right / size.x),
                                  uv.x + uv.width};
    // Rows go up while v goes down the image.
    const std::array<float, 4> vs{uv.y + uv.height, uv.y + uv.height * (1 - b.bottom / size.y),
                                  uv.y + uv.height * b.top / size.y, uv.y};
    const std::uint32_t rgba = PackColor(paint.tint, paint.opacity);
    if (rgba == 0) return;
    std::array<Vertex, 16> vertices;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices[row * 4 + column] = {transform.Apply({xs[column], ys[row]}), {us[column], vs[row]}, rgba};
        }
    }
    // Nine cells of two triangles need 54 indices; without the centre only 48 are filled, hence
    // the span of `count` below.
    std::array<std::uint16_t, 54> indices;
    std::size_t count = 0;
    for (std::uint16_t row = 0; row < 3; ++row) {
        for (std::uint16_t column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) continue;
            const std::uint16_t corner = row * 4 + column;
            // From a cell's lower left vertex, 1 steps right, 4 steps up and 5 does both: the cell
            // at row 1, column 2 has corner 6 and gives 6, 7, 11 and 6, 11, 10.
            for (const std::uint16_t offset : {0, 1, 5, 0, 5, 4}) indices[count++] = corner + offset;
        }
    }
    list.AddTriangles(sprite.texture, paint.blend, vertices, std::span(indices.data(), count));
}

namespace {

/// The point where a ray from the middle of the unit square, at `degrees`, leaves it; in 0..1 coordinates.
Vec2 SquareEdgePoint(float degrees) {
    const Vec2 direction = DirectionOf(degrees);
    // Dividing by twice the larger component stretches the direction until it meets the nearest
    // side: 90 degrees gives (0.5, 1) and 45 gives the corner (1, 1).
    return Vec2(0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 90;
}

void DrawRadial(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, float amount,
                FillOrigin origin, bool clockwise, const SpritePaint& paint) {
    const float start = StartAngle(origin), sweep = 360 * amount * (clockwise ? -1 : 1);
    std::vector<Vec2> points{Vec2(0.5f), SquareEdgePoint(start)};
    // The square's corners lie at 45 + 90k degrees; the fan must pass through each one the sweep crosses.
    const float step = clockwise ? -90 : 90;
    // The first corner past the start in the direction of the sweep: from 90 degrees it is 45
    // clockwise and 135 the other way.
    float corner = clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    if (corner == start) corner += step;
    // Half a clockwise sweep from the top runs from 90 to -90 and adds the corners at 45 and -45.
    // A corner exactly at the end is left to the point pushed after the loop.
    while (clockwise ? corner > start + sweep : corner < start + sweep) {
        points.push_back(SquareEdgePoint(corner));
        corner += step;
    }
    points.push_back(SquareEdgePoint(start + sweep));
    const std::uint32_t rgba = PackColor(paint.tint, paint.opacity);
    std::vector<Vertex> vertices;
    for (const Vec2 p : points) {
        const Vec2 local = rect.Min() + p * rect.Size();
        const Vec2 uv{sprite.uv.x + p.x * sprite.uv.width, sprite.uv.y + (1 - p.y) * sprite.uv.height};
        vertices.push_back({transform.Apply(local), uv, rgba});
    }
    std::vector<std::uint16_t> indices;
    for (std::uint16_t i = 1; std::size_t(i) + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0, i, std::uint16_t(i + 1)});
    list.AddTriangles(sprite.texture, paint.blend, vertices, indices);
}

}  // namespace

void DrawFilled(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, FillMethod method,
                float amount, FillOrigin origin, bool clockwise, const SpritePaint& paint) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    if (method == FillMethod::Radial360) {
        // A full sweep shows the whole sprite, so one quad replaces the fan.
        if (amount >= 1) return DrawSprite(list, sprite, transform, rect, paint);
        return DrawRadial(list, sprite, transform, rect, amount, origin, clockwise, paint);
    }
    // The same fractions cut both the rect and the uv, so the picture is uncovered rather than
    // squeezed. An amount of 0.25 from the right gives x 0.75 and width 0.25.
    Rect part{0, 0, 1, 1};
    if (method == FillMethod::Horizontal) {
        part.width = amount;
        if (origin == FillOrigin::Right) part.x = 1 - amount;
    } else {
        part.height = amount;
        if (origin == FillOrigin::Top) part.y = 1 - amount;
    }
    const Rect local{rect.x + rect.width * part.x, rect.y + rect.height * part.y, rect.width * part.width,
                     rect.height * part.height};
    Quad(list, sprite, transform, local, UvPart(sprite.uv, part), paint);
}

void DrawTiled(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, const SpritePaint& paint,
               float scale) {
    const Vec2 tile = sprite.size * scale;
    // The loops below advance by the tile size, so one of zero would never end them.
    if (tile.x <= 0 || tile.y <= 0) return;
    for (float y = 0; y < rect.height; y += tile.y) {
        const float height = std::min(tile.y, rect.height - y);
        for (float x = 0; x < rect.width; x += tile.x) {
            // A rect 100 wide with tiles of 40 gets widths 40, 40 and 20, the last showing the
            // left half of the picture.
            const float width = std::min(tile.x, rect.width - x);
            const Rect part{0, 0, width / tile.x, height / tile.y};
            Quad(list, sprite, transform, {rect.x + x, rect.y + y, width, height}, UvPart(sprite.uv, part), paint);
        }
    }
}

void DrawWrapped(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, Vec2 offset,
                 const SpritePaint& paint) {
    // Where the rect shows fraction d, the picture shows fraction d + offset, wrapped: two spans on each axis.
    struct Span {
        float from, to, picture;
    };
    const auto spans = [](float shift) {
        // Only the fraction of the shift matters, and floor brings negative ones into range: -0.25
        // becomes 0.75. A shift of 0.25 shows the picture from 0.25 over the first 0.75 of the
        // rect, then from 0 over the rest.
        const float f = shift - std::floor(shift);
        return std::array<Span, 2>{Span{0, 1 - f, f}, Span{1 - f, 1, 0}};
    };
    for (const Span& row : spans(offset.y)) {
        // A whole-number shift leaves the second span empty, so an unshifted sprite takes a single
        // quad.
        if (row.to <= row.from) continue;
        for (const Span& column : spans(offset.x)) {
            if (column.to <= column.from) continue;
            const Rect local{rect.x + rect.width * column.from, rect.y + rect.height * row.from,
                             rect.width * (column.to - column.from), rect.height * (row.to - row.from)};
            const Rect part{column.picture, row.picture, column.to - column.from, row.to - row.from};
            Quad(list, sprite, transform, local, UvPart(sprite.uv, part), paint);
        }
    }
}

}  // namespace qv
