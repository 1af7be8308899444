/*
 * Checks that the store address is known and an opener is set, then passes the address on and
 * returns the opener's answer. The address is read afresh on each call, while the opener stays
 * until Use replaces it.
 */
#include "popups/Shared/StorePage.h"

#include "engine/core/Log.h"
#include "model/UserDataManager.h"
#include "platform/AddressOpener.h"

namespace qv::StorePage {
namespace {

AddressOpener* current = nullptr;

}  // namespace

void Use(AddressOpener* opener) {
    current = opener;
}

bool Open() {
    UserDataManager* store = UserDataManager::Instance();
    const bool known =
        store && store->Params && store->Params->AndroidStoreUrl && !store->Params->AndroidStoreUrl->empty();
    if (!known) {
        Log::Warning("The store page has no address");
        return false;
    }
    if (!current) {
        Log::Warning("Nothing can open the store page");
        return false;
    }
    return current->Open(*store->Params->AndroidStoreUrl);
}

}  // namespace qv::StorePage
