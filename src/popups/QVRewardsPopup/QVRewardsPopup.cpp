/*
 * Runs the reward sequence: an optional chest, then one big card per reward, then a summary with
 * the Claim button. SetData has to fill boxRewards before the popup has opened, because UpdateUI
 * then starts the chest or the first card. From there taps drive it: Rest sets isInteractable and
 * brings the hint, and Tapped clears both and moves on to the next card or, once animIndex has
 * reached the end, to SummaryAnim. When the summary is in, ShowClaim offers the button that closes
 * the popup.
 */
#include "popups/QVRewardsPopup/QVRewardsPopup.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/SoundManager.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAllItemsData.h"
#include "model/QVItemData.h"
#include "model/UserDataManager.h"
#include "popups/QVRewardsPopup/QVBigRewardItem.h"
#include "popups/QVRewardsPopup/QVRewardItem.h"
#include "popups/Shared/PopupSound.h"
#include "popups/Showcase/PopupOpening.h"

namespace qv {
namespace {

using QVConstants::RewardType;

constexpr int RowCells = 3;
constexpr float RowPitch = 170;
constexpr float SectionDrop = 300;
constexpr float CellPitch = 250;
constexpr float TitleRise = 120;
constexpr float SectionShift = 85;
constexpr Seconds SkinWait = 2.5s;

using kit::Localized;
using kit::Upper;
using popups::Play;

bool IsSkin(const QVItemData* item) {
    return item && item->ItemType == QVConstants::ItemType::bar_skin;
}

}  // namespace

void QVRewardsPopup::Start() {
    if (X1) X1->SetActive(false);
    if (X2) X2->SetActive(false);
    ClaimBtn->SetActive(false);
    TapHint->SetActive(false);
    BarRewardPanel->SetActive(false);
    if (Sparks) Sparks->SetActive(false);
    // SummaryAnim places the panel relative to this height, so it is taken before anything moves
    // the panel.
    summaryY = SummaryPanel->Position().y;
    WhenOpened(*this, [this] {
        UpdateUI();
        HideLoadingLayout();
    });
    Setup();
    // Only Claim closes it: every reward is seen before the popup goes.
    closable = false;
}

void QVRewardsPopup::SetData(BoxRewards value) {
    boxRewards = std::move(value);
    UserDataManager* store = UserDataManager::Instance();
    // The catalogue belongs to the store and is null without one; SummaryAnim then finds no skins
    // and lists every item reward among the boosters.
    allItems = store ? store->Items() : nullptr;
}

void QVRewardsPopup::UpdateUI() {
    // An Id of -1 stands for rewards that come without a chest; the cards then start at once.
    isChestAvailable = boxRewards.Id != -1;
    if (isChestAvailable)
        StartChestAnim();
    else
        BigAnimNext();
}

void QVRewardsPopup::StartChestAnim() {
    ChestPanel->SetActive(true);
    if (auto* picture = ChestIcon->Get<Picture>()) picture->SetSprite(reward_art::BoxSprite(boxRewards.Id, false));
    ChestLightImage->SetScale(0).SetActive(true);
    ChestIcon->SetActive(true);
    // ShakeObj first cancels the tweens of its node, so it has to come before the move and the
    // squash below, or it would stop them.
    ShakeObj(*ChestIcon);
    Animate(ChestIcon, *this).LocalMoveBy({0, -20}, 1s);
    Animate(ChestLightImage, *this).Scale(0.3f, 1s);
    Animate(ChestIcon, *this).Scale(Vec2{1, 0.8f}, 1s).Then([this] {
        if (auto* picture = ChestIcon->Get<Picture>()) picture->SetSprite(reward_art::BoxSprite(boxRewards.Id, true));
        Play(&SoundManager::PlayPopupBounceIn);
        PlayOpenBurst();
        Animate(ChestIcon, *this).LocalY(0, 0.15s).Ease(OutBack);
        Animate(ChestIcon, *this).Scale(1, 0.15s).Ease(OutBack);
        ChestLightImage->SetScale(1);
        Animate(ChestLightImage, *this).RotateBy(360, 60s).Loops(-1);
        Animate(ChestIcon, *this).Rotate(3, 0.1s).Ease(OutCubic).Loops(2, LoopMode::PingPong).Then([this] {
            // Set before the gate opens: with a chest, Tapped asks for this flag as well as
            // isInteractable.
            chestAnimCompleted = true;
            Rest();
        });
    });
}

void QVRewardsPopup::PlayOpenBurst() {
    if (!OpenParticle) return;
    OpenParticle->SetActive(true);
    const auto& parts = OpenParticle->Children();
    // One part is the flash, so the sparks share the circle among one fewer: nine parts give steps
    // of 360 / 8 = 45 degrees. The flash still uses up an index, so the ring is even only when it
    // is the first or last child. The lower limit of 1 keeps the division below from a zero
    // divisor.
    const float sparks = static_cast<float>(parts.size() > 1 ? parts.size() - 1 : 1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Node& part = *parts[i];
        CancelTweens(part);
        part.SetOpacity(1).SetPosition({0, 0});
        if (part.Name() == "Flash") {
            part.SetScale(0.3f);
            Animate(part, *this).Scale(2.2f, 0.6s).Ease(OutQuint);
            Animate(part, *this).Alpha(0, 0.6s).Ease(InQuad);
            continue;
        }
        // Thrown out evenly all round, the upper ones farther, as if from under the lid.
        const float angle = 6.2831853f * static_cast<float>(i) / sparks + 0.3f;
        // A spark thrown straight up travels 420; those going sideways or down travel 300.
        const float reach = 300 + 120 * std::max(0.0f, std::sin(angle));
        part.SetScale(0.4f).SetRotation(0);
        Animate(part, *this).LocalMove({std::cos(angle) * reach, std::sin(angle) * reach}, 0.7s).Ease(OutQuint);
        Animate(part, *this).Scale(1, 0.35s).Ease(OutBack);
        Animate(part, *this).RotateBy(180, 0.7s);
        Animate(part, *this).Alpha(0, 0.4s).Delay(0.35s);
    }
}

void QVRewardsPopup::ShakeObj(Node& node) {
    CancelTweens(node);
    node.SetRotation(0);
    Animate(node, *this).Rotate(3, 0.1s).Delay(0.1s).Ease(qv::Shake).Loops(8);
}

void QVRewardsPopup::Tapped() {
    if (!isInteractable || closedCalled) return;
    if (isChestAvailable && !chestAnimCompleted) return;
    // Closed at once, so a second tap during the coming animation cannot start another step.
    isInteractable = false;
    TapHint->SetActive(false);
    // With three rewards animIndex is 3 after the last card, so the next tap takes that card away,
    // waits 0.3 s and leads to the summary.
    auto next = [this] {
        if (animIndex < static_cast<int>(boxRewards.Rewards.size())) return BigAnimNext();
        BigItem->HideBig([this] { After(*this, 0.3s, [this] { SummaryAnim([this] { ShowClaim(); }); }); });
    };
    // Only the first tap finds the chest panel active. It shrinks away first, and the card follows
    // from its callback.
    if (isChestAvailable && ChestPanel->IsActiveSelf()) {
        Animate(ChestPanel, *this).Scale(0, 0.1s).Then([this, next] {
            ChestPanel->SetActive(false);
            next();
        });
        return;
    }
    next();
}

void QVRewardsPopup::BigAnimNext() {
    isInteractable = false;
    if (animIndex >= static_cast<int>(boxRewards.Rewards.size())) return;
    BigAnim(boxRewards.Rewards[animIndex]);
}

void QVRewardsPopup::BigAnim(const Reward& reward) {
    std::string title;
    QVConstants::Rarity rarity = QVConstants::Rarity::none;
    const QVItemData* item = nullptr;
    if (reward.RewardType == RewardType::item) {
        item = reward_art::FindItem(allItems, reward.ItemId);
        if (item) title = item->Title, rarity = item->Rarity;
    } else {
        title = Localized(EnumName(reward.RewardType));
    }
    title = Upper(title);
    const bool isBar = IsSkin(item);
    const bool isSp = reward.RewardType == RewardType::sp;
    auto shown = [this] {
        // Counted when the card reports itself shown and before Rest allows a tap, so that Tapped
        // already compares the index of the next reward.
        ++animIndex;
        Rest();
    };
    // The old card leaves before the new content is set, so the change is not seen. The lambda
    // holds its own copy of the reward and the title, since it runs after this call has returned.
    BigItem->HideBig([this, reward, title, rarity, isBar, isSp, shown] {
        if (isBar) {
            BigItem->SetSkin(reward.ItemId, reward.Amount, title, rarity, true);
            if (Sparks) Sparks->SetActive(true);
            // The card is filled but not yet brought in: the sparks have the stage for 2.5 s
            // before the skin appears.
            After(*this, SkinWait, [this, shown] {
                BigItem->ShowBig(
                    shown, [this] { Shake(); }, true, false);
            });
            return;
        }
        BigItem->SetData(reward_art::SpriteOf(reward, allItems), reward.Amount, title, rarity, isSp);
        if (Sparks) Sparks->SetActive(false);
        BigItem->ShowBig(
            shown, [this] { Shake(); }, false, isSp);
    });
}

void QVRewardsPopup::Shake() {
    Play(&SoundManager::PlayNewItem);
    // Unless the reward is skill points, ShowBig calls this just before the picture starts to come
    // in; the 0.2 s delay makes the tilt fall within that entrance.
    Animate(GetNode(), *this).Rotate(1, 0.1s).Delay(0.2s).Ease(qv::Shake).Loops(2);
}

int QVRewardsPopup::PlaceSection(const std::vector<const Reward*>& rewards, const char* titleKey, float drop,
                                 Callback last) {
    if (rewards.empty()) return 0;
    // The second row takes everything past the first three, however many that is.
    const int rows = rewards.size() <= RowCells ? 1 : 2;
    Node& section = SummaryPanel->AddChild(titleKey);
    section.SetY(-drop);
    kit::Label(section, Upper(Localized(titleKey)), kit::TextRole::Heading, kit::palette::TextSecondary)
        .Size({900, 60})
        .At({0, TitleRise});
    for (int row = 0; row < rows; ++row) {
        const int first = row == 0 ? 0 : RowCells;
        const int end = row == 0 ? std::min<int>(RowCells, rewards.size()) : static_cast<int>(rewards.size());
        // Up to four cells keep the full pitch of 250. Five get 1000 / 5 = 200, so they stand from
        // -400 to 400 and shrink to 0.8 to fit.
        const float pitch = std::min(CellPitch, 1000.f / (end - first));
        for (int i = first; i < end; ++i) {
            QVRewardItem& cell = BuildRewardItem(section);
            cell.GetNode().SetPosition({(i - first - (end - first - 1) / 2.f) * pitch, -row * RowPitch});
            if (pitch < CellPitch) cell.GetNode().SetScale(pitch / CellPitch);
            cell.SetData(reward_art::SpriteOf(*rewards[i], allItems), rewards[i]->Amount);
            cells.push_back(&cell);
            // Cells start 0.1 s apart and take equally long, so the last to start is also the last
            // to finish and carries the callback.
            cell.Show(i + 1 == static_cast<int>(rewards.size()) ? last : Callback{}, Seconds(i * 0.1f));
        }
    }
    return rows;
}

void QVRewardsPopup::SummaryAnim(Callback onComplete) {
    if (Sparks) Sparks->SetActive(false);
    SummaryHead->SetActive(true);
    std::vector<const Reward*> resources, items;
    const Reward* skin = nullptr;
    const QVItemData* skinItem = nullptr;
    for (const Reward& reward : boxRewards.Rewards) {
        if (reward.RewardType != RewardType::item) {
            resources.push_back(&reward);
            continue;
        }
        const QVItemData* item = allItems ? allItems->Find(reward.ItemId) : nullptr;
        // An item missing from the catalogue does not count as a skin and lands among the
        // boosters. A skin therefore has a catalogue entry, which is why skinItem is read below
        // without a null test.
        if (!IsSkin(item))
            items.push_back(&reward);
        else if (!skin)
            skin = &reward, skinItem = item;
    }
    // Both sections get the same callback, so it can run twice; ShowClaim ignores the second call.
    // The rows returned set how far down the next section goes: four resources take two rows and
    // put the boosters at 2 * 300 = 600.
    const int resourceRows = PlaceSection(resources, "resources_rewards_title", 0, onComplete);
    PlaceSection(items, "boosters_rewards_title", resourceRows * SectionDrop, onComplete);
    if (skin) {
        BarRewardPanel->SetActive(true);
        Desc1->SetText(Upper(Localized("reward_popup_skin_unlocked_desc")));
        Desc2->SetText(Upper(skinItem->Title));
        Node& view = BarHolder->AddChild("Skin");
        view.SetSize(reward_art::SkinViewSize);
        view.Add<Picture>(reward_art::SkinSprite(skin->ItemId));
        view.SetOpacity(0).SetScale(2.5f).SetRotation(0);
        Animate(view, *this).Alpha(1, 0.3s).Ease(OutBack);
        // With skins alone no cell calls back, so the skin's own entrance brings Claim.
        Animate(view, *this).Scale(1.5f, 0.3s).Ease(OutBack).Then(cells.empty() ? onComplete : Callback{});
        return;
    }
    const int sections = (resources.empty() ? 0 : 1) + (items.empty() ? 0 : 1);
    // One section leaves the panel at summaryY, two shift it by 85.
    SummaryPanel->SetY(summaryY + sections * SectionShift - SectionShift);
    Desc2->SetText(Upper(Localized("reward_summary")));
    // With neither cells nor a skin there is no animation to call back, as with an empty chest, so
    // Claim is brought from here.
    if (sections == 0) Invoke(onComplete);
}

void QVRewardsPopup::ShowClaim() {
    // An active button means an earlier call has already brought it in; going on would restart its
    // entrance.
    if (closedCalled || ClaimBtn->IsActiveSelf()) return;
    TapHint->SetActive(false);
    ClaimBtn->SetActive(true);
    ClaimBtn->SetScale(0.6f);
    Animate(ClaimBtn, *this).Scale(1, 0.3s).Ease(OutBack);
}

void QVRewardsPopup::Rest() {
    // Taps count from here on, while the hint starts to fade in only 0.6 s later, so a quick user
    // can move on without it.
    isInteractable = true;
    TapHint->SetActive(true);
    TapHint->SetOpacity(0);
    Animate(TapHint, *this).Alpha(1, 0.4s).Delay(0.6s);
}

void QVRewardsPopup::ClaimClicked() {
    // Once closing has begun, a further click neither plays the sound nor hides the popup again.
    if (closedCalled) return;
    Play(&SoundManager::PlayClick);
    Hide(true);
}

}  // namespace qv
