/*
 * Shows the trophy, gem and coin counts, sends taps on to tooltips, the shop and the profile, and
 * plays rewards flying into the counts. A fly-in starts with a notification: UpdateHeaderWithAnim
 * enters the rewards in inFlight, sets the counts back, and has RewardAnim make the icons that
 * AnimImg moves one by one. A landing takes its reward out of inFlight and counts its number up;
 * when the last reward is done the panel closes and FlyInEnded refreshes everything. The store is
 * credited before the animation, so what is shown is the store's value less what inFlight holds.
 */
#include "menu/widgets/MainMenuHeader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
#include "frame/TooltipData.h"
#include "kit/Texts.h"
#include "menu/widgets/MenuTexts.h"
#include "menu/widgets/RewardLandingBurst.h"
#include "model/QVProfile.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::HeaderType;
using QVConstants::NavigationType;
using QVConstants::NotifType;

using QVConstants::RewardType;

constexpr int CurrencyTipWidth = 450;
// Rewards start 0.3 s apart and the icons inside one reward 0.025 s apart. With FlyInWait, the
// fifth icon of the third reward bursts out after 0.6 + 0.1 + 1 = 1.7 s.
constexpr float RewardStagger = 0.3f;
constexpr float IconStagger = 0.025f;
/// The icons burst out a second after the rewards are announced.
constexpr float FlyInWait = 1.0f;
constexpr Seconds BurstTime = 0.5s;
constexpr Seconds LandTime = 0.4s;
/// Screen pixels a second on the way to the counter.
constexpr float FlySpeed = 1200;

/// Counts `label` on from `from` to `to`; without a label it goes straight on.
void AnimateTextValue(const Ref<Text>& label, int from, int to, bool currency, Color final, Callback done = {}) {
    // Running `done` here keeps UpdateUI's chain going: a header without a trophy label still
    // counts its gems and coins.
    if (!label) return Invoke(done);
    ExtensionMethods::AnimateTextValue(*label, from, to, currency, final, std::move(done));
}

/// One icon per `per` of the amount, never fewer than 5 nor more than 15.
int IconCount(int amount, int per) {
    // Adding per - 1 rounds the division up before the clamp: 1250 coins at 100 each give 13
    // icons, 250 give 3 and are raised to 5, 2000 give 20 and are cut to 15.
    return std::clamp((amount + per - 1) / per, 5, 15);
}

void Navigate(const Object* sender, NavigationType type) {
    NotificationCenter::Post(sender, NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
}

}  // namespace

void MainMenuHeader::Awake() {
    subscribeNotification(NotifType::AnnouncementsReceived, &MainMenuHeader::AnnouncementsReceived);
    subscribeNotification(NotifType::UpdateHeaderWithAnim, &MainMenuHeader::UpdateHeaderWithAnim);
}

void MainMenuHeader::UpdateUI(const QVProfile& p, bool animate) {
    if (NicknameText) NicknameText->SetText(p.Nickname.empty() ? "?" : menu::Initial(p.Nickname));
    // Rewards still in the air stay out of the new values, so a refresh in the middle of a fly-in
    // does not give away the total before the icons land.
    const int newTrophy = inFlight.Shown(RewardType::trophy, p.Trophy), newGem = inFlight.Shown(RewardType::gem, p.Gem),
              newCoin = inFlight.Shown(RewardType::coin, p.Coin);
    if (!animate) {
        if (TrophyText) TrophyText->SetText(std::to_string(newTrophy));
        if (GemText) GemText->SetText(QVConstants::FormatGameCurrency(newGem));
        if (CoinText) CoinText->SetText(QVConstants::FormatGameCurrency(newCoin));
        trophy = newTrophy, gem = newGem, coin = newCoin;
        return;
    }
    auto alive = Ref<MainMenuHeader>(this);
    // The counts run one after another, each started by the end of the one before. A field takes
    // its new value when its own count is done, and every step checks that the header still
    // exists, as it may be destroyed while the numbers run.
    AnimateTextValue(TrophyText, trophy, newTrophy, false, Color::White, [alive, newTrophy, newGem, newCoin] {
        if (!alive) return;
        alive->trophy = newTrophy;
        AnimateTextValue(alive->GemText, alive->gem, newGem, true, Color::White, [alive, newGem, newCoin] {
            if (!alive) return;
            alive->gem = newGem;
            AnimateTextValue(alive->CoinText, alive->coin, newCoin, true, Color::White, [alive, newCoin] {
                if (alive) alive->coin = newCoin;
            });
        });
    });
}

void MainMenuHeader::GemClicked() {
    NotificationCenter::Post(this, NotifType::ShowToolTip,
                             TooltipData{kit::Localized("tt_gem_title"), kit::Localized("tt_gem_desc"),
                                         GemText ? Ref<Node>(&GemText->GetNode()) : Ref<Node>(), CurrencyTipWidth});
    Navigate(this, NavigationType::shop_gem_section);
}

