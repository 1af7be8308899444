#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Picture;
class Text;

/// One league of the ladder: its badge under a light, its name, and the chest it gives with a line about it. A league
/// without a chest (no sprite) shows none. Only a tap on the chest itself opens what the chest can hold. Main thread
/// only.
class LeagueListItem : public QVBaseBehaviour {
public:
    Ref<Text> LeagueTitle, LeagueInfo;
    Ref<Picture> LeagueChestIcon, LeagueBadge, LightSprite;

    void SetData(int boxId, const std::string& title, const std::string& info, const std::string& chestSprite,
                 const std::string& leagueSprite, bool isMe, const std::string& lightSprite);
    /// A press at `screen`: the chest's contents when it lies on the chest, nothing elsewhere on the row.
    void OnItemClicked(Vec2 screen);
    int BoxId() const { return boxId; }

private:
    int boxId = 0;
};

/// The light behind a league's badge: by tier, two leagues a tier.
Color LeagueLight(int leagueId);

/// A row under `parent`, a ladder row's size unless told otherwise.
LeagueListItem& BuildLeagueListItem(Node& parent, Vec2 size = {896, 240});

}  // namespace qv
