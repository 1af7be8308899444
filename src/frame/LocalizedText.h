#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frame/QVConstants.h"

namespace qv {

/// Shows the text of a fixed key on its node's label when its screen starts, cased as asked. A label whose text
/// depends on data sets it in code instead. Before the table has loaded it shows "missing".
class LocalizedText : public Component {
public:
    std::string Key;
    QVConstants::TextMod Mod = QVConstants::TextMod::none;

    LocalizedText() = default;
    explicit LocalizedText(std::string key, QVConstants::TextMod mod = QVConstants::TextMod::none)
        : Key(std::move(key)), Mod(mod) {}

    void Start() override;
};

}  // namespace qv
