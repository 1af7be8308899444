/*
 * Shows the balance of one reward kind and animates changes to it. Init picks the kind and the
 * starting figure; from then on _amount is the figure the label shows or is counting towards, and
 * every animation counts on from it. A header notification fades the panel in, sends icons flying
 * to the panel's icon, counts up as they arrive and fades the panel out once all rewards are done.
 * Show and Hide share one fade, so a new one replaces the one running.
 */
#include "menu/widgets/CurrencyPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "menu/widgets/RewardLandingBurst.h"
#include "menu/widgets/RewardsInFlight.h"
#include "model/QVProfile.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::RewardType;

constexpr Seconds Fade = 0.5s;
constexpr float IconStagger = 0.08f, FlyInWait = 1.0f, FlySpeed = 1200;
constexpr Seconds BurstTime = 0.5s, LandTime = 0.4s;

/// The kinds whose amount the panel reads from the store.
bool Counted(RewardType t) {
    return t == RewardType::coin || t == RewardType::gem || t == RewardType::sp || t == RewardType::xp ||
           t == RewardType::item;
}

}  // namespace

void CurrencyPanel::Awake() {
    // Init sets the opacity from the same flag, so the panel looks right whichever of the two runs
    // first.
    GetNode().SetOpacity(_visible ? 1 : 0);
    subscribeNotification(QVConstants::NotifType::UpdateMiniHeaderWithAnim, [this](const Notification& n) {
        // The payload type is tested before the cast. Any other payload, or none, becomes null,
        // which just fades the panel in.
        const bool fits = n.Data.has_value() && n.Data.type() == typeid(RewardsAnimData);
        HeaderUpdateAnim(fits ? &n.DataAs<RewardsAnimData>() : nullptr);
    });
}

int CurrencyPanel::Current() const {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // With no profile to read, the figure already shown stands.
    if (!p) return _amount;
    switch (_rewardData.RewardType) {
        case RewardType::coin: return p->Coin;
        case RewardType::gem: return p->Gem;
        case RewardType::sp: return p->SkillPoints;
        case RewardType::xp: return p->Level.Xp;
        case RewardType::item:
            for (const auto& entry : p->Inventory)
                if (entry.ItemId == _rewardData.ItemId) return entry.Count;
            // An item missing from the inventory counts as 0, not as the figure last shown.
            return 0;
        default: return _amount;
    }
}

void CurrencyPanel::Init(const std::string& sprite, Reward r, bool canBuy, Callback onComplete, Callback onClick,
                         bool visible) {
    _visible = visible;
    _rewardData = r;
    // For this kind just the flag and the reward are stored; callbacks, amount and pictures stay
    // as they were.
    if (r.RewardType == RewardType::none) return;
    _onComplete = std::move(onComplete);
    _onClick = std::move(onClick);
    _canBuy = canBuy;
    // Current chooses the balance by _rewardData, so that has to be set first. Kinds it cannot
    // read keep the previous _amount.
    _amount = Current();
    Amount->SetText(QVConstants::FormatGameCurrency(_amount));
    CurrencyIcon->SetSprite(sprite);
    PlusIcon->SetActive(canBuy);
    // A panel that sells nothing lets taps through to what lies under it, such as a claim button.
    if (auto* face = GetNode().Get<Picture>()) face->SetTakesPointer(canBuy);
    if (CurrencyIcon) CurrencyIcon->SetTakesPointer(canBuy);
    GetNode().SetOpacity(visible ? 1 : 0);
}

void CurrencyPanel::StartBefore(int amount) {
    // Only a balance read from the store holds the reward already; the others count from what they showed.
    if (Counted(_rewardData.RewardType)) _amount = BalanceBeforeLanding(Current(), amount);
    if (Amount) Amount->SetText(QVConstants::FormatGameCurrency(_amount));
}

void CurrencyPanel::Clicked() {
    if (!_canBuy) return;
    // Runs before the navigation, and also for kinds without a shop section, such as xp, which
    // then leave through the default case.
    Invoke(_onClick);
    NavigationType to = NavigationType::none;
    switch (_rewardData.RewardType) {
        case RewardType::coin: to = NavigationType::shop_coin_section; break;
        case RewardType::gem: to = NavigationType::shop_gem_section; break;
        case RewardType::sp: to = NavigationType::shop_mixed_box_section; break;
        case RewardType::item: to = NavigationType::shop_booster_section; break;
        default: return;
    }
    NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(to)});
}

void CurrencyPanel::UpdateWithSmallAnim() {
    // Anything the panel cannot count, or an item no longer owned, counts down to nothing.
    const int final = Counted(_rewardData.RewardType) ? Current() : 0;
    ExtensionMethods::AnimateTextValue(*Amount, _amount, final, true, Color::White);
    // Moves to the end figure at once, while the label is still counting, so the next change
    // starts from the new balance.
    _amount = final;
}

int CurrencyPanel::IconCount(int amount) {
    // An amount of 120 gives 12 icons, 30 gives 3 and is raised to 5, 400 gives 40 and is cut to
    // 15. Dividing by 10.0 keeps the fraction for the rounding up: 121 gives 13.
    return std::clamp(static_cast<int>(std::ceil(amount / 10.0)), 5, 15);
}

