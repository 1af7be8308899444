/*
 * Turns a text role into a full style: LookOf picks weight, size and case, and Style adds colours,
 * shrinking, outline and shadow.
 */
#include "kit/Type.h"

namespace qv::kit {
namespace {

constexpr float OutlineShare = 0.15f;
constexpr float ShadowShare = 0.07f;

struct RoleLook {
    FontWeight weight;
    float size;
    bool upper;
};

RoleLook LookOf(TextRole role) {
    switch (role) {
        case TextRole::Hero: return {FontWeight::Black, size::Hero, true};
        case TextRole::Title: return {FontWeight::Black, size::Title, true};
        case TextRole::Heading: return {FontWeight::Black, size::Heading, true};
        case TextRole::Button: return {FontWeight::Black, size::Button, true};
        case TextRole::Value: return {FontWeight::ExtraBold, size::Value, false};
        case TextRole::Body: return {FontWeight::Bold, size::Body, false};
        case TextRole::Caption: return {FontWeight::Bold, size::Caption, false};
        case TextRole::Tag: return {FontWeight::Black, size::Tag, true};
    }
    // Reached only by a value outside the enum, which then reads as body text.
    return {FontWeight::Bold, size::Body, false};
}

}  // namespace

TextStyle Style(TextRole role, Color color, Color outline) {
    const RoleLook look = LookOf(role);
    TextStyle style;
    style.weight = look.weight;
    style.size = look.size;
    style.color = color;
    style.upperCase = look.upper;
    style.shrinkToFit = true;
    // A Title may shrink from 72 down to 26; a Tag is already at the limit.
    style.minSize = size::Tag;
    // Bold roles stay flat. For the others the shadow falls with the size: Hero at 120 drops it by
    // 8.4.
    if (look.weight != FontWeight::Bold) {
        style.outline = OutlineShare;
        style.outlineColor = outline;
        style.shadow = {0, -ShadowShare * look.size};
        style.shadowColor = outline;
    }
    return style;
}

}  // namespace qv::kit
