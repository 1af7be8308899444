#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// An object of the scene: a place in the tree, a transform, and components. Its parent owns it; others hold a
/// `Ref<Node>`. The transform is that of a canvas rectangle: the pivot sits at `Position()` from the point that the
/// anchors pick in the parent's rectangle. With no size anywhere this is a plain 2D transform, y up.
class Node : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node& AddChild(std::string childName = {});
    /// Moves this node under `newParent` (last among its children), keeping its own transform values. Moving it under
    /// its own subtree throws.
    void SetParent(Node& newParent);
    /// Takes `child` out of this node's children and hands it over.
    std::unique_ptr<Node> Detach(Node& child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// The descendant at a path of child names, "a/b/c"; null when one is missing.
    Node* Find(std::string_view path) const;
    /// The first descendant, depth first, of that name.
    Node* FindAnywhere(std::string_view childName) const;
    /// Names from the scene root down to this node, "root/a/b".
    std::string Path() const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroying) return found;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        for (const Node* at = this; at; at = at->parent)
            if (T* found = at->Get<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// An inactive node and its subtree get no calls and are not drawn; tweens on them still run.
    void SetActive(bool on);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const;

    /// Removes the node with its subtree at the end of the frame; until then it is skipped by every pass.
    void Destroy();
    bool IsDestroying() const;

    /// The asset key of the layout that built this node, when it is such an instance.
    const std::string& LayoutKey() const { return layoutKey; }

    // Transform, in the parent's units.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { position = value; }
    void SetX(float x) { position.x = x; }
    void SetY(float y) { position.y = y; }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = {value, value}; }
    /// Group opacity: multiplies that of everything drawn here and below.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    /// Opacity multiplied down from the root.
    float EffectiveOpacity() const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// Anchors as fractions of the parent's rectangle; equal anchors give a fixed size, apart ones stretch.
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 value) { pivot = value; }
    /// Moves the pivot without moving the rectangle on screen.
    void SetPivotKeepingPlace(Vec2 value);
    /// The rectangle's size, what the anchors stretch included.
    Vec2 Size() const;
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// What the rectangle adds to the anchors' span.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    /// Places the corners at `min` and `max` from the anchors' lower left and upper right points.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors at the parent's corners, inset by `insets`.
    void Stretch(Insets insets = {});
    /// The rectangle in this node's own coordinates: the pivot is the origin.
    Rect LocalRect() const;

    /// This node's coordinates into the parent's.
    Affine LocalMatrix() const;
    /// This node's coordinates into the screen's.
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);
    Vec2 ToLocal(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 localPoint) const { return WorldMatrix().Apply(localPoint); }
    /// The upright box around the rectangle on screen.
    Rect ScreenRect() const;

private:
    friend class Engine;
    friend class Layouts;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void Activate();
    void Deactivate();
    void AwakeComponent(Component& component);
    Vec2 ParentSize() const;

    std::string name;
    std::string layoutKey;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool destroying = false;

    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};
};

}  // namespace qv
