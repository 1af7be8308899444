/*
 * Builds the rich text of a box's tooltip and the text of a remaining time. The tooltip goes
 * through the box's rewards once per section: bar skins, boosters by rarity, then each currency. A
 * section's lines are gathered first and its heading is added only if there are some, so empty
 * sections leave no trace. Wording comes from the localization manager through `Text`.
 */
#include "model/QVConstantsHelpers.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "model/BoxPosibility.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"

namespace qv::QVConstants {
namespace {

std::string Text(std::string_view key, const std::vector<std::string>& values = {}) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    // With no localization manager the missing-text string stands in, so callers get a text in
    // either case.
    if (!texts) return std::string(QVLocalizationManager::MissingTextString);
    return values.empty() ? texts->GetLocalizedValue(key) : texts->GetLocalizedValue(key, values);
}

std::string Header(const std::string& heading) {
    return "<color=\"#ffffffff\"><size=40>---------- " + ExtensionMethods::ToQVUpper(heading) +
           " ----------</size></color>\n";
}

// Boxes come from the server, so an amount range that lacks its ends must not read past them.
std::string CountText(const RewardPosibility& reward) {
    if (reward.Val.empty()) return "0";
    const std::string first = std::to_string(reward.Val[0]);
    // {5, 5} and {5} both give "5", while {5, 10} gives "5-10".
    if (reward.Val.size() < 2 || reward.Val[0] == reward.Val[1]) return first;
    return first + "-" + std::to_string(reward.Val[1]);
}

std::string ChanceLine(const RewardPosibility& reward, std::string_view certainKey, std::string_view key,
                       const std::string& what) {
    // A certain reward has its own wording without the chance, so its values are amount and name;
    // the other text takes the chance first.
    if (reward.Pos == 100) return Text(certainKey, {CountText(reward), what}) + "\n";
    return Text(key, {std::to_string(reward.Pos), CountText(reward), what}) + "\n";
}

// A reward counts as a skin only if it names an item without a rarity and the catalogue knows that
// item as a bar skin. Only the first id is looked at, and the emptiness test must precede
// `front()`.
const QVItemData* BarSkin(const RewardPosibility& reward, const QVAllItemsData* items) {
    if (!items || reward.Type != RewardType::item || reward.Rarity != Rarity::none || reward.ItemId.empty())
        return nullptr;
    const QVItemData* item = items->Find(reward.ItemId.front());
    return item && item->ItemType == ItemType::bar_skin ? item : nullptr;
}

}  // namespace

TooltipData GetBoxTooltipData(const BoxPosibility& box, Ref<Node> anchor, const QVAllItemsData* items) {
    std::string body;
    std::string skins;
    for (const RewardPosibility& reward : box.Rewards)
        if (const QVItemData* skin = BarSkin(reward, items))
            skins += "<color=\"#ff0000ff\">" + skin->Title + "</color>\n";
    if (!skins.empty()) body += Header(Text("bar_skins")) + skins;

    std::string boosters;
    for (const RewardPosibility& reward : box.Rewards) {
        // Complements the skin pass: item rewards with a rarity are listed here, so no reward
        // appears in both sections.
        if (reward.Type != RewardType::item || reward.Rarity == Rarity::none) continue;
        const std::string rarity = Text("rarity_" + std::string(EnumName(reward.Rarity)));
        boosters += ChanceLine(reward, "box_item_posibility_100_desc", "box_item_posibility_desc", rarity);
    }
    if (!boosters.empty()) body += Header(Text("boosters")) + boosters;

    // The order of this list is the order of the sections in the tooltip.
    for (const RewardType currency : {RewardType::gem, RewardType::coin, RewardType::sp})
        body += GetBoxTooltipDataCurrencyPosibilityString(box, currency);

    TooltipData data;
    data.Title = "<size=46>" + ExtensionMethods::ToQVUpper(Text(box.Title)) + "</size>";
    data.Txt = std::move(body);
    data.Obj = anchor;
    data.Width = 300;
    return data;
}

TooltipData GetBoxTooltipData(const BoxPosibility& box, Ref<Node> anchor) {
    UserDataManager* store = UserDataManager::Instance();
    // Without a store there is no catalogue, and the tooltip is built without its skin section.
    return GetBoxTooltipData(box, anchor, store ? store->Items() : nullptr);
}

std::string GetBoxTooltipDataCurrencyPosibilityString(const BoxPosibility& box, RewardType currency) {
    const std::string name = Text(EnumName(currency));
    std::string lines;
    for (const RewardPosibility& reward : box.Rewards)
        if (reward.Type == currency)
            lines += ChanceLine(reward, "box_currency_posibility_100_desc", "box_currency_posibility_desc", name);
    return lines.empty() ? std::string() : Header(name) + lines;
}

std::string GetRemTimeHoursMinsWithExpiresAt(double expiresAt) {
    // The default rounding mode sends halves to the even neighbour.
    const long long s = std::llrint(expiresAt - GetEpochTimeSec());
    std::string text;
    // 7325 seconds give 2 hours here and 125 / 60 = 2 minutes below; the remaining 5 seconds are
    // dropped. 3599 seconds give 59 minutes and no hours.
    if (s >= 3600) text = Text("hours_short", {std::to_string(s / 3600)}) + " ";
    return text + Text("mins_short", {std::to_string(s % 3600 / 60)});
}

}  // namespace qv::QVConstants