void MainMenuHeader::CoinClicked() {
    NotificationCenter::Post(this, NotifType::ShowToolTip,
                             TooltipData{kit::Localized("tt_coin_title"), kit::Localized("tt_coin_desc"),
                                         CoinText ? Ref<Node>(&CoinText->GetNode()) : Ref<Node>(), CurrencyTipWidth});
    Navigate(this, NavigationType::shop_coin_section);
}

void MainMenuHeader::ProfileClicked() {
    UserDataManager* store = UserDataManager::Instance();
    if (!store || !store->Profile()) return;
    // The cast makes the payload a QVPlayerProfileData rather than the store's own QVProfile type.
    NotificationCenter::Post(this, NotifType::PlayerProfileReceived,
                             static_cast<QVPlayerProfileData>(*store->Profile()));
}

void MainMenuHeader::AnnouncementsReceived(const Notification&) {
    Navigate(this, NavigationType::announcements_page);
}

void MainMenuHeader::UpdateHeaderWithAnim(const Notification& notification) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a notification is dropped by the check below.
    const auto* data = std::any_cast<RewardsAnimData>(&notification.Data);
    UserDataManager* store = UserDataManager::Instance();
    if (!data || !store || !store->Profile()) return;
    const QVProfile& p = *store->Profile();
    if (!PlaysFlyIn(data->Type)) {
        UpdateUI(p, false);
        return;
    }
    struct Progress {
        int waiting = 0, completed = 0;
    };
    // Shared, because each reward's copy of `completion` has to count in the same place. `waiting`
    // is full before the first completion can run, since the icons start at least FlyInWait later.
    // With three rewards the first two completions return early and the third closes the panel.
    auto progress = std::make_shared<Progress>();
    Ref<MainMenuHeader> alive(this);
    Callback completion = [alive, progress] {
        if (!alive) return;
        if (++progress->completed < progress->waiting) return;
        if (alive->AnimPanel) alive->AnimPanel->SetActive(false);
        alive->animLayoutOpen = false;
        alive->FlyInEnded();
    };
    // Tested before anything enters inFlight: without a panel RewardAnim would return without
    // landing the reward, and the count would stay short by it.
    if (!AnimPanel) return UpdateUI(p, false);
    AnimPanel->SetWorldPosition(data->StartPos);
    // Each count goes up by its own reward when that lands, from what the header showed before the rewards.
    auto landed = [alive](RewardType type, int amount) {
        if (!alive) return;
        // Land comes first so that Shown includes this reward. It also precedes the store checks,
        // so the reward leaves inFlight even when the profile has gone.
        alive->inFlight.Land(type, amount);
        const UserDataManager* s = UserDataManager::Instance();
        if (!s || !s->Profile()) return;
        const QVProfile& now = *s->Profile();
        switch (type) {
            case RewardType::coin: {
                const int to = alive->inFlight.Shown(type, now.Coin);
                AnimateTextValue(alive->CoinText, alive->coin, to, true, Color::White);
                // The field jumps to the goal while the label is still counting, so the next
                // landing of the same type counts on from here.
                alive->coin = to;
                break;
            }
            case RewardType::gem: {
                const int to = alive->inFlight.Shown(type, now.Gem);
                AnimateTextValue(alive->GemText, alive->gem, to, true, Color::White);
                alive->gem = to;
                break;
            }
            // Trophies are what is left here, because rewards of other types get no icon below and
            // never fly.
            default: {
                // Like the currencies, the landing trophies count in the short form; a plain refresh writes them
                // out whole again.
                const int to = alive->inFlight.Shown(type, now.Trophy);
                AnimateTextValue(alive->TrophyText, alive->trophy, to, true, Color::White);
                alive->trophy = to;
            }
        }
    };
    // Keeps each reward's index in the full list, as the start delay is taken from it: with a
    // skipped reward between a coin and a gem, the gem still starts 0.6 s after the announcement
    // wait.
    std::vector<std::pair<std::size_t, Ref<Node>>> flying;
    for (std::size_t i = 0; i < data->Rewards.size(); ++i) {
        const Reward& reward = data->Rewards[i];
        Ref<Node> icon = reward.RewardType == RewardType::coin     ? CoinImg
                         : reward.RewardType == RewardType::gem    ? GemImg
                         : reward.RewardType == RewardType::trophy ? TrophyImg
                                                                   : Ref<Node>();
        if (!icon) continue;
        // All rewards are entered before any count is redrawn, so two of one type are both taken
        // off: with 500 coins in the store and coin rewards of 100 and 50, the header steps back
        // to 350, then climbs as each lands.
        inFlight.Add(reward.RewardType, reward.Amount);
        flying.emplace_back(i, icon);
    }
    // A redraw may already show the credited store: the counts that receive icons step back to what they held
    // before the rewards; the others stay as shown.
    for (const auto& [i, icon] : flying) {
        const RewardType type = data->Rewards[i].RewardType;
        if (type == RewardType::coin) {
            coin = inFlight.Shown(type, p.Coin);
            if (CoinText) CoinText->SetText(QVConstants::FormatGameCurrency(coin));
        } else if (type == RewardType::gem) {
            gem = inFlight.Shown(type, p.Gem);
            if (GemText) GemText->SetText(QVConstants::FormatGameCurrency(gem));
        } else {
            trophy = inFlight.Shown(type, p.Trophy);
            if (TrophyText) TrophyText->SetText(std::to_string(trophy));
        }
    }
    for (const auto& [i, icon] : flying) {
        const Reward& reward = data->Rewards[i];
        const int per = reward.RewardType == RewardType::coin ? 100 : reward.RewardType == RewardType::gem ? 10 : 5;
        ++progress->waiting;
        RewardAnim(
            reward.RewardType, icon, IconCount(reward.Amount, per), static_cast<float>(i) * RewardStagger,
            [landed, type = reward.RewardType, amount = reward.Amount] { landed(type, amount); }, completion);
    }
}

