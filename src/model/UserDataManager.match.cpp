/*
 * Takes the match answers into the held profile and keeps what later screens need from them.
 * PreMatch leaves the match record, PostMatch leaves the mission changes, and ShowMissionToolTips
 * later turns those changes into banners.
 */
#include "model/UserDataManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/MissionNotice.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"

namespace qv {
void UserDataManager::PreMatch(const PreMatchData& pm, std::shared_ptr<MatchData> m) {
    if (profile) profile->UpdateWithPreMatchData(pm);
    // Copied before the move on the next line, which leaves `m` null. The record is held even
    // without a profile.
    LastMatchData = m;
    LastCliendMatchData = std::move(m);
}

void UserDataManager::PostMatch(const PostMatchData& pm,
                                std::optional<std::vector<MissionCompletion>> updatedMissions) {
    if (profile) {
        profile->UpdateWithPostMatchData(pm, Context());
        if (pm.CampData) ShouldOfferShow = true;
    } else {
        Log::Warning("A post-match answer came without a profile to apply it to");
    }
    // Replaced even when absent, so an answer without missions clears those of the match before.
    _lastUpdatedMissions = std::move(updatedMissions);
}

void UserDataManager::UpdateSelectedBar(int32_t barId) {
    // The league data is updated under the profile's user id, so without a profile neither is
    // touched.
    if (!profile) return;
    profile->UpdateSelectedBar(barId, Context());
    if (LeagueData) LeagueData->UpdateSelectedBar(profile->UId, barId);
}

void UserDataManager::ShowMissionToolTips() {
    if (!profile || !_lastUpdatedMissions) return;
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    for (const MissionNotice& notice : MissionNotice::Apply(profile->Missions, *_lastUpdatedMissions)) {
        const bool progress = notice.Type == QVConstants::TopAlertType::mission_progress;
        // Capitalised before highlighting, so only the title's own letters are changed.
        const std::string title =
            MissionNotice::Highlight(progress ? ExtensionMethods::ToQVCapital(notice.Title) : notice.Title);
        std::string desc = texts ? texts->GetLocalizedValue(notice.TextKey(), {title})
                                 : std::string(QVLocalizationManager::MissingTextString);
        NotificationCenter::Post(this, QVConstants::NotifType::ShowTopAlert, notice.ToTopAlert(std::move(desc)));
    }
}

}  // namespace qv
