/*
 * Drives the versus panel through one cycle: cages close, the opponent's name flickers, a match
 * fills in the opponent, the bars drop and the cages open. Show starts the cycle, OnMatchCreated
 * ends the search and leads on to the reopening, and CancelSearchOpp goes straight to it. The
 * steps are chained through tween callbacks and delays, with stoppedSearching as the shared flag
 * that ends the flicker. Awake must run before Show, because it records where the closed cages
 * belong. The player's side is redrawn separately from the profile, at Init and whenever the
 * booster selection changes.
 */
#include "popups/SearchOpponentPanel/SearchOpponentPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVConstants.names.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"
#include "kit/Kit.h"
#include "menu/widgets/MatchSides.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "menu/widgets/RewardArt.h"
#include "model/MatchData.h"
#include "model/UserDataManager.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

/// One framed booster slot per selected booster, without counts, centred in `panel`.
void ShowBoosterSlots(Node& panel, const std::vector<int>& selected, const std::vector<std::string>& itemSprites) {
    // Destruction waits for the frame's end; until then the old slots must not show.
    for (const auto& child : panel.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    // The size follows the length of the whole list, empty entries included, while the centring
    // below counts only the filled ones.
    const float size = BoosterIconSize(selected.size());
    const auto shown = std::count_if(selected.begin(), selected.end(), [](int id) { return id != -1; });
    // Centre of the first slot, with gaps of 12. Three boosters at size 100 start at -(3 - 1) *
    // 112 / 2 = -112 and continue at 0 and 112.
    float x = -static_cast<float>(shown - 1) * (size + 12) / 2;
    int index = 0;
    for (int id : selected) {
        if (id == -1) continue;
        // Ids count from 1, so id 1 takes the first sprite. An id outside the list gets its icon
        // from the item catalogue instead, if there is a store.
        const bool known = id >= 1 && static_cast<size_t>(id) <= itemSprites.size();
        UserDataManager* store = UserDataManager::Instance();
        const std::string icon =
            known ? itemSprites[id - 1] : reward_art::ItemSprite(id, store ? store->Items() : nullptr);
        QVBoosterSlot& slot = BuildBoosterSlot(panel, size);
        slot.GetNode().SetName("Booster").SetPosition({x, 0});
        slot.Init(index++, false, id, 0, {}, icon, false, false);
        slot.SetUnselected();
        if (slot.ChangeIcon) slot.ChangeIcon->SetActive(false);
        x += size + 12;
    }
}

using ExtensionMethods::ToQVUpper;
// Indexed by the arena, which UpdateUI keeps within 0 to 2; the number of tints has to match the
// modulus there.
constexpr Color CageTints[] = {kit::palette::Nebula, kit::palette::Ice, kit::palette::Lava};

// Null when there is no store, so callers must check.
const QVProfile* Profile() {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->Profile() : nullptr;
}

using popups::Play;

// One badge per full hundred, capped at the fifth: power 250 shows badge 2, and 730 shows badge 4.
// The text keeps the exact number.
void ShowPower(Picture& badge, Text& text, int power) {
    badge.SetSprite("icons/power_" + std::to_string(std::clamp(power / 100, 0, 4)));
    text.SetText(std::to_string(power));
}

}  // namespace

void SearchOpponentPanel::Awake() {
    BG->SetActive(false);
    // The layout places the cages closed. Those places are remembered as the targets for closing,
    // and the cages are then parked one cage height outside them, the top one upwards and the
    // bottom one downwards.
    firstTopCagePos = TopCage->Position();
    firstBottomCagePos = BottomCage->Position();
    cageHeight = TopCage->Size().y;
    TopCage->SetY(firstTopCagePos.y + cageHeight);
    BottomCage->SetY(firstBottomCagePos.y - cageHeight);
    VersusField->SetActive(false);
}

void SearchOpponentPanel::Init(std::vector<std::string> sprites, SkinSprites skinSprites) {
    itemSprites = std::move(sprites);
    skins = std::move(skinSprites);
    // Subscribed after the sprites are stored, since a redraw reads them for the booster icons.
    subscribeNotification(QVConstants::NotifType::SelectedBoosterChanged, &SearchOpponentPanel::SelectedBoosterChanged);
    UpdateUI();
}

