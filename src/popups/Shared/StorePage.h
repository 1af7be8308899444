#pragma once

namespace qv {

class AddressOpener;

/// The game's page in the platform's store, where the update and rating popups send the player. The address is the
/// server's (`AndroidStoreUrl` of the parameters); the way to open it is the application's, set at start-up.
namespace StorePage {

/// Null takes the opener away again. The opener must outlive its use.
void Use(AddressOpener* opener);
/// False, with nothing opened, without an opener, parameters or address, or when the opener refuses the address.
bool Open();

}  // namespace StorePage
}  // namespace qv
