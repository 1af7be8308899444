/*
 * Lays out both price areas of an offer on the same spot and hands back references to the parts a
 * popup fills in. The default area starts active and the store area hidden, so changing over means
 * switching both nodes. The texts start empty, and both currency icons start as gems.
 */
#include "popups/Shared/OfferBottom.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"

namespace qv {
namespace {

constexpr Vec2 Size{860, 230};

/// The old price, struck through.
Ref<Text> Struck(Node& area, float x, float width) {
    auto old = kit::Label(area, "", kit::TextRole::Value, kit::palette::TextSecondary).Size({width, 50}).At({x, 70});
    Node& strike = old.GetNode().AddChild("Strike");
    // The strike is a fixed 70% of the label's width, not measured from the text: 126 units for
    // the 180 wide default price, 224 for the 320 wide store price.
    strike.SetSize({width * 0.7f, 5});
    strike.Add<Picture>().SetColor(kit::palette::Negative);
    return old;
}

Ref<Text> TimeLeft(Node& area) {
    kit::Icon(area, "icons/symbol_calendar", {48, 48}).At({-130, -88});
    return kit::Label(area, "", kit::TextRole::Caption, kit::palette::TextSecondary)
        .Size({300, 44})
        .Align(HAlign::Left)
        .At({50, -88});
}

}  // namespace

OfferBottom BuildOfferBottom(kit::Parent parent, Vec2 at) {
    OfferBottom bottom;
    auto priced = kit::Piece(static_cast<Node&>(parent).AddChild("DefaultBottom")).Size(Size).At(at);
    bottom.Default = priced;
    bottom.OldPriceCurrencyIcon = kit::Icon(priced, "icons/gem", {54, 54}).At({-90, 70});
    bottom.OldPrice = Struck(priced, 20, 180);
    bottom.CurrencyIcon = kit::Icon(priced, "icons/gem", {100, 100}).At({-130, -6});
    bottom.NewOffer = kit::Label(priced, "", kit::TextRole::Title, kit::palette::Reward).Size({300, 96}).At({60, -6});
    bottom.RemainingTime = TimeLeft(priced);

    auto store = kit::Piece(static_cast<Node&>(parent).AddChild("IAPBottom")).Size(Size).At(at).Active(false);
    bottom.Store = store;
    bottom.StoreOldPrice = Struck(store, 0, 320);
    bottom.StoreNewOffer =
        kit::Label(store, "", kit::TextRole::Title, kit::palette::Reward).Size({500, 96}).At({0, -6});
    bottom.StoreRemainingTime = TimeLeft(store);
    return bottom;
}

}  // namespace qv
