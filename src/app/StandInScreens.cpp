/*
 * Shows the purchase sheet, advert card, store page and invitation that the desktop's pretend
 * services ask for. Attach gives each service that is present a hook back into this component, and
 * OnDestroy empties those hooks again. The cards are built alike: a dimmed layer under this node,
 * a dialog on it, and a Ref that tells which layer is current. Except on the advert card, the
 * buttons compare that Ref with their own layer before they close anything. A second purchase is
 * refused while a sheet is up, whereas the other cards replace the one shown.
 */
#include "app/StandInScreens.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Kit.h"
#include "platform/DesktopAdverts.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/DesktopStore.h"
#include "popups/Shared/StorePage.h"

namespace qv {
namespace {

// The stand-ins speak the player's language, as the device's own store and adverts would.
std::string Said(std::string_view key, const std::vector<std::string>& values = {}) {
    // The manager may be absent; the dialog is then still built, with the placeholder for missing
    // text.
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->GetLocalizedValue(key, values) : std::string(QVLocalizationManager::MissingTextString);
}

// The price as the player's culture writes it: 4.99 in English, 4,99 in Turkish.
std::string Price(double price) {
    std::string text = fmt::format("{:.2f}", price);
    // fmt writes a point whatever the locale, and two decimals give exactly one to replace.
    std::replace(text.begin(), text.end(), '.', QVConstants::DecimalSeparator());
    return text;
}

}  // namespace

void StandInScreens::Attach(DesktopStore* storeService, DesktopAdverts* advertService,
                            DesktopSocialNetwork* socialService) {
    store = storeService;
    adverts = advertService;
    social = socialService;
    if (social) social->SetInviteHook([this](const std::string& message) { ShowInvite(message); });
    StorePage::Use(this);
    if (store) store->SetSheetHook([this](PurchaseSheet offer) { ShowSheet(std::move(offer)); });
    if (adverts) {
        adverts->SetCardHooks({.show = [this](const std::string& placement, Seconds length,
                                              Callback close) { ShowCard(placement, length, std::move(close)); },
                               .hide = [this] { HideCard(); }});
    }
}

// The hooks and the store page hold a plain pointer to this component, so they must be cleared
// before it goes.
void StandInScreens::OnDestroy() {
    StorePage::Use(nullptr);
    if (store) store->SetSheetHook({});
    if (adverts) adverts->SetCardHooks({});
    if (social) social->SetInviteHook({});
}

Node& StandInScreens::Layer(const char* name) {
    Node& layer = GetNode().AddChild(name);
    layer.Stretch();
    kit::Dim(layer);
    return layer;
}

void StandInScreens::ShowSheet(PurchaseSheet offer) {
    // One sheet at a time: a second purchase while one is asked is refused, as a store would.
    if (sheet) {
        if (offer.cancel) offer.cancel();
        return;
    }
    Node& layer = Layer("PurchaseSheet");
    sheet = &layer;
    auto dialog = kit::Dialog(layer, {900, 700});
    kit::Ribbon(dialog, Said("stand_in_purchase_title"));
    kit::Label(dialog, offer.product.id, kit::TextRole::Title).At({0, 130});
    kit::Label(dialog, Price(offer.product.price) + " " + offer.product.currencyCode, kit::TextRole::Value).At({0, 40});
    kit::Label(dialog, Said("stand_in_no_charge")).At({0, -50});
    // Makes a button's handler. The choice is copied into it, since the offer is gone by the time
    // of a press.
    const auto end = [this, &layer](const Callback& choice) {
        return [this, &layer, choice] {
            // A further press on a sheet already answered stops here, before the layer is touched.
            if (sheet.Get() != &layer) return;
            // Cleared before the choice runs, so a choice that starts another purchase finds the
            // place free.
            sheet = nullptr;
            layer.Destroy();
            if (choice) choice();
        };
    };
    kit::Button(dialog, kit::Go, Said("video_promo_buy")).Name("Buy").At({-210, -230}).OnClick(end(offer.buy));
    kit::Button(dialog, kit::Red, Said("discard")).Name("Cancel").At({210, -230}).OnClick(end(offer.cancel));
}

// The length only fills in the text, so 14.6 seconds reads as 15; no timer runs here. Close goes
// to the button as it is, and the card stays until the hide hook or another card calls HideCard.
void StandInScreens::ShowCard(const std::string& placement, Seconds length, Callback close) {
    HideCard();
    Node& layer = Layer("AdvertCard");
    card = &layer;
    auto dialog = kit::Dialog(layer, {900, 600});
    kit::Ribbon(dialog, Said("stand_in_advert_title"));
    kit::Label(dialog, placement, kit::TextRole::Title).At({0, 80});
    kit::Label(dialog, Said("stand_in_advert_desc", {std::to_string(std::lround(length.count()))})).At({0, -20});
    kit::Button(dialog, kit::Red, Said("game_end_close_title")).Name("Close").At({0, -190}).OnClick(std::move(close));
}

bool StandInScreens::Open(std::string_view address) {
    Log::Info("The store page would open at {}", address);
    // A new address replaces the card on show instead of being refused.
    if (Node* shown = page.Get()) shown->Destroy();
    Node& layer = Layer("StorePage");
    page = &layer;
    auto dialog = kit::Dialog(layer, {900, 600});
    kit::Ribbon(dialog, "Store page");
    kit::Paragraph(dialog, std::string(address), {780, 160}, kit::TextRole::Value).Name("Address").Plain().At({0, 80});
    kit::Label(dialog, "Nothing is opened on the desktop.").At({0, -40});
    kit::Button(dialog, kit::Go, "OK").Name("Ok").At({0, -190}).OnClick(WhileAlive(*this, [this, &layer] {
        if (page.Get() != &layer) return;
        page = nullptr;
        layer.Destroy();
    }));
    return true;
}

void StandInScreens::ShowInvite(const std::string& message) {
    if (Node* shown = invite.Get()) shown->Destroy();
    Node& layer = Layer("InviteCard");
    invite = &layer;
    auto dialog = kit::Dialog(layer, {900, 640});
    kit::Ribbon(dialog, Said("invite_friends"));
    kit::Paragraph(dialog, message, {780, 200}, kit::TextRole::Body).Name("Message").Plain().At({0, 80});
    kit::Label(dialog, "Nothing is sent on the desktop.").At({0, -60});
    kit::Button(dialog, kit::Go, "OK").Name("Ok").At({0, -210}).OnClick(WhileAlive(*this, [this, &layer] {
        // A press from a card since replaced must not close its successor.
        if (invite.Get() != &layer) return;
        invite = nullptr;
        layer.Destroy();
    }));
}

// With no card up this does nothing, which lets ShowCard call it without asking.
void StandInScreens::HideCard() {
    if (Node* shown = card.Get()) shown->Destroy();
    card = nullptr;
}

}  // namespace qv
