#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "frame/QVConstantsFwd.h"

namespace qv {

/// One posted notification. The kind of `Data` is fixed by the type; a number, a flag or a mode travels as itself.
struct Notification {
    Ref<const Object> Sender;
    QVConstants::NotifType Type{};
    std::any Data;

    /// The payload as the type's kind; a payload of another kind (or none) throws, which ends this delivery.
    template <class T>
    const T& DataAs() const {
        return std::any_cast<const T&>(Data);
    }
    bool HasData() const { return Data.has_value(); }
};

}  // namespace qv
