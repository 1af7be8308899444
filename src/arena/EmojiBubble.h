#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class Node;
class Picture;

/// One emote beside a side's name: pops in with its sound, wiggles, and fades out 3 s after the last one.
class EmojiBubble : public QVBaseBehaviour {
public:
    Picture* Emoji = nullptr;
    /// By `EmojiType`.
    std::vector<std::string> EmojiSprites;

    void Show(QVConstants::EmojiType type, bool inGame);
    void Hide();
    int Shown() const { return shown; }

private:
    Tween hideTween;
    int shown = -1;
};

/// A bubble named `name` under `parent`: the bubble art with the emote inside it, hidden until an emote shows.
EmojiBubble& BuildEmojiBubble(Node& parent, const std::string& name);

}  // namespace qv
