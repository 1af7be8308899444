#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "frame/QVConstants.h"

namespace qv {

/// An alert for the alert popup.
class QVAlertData {
public:
    QVConstants::AlertType Type = QVConstants::AlertType::successful;
    std::string Desc;
    /// Which buttons.
    QVConstants::AlertActionType ActionType = QVConstants::AlertActionType::none;
    /// Run by the first and the second button; either may be empty.
    Callback Action1;
    Callback Action2;
    /// The command whose refused or unreadable answer this alert reports; empty for an alert of the game's own.
    std::string Reply;

    QVAlertData() = default;
    QVAlertData(QVConstants::AlertType type, std::string desc, QVConstants::AlertActionType actionType,
                Callback action1 = {}, Callback action2 = {})
        : Type(type),
          Desc(std::move(desc)),
          ActionType(actionType),
          Action1(std::move(action1)),
          Action2(std::move(action2)) {}
};

}  // namespace qv
