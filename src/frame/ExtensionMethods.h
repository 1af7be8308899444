#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace qv {

class Node;
class Text;

/// Small helpers that screens share. Main thread only.
namespace ExtensionMethods {

/// True once the object behind `handle` is gone: the guard for a callback that outlived its screen.
template <class T>
bool IsNull(const Ref<T>& handle) {
    return handle.IsNull();
}

/// Upper case by the player's culture, so that a Turkish "i" becomes "İ".
std::string ToQVUpper(std::string_view text);
/// Each word, split at single spaces, with a capital first letter and the rest in lower case; spacing stays as it is.
std::string ToQVCapital(std::string_view text);

/// Without the white space at both ends, Unicode's included (the no-break and the ideographic space); the text between
/// stays byte for byte.
std::string TrimWhiteSpace(std::string_view text);

/// Move one edge of a rectangle to `inset` from the matching anchor edge, keeping the opposite edge.
void SetLeft(Node& rect, float inset);
void SetRight(Node& rect, float inset);
void SetTop(Node& rect, float inset);
void SetBottom(Node& rect, float inset);
/// Moves the pivot without moving the rectangle on screen; nothing for a null node.
void SetPivotSamePosition(Node* rect, float pivotX, float pivotY);

/// Counts a number label from `start` to `end` with a pop and a ticking click, green going up and red going down, then
/// colours it `final` and calls `done`.
void AnimateTextValue(Text& label, int start, int end, bool format, Color final, Callback done = {});

}  // namespace ExtensionMethods
}  // namespace qv
