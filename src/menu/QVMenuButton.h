#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class Node;
class Picture;
class Text;

/// One tab of the footer. Selected, its background rises and widens, its frame shows, its icon lifts and turns white
/// and its caption appears; while the pages scroll it is drawn part way between the two. Its neighbours cast a shadow
/// toward it.
class QVMenuButton : public Component {
public:
    using PageSelect = std::function<void(int page, Callback done)>;

    static constexpr Color passiveColor = Color::Hex(0xB7B7B7);
    static constexpr Color activeColor = Color::White;
    /// How far the background's top stands above the tab, selected and not.
    static constexpr float bgActiveTop = 34;
    static constexpr float bgPassiveTop = 0;
    /// How far the background reaches past each side of the tab, selected and not: the selected tab is 440 wide.
    static constexpr float bgActiveSide = 40;
    static constexpr float bgPassiveSide = -20;
    static constexpr float iconActiveTop = 40;
    static constexpr float iconPassiveTop = -20;
    static constexpr float shadowAlphaMax = 0.7f;

    Ref<Node> IconA, Label, Bg, ATop, ALeft, ARight, PLeft, PRight, RedAlert, NewRedAlert;

    void Init(int index, PageSelect ps);
    void Select();
    void DeSelect(float val);
    /// `val` is the continuous page coordinate, 0 to 2.
    void UpdateUI(float val);
    void Clicked();
    void ChangeRedAlertVisibility(bool visible);
    void ChangeNewRedAlertVisibility(bool visible);
    int PageIndex() const { return pageIndex; }

private:
    static void SetImageAlpha(const Ref<Node>& image, float alpha);
    /// Selection from 0 (selected) to 1 (not).
    void Shape(float a);

    int pageIndex = 0;
    PageSelect pageSelected;
};

}  // namespace qv
