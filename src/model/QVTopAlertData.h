#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "frame/QVConstants.h"

namespace qv {

/// An alert for the top banner.
class QVTopAlertData {
public:
    QVConstants::TopAlertType Type = QVConstants::TopAlertType::challenge;
    std::string Desc;
    QVConstants::AlertActionType ActionType = QVConstants::AlertActionType::none;
    /// For mission progress: the old fraction, the new fraction and the step.
    std::vector<float> Params;
    Callback Action1;
    Callback Action2;

    QVTopAlertData() = default;
    QVTopAlertData(QVConstants::TopAlertType type, std::string desc, QVConstants::AlertActionType actionType,
                   Callback action1 = {}, Callback action2 = {}, std::vector<float> params = {})
        : Type(type),
          Desc(std::move(desc)),
          ActionType(actionType),
          Params(std::move(params)),
          Action1(std::move(action1)),
          Action2(std::move(action2)) {}
};

}  // namespace qv
