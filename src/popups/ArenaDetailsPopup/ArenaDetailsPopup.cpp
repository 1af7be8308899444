/*
 * Fills the page of one arena: art, title and story come from the id alone, while the fee, the
 * trophies needed and the unlocked items come from the catalogue. `SetData` just stores the id, so
 * it must be called before the opening callback runs `UpdateUI`. As the catalogue is consulted
 * last, an arena missing from it still gets its art and texts.
 */
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"
#include "kit/Palette.h"
#include "kit/Texts.h"
#include "menu/widgets/RewardArt.h"
#include "model/ArenasData.h"
#include "model/UserDataManager.h"
#include "popups/ArenaDetailsPopup/ArenaUnlockedItems.h"
#include "popups/Showcase/PopupOpening.h"

namespace qv {
namespace {

// Indexed by the look computed in `UpdateUI`; the number of entries has to match the clamp there.
constexpr std::array<const char*, 3> HeaderColors{"#FFFFFFFF", "#0D091BFF", "#FFFFFFFF"};

using kit::Localized;

}  // namespace

void ArenaDetailsPopup::Start() {
    hidePageView = false;
    // The page is filled before the loading layout goes; the other way round would uncover it
    // unfilled.
    WhenOpened(*this, [this] {
        UpdateUI();
        HideLoadingLayout();
    });
    Setup();
    closable = true;
}

void ArenaDetailsPopup::SetData(int id) {
    arenaId = id;
}

void ArenaDetailsPopup::UpdateUI() {
    // Three arenas in a row share a look: ids 1 to 3 give 0, 4 to 6 give 1, and from 7 on it stays
    // 2. Id 5 thus uses "arena_2" for texts and "arena2" for art. The clamp keeps an unexpected id
    // inside `HeaderColors`.
    const int b = std::clamp((arenaId - 1) / 3, 0, 2);
    const std::string base = "arena_" + std::to_string(b + 1);
    const std::string art = "arena" + std::to_string(b + 1);
    if (auto* picture = ArenaImg->Get<Picture>()) picture->SetSprite(reward_art::Checked(art + "/card"));
    if (auto* picture = BackgroundImg->Get<Picture>()) picture->SetSprite(reward_art::Checked(art + "/floor"));
    const Color color = QVConstants::ToColor(HeaderColors[b]);
    HeaderText->SetText(Localized(base));
    // A dark title on the bright ice needs a light rim in place of the dark one.
    TextStyle style = HeaderText->Style();
    // White sums to 3 and #0D091B to about 0.19, so of the three looks only the middle one counts
    // as dark.
    const bool dark = color.r + color.g + color.b < 1.5f;
    style.outlineColor = style.shadowColor = dark ? kit::palette::IceFloor : kit::palette::Ink;
    HeaderText->SetStyle(style);
    HeaderText->SetColor(color);
    Desc->SetText(Localized(base + "_story"));
    Desc->SetColor(color);
    if (auto* picture = BackBtnImg ? BackBtnImg->Get<Picture>() : nullptr) picture->SetColor(color);

    UserDataManager* store = UserDataManager::Instance();
    // A missing manager or catalogue leaves `arena` null and ends in the same branch as an unknown
    // id.
    const ArenasData* arenas = store ? store->Arenas() : nullptr;
    const QVArenaData* arena = nullptr;
    if (arenas)
        for (const QVArenaData& a : arenas->Arenas)
            if (a.Id == arenaId) {
                arena = &a;
                break;
            }
    if (!arena) {
        Log::Warning("Arena {} is not in the catalogue", arenaId);
        EntryFeeDetail->SetActive(false);
        LockedArenaFeeAndTrophyDetail->SetActive(false);
        // The empty list keeps items of an earlier arena from being passed off as this one's.
        UnlockedItems->SetData({});
        return;
    }
    UnlockedItems->SetData(arena->UnlockItems);
    const QVProfile* profile = store->Profile();
    // `store` is not null here, since `arena` was found through it. Without a profile the arena
    // counts as unlocked. If it needs 300 trophies, a player with 250 finds it locked and one with
    // exactly 300 finds it open.
    const bool locked = profile && arena->UnlockTrophy > profile->Trophy;
    LockedArenaFeeAndTrophyDetail->SetActive(locked);
    EntryFeeDetail->SetActive(!locked);
    const std::string fee = QVConstants::FormatGameCurrency(arena->Bet);
    // Only the view that was just made active gets its figures.
    if (locked) {
        LockedArenaFeeText->SetText(fee);
        LockedArenaUnlockedTrophy->SetText(QVConstants::FormatGrouped(static_cast<long long>(arena->UnlockTrophy)));
    } else {
        UnlockedArenaFeeText->SetText(fee);
    }
}

void ArenaDetailsPopup::BackClicked() {
    // A further tap while the popup closes must neither click again nor start a second hide.
    if (closedCalled) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
    Hide(true);
}

}  // namespace qv
