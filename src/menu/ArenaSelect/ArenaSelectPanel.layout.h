#pragma once

namespace qv {

class ArenaSelectPanel;
class Node;

/// The carousel's look on the battle page: title and fee over and under three cards with the self-playing card on
/// the centred one.
ArenaSelectPanel& BuildArenaSelectPanel(Node& page);

}  // namespace qv
