/*
 * Converts the three switches to and from a flat JSON object, with the same keys both ways so that
 * saved settings read back equal.
 */
#include "model/QVSettings.h"

#include <nlohmann/json.hpp>

#include "model/JsonRead.h"

namespace qv {

QVSettings::QVSettings(const Json& json) {
    const JsonReader reader(json);
    Music = reader.Bool("Music");
    Sfx = reader.Bool("Sfx");
    Vibration = reader.Bool("Vibration");
}

Json QVSettings::ToJson() const {
    return Json{{"Music", Music}, {"Sfx", Sfx}, {"Vibration", Vibration}};
}

}  // namespace qv
