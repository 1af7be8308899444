/*
 * Turns a post-match report into banners. `Apply` stores each new count in its mission and makes
 * at most one notice per entry; the other methods then give the text key, the title markup and the
 * alert payload.
 */
#include "model/MissionNotice.h"

#include "model/MissionCompletion.h"
#include "model/Missions.h"

namespace qv {
namespace {

// A target of 0 or less asks for nothing, so any count fills it; the figures stay finite.
float Fraction(int32_t count, int32_t target) {
    return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
}

}  // namespace

std::vector<MissionNotice> MissionNotice::Apply(Missions& missions, std::span<const MissionCompletion> report) {
    std::vector<MissionNotice> notices;
    for (const MissionCompletion& entry : report) {
        MissionData* mission = missions.Find(entry.Id);
        if (!mission) continue;
        // Both values are taken before the count is overwritten; read later, they would show no
        // change.
        const int32_t old = mission->Completed;
        const bool wasCompleted = mission->IsCompleted();
        mission->Completed = entry.Completed;
        // With a target of 5, going from 3 to 5 reports completion, and from 3 to 4 progress with
        // the figures 0.6, 0.8 and 1. A `goal_in_a_game` mission reports its completion but no
        // progress, and a lowered count is stored without a notice.
        if (!wasCompleted && mission->IsCompleted()) {
            notices.push_back({QVConstants::TopAlertType::mission_completed, mission->Title, {}});
        } else if (entry.Completed > old && mission->Type != QVConstants::MissionType::goal_in_a_game) {
            // Subtracted in 64 bits, since the difference of two 32-bit counts can overflow.
            const float step = static_cast<float>(int64_t{entry.Completed} - old);
            notices.push_back({QVConstants::TopAlertType::mission_progress,
                               mission->Title,
                               {Fraction(old, mission->Target), Fraction(entry.Completed, mission->Target), step}});
        }
    }
    return notices;
}

std::string_view MissionNotice::TextKey() const {
    return Type == QVConstants::TopAlertType::mission_completed ? "mission_completed_desc" : "mission_progress_desc";
}

std::string MissionNotice::Highlight(std::string_view title) {
    return "<color=\"lightblue\">" + std::string(title) + "</color>";
}

QVTopAlertData MissionNotice::ToTopAlert(std::string desc) const {
    return QVTopAlertData(Type, std::move(desc), QVConstants::AlertActionType::none, {}, {}, Figures);
}

}  // namespace qv
