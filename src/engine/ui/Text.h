#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace qv {

/// A label in the node's rectangle. Its colour is the graphic's; the style's colour is only the starting value.
/// Does not take the pointer unless told to, so a label on a button leaves the press to the button.
class Text : public Graphic, public Sized {
public:
    Text() : Graphic(false) {}
    Text(std::string text, const TextStyle& style);

    const std::string& GetText() const { return text; }
    Text& SetText(std::string value);
    const TextStyle& Style() const { return style; }
    Text& SetStyle(const TextStyle& value);
    Text& SetFontSize(float size);
    /// The width at which the preferred size wraps; 0 or less for none.
    Text& SetMaxWidth(float width);
    float MaxWidth() const { return maxWidth; }

    /// The text laid out in the node's rectangle as it is now.
    const TextLayout& Layout() const;
    /// Unconstrained, or wrapped at the maximum width when the text is wider.
    Vec2 PreferredSize() const override;
    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    TextStyle Effective() const;
    Vec2 Measure() const;

    std::string text;
    TextStyle style;
    float maxWidth = 0;

    struct Cache {
        bool valid = false;
        std::string text;
        Vec2 box{-1, -1};
        Color color;
        TextLayout layout;
    };
    mutable Cache cache;
    // The layout pass asks every frame; the answer changes only with the text, style, colour or width limit.
    struct Preferred {
        bool valid = false;
        std::string text;
        Color color;
        Vec2 size;
    };
    mutable Preferred preferred;
};

}  // namespace qv
