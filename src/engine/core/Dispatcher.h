#pragma once

#include "engine/core/Callback.h"

/// The way onto the main thread.
namespace qv::Dispatcher {

/// Queues `action` for the next pass. Safe on any thread.
void Post(Callback action);

/// Runs what was queued before the pass began, in order; what its actions queue waits for the next pass, so a handler
/// that posts never sees its post handled in the same frame. A failing action is logged and the pass goes on. The
/// engine calls this once a frame.
void RunPending();

/// Drops what is queued, when the engine shuts down.
void Clear();

}  // namespace qv::Dispatcher
