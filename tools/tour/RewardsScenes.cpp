/*
 * Stages the rewards popup at different points of its run. The scenes differ in box id, rewards
 * and tap times, and OpenRewards does the rest: it fills the sample store, builds the popup, hands
 * it the box and shows it, then schedules the taps.
 */
#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "popups/QVRewardsPopup/QVRewardsPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::RewardType;

/// Opens the reward presentation over the menu and taps it on at the given moments.
void OpenRewards(Node& s, int boxId, std::vector<Reward> rewards, std::vector<float> taps) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore();
    Node* node = GetLayouts().Build(QVRewardsPopup::AssetKey, s);
    auto* popup = node ? node->Get<QVRewardsPopup>() : nullptr;
    if (!popup) return;
    BoxRewards box;
    box.Id = boxId;
    box.Rewards = std::move(rewards);
    popup->SetData(std::move(box));
    popup->Show();
    // The timers are all set at once, so the times count from the same start: 2.5 and 4.5 fall two
    // seconds apart. The lambda holds a bare pointer, which is why the popup itself is passed as
    // the timers' owner.
    for (float at : taps) After(*popup, Seconds(at), [popup] { popup->Tapped(); });
}

}  // namespace

void BuildRewardsBoxScene(Node& s) {
    OpenRewards(s, 4, {{RewardType::coin, 0, 800}, {RewardType::item, 9, 1}}, {});
}

void BuildRewardsCardScene(Node& s) {
    OpenRewards(s, -1, {{RewardType::item, 9, 2}, {RewardType::coin, 0, 500}}, {});
}

void BuildRewardsSummaryScene(Node& s) {
    // Six rewards get seven taps, one more than there are rewards. The item ids 3, 12 and 20 are
    // among those SampleStore fills in.
    OpenRewards(s, 2,
                {{RewardType::coin, 0, 1500},
                 {RewardType::gem, 0, 25},
                 {RewardType::sp, 0, 40},
                 {RewardType::item, 3, 2},
                 {RewardType::item, 12, 1},
                 {RewardType::item, 20, 1}},
                {2.5f, 4.5f, 6.5f, 8.5f, 10.5f, 12.5f, 14.5f});
}

}  // namespace qv::tour
