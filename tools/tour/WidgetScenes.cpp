/*
 * Builds two widgets alone over the backdrop, each filled from the sample player store: the page
 * header and a column of profile skill bars.
 */
#include "engine/scene/Node.h"
#include "frame/QVLocalizationManager.h"
#include "menu/widgets/QVHeader.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "popups/ProfilePopup/QVProfileSkillBar.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {

void BuildQVHeaderScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = SampleStore();
    // Edited in place through the reference, so the values must be set before UpdateUI reads them.
    QVProfile& p = *store.Profile();
    p.Nickname = "NovaStriker";
    p.Level.Level = 12;
    p.Level.XpCompleted = 340;
    p.Level.XpForNext = 460;
    Backdrop(s);
    BuildQVHeader(s).UpdateUI(false);
}

void BuildProfileSkillBarScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = SampleStore();
    Backdrop(s);
    Caption(s, QVLocalizationManager::Instance()->GetLocalizedValue("skill_upgrade_title"), 190, 260, 700);
    // Bars start at 360, below the caption, and step by 160: 360, 520, 680 and so on, one per
    // skill.
    float top = 360;
    for (const UserSkillLevel& skill : store.Profile()->SkillLevels) {
        QVProfileSkillBar& bar = BuildProfileSkillBar(s);
        Place(kit::Piece(bar.GetNode()), 190, top);
        bar.Init(skill);
        top += 160;
    }
}

}  // namespace qv::tour
