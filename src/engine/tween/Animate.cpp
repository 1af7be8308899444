/*
 * Builds tweens that drive a node's or component's properties through getter and setter lambdas.
 * Most calls go through Property, which hands the tween system one callback to record the start
 * value and one to apply progress. The builder itself may be gone by the time these run, so the
 * lambdas capture the node or component pointer and never the builder. The owner and the target
 * are passed along with each tween, which ties it to their lifetimes.
 */
#include "engine/tween/Animate.h"

#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Tinted.h"
#include "engine/tween/Tweens.h"

namespace qv {
namespace {

// Looks at the preferred component first and then takes the first match on the node. A null or
// unsuitable preference simply falls through to the search. The component is returned beside the
// interface because the tween needs an Object as its target.
template <class Wanted>
std::pair<Wanted*, Component*> Find(Node& node, Component* preferred) {
    if (auto* match = dynamic_cast<Wanted*>(preferred)) return {match, preferred};
    for (const auto& component : node.Components())
        if (auto* match = dynamic_cast<Wanted*>(component.get())) return {match, component.get()};
    return {nullptr, nullptr};
}

}  // namespace

template <class V, class Get, class Set>
Tween TweenBuilder::Property(const Object& target, V to, Seconds span, Get get, Set set) {
    // Both callbacks share this value: the first fills it when the tween begins, the second reads
    // it at each step. From 10 to 30, a progress of 0.25 sets 15.
    auto from = std::make_shared<V>();
    return GetTweens().Start(*owner, &target, span.count(),
                             {[from, get] { *from = get(); }, [from, to, set](float p) { set(Lerp(*from, to, p)); }});
}

Tween TweenBuilder::Move(Vec2 to, Seconds span) {
    // A local copy, since capturing the member would capture `this`, and the builder is usually a
    // temporary.
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->WorldPosition(); }, [n](Vec2 v) { n->SetWorldPosition(v); });
}

Tween TweenBuilder::LocalMove(Vec2 to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Position(); }, [n](Vec2 v) { n->SetPosition(v); });
}

// Does not use Property, because the end depends on where the node stands when the tween begins,
// which is not known here.
Tween TweenBuilder::LocalMoveBy(Vec2 offset, Seconds span) {
    Node* n = node;
    auto from = std::make_shared<Vec2>();
    return GetTweens().Start(
        *owner, n, span.count(),
        {[n, from] { *from = n->Position(); }, [n, from, offset](float p) { n->SetPosition(*from + offset * p); }});
}

// Reads and sets x alone, so it can run beside a LocalY tween on the same node.
Tween TweenBuilder::LocalX(float to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Position().x; }, [n](float x) { n->SetX(x); });
}

Tween TweenBuilder::LocalY(float to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Position().y; }, [n](float y) { n->SetY(y); });
}

Tween TweenBuilder::Scale(Vec2 to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Scale(); }, [n](Vec2 s) { n->SetScale(s); });
}

// Interpolates the plain number and does not look for the shorter way: from 350 to 10 it turns
// back through 180.
Tween TweenBuilder::Rotate(float to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Rotation(); }, [n](float r) { n->SetRotation(r); });
}

// Adds to the angle found at the start, so more than a full turn is possible.
Tween TweenBuilder::RotateBy(float degrees, Seconds span) {
    Node* n = node;
    auto from = std::make_shared<float>();
    return GetTweens().Start(
        *owner, n, span.count(),
        {[n, from] { *from = n->Rotation(); }, [n, from, degrees](float p) { n->SetRotation(*from + degrees * p); }});
}

Tween TweenBuilder::Size(Vec2 to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Size(); }, [n](Vec2 s) { n->SetSize(s); });
}

Tween TweenBuilder::Width(float to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Size().x; }, [n](float w) { n->SetWidth(w); });
}

Tween TweenBuilder::Height(float to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Size().y; }, [n](float h) { n->SetHeight(h); });
}

Tween TweenBuilder::Alpha(float to, Seconds span) {
    Node* n = node;
    return Property(
        *n, to, span, [n] { return n->Opacity(); }, [n](float a) { n->SetOpacity(a); });
}

// The lambdas copy the structured bindings into captures of their own: clang before 16 cannot capture a binding.
Tween TweenBuilder::Color(qv::Color to, Seconds span) {
    auto [tinted, holder] = Find<Tinted>(*node, component);
    // Thrown at the call, not when the tween begins.
    if (!tinted) throw std::logic_error("no coloured component on " + node->Path());
    // The target is the component rather than the node, because the lambdas hold a pointer into
    // it.
    return Property(
        *holder, to, span, [tinted = tinted] { return tinted->GetColor(); },
        [tinted = tinted](qv::Color c) { tinted->SetColor(c); });
}

Tween TweenBuilder::Fill(float to, Seconds span) {
    auto [filled, holder] = Find<Filled>(*node, component);
    if (!filled) throw std::logic_error("no filled component on " + node->Path());
    return Property(
        *holder, to, span, [filled = filled] { return filled->FillAmount(); },
        [filled = filled](float f) { filled->SetFillAmount(f); });
}

Tween TweenBuilder::Value(float from, float to, Seconds span, std::function<void(float)> onUpdate) {
    // The start callback is empty, as `from` is given and there is nothing to read.
    return GetTweens().Start(*owner, node, span.count(), {{}, [from, to, onUpdate = std::move(onUpdate)](float p) {
                                                              onUpdate(Lerp(from, to, p));
                                                          }});
}

TweenBuilder Animate(Node& node) {
    return TweenBuilder(node, node);
}

TweenBuilder Animate(Node& node, const Object& owner) {
    return TweenBuilder(node, owner);
}

// The component is both the owner and the first choice for Color and Fill.
TweenBuilder Animate(Component& component) {
    return TweenBuilder(component.GetNode(), component, &component);
}

}  // namespace qv
