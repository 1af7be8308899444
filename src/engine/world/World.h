#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace qv {

class Camera;
class WorldRenderer;

/// The root of a 2D world: everything below it is in world units and is drawn through its camera, by sorting order,
/// where this node stands among the canvas's drawing. The world root's own canvas transform plays no part.
class World : public Graphic {
public:
    World() : Graphic(false) {}

    /// The camera that shows this world: the one set, else the first active one below the root.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    /// The renderers below the root as they will be drawn, with their node's coordinates into the world's.
    struct Item {
        const WorldRenderer* renderer;
        Affine local;
        float opacity;
    };
    std::vector<Item> DrawOrder() const;

    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    void Collect(const Node& node, const Affine& parent, float opacity, std::vector<Item>& items) const;

    Ref<Camera> chosen;
};

/// The world that `node` lies in, or null.
World* WorldOf(const Node& node);

}  // namespace qv
