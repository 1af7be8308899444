#include "engine/render/Damage.h"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

/// Beyond this many areas, the two that grow least when joined become one: each area costs a pass over the frame.
constexpr std::size_t MaxAreas = 4;
/// Areas this close are joined, as one pass over both costs less than two.
constexpr float JoinGap = 48;
/// When the areas cover most of the screen, all of it is redrawn in one pass.
constexpr float MostOfScreen = 0.6f;

Rect Union(const Rect& p, const Rect& q) {
    return Rect::Between(glm::min(p.Min(), q.Min()), glm::max(p.Max(), q.Max()));
}

Rect Intersection(const Rect& p, const Rect& q) {
    const Vec2 min = glm::max(p.Min(), q.Min());
    return Rect::Between(min, glm::max(min, glm::min(p.Max(), q.Max())));
}

float Area(const Rect& r) {
    return r.width * r.height;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.rgba == b.rgba;
}

bool SameRun(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip && a.indexCount == b.indexCount;
}

/// The areas found so far, joined as they come.
class Areas {
public:
    explicit Areas(Vec2 screen) : screen(Rect{0, 0, screen.x, screen.y}) {}

    void Add(Rect area, const std::optional<Rect>& clip) {
        area = Intersection(area, clip ? Intersection(*clip, screen) : screen);
        if (area.width <= 0 || area.height <= 0) return;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (areas[i].Grown(Vec2(JoinGap)).Overlaps(area)) {
                area = Union(area, areas[i]);
                areas.erase(areas.begin() + std::ptrdiff_t(i));
                i = std::size_t(-1);
            }
        }
        areas.push_back(area);
        while (areas.size() > MaxAreas) JoinCheapest();
    }

    std::vector<Rect> Take() {
        float covered = 0;
        for (const Rect& area : areas) covered += Area(area);
        if (covered > MostOfScreen * Area(screen)) return {screen};
        return std::move(areas);
    }

private:
    void JoinCheapest() {
        std::size_t best = 0, other = 1;
        float bestGrowth = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float growth = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (bestGrowth < 0 || growth < bestGrowth) best = i, other = j, bestGrowth = growth;
            }
        }
        areas[best] = Union(areas[best], areas[other]);
        areas.erase(areas.begin() + std::ptrdiff_t(other));
    }

    Rect screen;
    std::vector<Rect> areas;
};

Rect TriangleBounds(const DrawList& list, const int* corner) {
    const auto vertices = list.Vertices();
    Vec2 min = vertices[corner[0]].position, max = min;
    for (int k = 1; k < 3; ++k) {
        min = glm::min(min, vertices[corner[k]].position);
        max = glm::max(max, vertices[corner[k]].position);
    }
    return Rect::Between(min, max);
}

Rect RunBounds(const DrawList& list, const DrawCommand& run) {
    const int* indices = list.Indices().data() + run.firstIndex;
    Rect bounds = TriangleBounds(list, indices);
    for (std::uint32_t i = 3; i + 2 < run.indexCount; i += 3) bounds = Union(bounds, TriangleBounds(list, indices + i));
    return bounds;
}

void AddRun(Areas& areas, const DrawList& list, const DrawCommand& run) {
    if (run.indexCount >= 3) areas.Add(RunBounds(list, run), run.clip);
}

/// Two runs of the same texture, blend, clip and size: the triangles that differ, in both frames.
void CompareRuns(Areas& areas, const DrawList& before, const DrawCommand& was, const DrawList& now,
                 const DrawCommand& is) {
    const int* old = before.Indices().data() + was.firstIndex;
    const int* fresh = now.Indices().data() + is.firstIndex;
    const auto oldVertices = before.Vertices();
    const auto newVertices = now.Vertices();
    for (std::uint32_t i = 0; i + 2 < is.indexCount; i += 3) {
        bool same = true;
        for (int k = 0; k < 3 && same; ++k) same = SameVertex(oldVertices[old[i + k]], newVertices[fresh[i + k]]);
        if (same) continue;
        areas.Add(TriangleBounds(before, old + i), was.clip);
        areas.Add(TriangleBounds(now, fresh + i), is.clip);
    }
}

}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& now, Vec2 screen,
                               const std::function<bool(TextureId)>& repainted) {
    const auto was = before.Commands();
    const auto is = now.Commands();
    Areas areas(screen);
    // The runs that match from the front and from the back are compared triangle by triangle; those between, which
    // came, went or changed their make-up, are redrawn whole.
    std::size_t front = 0;
    while (front < was.size() && front < is.size() && SameRun(was[front], is[front])) ++front;
    std::size_t back = 0;
    while (back < was.size() - front && back < is.size() - front &&
           SameRun(was[was.size() - 1 - back], is[is.size() - 1 - back]))
        ++back;
    const auto compare = [&](std::size_t i, std::size_t j) {
        if (repainted(is[j].texture)) {
            AddRun(areas, before, was[i]);
            AddRun(areas, now, is[j]);
        } else {
            CompareRuns(areas, before, was[i], now, is[j]);
        }
    };
    for (std::size_t i = 0; i < front; ++i) compare(i, i);
    for (std::size_t k = 0; k < back; ++k) compare(was.size() - 1 - k, is.size() - 1 - k);
    for (std::size_t i = front; i < was.size() - back; ++i) AddRun(areas, before, was[i]);
    for (std::size_t j = front; j < is.size() - back; ++j) AddRun(areas, now, is[j]);
    return areas.Take();
}

}  // namespace qv