void CurrencyPanel::Show(Callback action) {
    // Two fades running together would both set the opacity, so the older one is cancelled first.
    _fade.Cancel();
    // The tween is the panel's own, so its end never outlives the panel; a panel given no action just fades.
    _fade = Animate(*this).Alpha(1, Fade).Then(std::move(action));
}

void CurrencyPanel::Hide(Callback action) {
    _fade.Cancel();
    _fade = Animate(*this).Alpha(0, Fade).Then(std::move(action));
}

void CurrencyPanel::HeaderUpdateAnim(const RewardsAnimData* given) {
    if (!given) return Show({});
    // The rewards are read when the fade ends, by which time the notification may be gone, so they
    // are copied.
    auto data = std::make_shared<RewardsAnimData>(*given);
    // Shared by the callbacks of all rewards, which run long after this method has returned.
    auto waiting = std::make_shared<int>(0), completed = std::make_shared<int>(0);
    Show([this, data, waiting, completed] {
        if (!AnimPanel || !CurrencyIcon) return;
        AnimPanel->SetWorldPosition(data->StartPos);
        for (size_t i = 0; i < data->Rewards.size(); ++i) {
            const int amount = data->Rewards[i].Amount;
            // RewardAnim starts its icons on timers at least 1 s away, so this loop has counted
            // every reward before the first can complete. That is what lets the last completion,
            // and no earlier one, close the panel.
            ++*waiting;
            auto countUp = WhileAlive(*this, [this, amount] {
                ExtensionMethods::AnimateTextValue(*Amount, _amount, _amount + amount, true, Color::White);
                // Each reward counts on from the one before: from 100, rewards of 20 and 30 run
                // 100 to 120, then 120 to 150.
                _amount += amount;
            });
            auto done = WhileAlive(*this, [this, waiting, completed] {
                if (++*completed < *waiting) return;
                AnimPanel->SetActive(false);
                _animLayoutOpen = false;
                After(*this, 1s, WhileAlive(*this, [this] { Hide(_onComplete); }));
            });
            // Rewards start 0.3 s apart, so the third waits 0.6 s longer than the first.
            RewardAnim(data->Rewards[i].RewardType, Ref<Node>(&CurrencyIcon->GetNode()), IconCount(amount),
                       static_cast<float>(i) * 0.3f, countUp, done);
        }
    });
}

// Makes `count` copies of the panel's icon that burst outwards, fly to the icon and vanish.
// `onTouch` belongs to the first copy and `onComplete` to the last; with a count of 0 neither
// runs.
void CurrencyPanel::RewardAnim(RewardType type, const Ref<Node>& image, int count, float delay, Callback onTouch,
                               Callback onComplete) {
    AnimPanel->SetActive(true);
    _animLayoutOpen = true;
    // The icons land on the pivot of the panel's icon.
    const Vec2 target = image->WorldPosition();
    const Picture* art = image->Get<Picture>();
    for (int i = 0; i < count; ++i) {
        Node& copy = AnimPanel->AddChild("Flying");
        // The copy starts at the origin of AnimPanel, which HeaderUpdateAnim has moved to the
        // start position, and stays hidden until its timer fires.
        copy.SetSize(image->Size()).SetPosition({0, 0}).SetActive(false);
        auto& picture = copy.Add<Picture>();
        if (art) picture.SetSprite(art->GetSprite());
        // The copies fly over other controls and must not catch their taps.
        picture.SetTakesPointer(false);
        const float angle = Random::Range(0.0f, 2 * Pi);
        // Each axis reaches out on its own, so the icons spread in an uneven ring.
        const Vec2 start{std::cos(angle) * static_cast<float>(Random::Range(80, 150)),
                         std::sin(angle) * static_cast<float>(Random::Range(80, 150))};
        Callback landed = i == 0 ? onTouch : Callback();
        // With a single icon one landing has to do both jobs, `onTouch` first.
        if (i == count - 1) landed = [first = std::move(landed), last = onComplete] { Invoke(first), Invoke(last); };
        Ref<Node> icon(&copy);
        // With a delay of 0.3 the icon at index 4 starts after 0.3 + 0.32 + 1 = 1.62 s.
        After(*this, Seconds(delay + static_cast<float>(i) * IconStagger + FlyInWait),
              [this, type, icon, start, target, landed = std::move(landed)] {
                  if (!icon) return;
                  icon->SetActive(true);
                  Animate(*icon, *this)
                      .LocalMove(start, BurstTime)
                      .Ease(OutBack)
                      .Then([this, type, icon, target, landed] {
                          // Measured after the burst, since each icon ends it at a different
                          // distance. Dividing by the speed gives 0.5 s for 600 units and 0.25 s
                          // for 300.
                          const Vec2 way = target - icon->WorldPosition();
                          Animate(*icon, *this)
                              .Move(target, Seconds(std::hypot(way.x, way.y) / FlySpeed))
                              .Ease(InOutQuint)
                              .Then([this, type, icon, target, landed] {
                                  RewardLandingBurst(GetNode(), type, target);
                                  // The callback waits out this last tween and runs even if the
                                  // icon is gone by then, so the count of completed rewards still
                                  // adds up.
                                  Animate(*icon, *this).Scale(1, LandTime).Then([icon, landed] {
                                      if (icon) icon->Destroy();
                                      Invoke(landed);
                                  });
                              });
                      });
              });
    }
}

}  // namespace qv
