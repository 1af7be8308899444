#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace qv::kit {

/// A handle to a piece that a kit call has just built, for placing it in a line. Each setter returns the handle;
/// the handle turns into a `Ref` to the node or to one of its components, for a screen's references.
class Piece {
public:
    explicit Piece(Node& node) : node(&node) {}

    Node& GetNode() const { return *node; }
    operator Node&() const { return *node; }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_base_of_v<Node, T>)
            return Ref<T>(node);
        else
            return Ref<T>(node->GetInChildren<T>());
    }

    /// The centre this far from the parent's centre, y up.
    Piece At(Vec2 offset) const;
    /// The top edge this far below the parent's top edge; across, it stays where it was.
    Piece Top(float distance) const;
    Piece Bottom(float distance) const;
    Piece Left(float distance) const;
    Piece Right(float distance) const;
    Piece Size(Vec2 size) const;
    Piece Name(std::string name) const;
    Piece Active(bool on) const;
    Piece Opacity(float value) const;

    /// The words on a label, button, tab or amount. Kit pieces upper-case them where the look wants it.
    Piece Text(std::string text) const;
    /// Sets the words against a side of their box, across and, when given, up or down.
    Piece Align(HAlign across) const;
    Piece Align(HAlign across, VAlign down) const;
    /// A long text shrinks until it fits its box.
    Piece Shrinks() const;
    /// Reads no markup: for the player's own words, such as a name.
    Piece Plain() const;
    /// The handler of the piece's button.
    Piece OnClick(Callback handler) const;
    template <class T>
    Piece OnClick(T& owner, void (T::*method)()) const {
        return OnClick(WhileAlive(owner, [&owner, method] { (owner.*method)(); }));
    }
    /// A button's disabled look, which also stops it answering.
    Piece Disabled(bool on = true) const;

private:
    Node* node;
};

/// Where a kit piece goes: a node, a screen's reference to one, or a piece just built.
class Parent {
public:
    Parent(Node& node) : node(node) {}
    Parent(const Ref<Node>& node) : node(*node) {}
    Parent(const Piece& piece) : node(piece.GetNode()) {}
    operator Node&() const { return node; }

private:
    Node& node;
};

}  // namespace qv::kit
