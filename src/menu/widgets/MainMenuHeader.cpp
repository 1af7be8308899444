#include "menu/widgets/MainMenuHeader.h"

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/TooltipData.h"
#include "menu/widgets/CountUp.h"
#include "menu/widgets/MenuTexts.h"
#include "model/QVProfile.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::HeaderType;
using QVConstants::NavigationType;
using QVConstants::NotifType;

constexpr int CurrencyTipWidth = 450;

std::string Initial(const std::string& nickname) {
    if (nickname.empty()) return "?";
    // The first character, whole even when it takes several bytes; only ASCII letters change case here.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(nickname[0]);
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    std::string first = nickname.substr(0, length);
    if (length == 1 && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
    return first;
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
    if (NicknameText) NicknameText->SetText(Initial(p.Nickname));
    if (!animate) {
        if (TrophyText) TrophyText->SetText(std::to_string(p.Trophy));
        if (GemText) GemText->SetText(QVConstants::FormatGameCurrency(p.Gem));
        if (CoinText) CoinText->SetText(QVConstants::FormatGameCurrency(p.Coin));
        trophy = p.Trophy, gem = p.Gem, coin = p.Coin;
        return;
    }
    const int newTrophy = p.Trophy, newGem = p.Gem, newCoin = p.Coin;
    auto alive = Ref<MainMenuHeader>(this);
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
                             TooltipData{menu::Localized("tt_gem_title"), menu::Localized("tt_gem_desc"),
                                         GemText ? Ref<Node>(&GemText->GetNode()) : Ref<Node>(), CurrencyTipWidth});
    Navigate(this, NavigationType::shop_gem_section);
}

void MainMenuHeader::CoinClicked() {
    NotificationCenter::Post(this, NotifType::ShowToolTip,
                             TooltipData{menu::Localized("tt_coin_title"), menu::Localized("tt_coin_desc"),
                                         CoinText ? Ref<Node>(&CoinText->GetNode()) : Ref<Node>(), CurrencyTipWidth});
    Navigate(this, NavigationType::shop_coin_section);
}

void MainMenuHeader::ProfileClicked() {
    UserDataManager* store = UserDataManager::Instance();
    if (!store || !store->Profile()) return;
    NotificationCenter::Post(this, NotifType::PlayerProfileReceived,
                             static_cast<QVPlayerProfileData>(*store->Profile()));
}

void MainMenuHeader::AnnouncementsReceived(const Notification&) {
    Navigate(this, NavigationType::announcements_page);
}

void MainMenuHeader::UpdateHeaderWithAnim(const Notification& notification) {
    const auto* data = std::any_cast<RewardsAnimData>(&notification.Data);
    UserDataManager* store = UserDataManager::Instance();
    if (!data || !store || !store->Profile()) return;
    const QVProfile& p = *store->Profile();
    if (data->Type != HeaderType::none && data->Type != headerType) {
        UpdateUI(p, false);
        return;
    }
    bool counted = false;
    for (const Reward& reward : data->Rewards)
        counted = counted || reward.RewardType == QVConstants::RewardType::coin ||
                  reward.RewardType == QVConstants::RewardType::gem ||
                  reward.RewardType == QVConstants::RewardType::trophy;
    // A list without coins, gems or trophies changes nothing on the header.
    if (counted) UpdateUI(p, true);
}

}  // namespace qv
