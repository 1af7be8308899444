#include "platform/DeviceId.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/SecureRandom.h"

namespace qv::DeviceId {
namespace {

bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string LoadOrCreate(const std::filesystem::path& file) {
    std::optional<std::string> stored = Files::Read(file);
    if (stored) {
        while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) stored->pop_back();
        if (IsIdentifier(*stored)) return *stored;
        Log::Warning("The device identifier in {} was unreadable; a new one is drawn", file.string());
    }
    std::string id = RandomHex(16);
    Files::WriteAtomically(file, id + "\n");
    return id;
}

}  // namespace qv::DeviceId
