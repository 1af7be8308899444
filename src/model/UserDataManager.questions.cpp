/*
 * Answers the questions the menus ask of the store: which tutorial comes next, whether to ask for
 * a rating, and whether a product can be afforded. Tutorial and rating answers combine kept values
 * with the profile's match count, and changes to them are saved at once. Shop clicks end in a
 * store hook or in a posted popup whose callback carries the next step.
 */
#include "model/UserDataManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/QVAlertData.h"
#include "platform/Preferences.h"

namespace qv {
namespace {

// An empty `values` picks the lookup without arguments. With no text service the missing-text
// string stands in, so a popup can still be posted.
std::string Text(std::string_view key, const std::vector<std::string>& values = {}) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts) return std::string(QVLocalizationManager::MissingTextString);
    return values.empty() ? texts->GetLocalizedValue(key) : texts->GetLocalizedValue(key, values);
}

void PostNotEnoughAlert(const UserDataManager* sender, std::string_view key, QVConstants::NavigationType section) {
    // Runs only when the popup calls it, so it captures by value; `key` is a view and is resolved
    // to text before the post instead.
    const auto navigate = [sender, section] {
        NotificationCenter::Post(sender, QVConstants::NotifType::NavigateToMenu,
                                 std::vector<QVConstants::NavigationType>{section});
    };
    NotificationCenter::Post(
        sender, QVConstants::NotifType::ShowAlertPopup,
        QVAlertData(QVConstants::AlertType::attention, Text(key), QVConstants::AlertActionType::yesno, navigate));
}

}  // namespace

// Tutorials are kept as plain integers, hence the cast. A duplicate entry does not change the
// answer.
bool UserDataManager::HasCompleted(QVConstants::TutorialType type) const {
    return std::ranges::find(completedTutorials, static_cast<int>(type)) != completedTutorials.end();
}

void UserDataManager::CompleteTutorial(QVConstants::TutorialType type) {
    completedTutorials.push_back(static_cast<int>(type));
    SaveCompletedTutorials();
}

// A player well past the first matches is taken to know the game, whatever the list says.
bool UserDataManager::IsAllTutorialsCompleted() const {
    // Either limit is enough, and both are strict: 250 trophies with 7 matches still goes by the
    // list, while 8 matches alone is enough.
    if (profile && (profile->Trophy > 250 || profile->TotalMatch > 7)) return true;
    return std::ranges::all_of(QVConstants::ALL_TUTORIALS, [this](auto type) { return HasCompleted(type); });
}

bool UserDataManager::IsAllIngameTutorialsCompleted() const {
    // From the third match on the in-game tutorials count as done.
    if (profile && profile->TotalMatch > 2) return true;
    return std::ranges::all_of(QVConstants::ALL_INGAME_TUTORIALS, [this](auto type) { return HasCompleted(type); });
}

QVConstants::TutorialType UserDataManager::GetNextTutorial() {
    // An empty list is answered before the match count is looked at, so the first tutorial is
    // returned even to a player with many matches.
    if (completedTutorials.empty()) return QVConstants::ALL_TUTORIALS.front();
    // This query can write: once the match count passes the limit, the in-game tutorials are added
    // to the list and saved, so the loop below skips them.
    if (IsAllIngameTutorialsCompleted()) CompleteAllIngameTutorials();
    for (const auto type : QVConstants::ALL_TUTORIALS) {
        if (!HasCompleted(type)) return type;
    }
    return QVConstants::TutorialType::none;
}

void UserDataManager::CompleteAllIngameTutorials() {
    for (const auto type : QVConstants::ALL_INGAME_TUTORIALS) {
        if (!HasCompleted(type)) completedTutorials.push_back(static_cast<int>(type));
    }
    SaveCompletedTutorials();
}

void UserDataManager::LoadAppRated() {
    if (Prefs().HasKey(AppRatedKey)) {
        // One stored integer holds both facts: -1 means rated, any other value is the match count
        // from which to ask again.
        _nextAskMatch = Prefs().GetInt(AppRatedKey, 5);
        _appRated = _nextAskMatch == -1;
    } else {
        _nextAskMatch = 5;
        _appRated = false;
    }
}

bool UserDataManager::CanShowAppRatePopup() const {
    if (_appRated || !profile || !LastMatchRewards) return false;
    if (profile->TotalMatch < _nextAskMatch) return false;
    // Asks only after a match that gained trophies. The first trophy reward decides; a missing
    // one, zero or a loss means no popup.
    const auto trophy = std::ranges::find(*LastMatchRewards, QVConstants::RewardType::trophy, &Reward::RewardType);
    return trophy != LastMatchRewards->end() && trophy->Amount > 0;
}

void UserDataManager::SetAppRated(bool rated) {
    _appRated = rated;
    // Widened to 64 bits so the addition cannot overflow before the cap is applied. A refusal at
    // 12 matches gives 37, and with no profile the next question comes at 25.
    const int64_t matches = profile ? profile->TotalMatch : 0;
    // Saturates: a match count near the top of int must not wrap to an early question.
    _nextAskMatch = rated ? -1 : static_cast<int>(std::min<int64_t>(matches + 25, INT32_MAX));
    WriteInt(AppRatedKey, _nextAskMatch);
}

void UserDataManager::ShopItemClicked(std::string_view productId) {
    const QVProductData* product = products ? products->Find(productId) : nullptr;
    if (!product) return;
    // Copied because the confirm callback may run after the product list has been replaced.
    const std::string id = product->ProductId;
    // Without a profile both balances are 0, so a product with a positive coin or gem price leads
    // to the not-enough alert.
    const int32_t gem = profile ? profile->Gem : 0;
    const int32_t coin = profile ? profile->Coin : 0;
    switch (product->Currency) {
        // Real-money products skip the balance check and the confirm popup and go straight to the
        // hook.
        case QVConstants::Currency::iap: Invoke(shopHooks.BuyInStore, id); return;
        case QVConstants::Currency::gem:
            // A balance equal to the cost is enough: 50 gems for a cost of 50 goes on to the
            // confirmation, 49 gets the alert.
            if (gem < product->Cost) return ShowNotEnoughGemAlert();
            break;
        case QVConstants::Currency::coin:
            if (coin < product->Cost) return ShowNotEnoughCoinAlert();
            break;
        default:
            // A cached value outside the enumeration names no price to confirm.
            return;
    }
    const std::string currency = product->Currency == QVConstants::Currency::gem ? "gem" : "coin";
    const std::string desc = Text("purchase_alert", {std::to_string(product->Cost) + " " + Text(currency)});
    // The hook is captured by copy, so an open popup keeps the one set at the time of the click.
    const auto purchase = [hook = shopHooks.PurchaseOnServer, id] { Invoke(hook, id); };
    NotificationCenter::Post(
        this, QVConstants::NotifType::ShowAlertPopup,
        QVAlertData(QVConstants::AlertType::attention, desc, QVConstants::AlertActionType::confirmdiscard, purchase));
}

void UserDataManager::ShowNotEnoughGemAlert() {
    PostNotEnoughAlert(this, "not_enough_gem", QVConstants::NavigationType::shop_gem_section);
}

void UserDataManager::ShowNotEnoughCoinAlert() {
    PostNotEnoughAlert(this, "not_enough_coin", QVConstants::NavigationType::shop_coin_section);
}

}  // namespace qv
