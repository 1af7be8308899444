#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/QVConstants.h"
#include "model/QVTopAlertData.h"

namespace qv {

class MissionCompletion;
class Missions;

/// The top banner that a mission earns when a match raised its count.
class MissionNotice {
public:
    /// `mission_completed` for a mission that the match completed, else `mission_progress`.
    QVConstants::TopAlertType Type = QVConstants::TopAlertType::mission_progress;
    std::string Title;
    /// For progress: the old fraction, the new fraction and the step. A mission whose target is 0 or less counts as
    /// full, so the fractions stay finite.
    std::vector<float> Figures;

    /// Sets the count of each reported mission that `missions` holds and returns the notices in the reported order;
    /// ids that it lacks are passed over. A second call with the same report finds nothing new.
    static std::vector<MissionNotice> Apply(Missions& missions, std::span<const MissionCompletion> report);

    /// The text key of the banner, whose {0} takes `Highlight` of the title (capitalised for progress).
    std::string_view TextKey() const;
    static std::string Highlight(std::string_view title);
    /// The banner's payload with its text, without buttons.
    QVTopAlertData ToTopAlert(std::string desc) const;
};

}  // namespace qv