// A fly-in marked `none` is meant for no particular header and plays on whichever receives it.
bool MainMenuHeader::PlaysFlyIn(QVConstants::HeaderType type) const {
    return type == HeaderType::none || type == headerType;
}

// Counts on to the store's present values, which picks up changes made during the flight and
// writes the trophies out whole again.
void MainMenuHeader::FlyInEnded() {
    if (UserDataManager* s = UserDataManager::Instance(); s && s->Profile()) UpdateUI(*s->Profile(), true);
}

// Neither callback runs when the panel or the image is missing, or when `count` is zero, so a
// caller that waits for them has to rule these out first. UpdateHeaderWithAnim does so by its own
// checks and by IconCount's minimum of 5.
void MainMenuHeader::RewardAnim(RewardType type, const Ref<Node>& image, int count, float delay, Callback onTouch,
                                Callback onComplete) {
    if (!AnimPanel || !image) return;
    if (!AnimPanel->IsActiveSelf()) {
        AnimPanel->SetActive(true);
        animLayoutOpen = true;
    }
    // Taken once for all icons, so they fly to where the counter stood when the fly-in was set up.
    const Vec2 target = image->ToScreen(image->LocalRect().Center());
    const Picture* art = image->Get<Picture>();
    for (int i = 0; i < count; ++i) {
        Node& copy = AnimPanel->AddChild("Flying");
        copy.SetSize(image->Size()).SetPosition({0, 0}).SetActive(false);
        auto& picture = copy.Add<Picture>();
        if (art) picture.SetSprite(art->GetSprite());
        picture.preserveAspect = true;
        picture.SetTakesPointer(false);
        const float angle = Random::Range(0.0f, 2 * Pi);
        // Each axis draws its own length, so the icons scatter unevenly around the panel's origin
        // instead of forming a ring.
        const Vec2 start{std::cos(angle) * static_cast<float>(Random::Range(80, 150)),
                         std::sin(angle) * static_cast<float>(Random::Range(80, 150))};
        // `onTouch` goes with icon 0, the earliest to start, and `onComplete` with the one that
        // starts last.
        Callback callback = i == 0 ? onTouch : Callback();
        if (i == count - 1) {
            // One icon can be both the first and the last.
            callback = [first = std::move(callback), last = onComplete] {
                Invoke(first);
                Invoke(last);
            };
        }
        AnimImg(type, Ref<Node>(&copy), delay + static_cast<float>(i) * IconStagger + FlyInWait, start, target,
                std::move(callback));
    }
}

// One icon's way: wait hidden, burst out to `start`, fly to `target`, settle, vanish. `callback`
// runs after the settling, so for a 600 pixel flight without extra delay the count moves after 1 +
// 0.5 + 0.5 + 0.4 = 2.4 s.
void MainMenuHeader::AnimImg(RewardType type, const Ref<Node>& icon, float delay, Vec2 start, Vec2 target,
                             Callback callback) {
    After(*this, Seconds(delay), [this, type, icon, start, target, callback = std::move(callback)] {
        if (!icon) return;
        icon->SetActive(true);
        Animate(*icon, *this).LocalMove(start, BurstTime).Ease(OutBack).Then([this, type, icon, target, callback] {
            if (!icon) return;
            // Measured after the burst, from where the icon really is. Dividing by FlySpeed gives
            // near and far icons the same average speed: 720 pixels take 0.6 s.
            const Vec2 way = target - icon->WorldPosition();
            const float distance = std::hypot(way.x, way.y);
            Animate(*icon, *this)
                .Move(target, Seconds(distance / FlySpeed))
                .Ease(InOutQuint)
                .Then([this, type, icon, target, callback] {
                    if (!icon) return;
                    // On the header itself, which outlasts the fly-in's panel.
                    RewardLandingBurst(GetNode(), type, target);
                    Animate(*icon, *this).Scale(1, LandTime).Then([icon, callback] {
                        if (icon) icon->Destroy();
                        Invoke(callback);
                    });
                });
        });
    });
}

}  // namespace qv