void SearchOpponentPanel::SelectedBoosterChanged(const Notification&) {
    UpdateUI();
}

void SearchOpponentPanel::UpdateUI() {
    const QVProfile* profile = Profile();
    // Without a profile the panel keeps what it last showed.
    if (!profile) return;
    // A player who can afford no arena has none current; the first one's look stands in.
    arena = (std::max(profile->CurrentArena, 1) - 1) % 3;
    for (const Ref<Picture>& cage : CageImages) cage->SetColor(CageTints[arena]);
    VsLights->GetInChildren<Picture>()->SetColor(CageTints[arena]);
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    ArenaName->SetText(texts ? ToQVUpper(texts->GetLocalizedValue("arena_" + std::to_string(arena + 1))) : "");
    P1Nickname->SetText(ToQVUpper(profile->Nickname));
    P1RankText->SetText(std::to_string(profile->Trophy));
    // The skin's share is cut to a whole number before it is added, so 250 plus 30.9 shows as 280.
    ShowPower(*P1PowerBadge, *P1PowerText, profile->Power + static_cast<int>(profile->PowerFromBarSkin));
    ShowBoosterSlots(*P1BoostersPanel, profile->SelectedBoosters, itemSprites);
}

// Clears what the previous match left on the opponent's side. The skin handles are emptied after
// destruction so that another reset has nothing old to touch.
void SearchOpponentPanel::ResetOpponent() {
    for (Ref<Node>* skin : {&skin1, &skin2})
        if (*skin) (*skin)->Destroy();
    skin1 = skin2 = {};
    LoserBar->SetActive(false);
    WinnerBar->SetActive(false);
    // An empty selection only removes the old slots.
    ShowBoosterSlots(*P2BoostersPanel, {}, itemSprites);
    P2Nickname->SetText("");
    P2RankPanel->SetActive(false);
    P2PowerBadge->GetNode().SetActive(false);
}

void SearchOpponentPanel::Show(bool startSearch, Callback onCloseCages) {
    ResetOpponent();
    // Must be cleared before the cages land, since the chain below checks it before it runs the
    // callback or starts the flicker.
    stoppedSearching = false;
    // Opening cages would fight the closing ones for the same place.
    for (Tween& tween : openTweens) tween.Cancel();
    for (Tween& tween : closeTweens) tween.Cancel();
    openTweens.clear();
    closeTweens.clear();
    // Start pose for the spin and growth that follow once the cages have met.
    VersusBg->SetRotation(-90);
    VersusBg->SetScale(0);
    Play(&SoundManager::PlayPopupSlideIn);
    closeTweens.push_back(Animate(TopCage, *this).LocalY(firstTopCagePos.y, 0.8s).Ease(OutQuint));
    closeTweens.push_back(Animate(BottomCage, *this)
                              .LocalY(firstBottomCagePos.y, 0.8s)
                              .Ease(OutQuint)
                              .Then([this, startSearch, then = std::move(onCloseCages)] {
                                  // Attached to the bottom cage alone; both cages take 0.8 s, so
                                  // the top one arrives with it.
                                  closed = true;
                                  VersusField->SetActive(true);
                                  SText->SetActive(false);
                                  VText->SetActive(false);
                                  Animate(VsLights, *this).Scale(1.5f, 0.15s).Then([this, startSearch, then] {
                                      Animate(VsLights, *this).Scale(1, 0.1s).Ease(InOutBack);
                                      Animate(VersusBg, *this).Rotate(0, 0.3s);
                                      Animate(VersusBg, *this).Scale(1.5f, 0.1s);
                                      // A match or a cancel may have come while the cages closed.
                                      // In that case neither the callback nor the flicker runs.
                                      if (stoppedSearching) return;
                                      Invoke(then);
                                      if (startSearch) Flicker();
                                  });
                              }));
}

// Shows a random name and schedules itself again, ten names a second, until stoppedSearching is
// set.
void SearchOpponentPanel::Flicker() {
    if (stoppedSearching) return;
    const auto& names = QVConstants::BOT_NAMES_SPACE;
    const int pick = Random::Range(0, 100);
    P2Nickname->SetText(ToQVUpper(names[pick < static_cast<int>(names.size()) - 1 ? pick : 0]));
    After(*this, 0.1s, [this] { Flicker(); });
}

