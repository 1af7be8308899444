#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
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
    Node& SetName(std::string value) {
        name = std::move(value);
        return *this;
    }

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

    /// Makes a component here. Its creation step runs at once on an active node, or, inside a layout, once the
    /// layout function has returned and filled in its references.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a `T`. Answers are remembered until the components change: the passes of every
    /// frame ask each node the same questions.
    template <class T>
    T* Get() const {
        const std::type_info* key = &typeid(T);
        for (const auto& [type, found] : lookups)
            if (type == key) return static_cast<T*>(found);
        T* found = nullptr;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying) {
                found = match;
                break;
            }
        lookups.emplace_back(key, found);
        return found;
    }
    template <class T>
    T* GetInParents() const {
        for (const Node* at = this; at; at = at->parent)
            if (T* found = at->Get<T>()) return found;
        return nullptr;
    }
    /// The first such component in the subtree, depth first, this node included.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children)
            if (T* found = child->GetInChildren<T>()) return found;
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

    /// Runs the creation step of `component`, one of this node's that has not had it yet, at once and unguarded: a
    /// failure reaches the caller instead of the log. For code that must know whether its component came up; the
    /// enable step still waits for the node to be active.
    void RunCreationStep(Component& component);

    /// An inactive node and its subtree get no calls and are not drawn; tweens on them still run.
    void SetActive(bool on);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const;

    /// Removes the node with its subtree at the end of the frame; until then it is skipped by every pass.
    void Destroy();
    bool IsDestroying() const;

    /// The asset key of the layout that built this node, when it is such an instance.
    const std::string& LayoutKey() const { return layoutKey; }

    // Transform, in the parent's units. The setters return the node, so that a layout can write a child in a line.
    Vec2 Position() const { return position; }
    Node& SetPosition(Vec2 value) {
        position = value;
        return *this;
    }
    Node& SetX(float x) {
        position.x = x;
        return *this;
    }
    Node& SetY(float y) {
        position.y = y;
        return *this;
    }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    Node& SetRotation(float degrees) {
        rotation = degrees;
        return *this;
    }
    Vec2 Scale() const { return scale; }
    Node& SetScale(Vec2 value) {
        scale = value;
        return *this;
    }
    Node& SetScale(float value) { return SetScale(Vec2{value, value}); }
    /// Group opacity: multiplies that of everything drawn here and below.
    float Opacity() const { return opacity; }
    Node& SetOpacity(float value) {
        opacity = value;
        return *this;
    }
    /// Opacity multiplied down from the root.
    float EffectiveOpacity() const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// Anchors as fractions of the parent's rectangle; equal anchors give a fixed size, apart ones stretch.
    Node& SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min, anchorMax = max;
        return *this;
    }
    Node& SetAnchors(Vec2 both) { return SetAnchors(both, both); }
    Node& SetPivot(Vec2 value) {
        pivot = value;
        return *this;
    }
    /// Moves the pivot without moving the rectangle on screen.
    Node& SetPivotKeepingPlace(Vec2 value);
    /// The rectangle's size, what the anchors stretch included.
    Vec2 Size() const;
    Node& SetSize(Vec2 value);
    Node& SetWidth(float width) { return SetSize({width, Size().y}); }
    Node& SetHeight(float height) { return SetSize({Size().x, height}); }
    /// What the rectangle adds to the anchors' span.
    Vec2 SizeDelta() const { return sizeDelta; }
    Node& SetSizeDelta(Vec2 value) {
        sizeDelta = value;
        return *this;
    }
    /// Places the corners at `min` and `max` from the anchors' lower left and upper right points.
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// Anchors at the parent's corners, inset by `insets`.
    Node& Stretch(Insets insets = {});
    /// The rectangle in this node's own coordinates: the pivot is the origin.
    Rect LocalRect() const;

    /// This node's coordinates into the parent's.
    Affine LocalMatrix() const;
    /// This node's coordinates into the screen's.
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const;
    Node& SetWorldPosition(Vec2 point);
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
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups;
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
