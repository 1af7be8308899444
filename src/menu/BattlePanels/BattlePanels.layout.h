#pragma once

namespace qv {

class Node;
class SettingsGroup;

/// The corner menu of the battle page, its button at the look's place and its entries folded under it.
SettingsGroup& BuildSettingsGroup(Node& page);

}  // namespace qv
