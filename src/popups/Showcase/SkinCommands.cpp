/*
 * Both commands look up the socket when they run, not when they are made, and do nothing without
 * one.
 */
#include "popups/Showcase/SkinCommands.h"

#include "net/WSAPI.h"

namespace qv {

SkinCommands SkinCommands::Server() {
    return {[](int id) {
                if (WSAPI* api = WSAPI::Instance()) api->BuySkin(id);
            },
            [](int id) {
                if (WSAPI* api = WSAPI::Instance()) api->SelectBar(id);
            }};
}

}  // namespace qv
