#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class Node;
class Picture;

/// The emote picker: a toggle that opens and closes a row of five emote buttons.
class EmojiPanel : public QVBaseBehaviour {
public:
    Node* EmojiHolder = nullptr;
    Picture* Button = nullptr;
    std::vector<Node*> Emojis;
    std::vector<std::string> ThemeBGs;

    void Init(std::function<void(QVConstants::EmojiType)> emojiClicked, QVConstants::ThemeType theme, bool isMulti);
    void Toggle();
    void Show();
    void Hide();
    void EmojiClicked(QVConstants::EmojiType type);
    bool IsShown() const { return isShown; }

    void Awake() override;

private:
    std::function<void(QVConstants::EmojiType)> emojiClicked;
    bool isShown = false;
    bool isMulti = false;
};

}  // namespace qv
