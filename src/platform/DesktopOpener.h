#pragma once

#include <string>

#include "platform/AddressOpener.h"

namespace qv {

/// Starts `program` (xdg-open by default, found on PATH) with the address as its one argument; no shell is involved,
/// so nothing in the address is interpreted. Does not wait for the program.
class DesktopOpener final : public AddressOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open");

    bool Open(std::string_view address) override;

private:
    std::string program;
};

}  // namespace qv
