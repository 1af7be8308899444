#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "frame/QVConstants.h"
#include "kit/Kit.h"

namespace qv {

class Node;
class QVAllItemsData;
class QVItemData;
class Reward;

/// Where the pictures of rewards, items and boxes come from, and their rarity's looks. A name that the sprite
/// tables lack gives the neutral picture and a log line, so that no screen breaks on a new catalogue entry.
namespace reward_art {

/// A bar skin's view before a showcase scales it up.
inline constexpr Vec2 SkinViewSize{160, 40};
/// Drawn for anything without a picture of its own.
inline constexpr const char* NeutralSprite = "icons/symbol_gift";

/// The picture of one reward: its currency, its item or its box.
std::string SpriteOf(const Reward& reward, const QVAllItemsData* items);
/// The picture of a catalogue item: a booster's icon or a bar skin's menu view.
std::string ItemSprite(int itemId, const QVAllItemsData* items);
std::string ItemSprite(const QVItemData& item);
/// Eight box pictures, repeating for higher ids.
std::string BoxSprite(int boxId, bool open);
/// The menu view of a bar skin.
std::string SkinSprite(int skinId);
/// That view as a new child `name` of `holder`, upright, at its own size times `scale`; it takes no taps.
Node& ShowSkin(Node& holder, std::string_view name, int skinId, float scale);
/// `name` when it is baked, else the neutral picture, logged once per name.
std::string Checked(std::string name);

/// The kit's card frame of a rarity; none and common share the common frame.
kit::Rarity KitRarity(QVConstants::Rarity rarity);
/// The light behind a reward: the rarity's colour, gold for resources.
Color LightTint(QVConstants::Rarity rarity);

/// The catalogue item of an id, or null (logged) when the catalogue lacks it.
const QVItemData* FindItem(const QVAllItemsData* items, int itemId);

}  // namespace reward_art
}  // namespace qv
