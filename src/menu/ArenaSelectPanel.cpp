/*
 * Shows an arena and its two neighbours on fixed cards. Init and FocusLastUnlockedArena choose
 * arenaId, and Show then redraws the cards and texts from the store's arena table and profile.
 * Only the two focus methods report through onChanged; Init just keeps the callback, so it has to
 * run before them for a report to reach anyone.
 */
#include "menu/ArenaSelectPanel.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "menu/widgets/MenuTexts.h"
#include "model/ArenasData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

// Null when the store, the table or the id is missing; Show relies on this to hide neighbours past
// the ends. The pointer leads into the store's own table, so use it at once and do not keep it.
const QVArenaData* FindArena(int id) {
    UserDataManager* store = UserDataManager::Instance();
    const ArenasData* arenas = store ? store->Arenas() : nullptr;
    if (!arenas) return nullptr;
    const auto found =
        std::find_if(arenas->Arenas.begin(), arenas->Arenas.end(), [id](const QVArenaData& a) { return a.Id == id; });
    return found == arenas->Arenas.end() ? nullptr : &*found;
}

std::string CardSprite(const QVArenaData* arena) {
    const int base = arena ? std::clamp(arena->BaseArenaId, 1, 3) : 1;
    return "arena" + std::to_string(base) + "/card";
}

/// The title with its characters apart, as the look spaces it out.
std::string Spaced(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so a gap goes in only before
        // a byte that starts one. "AÉ" is three bytes and gets a single gap, after the A.
        const bool lastOfCharacter = i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80;
        if (lastOfCharacter && i + 1 < text.size()) out += "   ";
    }
    return out;
}

void ShowCard(const Ref<Node>& card, const QVArenaData* arena) {
    if (!card) return;
    card->SetActive(arena != nullptr);
    if (arena)
        if (auto* picture = card->Get<Picture>()) picture->SetSprite(CardSprite(arena));
}

}  // namespace

void ArenaSelectPanel::Init(ArenaChanged changed, int currentArena) {
    onChanged = std::move(changed);
    arenaId = currentArena > 0 ? currentArena : 1;
    Show();
}

void ArenaSelectPanel::FocusLastUnlockedArena(Callback onComplete) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    if (p) {
        // The panel shows at least arena 1. Without a profile it stays on the arena it has, and
        // both callbacks are still invoked.
        arenaId = std::max(1, p->LastUnlockedArenaId);
        store->SetLastUnlockedArenaId(p->LastUnlockedArenaId);
    }
    Show();
    Invoke(onChanged, arenaId);
    Invoke(onComplete);
}

void ArenaSelectPanel::FocusCurrentArenaIfNeed(int) {
    // Without the first-visit sweep there is nothing to focus: the centred arena is reported as it is.
    Invoke(onChanged, arenaId);
}

void ArenaSelectPanel::LockAnim() {
    if (!LockedPanel || !LockedPanel->IsActiveSelf()) return;
    shake.Cancel();
    // A shake cut short may leave the lock tilted, so the next one starts from upright.
    LockedPanel->SetRotation(0);
    shake = Animate(*LockedPanel, *this).Rotate(8, 0.05s).Loops(6, LoopMode::PingPong);
    shake.Then([lock = LockedPanel] {
        if (lock) lock->SetRotation(0);
    });
}

void ArenaSelectPanel::Show() {
    const QVArenaData* arena = FindArena(arenaId);
    ShowCard(CenterCard, arena);
    // ShowCard hides a card whose arena is not found; the centre card stays up even then.
    if (CenterCard) CenterCard->SetActive(true);
    ShowCard(LeftCard, FindArena(arenaId - 1));
    ShowCard(RightCard, FindArena(arenaId + 1));
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    const int base = arena ? arena->BaseArenaId : 1;
    if (Title) Title->SetText(menu::LocalizedUpper("arena_" + std::to_string(base)));
    if (SubTitle) SubTitle->SetText(arena && texts ? texts->UpperCase(Spaced(arena->Title)) : std::string());
    if (BetText) BetText->SetText(QVConstants::FormatGameCurrency(arena ? arena->Bet : 0));
    if (BetTitleText) BetTitleText->SetText(menu::LocalizedUpper("entry_fee_label"));
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // Reaching the threshold opens the arena: with 300 needed, a best of 300 is unlocked and 299
    // is locked. Without an arena or a profile no lock shows.
    const bool locked = arena && p && arena->UnlockTrophy > static_cast<float>(p->BestTrophy);
    if (LockedPanel) LockedPanel->SetActive(locked);
    if (LockText && arena) LockText->SetText(QVConstants::FormatGameCurrency(static_cast<int>(arena->UnlockTrophy)));
}

}  // namespace qv
