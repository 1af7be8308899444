#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "kit/Pieces.h"

namespace qv {

class Node;
class Picture;
class Text;

/// The price area of an offer: the struck old price over the new one and the time left, once with currency icons
/// for gem and coin prices and once with the store's currency for real money. One of the two is shown.
struct OfferBottom {
    Ref<Node> Default, Store;
    Ref<Text> OldPrice, NewOffer, RemainingTime, StoreOldPrice, StoreNewOffer, StoreRemainingTime;
    Ref<Picture> CurrencyIcon, OldPriceCurrencyIcon;
};

/// Both price areas under `parent`, centred at `at`.
OfferBottom BuildOfferBottom(kit::Parent parent, Vec2 at);

}  // namespace qv
