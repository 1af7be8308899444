/*
 * Gives argument-free callbacks a short name, and spares callers the exception that calling an
 * empty std::function throws.
 */
#pragma once

#include <functional>
#include <utility>

namespace qv {

using Callback = std::function<void()>;

/// Calls an optional callback.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace qv
