/*
 * Draws one footer tab at any point between selected and not. Select and DeSelect set the end
 * states, UpdateUI the states between them during a scroll, and all three go through Shape. A
 * click goes to the callback given in Init.
 */
#include "menu/QVMenuButton.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/QVScreenScaler.h"

namespace qv {

void QVMenuButton::Init(int index, PageSelect ps) {
    pageIndex = index;
    pageSelected = std::move(ps);
}

void QVMenuButton::Clicked() {
    if (pageSelected) pageSelected(pageIndex, {});
}

void QVMenuButton::SetImageAlpha(const Ref<Node>& image, float alpha) {
    if (image) image->SetOpacity(alpha);
}

// Everything is interpolated linearly by `a`: at 0.5 the background stands 17 above the tab and
// reaches 10 past each side, the icon is at y 10 and the caption is half opaque.
void QVMenuButton::Shape(float a) {
    if (Bg) {
        const float top = bgActiveTop + a * (bgPassiveTop - bgActiveTop);
        const float side = bgActiveSide + a * (bgPassiveSide - bgActiveSide);
        // The tab's face goes on down through the home area, as the bar under it does.
        Bg->Stretch({-side, -top, -side, -QVScreenScaler::NOTCH_BOT});
    }
    if (IconA) {
        IconA->SetY(iconActiveTop + a * (iconPassiveTop - iconActiveTop));
        if (auto* picture = IconA->Get<Picture>()) picture->SetColor(activeColor + (passiveColor - activeColor) * a);
    }
    SetImageAlpha(Label, 1 - a);
    SetImageAlpha(ATop, 1 - a);
    SetImageAlpha(ALeft, 1 - a);
    SetImageAlpha(ARight, 1 - a);
}

void QVMenuButton::Select() {
    Shape(0);
    SetImageAlpha(PLeft, 0);
    SetImageAlpha(PRight, 0);
}

void QVMenuButton::DeSelect(float val) {
    Shape(1);
    const float side = val - static_cast<float>(pageIndex);
    // Exact comparison works because a settled page arrives as a whole number. Fractions from
    // UpdateUI match neither case, so the shadow set there stays.
    if (side == 1) {
        SetImageAlpha(PRight, shadowAlphaMax);
        SetImageAlpha(PLeft, 0);
    } else if (side == -1) {
        SetImageAlpha(PRight, 0);
        SetImageAlpha(PLeft, shadowAlphaMax);
    }
}

void QVMenuButton::UpdateUI(float val) {
    const float offset = val - static_cast<float>(pageIndex);
    const float a = std::abs(offset);
    const Ref<Node>& shadow = offset < 0 ? PLeft : PRight;
    if (a <= 1) {
        Shape(a);
        SetImageAlpha(shadow, a * shadowAlphaMax);
    } else if (a < 2) {
        // The shadow peaks one page away and fades on both sides of that: 0.35 at a distance of
        // 0.5, 0.7 at 1 and 0.525 at 1.25.
        SetImageAlpha(shadow, (1 - (a - std::floor(a))) * shadowAlphaMax);
        DeSelect(val);
    } else {
        DeSelect(val);
    }
}

void QVMenuButton::ChangeRedAlertVisibility(bool visible) {
    if (RedAlert) RedAlert->SetActive(visible);
}

void QVMenuButton::ChangeNewRedAlertVisibility(bool visible) {
    if (NewRedAlert) NewRedAlert->SetActive(visible);
}

}  // namespace qv
