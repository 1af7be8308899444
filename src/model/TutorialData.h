#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "frame/QVConstants.h"

namespace qv {

/// One step of the tutorial overlay: what it says, what it lets through and what the player is to do. A new one
/// masks nothing, expects nothing and calls nothing.
class TutorialData {
public:
    std::string Message;
    QVConstants::TutorialMaskType MaskType = QVConstants::TutorialMaskType::none;
    QVConstants::TutorialActionType ActionType = QVConstants::TutorialActionType::none;
    /// Overlay coordinates.
    Vec2 MaskPos{0, 0};
    Vec2 MaskSize{0, 0};
    bool FlipX = false;
    /// The shape of a sprite mask; owned by the sprite store.
    const Sprite* MaskSprite = nullptr;
    /// Where a tap is expected, or a drag from the first to the second; overlay coordinates.
    Vec2 ActPoint1{0, 0};
    Vec2 ActPoint2{0, 0};
    Callback OnActDone;
    std::function<void(Vec2)> OnAct;
    Callback OnSkip;
    Callback OnFail;
    bool GivePaddingClose = false;
};

}  // namespace qv
