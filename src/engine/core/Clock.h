#pragma once

#include <atomic>
#include <chrono>

namespace qv {

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

/// The device's wall clock, or the `ManualClock` that stands in for it. Safe on any thread.
namespace Clock {

/// Milliseconds since 1970-01-01 UTC.
double UnixMs();
/// The same on the scale of local time: ahead by the time zone's offset.
double LocalMs();

}  // namespace Clock

/// Takes the wall clock's place for as long as it exists, and moves only when told to.
class ManualClock {
public:
    explicit ManualClock(double unixMs = 1'800'000'000'000, double zoneOffsetMs = 0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(std::chrono::duration<double, std::milli> span) { unixMs += span.count(); }
    double UnixMs() const { return unixMs; }
    double ZoneOffsetMs() const { return zoneOffsetMs; }

private:
    std::atomic<double> unixMs;
    double zoneOffsetMs;
    ManualClock* previous;
};

}  // namespace qv
