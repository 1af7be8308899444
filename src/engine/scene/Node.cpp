/*
 * Keeps the scene tree: a node owns its children and points back at its parent, and the order of
 * the children is the sibling order. Active and destroying states are stored per node but take
 * effect from any ancestor, so they are read by walking up to the root. Destroy marks a node at
 * once, and with an engine present the removal itself is queued.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Engine.h"

namespace qv {

Node::Node(std::string name) : name(std::move(name)) {}

// Children and components go while this node is still whole, so that their last calls can look up at it.
Node::~Node() {
    Expire();
    children.clear();
    components.clear();
}

Node& Node::AddChild(std::string childName) {
    auto child = std::make_unique<Node>(std::move(childName));
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

void Node::SetParent(Node& newParent) {
    if (&newParent == parent) return SetAsLastSibling();
    // The walk starts at the new parent itself, so moving a node under itself throws too.
    for (const Node* at = &newParent; at; at = at->parent)
        if (at == this) throw std::logic_error(Path() + " cannot move under its own subtree");
    // Read before the move, because it depends on the old ancestors; only a change of state runs
    // the steps below.
    const bool wasActive = IsActive();
    std::unique_ptr<Node> self = parent ? parent->Detach(*this) : nullptr;
    // A root has no parent to hand over its ownership, so it stays where it is.
    if (!self) return;
    self->parent = &newParent;
    newParent.children.push_back(std::move(self));
    if (wasActive && !IsActive()) Deactivate();
    if (!wasActive && IsActive()) Activate();
}

std::unique_ptr<Node> Node::Detach(Node& child) {
    auto at = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (at == children.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the child.
    std::unique_ptr<Node> taken = std::move(*at);
    children.erase(at);
    taken->parent = nullptr;
    return taken;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    return static_cast<int>(at - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    // Out of range indices are clamped: among three siblings, 5 becomes 2 and -1 becomes 0.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C, then gives B, C,
    // A.
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()) - 1);
}

// Takes one name per turn: "a/b" looks for a, then for b below it. An empty path gives this node.
// Of several children with the same name only the first live one is followed, even if the rest of
// the path fails there.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : at->children)
            if (child->name == head && !child->destroying) {
                next = child.get();
                break;
            }
        at = next;
    }
    return const_cast<Node*>(at);
}

Node* Node::FindAnywhere(std::string_view childName) const {
    for (const auto& child : children) {
        // Skips the whole subtree of a node being destroyed.
        if (child->destroying) continue;
        if (child->name == childName) return child.get();
        if (Node* deeper = child->FindAnywhere(childName)) return deeper;
    }
    return nullptr;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

bool Node::IsActive() const {
    for (const Node* at = this; at; at = at->parent)
        if (!at->activeSelf) return false;
    return true;
}

bool Node::IsDestroying() const {
    for (const Node* at = this; at; at = at->parent)
        if (at->destroying) return true;
    return false;
}

// Repeated calls do nothing. Without an engine, dropping what Detach returns deletes this node, so
// nothing may use it afterwards; a root is only marked.
void Node::Destroy() {
    if (destroying) return;
    destroying = true;
    if (Engine* engine = Engine::Current()) return engine->QueueDestroy(*this);
    // Without an engine there is no frame to wait for.
    if (parent) parent->Detach(*this);
}

float Node::EffectiveOpacity() const {
    float product = 1;
    for (const Node* at = this; at; at = at->parent) product *= at->opacity;
    return product;
}

}  // namespace qv