void SearchOpponentPanel::OnMatchCreated(const MatchData& match) {
    // Set first, so that a flicker step still waiting returns instead of overwriting the real
    // name.
    stoppedSearching = true;
    // In a reversed record the player is P2, so the opponent is P1.
    const PlayerData& them = match.Reversed ? match.P1 : match.P2;
    P2Nickname->SetText(ToQVUpper(them.Nickname));
    P2RankText->SetText(std::to_string(them.Trophy));
    P2RankPanel->SetActive(true);
    P2PowerBadge->GetNode().SetActive(true);
    ShowPower(*P2PowerBadge, *P2PowerText, them.Power);
    ShowBoosterSlots(*P2BoostersPanel, them.SelectedBoosters, itemSprites);
    // The bars stand by the record's sides, whichever is the player's.
    skin1 = kit::Icon(LoserBar, SkinSprite(skins, match.P1.SelectedBar), {520, 130}).Name("Skin");
    skin2 = kit::Icon(WinnerBar, SkinSprite(skins, match.P2.SelectedBar), {520, 130}).Name("Skin");
    Play(&SoundManager::PlayMatchFound);
    DropBars();
}

// Lands the loser's bar, shakes lightly, lands the winner's bar, shakes harder, then holds the
// result for 2 s. The whole chain takes 0.1 + 0.2 + 0.1 + 1 + 2 = 3.4 s before the cages open.
void SearchOpponentPanel::DropBars() {
    BG->SetActive(true);
    LoserBar->SetScale(5);
    // Scaled up while still hidden, so the bar is already large when its turn comes to appear.
    WinnerBar->SetScale(7);
    LoserBar->SetActive(true);
    Animate(LoserBar, *this).Scale(1, 0.1s).Then([this] {
        Shake(1, 0.2s, [this] {
            WinnerBar->SetActive(true);
            Animate(WinnerBar, *this).Scale(1, 0.1s).Then([this] {
                Shake(4, 1s, [this] {
                    After(*this, 2s, [this] {
                        BG->SetActive(false);
                        CloseFindOppPanel();
                    });
                });
            });
        });
    });
}

// Rocks the whole panel with one full swing every 0.1 s, so a span of 1 s gives ten swings. The
// amplitude dies away with the easing: halfway through, 4 degrees have shrunk to 4 * (1 - 0.75) =
// 1. It reaches zero at the end, which leaves the panel upright.
void SearchOpponentPanel::Shake(float degrees, Seconds span, Callback then) {
    Node& node = GetNode();
    const float seconds = span.count();
    Animate(node, *this)
        .Value(0, 1, span,
               [&node, degrees, seconds](float t) {
                   const float amplitude = degrees * (1 - OutQuad(t));
                   node.SetRotation(amplitude * std::sin(2 * std::numbers::pi_v<float> * t * seconds / 0.1f));
               })
        .Then(std::move(then));
}

void SearchOpponentPanel::CancelSearchOpp() {
    CloseFindOppPanel();
}

// Shared end of a cancelled search and of a finished presentation. The flag is set here too,
// because a cancel arrives while the name may still flicker.
void SearchOpponentPanel::CloseFindOppPanel() {
    stoppedSearching = true;
    // Reports the cages as open from the moment they start to move, not when they are gone.
    closed = false;
    for (Tween& tween : openTweens) tween.Cancel();
    openTweens.clear();
    VersusField->SetActive(false);
    VText->SetScale(5);
    SText->SetScale(5);
    openTweens.push_back(Animate(VsLights, *this).Scale(0, 0.3s));
    Play(&SoundManager::PlayPopupSlideOut);
    openTweens.push_back(Animate(TopCage, *this).LocalY(firstTopCagePos.y + cageHeight, 0.5s).Ease(InQuint));
    // Goes 120 further out than the place Awake parked it in. Targets are computed from the stored
    // closed position, so the extra distance does not add up over repeated searches.
    openTweens.push_back(
        Animate(BottomCage, *this).LocalY(firstBottomCagePos.y - cageHeight - 120, 0.5s).Ease(InQuint));
}

}  // namespace qv
