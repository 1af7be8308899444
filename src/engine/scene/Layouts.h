#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class Node;

/// Builds a subtree into `root` and fills its components' references.
using LayoutFunction = std::function<void(Node& root)>;

/// The table from asset key to layout, and the instances made from it.
class Layouts {
public:
    void Register(std::string key, LayoutFunction build);
    bool Has(std::string_view key) const;

    /// Builds a new child of `parent`, named after `key`, now; null (and logged) for an unknown key.
    Node* Build(std::string_view key, Node& parent);
    /// The same in a later frame. `done` gets the instance, or null for an unknown key; it is dropped when `owner`
    /// or `parent` is gone before then.
    void Load(std::string key, Node& parent, const Object& owner, std::function<void(Node*)> done);
    /// Destroys an instance that this table made and says so; any other node is left alone, and false.
    bool Release(Node& instance);

    /// Runs `action` at the next pass, unless `owner` is gone by then.
    void Later(const Object& owner, Callback action);
    /// The engine's pass, once a frame.
    void RunPending();

    /// Fills an existing node, for scenes, which are roots.
    void BuildInto(std::string_view key, Node& root);

    /// Holds back `component`'s creation step while a layout is being built, so that it runs once the layout has
    /// filled in the references it needs. False when no layout is being built.
    bool DeferAwake(Component& component);

private:
    struct Pending {
        Ref<const Object> owner;
        Callback action;
    };

    std::map<std::string, LayoutFunction, std::less<>> table;
    std::vector<Pending> pending;
    int building = 0;
    std::vector<Ref<Component>> unawoken;
};

/// The current engine's layout table.
Layouts& GetLayouts();

}  // namespace qv
