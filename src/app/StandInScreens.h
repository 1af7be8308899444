#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "platform/AddressOpener.h"

namespace qv {

class DesktopAdverts;
class DesktopSocialNetwork;
class DesktopStore;
class Node;
struct PurchaseSheet;

/// What the desktop's pretend store, adverts and social network show the player, over every scene: the purchase
/// sheet with Buy and Cancel, the advert card with its close button, the friends' invitation that the network would
/// send, and the game's store page, which opens nothing on the desktop: a card names the address that a phone would
/// open. Any service may be absent.
class StandInScreens : public Component, public AddressOpener {
public:
    /// Also becomes the way the store page opens, until it goes.
    void Attach(DesktopStore* store, DesktopAdverts* adverts, DesktopSocialNetwork* social = nullptr);
    void OnDestroy() override;
    /// Logs the address and shows it on a card.
    bool Open(std::string_view address) override;

    /// The sheet or card on screen, for tests; null when none.
    Node* Sheet() const { return sheet.Get(); }
    Node* Card() const { return card.Get(); }
    Node* Page() const { return page.Get(); }
    Node* Invite() const { return invite.Get(); }

private:
    void ShowSheet(PurchaseSheet offer);
    void ShowCard(const std::string& placement, Seconds length, Callback close);
    void HideCard();
    void ShowInvite(const std::string& message);
    /// A full-screen layer that takes every press, so that nothing under it answers.
    Node& Layer(const char* name);

    DesktopStore* store = nullptr;
    DesktopAdverts* adverts = nullptr;
    DesktopSocialNetwork* social = nullptr;
    Ref<Node> sheet;
    Ref<Node> card;
    Ref<Node> page;
    Ref<Node> invite;
};

}  // namespace qv
