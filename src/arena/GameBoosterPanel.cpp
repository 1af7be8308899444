/*
 * Packs the player's remaining boosters into the first button slots and turns a tap on a slot into
 * the booster id behind it. Init wires the slots but leaves them hidden; UpdateUI fills them and
 * has to run again whenever the selection changes.
 */
#include "arena/GameBoosterPanel.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "model/PlayerData.h"

namespace qv {

void GameBoosterPanel::Init(std::vector<std::string> sprites, std::function<void(int)> clicked,
                            QVConstants::ThemeType theme) {
    itemSprites = std::move(sprites);
    boosterClicked = std::move(clicked);
    for (size_t i = 0; i < BoosterSlots.size(); ++i) {
        Node& slot = *BoosterSlots[i];
        slot.SetActive(false);
        if (auto* button = slot.Get<Button>()) {
            button->OnClick([this, i] { BoosterClicked(static_cast<int>(i)); });
        }
        const auto index = static_cast<size_t>(theme);
        if (auto* background = slot.Get<Picture>(); background && index < ThemeBGs.size())
            background->SetSprite(ThemeBGs[index]);
    }
}

void GameBoosterPanel::UpdateUI(const PlayerData& p) {
    boosterIds.assign(BoosterSlots.size(), 0);
    for (Node* slot : BoosterSlots) slot->SetActive(false);
    size_t n = 0;
    // Entries of -1 leave no gap: {-1, 4, -1, 2} puts 4 in slot 0 and 2 in slot 1, given icons for
    // both and enough slots.
    for (int entry : p.SelectedBoosters) {
        if (entry == -1) continue;
        // An id without an icon gets no button.
        if (entry < 1 || static_cast<size_t>(entry) > itemSprites.size() || itemSprites[entry - 1].empty()) continue;
        if (n >= BoosterSprites.size() || n >= BoosterSlots.size()) break;
        BoosterSprites[n]->SetSprite(itemSprites[entry - 1]);
        boosterIds[n] = entry;
        ++n;
    }
    for (size_t i = 0; i < n; ++i) BoosterSlots[i]->SetActive(true);
    if (n == 1) Animate(*BoosterSlots[0], *this).LocalMove({0, 0}, Seconds(0.3f));
}

void GameBoosterPanel::BoosterClicked(int indx) {
    if (tutorialActive || !boosterClicked) return;
    // Before the first UpdateUI boosterIds is empty, and this check drops the tap.
    if (indx < 0 || static_cast<size_t>(indx) >= boosterIds.size()) return;
    boosterClicked(boosterIds[indx]);
}

void GameBoosterPanel::ActivateSilence() {
    // Only the covers change here; BoosterClicked does not look at them.
    for (Node* image : SilenceImages) image->SetActive(true);
}

void GameBoosterPanel::DeactivateSilence() {
    for (Node* image : SilenceImages) image->SetActive(false);
}

}  // namespace qv
