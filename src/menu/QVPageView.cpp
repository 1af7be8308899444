/*
 * Turns taps, swipes and requests into a scroll to one of three pages. PageSelected and OnEndDrag
 * choose the target in `page`, and GoToPage animates the scroller to it; the scroller's value
 * changes drive the footer on the way, and the end of the animation tells the footer and the
 * pages.
 */
#include "menu/QVPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "menu/QVFooter.h"
#include "menu/QVMainPageBase.h"

namespace qv {
namespace {

constexpr Seconds ScrollTime = 0.5s;

}  // namespace

void QVPageView::Start() {
    if (Scroller) {
        Scroller->onValueChanged = WhileAlive(*this, [this](Vec2 position) { ScrollValueChanged(position); });
        Scroller->onBeginDrag = WhileAlive(*this, [this](const PointerEvent& e) { OnBeginDrag(e); });
        Scroller->onEndDrag = WhileAlive(*this, [this](const PointerEvent& e) { OnEndDrag(e); });
    }
    UpdateUI();
    // lastPage starts at -1, so this first call does not return early and the opening page gets
    // its PageSelected. The footer has been set up by UpdateUI just before.
    GoToPage();
}

void QVPageView::UpdateUI() {
    Node* parent = GetNode().Parent();
    if (Scroller && Scroller->content && parent) {
        const Vec2 size = parent->Size();
        Scroller->content->SetSize({size.x * static_cast<float>(Pages.size()), size.y});
        for (std::size_t i = 0; i < Pages.size(); ++i)
            if (Pages[i]) Pages[i]->SetSize(size).SetX(size.x * static_cast<float>(i));
    }
    if (Footer) Footer->Init([this](int pg, Callback done) { PageSelected(pg, std::move(done)); });
}

void QVPageView::PageSelected(int pg, Callback onComplete) {
    page = pg;
    // The pages passed over are drawn during the scroll.
    for (auto& layer : PageLayers)
        if (layer) layer->SetEnabled(true);
    GoToPage(std::move(onComplete));
}

void QVPageView::GoToPage(Callback onComplete) {
    if (page == lastPage) {
        Invoke(onComplete);
        return;
    }
    // The target is recorded when the move starts, not when it ends.
    lastPage = page;
    tween.Cancel();
    if (!Scroller) return;
    // Leftover fling speed would otherwise pull against the animation.
    Scroller->StopMovement();
    const float from = Scroller->NormalizedPosition().x;
    Ref<ScrollView> scroller = Scroller;
    tween = Animate(*this)
                .Value(from, pagesPositions[static_cast<std::size_t>(page)], ScrollTime,
                       [scroller](float x) {
                           if (scroller) scroller->SetHorizontalNormalizedPosition(x);
                       })
                .Ease(OutQuint)
                .Then([this, onComplete = std::move(onComplete)] {
                    // The caller's callback runs before the footer and the pages hear of the
                    // change.
                    Invoke(onComplete);
                    if (Footer) Footer->PageChanged(page);
                    for (std::size_t i = 0; i < PagesScripts.size(); ++i) {
                        const bool selected = static_cast<int>(i) == page;
                        if (PagesScripts[i]) {
                            if (selected)
                                PagesScripts[i]->PageSelected();
                            else
                                PagesScripts[i]->PageDeSelected();
                        }
                        if (i < PageLayers.size() && PageLayers[i]) PageLayers[i]->SetEnabled(selected);
                    }
                });
}

void QVPageView::OnBeginDrag(const PointerEvent&) {
    if (!IsEnabled()) return;
    tween.Cancel();
    // Forgetting the last page makes the release animate even when it snaps back to the page it
    // left.
    lastPage = -1;
    for (std::size_t i = 0; i < PagesScripts.size(); ++i) {
        if (i < PageLayers.size() && PageLayers[i]) PageLayers[i]->SetEnabled(true);
        if (PagesScripts[i]) PagesScripts[i]->PauseAnims();
    }
}

void QVPageView::OnEndDrag(const PointerEvent&) {
    if (!IsEnabled() || !Scroller) return;
    const float vx = Scroller->Velocity().x;
    const float p = Scroller->NormalizedPosition().x;
    int n = page;
    // A fling decides by direction alone: a positive speed moves the content right, toward the
    // lower page. Otherwise distance decides. Pages are 0.5 apart, so from page 1 a slow release
    // at 0.75 (0.25 away) goes to page 2, while one at 0.6 returns to page 1.
    if (std::abs(vx) > VelThreshold) {
        n += vx > 0 ? -1 : 1;
    } else {
        const float d = p - pagesPositions[static_cast<std::size_t>(n)];
        if (std::abs(d) > PosThreshold) n += d < 0 ? -1 : 1;
    }
    // Keeps a swipe beyond the first or last page on that page.
    page = std::clamp(n, 0, static_cast<int>(pagesPositions.size()) - 1);
    GoToPage();
}

void QVPageView::ScrollValueChanged(Vec2 position) {
    // Scales the 0 to 1 scroll position to the footer's page coordinate: 0.25 becomes 0.5, halfway
    // between the first two tabs.
    if (Footer) Footer->UpdateUI(2 * position.x);
}

}  // namespace qv
