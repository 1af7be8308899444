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

}  // namespace qv
