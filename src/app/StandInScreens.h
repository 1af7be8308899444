#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class DesktopAdverts;
class DesktopStore;
class Node;
struct PurchaseSheet;

/// What the desktop's pretend store and adverts show the player, over every scene: the purchase sheet with Buy and
/// Cancel, and the advert card with its close button. Either service may be absent.
class StandInScreens : public Component {
public:
    void Attach(DesktopStore* store, DesktopAdverts* adverts);
    void OnDestroy() override;

    /// The sheet or card on screen, for tests; null when none.
    Node* Sheet() const { return sheet.Get(); }
    Node* Card() const { return card.Get(); }

private:
    void ShowSheet(PurchaseSheet offer);
    void ShowCard(const std::string& placement, Seconds length, Callback close);
    void HideCard();
    /// A full-screen layer that takes every press, so that nothing under it answers.
    Node& Layer(const char* name);

    DesktopStore* store = nullptr;
    DesktopAdverts* adverts = nullptr;
    Ref<Node> sheet;
    Ref<Node> card;
};

}  // namespace qv
