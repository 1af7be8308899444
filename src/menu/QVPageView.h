#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Layer;
class Node;
class QVFooter;
class QVMainPageBase;
class ScrollView;
struct PointerEvent;

/// The three main pages side by side in one horizontal scroll view: inventory (0), battle (1), shop (2). A swipe
/// snaps to a page when the finger lifts, a request moves to one, the tab bar follows every scroll position, and each
/// page hears when it becomes or stops being the selected one. Only the selected page's layer draws at rest.
class QVPageView : public QVBaseBehaviour {
public:
    /// A fling faster than this always changes page.
    static constexpr float VelThreshold = 200;
    /// A slow drag this far from the page's position changes page.
    static constexpr float PosThreshold = 0.2f;

    Ref<QVFooter> Footer;
    Ref<ScrollView> Scroller;
    std::vector<Ref<Node>> Pages;
    std::vector<Ref<QVMainPageBase>> PagesScripts;
    std::vector<Ref<Layer>> PageLayers;

    /// Sizes the content and the pages to the view's parent and hands the tab bar this view's selection.
    void UpdateUI();
    /// Moves to page `pg`; `onComplete` runs when it is reached, at once when it already is.
    void PageSelected(int pg, Callback onComplete = {});
    void GoToPage(Callback onComplete = {});
    void OnBeginDrag(const PointerEvent& eventData);
    void OnEndDrag(const PointerEvent& eventData);
    void ScrollValueChanged(Vec2 position);
    int GetPage() const { return page; }

    void Start() override;

private:
    std::array<float, 3> pagesPositions{0, 0.5f, 1};
    int page = 1;
    int lastPage = -1;
    Tween tween;
};

}  // namespace qv
