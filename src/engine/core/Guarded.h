#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace qv {

/// Runs game code on the engine's behalf: a failure is logged and does not end the frame.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("{} failed: {}", what, failure.what());
    }
}

}  // namespace qv
