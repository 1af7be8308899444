#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Opens a web address in the desktop's browser (a store page, the rate-the-app page).
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// False, with nothing started, unless `address` is an http or https address without blanks or control
    /// characters; false too when the browser could not be started.
    virtual bool Open(std::string_view address) = 0;
};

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
