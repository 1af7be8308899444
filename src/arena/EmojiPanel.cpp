/*
 * Opens and closes the emote row and passes a chosen emote to the callback from Init. Awake wires
 * the buttons by index, so the order of Emojis must match the values of EmojiType.
 */
#include "arena/EmojiPanel.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"

namespace qv {

void EmojiPanel::Awake() {
    if (Button) {
        // The member Button hides the type of that name here, hence qv::Button.
        if (auto* click = Button->GetNode().Get<qv::Button>()) click->OnClick([this] { Toggle(); });
    }
    for (size_t i = 0; i < Emojis.size(); ++i) {
        if (auto* click = Emojis[i]->Get<qv::Button>())
            click->OnClick([this, i] { EmojiClicked(static_cast<QVConstants::EmojiType>(i)); });
    }
    if (EmojiHolder) EmojiHolder->SetActive(false);
}

void EmojiPanel::Init(std::function<void(QVConstants::EmojiType)> clicked, QVConstants::ThemeType theme, bool multi) {
    emojiClicked = std::move(clicked);
    isMulti = multi;
    const auto index = static_cast<size_t>(theme);
    if (Button && index < ThemeBGs.size()) Button->SetSprite(ThemeBGs[index]);
}

// isShown changes as soon as an animation starts, so a tap while the row is still opening closes
// it.
void EmojiPanel::Toggle() {
    isShown ? Hide() : Show();
}

void EmojiPanel::Show() {
    isShown = true;
    EmojiHolder->SetScale(0).SetActive(true);
    Animate(*EmojiHolder, *this).Scale(1, Seconds(0.3f)).Ease(OutBack);
}

void EmojiPanel::Hide() {
    isShown = false;
    Animate(*EmojiHolder, *this).Scale(0, Seconds(0.3f)).Ease(InBack).Then([this] { EmojiHolder->SetActive(false); });
}

void EmojiPanel::EmojiClicked(QVConstants::EmojiType type) {
    // A tap before Init finds no callback and only closes the row.
    if (emojiClicked) emojiClicked(type);
    Hide();
}

}  // namespace qv
