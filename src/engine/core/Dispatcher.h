#pragma once

#include "engine/core/Callback.h"

/// The way onto the main thread.
namespace qv::Dispatcher {

/// Queues `action` for the next pass. Safe on any thread.
void Post(Callback action);

/// Runs the queue in order, with what its actions add to it; a failing action is logged and the pass goes on. The
/// engine calls this once a frame.
void RunPending();

/// Drops what is queued, when the engine shuts down.
void Clear();

}  // namespace qv::Dispatcher
