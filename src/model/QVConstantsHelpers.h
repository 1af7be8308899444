#pragma once

#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "frame/QVConstants.h"
#include "frame/TooltipData.h"

namespace qv {
class BoxPosibility;
class Node;
class QVAllItemsData;
}  // namespace qv

namespace qv::QVConstants {

/// The template of a bar skin by its id: ids 1 and 2 are the first two entries, ids 23 to 39 the ones after them;
/// null for any other id and for an entry the table does not have.
template <class Template>
const Template* GetSkin(std::span<const Template> templates, int id) {
    int index = -1;
    if (id == 1 || id == 2) index = id - 1;
    if (id >= 23 && id <= 39) index = id - 21;
    if (index < 0 || index >= static_cast<int>(templates.size())) return nullptr;
    return &templates[index];
}

/// The rich text of what a box may give, pointing at `anchor`; bar skins are named from `items`, and skins that
/// are not in it are left out.
TooltipData GetBoxTooltipData(const BoxPosibility& box, Ref<Node> anchor, const QVAllItemsData* items);
/// The same with the catalogue that the game holds.
TooltipData GetBoxTooltipData(const BoxPosibility& box, Ref<Node> anchor);

/// The section of the box's rewards of one currency; empty when the box gives none of it.
std::string GetBoxTooltipDataCurrencyPosibilityString(const BoxPosibility& box, RewardType currency);

/// The time left until `expiresAt` (device-clock seconds) as hours and minutes, hours only from a full hour.
std::string GetRemTimeHoursMinsWithExpiresAt(double expiresAt);

}  // namespace qv::QVConstants
