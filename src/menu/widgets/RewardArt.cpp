/*
 * Turns rewards, items, boxes and skins into sprite names, and rarities into frames and tints.
 * SpriteOf is the widest entry: it names currencies directly and sends boxes to BoxSprite and
 * items through FindItem to ItemSprite. Names built from an id or a booster type end in Checked,
 * which swaps a missing sprite for the neutral one.
 */
#include "menu/widgets/RewardArt.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/SpriteStore.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "model/MatchEnums.h"
#include "model/QVAllItemsData.h"
#include "model/QVItemData.h"
#include "model/Reward.h"

namespace qv::reward_art {
namespace {

using QVConstants::RewardType;

constexpr int BoxPictures = 8;

std::string BoosterSprite(int itemId) {
    const auto type = static_cast<BoosterTypes>(itemId);
    const std::string_view name = EnumName(type);
    // A booster id without an enum name falls back to the numbered item icon.
    if (name.empty()) return Checked(fmt::format("icons/item_{}", itemId));
    return Checked(fmt::format("icons/booster_{}", name));
}

}  // namespace

std::string Checked(std::string name) {
    if (SpriteStore::Instance().Contains(name)) return name;
    // Lives as long as the program, so a screen that is rebuilt often does not repeat the warning
    // for the same name.
    static std::set<std::string> told;
    if (told.insert(name).second) Log::Warning("No picture {}; the neutral one stands in", name);
    return NeutralSprite;
}

std::string SkinSprite(int skinId) {
    return Checked(fmt::format("skins/menu_{}", skinId));
}

Node& ShowSkin(Node& holder, std::string_view name, int skinId, float scale) {
    Node& view = holder.AddChild(std::string(name));
    auto& picture = view.Add<Picture>(SkinSprite(skinId));
    // Sized from the sprite first; the scale set below then multiplies that size.
    picture.SetNativeSize();
    picture.SetTakesPointer(false);
    view.SetRotation(0).SetScale(scale);
    return view;
}

std::string BoxSprite(int boxId, bool open) {
    // Ids count from 1, and the added BoxPictures keeps the index positive, because % in C++ keeps
    // the sign of the dividend. Id 8 gives 8, id 9 gives 1, and id 0 gives (-1 + 8) % 8 + 1 = 8.
    const int index = ((boxId - 1) % BoxPictures + BoxPictures) % BoxPictures + 1;
    return Checked(fmt::format("icons/box_{}{}", index, open ? "_open" : ""));
}

std::string ItemSprite(const QVItemData& item) {
    switch (item.ItemType) {
        case QVConstants::ItemType::bar_skin: return SkinSprite(item.Id);
        case QVConstants::ItemType::booster: return BoosterSprite(item.Id);
        default: return Checked(fmt::format("icons/item_{}", item.Id));
    }
}

std::string ItemSprite(int itemId, const QVAllItemsData* items) {
    const QVItemData* item = FindItem(items, itemId);
    // FindItem has already logged the miss, so the neutral picture is returned without another
    // warning.
    return item ? ItemSprite(*item) : std::string(NeutralSprite);
}

std::string SpriteOf(const Reward& reward, const QVAllItemsData* items) {
    switch (reward.RewardType) {
        case RewardType::gem: return "icons/gem";
        case RewardType::sp: return "icons/skill_point";
        case RewardType::life: return "icons/life";
        case RewardType::xp: return "icons/xp";
        case RewardType::trophy: return "icons/trophy";
        case RewardType::box: return BoxSprite(reward.ItemId, false);
        case RewardType::item: return ItemSprite(reward.ItemId, items);
        // Coins, and any reward type not listed above, get the coin icon.
        default: return "icons/coin";
    }
}

kit::Rarity KitRarity(QVConstants::Rarity rarity) {
    switch (rarity) {
        case QVConstants::Rarity::rare: return kit::Rarity::Rare;
        case QVConstants::Rarity::epic: return kit::Rarity::Epic;
        case QVConstants::Rarity::legendary: return kit::Rarity::Legendary;
        case QVConstants::Rarity::mythic: return kit::Rarity::Mythical;
        default: return kit::Rarity::Common;
    }
}

Color LightTint(QVConstants::Rarity rarity) {
    // Handled before KitRarity, which would fold `none` into Common and lose the resource colour.
    if (rarity == QVConstants::Rarity::none) return kit::palette::Reward;
    return kit::RarityColor(KitRarity(rarity));
}

const QVItemData* FindItem(const QVAllItemsData* items, int itemId) {
    // A null catalogue counts as a miss and is logged like an unknown id; unlike in Checked, each
    // miss is logged.
    const QVItemData* item = items ? items->Find(itemId) : nullptr;
    if (!item) Log::Warning("Item {} is not in the catalogue", itemId);
    return item;
}

}  // namespace qv::reward_art
