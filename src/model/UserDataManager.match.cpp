#include "model/UserDataManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/MissionNotice.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"

namespace qv {
namespace {

// Latin Extended-A puts each capital next to its small letter: even capitals in two runs, odd ones in the other two.
bool IsExtendedA(char32_t c) {
    return c >= U'\u0100' && c <= U'\u017e' && c != U'\u0130' && c != U'\u0131' && c != U'\u0138' && c != U'\u0149';
}
bool IsExtendedCapital(char32_t c) {
    const bool evenRuns = c <= U'\u0137' || (c >= U'\u014a' && c <= U'\u0177');
    return evenRuns == (c % 2 == 0);
}

// Case pairs of the letters a title may hold: ASCII, Latin-1 and Latin Extended-A, Turkish among them.
char32_t Upper(char32_t c, bool turkish) {
    if (turkish && c == U'i') return U'\u0130';
    if (c == U'\u0131') return U'I';
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= U'\u00e0' && c <= U'\u00fe' && c != U'\u00f7') return c - 32;
    if (IsExtendedA(c) && !IsExtendedCapital(c)) return c - 1;
    return c;
}

char32_t Lower(char32_t c, bool turkish) {
    if (turkish && c == U'I') return U'\u0131';
    if (c == U'\u0130') return U'i';
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= U'\u00c0' && c <= U'\u00de' && c != U'\u00d7') return c + 32;
    if (IsExtendedA(c) && IsExtendedCapital(c)) return c + 1;
    return c;
}

// Each word split at single blanks gets a capital first letter and the rest in lower case; the spacing stays.
std::string Capitalised(std::string_view title) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    const bool turkish = texts && texts->GetCurrentCulture() == "tr-TR";
    std::u32string text = DecodeUtf8(title);
    bool wordStart = true;
    for (char32_t& c : text) {
        if (c == U' ') {
            wordStart = true;
            continue;
        }
        c = wordStart ? Upper(c, turkish) : Lower(c, turkish);
        wordStart = false;
    }
    return EncodeUtf8(text);
}

}  // namespace

void UserDataManager::PreMatch(const PreMatchData& pm, std::shared_ptr<MatchData> m) {
    if (profile) profile->UpdateWithPreMatchData(pm);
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
    _lastUpdatedMissions = std::move(updatedMissions);
}

void UserDataManager::UpdateSelectedBar(int32_t barId) {
    if (!profile) return;
    profile->UpdateSelectedBar(barId, Context());
    if (LeagueData) LeagueData->UpdateSelectedBar(profile->UId, barId);
}

void UserDataManager::ShowMissionToolTips() {
    if (!profile || !_lastUpdatedMissions) return;
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    for (const MissionNotice& notice : MissionNotice::Apply(profile->Missions, *_lastUpdatedMissions)) {
        const bool progress = notice.Type == QVConstants::TopAlertType::mission_progress;
        const std::string title = MissionNotice::Highlight(progress ? Capitalised(notice.Title) : notice.Title);
        std::string desc = texts ? texts->GetLocalizedValue(notice.TextKey(), {title})
                                 : std::string(QVLocalizationManager::MissingTextString);
        NotificationCenter::Post(this, QVConstants::NotifType::ShowTopAlert, notice.ToTopAlert(std::move(desc)));
    }
}

}  // namespace qv
