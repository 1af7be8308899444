#pragma once

#include "frame/QVSingleton.h"

namespace qv {

/// The order in which the process's services wake at the first start of the launch scene, and what a pause and a
/// resume of the application do: a pause closes every server channel and stops the reachability watch; a resume after
/// more than 600 s, or of a new player, goes back through the launch scene, and otherwise lets the watch reconnect.
/// Main thread only.
class LaunchManager : public QVSingleton<LaunchManager> {
public:
    /// An absence longer than this starts the launch again.
    static constexpr double MaxAbsenceSec = 600;

    /// Once per process; later calls do nothing.
    void WakeUp();
    bool IsInited() const { return _inited; }

    /// The engine's pause (true) and resume (false).
    void OnPause(bool paused) override;

private:
    double _onAppBackedAt = 0;
    bool _inited = false;
};

}  // namespace qv
