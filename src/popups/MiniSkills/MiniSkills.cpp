/*
 * Shows a match player's skills in a panel that scales in and out. Init copies the player's data,
 * lays out and fills the badges, then calls Show. While the panel is open, Update watches for a
 * press outside it and calls Hide. Show and Hide share one tween and cancel the running one first,
 * so they never pull the scale in two directions.
 */
#include "popups/MiniSkills/MiniSkills.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"
#include "frame/SoundManager.h"
#include "menu/widgets/Place.h"
#include "menu/widgets/QVSkillBadge.h"
#include "menu/widgets/RewardArt.h"
#include "model/UserDataManager.h"
#include "popups/Shared/PopupSound.h"

namespace qv {

void MiniSkills::Start() {
    AllignSkillBadges();
}

void MiniSkills::AllignSkillBadges() {
    // Start and Init both ask for the layout; whichever comes first does it, and the other returns
    // here.
    if (laidOut) return;
    laidOut = true;
    std::vector<Node*> row;
    // A missing badge is passed as null, so the row keeps one entry per slot.
    for (const Ref<QVSkillBadge>& badge : SkillBadges) row.push_back(badge ? &badge->GetNode() : nullptr);
    menu::SpreadRow(row);
}

void MiniSkills::Init(const PlayerData& player) {
    data = player;
    AllignSkillBadges();
    UpdateSkillBadges();
    Show();
}

void MiniSkills::UpdateSkillBadges() {
    UserDataManager* store = UserDataManager::Instance();
    const QVItemData* bar = store ? reward_art::FindItem(store->Items(), data.SelectedBar) : nullptr;
    // Stops at the shorter list: three skills and five badges fill the first three and leave the
    // other two untouched.
    for (std::size_t i = 0; i < data.SkillLevels.size() && i < SkillBadges.size(); ++i) {
        const UserSkillLevel& skill = data.SkillLevels[i];
        std::optional<QVSkillEffectData> effect;
        // The first effect of the bar that matches the skill is taken; without a match, or without
        // a bar, `effect` stays unset.
        if (bar)
            for (const QVSkillEffectData& e : bar->SkillEffects)
                if (e.SkillType == skill.SkillType) {
                    effect = e;
                    break;
                }
        if (SkillBadges[i]) SkillBadges[i]->Init(skill, effect, false);
    }
}

void MiniSkills::Show(Callback onComplete) {
    popups::Play(&SoundManager::PlayPopupBounceIn);
    Node& target = Panel ? *Panel : GetNode();
    GetNode().SetActive(true);
    // Set before the delayed tween starts, so a press outside already counts during the entrance.
    open = true;
    showHideTween.Cancel();
    showHideTween = Animate(target, *this).Scale(1, 0.3s).Ease(OutBack).Delay(0.2s).Then(std::move(onComplete));
}

void MiniSkills::Hide(Callback onComplete) {
    showHideTween.Cancel();
    Node& target = Panel ? *Panel : GetNode();
    showHideTween = Animate(target, *this).Scale(0, 0.3s).Ease(InBack).Then([this, onComplete = std::move(onComplete)] {
        // The node is switched off after the shrink, as doing it earlier would hide the animation.
        GetNode().SetActive(false);
        open = false;
        Invoke(onComplete);
    });
}

void MiniSkills::Update(float) {
    Engine* engine = Engine::Current();
    if (!engine || !open || !Panel) return;
    const PointerRouter& pointer = engine->GetPointer();
    if (pointer.PressedThisFrame() && !Panel->ScreenRect().Contains(pointer.PressPosition())) Hide();
}

}  // namespace qv
