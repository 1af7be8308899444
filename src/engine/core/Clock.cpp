#include "engine/core/Clock.h"

#include <ctime>

namespace qv {
namespace {

std::atomic<ManualClock*> manual = nullptr;

// Read once: a change to summer time in the middle of a match must not move its end by an hour.
double SystemZoneOffsetMs() {
    static const double offset = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_gmtoff * 1000.0;
    }();
    return offset;
}

}  // namespace

double Clock::UnixMs() {
    if (const ManualClock* clock = manual) return clock->UnixMs();
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::LocalMs() {
    const ManualClock* clock = manual;
    return UnixMs() + (clock ? clock->ZoneOffsetMs() : SystemZoneOffsetMs());
}

ManualClock::ManualClock(double unixMs, double zoneOffsetMs)
    : unixMs(unixMs), zoneOffsetMs(zoneOffsetMs), previous(manual) {
    manual = this;
}

ManualClock::~ManualClock() {
    manual = previous;
}

}  // namespace qv
