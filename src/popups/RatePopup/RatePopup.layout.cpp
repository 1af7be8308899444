/*
 * Builds the rating dialog: five pressable empty stars, each with a lit one on top, and a
 * thank-you text in the same place.
 */
#include "popups/RatePopup/RatePopup.h"

#include "engine/ui/Button.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {

using kit::Localized;

void BuildRatePopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<RatePopup>();
    popup.AlphaLayout = kit::Dim(root);
    auto content = kit::Frame(root, {940, 600}, Localized("rate_title")).Name("Content");
    popup.Content = content;
    // The frame brings its own close button, found by name; the result is dereferenced, so that
    // child must exist.
    popup.CloseBtn = kit::Piece(*content.GetNode().Find("Close")).OnClick(popup, &RatePopup::CloseClicked);
    kit::Paragraph(content, Localized("rate_desc"), {800, 110}).At({0, 110});
    kit::Glow(content, 900, kit::palette::Reward).At({0, -70}).Opacity(0.35f);
    auto stars = kit::Well(content, {840, 200}, true).Name("Stars").At({0, -70});
    popup.StarsContainer = stars;
    for (int k = 1; k <= 5; ++k) {
        auto star = kit::Icon(stars, "icons/star_empty", {136, 136}).Name("Star" + std::to_string(k));
        // Centres the row on star 3: the stars stand at -312, -156, 0, 156 and 312.
        Node& press = star.At({(k - 3) * 156.0f, 0});
        press.Get<Picture>()->SetTakesPointer(true);
        // The number is captured by value because the loop variable changes; the popup is captured
        // by reference, hence the guard on its lifetime.
        press.Add<Button>().OnClick(WhileAlive(popup, [&popup, k] { popup.StarClicked(k); }));
        popup.StarSprites[k - 1] = kit::Icon(star, "icons/star", {136, 136}).Name("Lit");
    }
    // Lies over the stars, which fade out as this text appears.
    popup.Desc = kit::Paragraph(content, Localized("rate_thanks"), {780, 150}, kit::TextRole::Heading)
                     .Name("Thanks")
                     .At({0, -70});
}

}  // namespace qv
