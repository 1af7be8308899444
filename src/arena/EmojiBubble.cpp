/*
 * Shows one emote at a time in a bubble: Show restarts everything from the beginning, and its
 * timer calls Hide, which fades the bubble and switches it off.
 */
#include "arena/EmojiBubble.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "frame/SoundManager.h"

namespace qv {

void EmojiBubble::Show(QVConstants::EmojiType type, bool) {
    if (IsGone() || !Emoji) return;
    // A fade left running by Hide would end by switching the bubble off under the new emote, and
    // the old timer would cut its 3 s short.
    GetTweens().CancelAll(Emoji->GetNode());
    GetTweens().CancelAll(GetNode());
    hideTween.Cancel();
    const auto index = static_cast<size_t>(type);
    if (index < EmojiSprites.size()) Emoji->SetSprite(EmojiSprites[index]);
    shown = static_cast<int>(type);
    Node& emoji = Emoji->GetNode();
    emoji.SetScale(0).SetRotation(0);
    GetNode().SetActive(true);
    GetNode().SetOpacity(1);
    SoundManager::Instance()->PlayEmojiSound(type);
    Animate(emoji, *this).Scale(1, Seconds(0.3f)).Ease(OutBack).Then([this, &emoji] {
        Animate(emoji, *this).Rotate(8, Seconds(0.2f)).Loops(10, LoopMode::PingPong);
    });
    hideTween = After(*this, 3s, [this] { Hide(); });
}

void EmojiBubble::Hide() {
    if (IsGone()) return;
    // Shown() keeps reporting the emote until the fade is over.
    Animate(*this).Alpha(0, Seconds(0.3f)).Then([this] {
        GetNode().SetActive(false);
        shown = -1;
    });
}

}  // namespace qv
