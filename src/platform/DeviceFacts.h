#pragma once

#include <string_view>

namespace qv {

/// What the machine is made of, to scale the drawing down on a weak one.
struct DeviceFacts {
    int processorCount = 1;
    /// The fastest core's highest clock; 0 when the system does not say.
    int processorMhz = 0;
    int memoryMb = 0;

    static DeviceFacts OfThisMachine();
    /// The highest "cpu MHz" of a /proc/cpuinfo text, truncated; 0 when it names none.
    static int HighestMhz(std::string_view cpuinfo);
};

}  // namespace qv
