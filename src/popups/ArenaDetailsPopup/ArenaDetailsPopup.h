#pragma once

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"

namespace qv {

class Node;
class Text;
class ArenaUnlockedItems;

/// One arena described: its base arena's picture, name, backdrop and story, its entry fee, the trophies that open it
/// while it is locked, and what it unlocks, drawn once it has slid in. It changes nothing and leaves the pages visible.
/// Main thread only.
class ArenaDetailsPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "ArenaDetailsPopup";

    Ref<Node> ArenaImg, BackgroundImg, BackBtnImg, EntryFeeDetail, LockedArenaFeeAndTrophyDetail;
    Ref<Text> HeaderText, Desc, UnlockedArenaFeeText, LockedArenaFeeText, LockedArenaUnlockedTrophy;
    Ref<ArenaUnlockedItems> UnlockedItems;

    void SetData(int arenaId);
    void UpdateUI();
    void BackClicked();

    void Start() override;

private:
    int arenaId = 1;
};

/// The arena details' look: the layout of its asset key.
void BuildArenaDetailsPopup(Node& root);

}  // namespace qv
