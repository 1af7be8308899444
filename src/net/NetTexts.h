#pragma once

#include <string>
#include <string_view>

#include "model/QVAlertData.h"

namespace qv::NetTexts {

/// The text of `key`, or "missing" while no table is loaded.
std::string Text(std::string_view key);
/// The same upper-cased in the player's culture (the dotted capital I in Turkish).
std::string UpperText(std::string_view key);
/// The alert for a server error the game has no words of its own for: "something_went_wrong" with an OK button.
QVAlertData UnknownErrorAlert();

}  // namespace qv::NetTexts
