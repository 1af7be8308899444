#pragma once

#include "frame/LocalizedText.h"

namespace qv {

/// The same for a label that reads markup.
class LocalizeTextTMP : public LocalizedText {
public:
    using LocalizedText::LocalizedText;
};

}  // namespace qv
