#pragma once

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"

namespace qv {

class Node;
class Text;

/// Tells the player that this version may no longer play. Its one button opens the game's store page and leaves the
/// popup open: nothing goes on until the game is updated. The launch screen shows and replaces it. Main thread only.
class QVForceUpdatePopup : public QVPopupBase {
public:
    /// Spelled as the launch screen asks for it.
    static constexpr const char* AssetKey = "ForceUpdatePupup";

    Ref<Text> Text1, Text2;
    Ref<Node> UpdateBtn;

    void UpdateClicked();

    void Awake() override;
};

/// The update screen's look: the layout of its asset key.
void BuildForceUpdatePopup(Node& root);

}  // namespace qv
