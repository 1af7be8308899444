/*
 * Gathers text casing and trimming, edge placement for anchored rectangles, and an animated number
 * label. Casing goes through the localization manager, edge setters rewrite one offset and put the
 * others back, and the label animation chains tweens whose callbacks check that the label still
 * exists.
 */
#include "frame/ExtensionMethods.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"

namespace qv::ExtensionMethods {
namespace {

constexpr float PopScale = 1.35f;
constexpr Seconds PopSpan = 0.2s;
constexpr Seconds CountSpan = 0.5s;
// The click ticks on the first step and every third after it, so a long count does not drone.
constexpr int ClickEvery = 3;

// Without a localization manager the text comes back unchanged, so casing has no effect until one
// exists.
std::string Cased(std::string_view text, bool upper) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts) return std::string(text);
    return upper ? texts->UpperCase(text) : texts->LowerCase(text);
}

// The corners of the rectangle, measured from the anchors' lower left and upper right points.
struct Offsets {
    Vec2 min, max;
};

// Position is where the pivot sits, so the lower left corner lies back by the pivot's share of the
// size: position (10, 20), size delta (100, 40) and pivot (0.5, 0.5) give min (-40, 0) and max
// (60, 40).
Offsets OffsetsOf(const Node& rect) {
    const Vec2 min = rect.Position() - rect.SizeDelta() * rect.Pivot();
    return {min, min + rect.SizeDelta()};
}

}  // namespace

std::string ToQVUpper(std::string_view text) {
    return Cased(text, true);
}

std::string TrimWhiteSpace(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // A broken sequence reads as a negative code point, which is no white space: it stays.
    int32_t start = 0;
    // The start moves on only after a whole character has proved to be white space, so the cut
    // never falls inside a multi-byte character.
    while (start < length) {
        int32_t next = start;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    int32_t end = length;
    // The backward scan stops at the new start; text made only of white space has start equal to
    // length, skips this loop and gives an empty string.
    while (end > start) {
        int32_t before = end;
        UChar32 c = 0;
        U8_PREV(bytes, start, before, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = before;
    }
    return std::string(text.substr(start, end - start));
}

// Walks from space to space and copies each one, so "hello  WORLD" becomes "Hello  World" with
// both spaces kept.
std::string ToQVCapital(std::string_view text) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        const std::string_view word = text.substr(start, space == std::string_view::npos ? space : space - start);
        // Two spaces in a row, or one at either end, give an empty word with no first letter to
        // cut.
        if (!word.empty()) {
            // The first letter may take several bytes: cut at the start of the second character.
            std::size_t firstEnd = 1;
            while (firstEnd < word.size() && (static_cast<unsigned char>(word[firstEnd]) & 0xC0) == 0x80) ++firstEnd;
            result += ToQVUpper(word.substr(0, firstEnd));
            result += Cased(word.substr(firstEnd), false);
        }
        if (space == std::string_view::npos) return result;
        result += ' ';
        start = space + 1;
    }
}

void SetLeft(Node& rect, float inset) {
    const Offsets o = OffsetsOf(rect);
    rect.SetOffsets({inset, o.min.y}, o.max);
}

// Offsets grow to the right and up from the anchor, so an inset from the right or top edge is
// stored negated: 10 becomes -10.
void SetRight(Node& rect, float inset) {
    const Offsets o = OffsetsOf(rect);
    rect.SetOffsets(o.min, {-inset, o.max.y});
}

void SetTop(Node& rect, float inset) {
    const Offsets o = OffsetsOf(rect);
    rect.SetOffsets(o.min, {o.max.x, -inset});
}

void SetBottom(Node& rect, float inset) {
    const Offsets o = OffsetsOf(rect);
    rect.SetOffsets({o.min.x, inset}, o.max);
}

void SetPivotSamePosition(Node* rect, float pivotX, float pivotY) {
    if (rect) rect->SetPivotKeepingPlace({pivotX, pivotY});
}

// Runs in three stages, each started when the one before ends: grow the label, count, then shrink
// it back to scale 1. Equal values skip all of it: `done` is called at once, and text and colour
// stay as they were.
void AnimateTextValue(Text& label, int start, int end, bool format, Color final, Callback done) {
    if (start == end) {
        Invoke(done);
        return;
    }
    Node& node = label.GetNode();
    label.SetStyle([&] {
        TextStyle style = label.Style();
        style.color = start < end ? Color::Hex(0x00ff00) : Color::Hex(0xff0000);
        return style;
    }());
    // Clears the node's running tweens first, so that an earlier count does not go on writing to
    // the same label.
    CancelTweens(node);
    const Ref<Text> handle(label);
    Animate(node).Scale(PopScale, PopSpan).Then([handle, &node, start, end, format, final, done] {
        // The step count lives on the heap because it must persist between calls and be shared by
        // copies of the callback.
        auto steps = std::make_shared<int>(0);
        Animate(node)
            .Value(static_cast<float>(start), static_cast<float>(end), CountSpan,
                   [handle, format, steps](float value) {
                       if (!handle) return;
                       // The tween yields fractions but the label shows whole numbers: 3.7 is
                       // shown as 4.
                       const int shown = RoundToInt(value);
                       handle->SetText(format ? QVConstants::FormatGameCurrency(shown) : std::to_string(shown));
                       if ((*steps)++ % ClickEvery == 0)
                           if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
                   })
            .Then([handle, &node, final, done] {
                if (!handle) return;
                Animate(node).Scale(1, PopSpan).Then([handle, final, done] {
                    if (!handle) return;
                    // The style is read again here, so changes made to it during the count are
                    // kept and only the colour is replaced.
                    TextStyle style = handle->Style();
                    style.color = final;
                    handle->SetStyle(style);
                    Invoke(done);
                });
            });
    });
}

}  // namespace qv::ExtensionMethods
