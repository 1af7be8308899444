#include "platform/DeviceFacts.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <thread>

#include "platform/Files.h"

namespace qv {

int DeviceFacts::HighestMhz(std::string_view cpuinfo) {
    int highest = 0;
    for (std::size_t line = 0; line < cpuinfo.size();) {
        const std::size_t end = std::min(cpuinfo.find('\n', line), cpuinfo.size());
        const std::string_view text = cpuinfo.substr(line, end - line);
        line = end + 1;
        const std::size_t colon = text.find(':');
        if (!text.starts_with("cpu MHz") || colon == std::string_view::npos) continue;
        std::string_view number = text.substr(colon + 1);
        number.remove_prefix(std::min(number.find_first_not_of(" \t"), number.size()));
        double mhz = 0;
        // Wire-style parsing: the player's locale must not change what a dot means.
        if (std::from_chars(number.data(), number.data() + number.size(), mhz).ec == std::errc()) {
            highest = std::max(highest, static_cast<int>(mhz));
        }
    }
    return highest;
}

DeviceFacts DeviceFacts::OfThisMachine() {
    DeviceFacts facts;
    facts.processorCount = std::max(1u, std::thread::hardware_concurrency());
    // The rated maximum is steadier than the momentary clock that cpuinfo shows.
    const std::optional<std::string> rated = Files::Read("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    int khz = 0;
    if (rated && std::from_chars(rated->data(), rated->data() + rated->size(), khz).ec == std::errc() && khz > 0) {
        facts.processorMhz = khz / 1000;
    } else {
        facts.processorMhz = HighestMhz(Files::Read("/proc/cpuinfo").value_or(""));
    }
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) facts.memoryMb = static_cast<int>(pages / (1024 * 1024 / pageSize));
    return facts;
}

}  // namespace qv
