#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

class Text;

/// One line of typed text. A tap gives it the focus; typing and pasting add UTF-8, Backspace takes one character
/// back, Enter submits and lets go of the focus; a press elsewhere lets go of it too. What it shows goes to `text`,
/// markup off, so that typed tags stay text; `placeholder` is shown while it is empty.
class InputField : public Component, public PointerHandler, public KeyHandler {
public:
    Ref<Text> text;
    Ref<Node> placeholder;
    /// Shown blinking at the end of the text while focused.
    Ref<Node> caret;
    /// The most characters it holds; 0 for no limit.
    std::size_t characterLimit = 0;
    bool interactable = true;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onSubmit;

    const std::string& Value() const { return value; }
    /// Replaces the contents, cut to the limit, without telling `onValueChanged`.
    void SetValue(std::string newValue);
    bool IsFocused() const;
    void Focus();

    unsigned PointerKinds() const override { return Click; }
    void OnClick(const PointerEvent&) override { Focus(); }
    void OnText(const std::string& utf8) override;
    void OnBackspace() override;
    void OnEnter() override;
    void OnFocusLost() override { Show(); }
    void Start() override { Show(); }
    void Update(float seconds) override;

private:
    void Changed();
    void Show();

    std::string value;
    float blink = 0;
};

}  // namespace qv
