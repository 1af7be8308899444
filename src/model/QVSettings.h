#pragma once

#include "engine/core/Json.h"

namespace qv {

/// The player's switches for music, sound effects and vibration; all on for a new player.
class QVSettings {
public:
    bool Music = true;
    bool Sfx = true;
    bool Vibration = true;

    QVSettings() = default;
    /// The stored form {"Music", "Sfx", "Vibration"}; a missing switch reads as off.
    explicit QVSettings(const Json& json);

    Json ToJson() const;

    bool operator==(const QVSettings&) const = default;
};

}  // namespace qv
