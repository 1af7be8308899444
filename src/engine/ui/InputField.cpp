/*
 * Holds one line of typed text and mirrors it to a label, a placeholder and a caret. Typing and
 * Backspace go through Changed, which refreshes the label and then tells `onValueChanged`, while
 * SetValue only refreshes. Update blinks the caret and keeps it at the end of the text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace qv {

void InputField::SetValue(std::string newValue) {
    newValue = Utf8::Typable(newValue);
    if (characterLimit > 0) newValue = std::string(Utf8::Prefix(newValue, characterLimit));
    value = std::move(newValue);
    Show();
}

bool InputField::IsFocused() const {
    return GetPointer().Focus() == this;
}

void InputField::Focus() {
    if (!interactable) return;
    GetPointer().SetFocus(this);
    Show();
}

void InputField::OnText(const std::string& utf8) {
    std::string added = Utf8::Typable(utf8);
    if (characterLimit > 0) {
        const std::size_t used = Utf8::Length(value);
        // The comparison guards an unsigned subtraction that would wrap when the value is already
        // over the limit. With a limit of 10 and 8 used, "abc" adds "ab".
        added = used >= characterLimit ? std::string() : std::string(Utf8::Prefix(added, characterLimit - used));
    }
    if (added.empty()) return;
    value += added;
    Changed();
}

void InputField::OnBackspace() {
    if (value.empty()) return;
    Utf8::PopBack(value);
    Changed();
}

void InputField::OnEnter() {
    // Focus goes first, so a submit handler may take it again.
    GetPointer().SetFocus(nullptr);
    Invoke(onSubmit, value);
}

void InputField::Update(float seconds) {
    if (!caret) return;
    const bool focused = IsFocused();
    blink = focused ? std::fmod(blink + seconds, 1.0f) : 0;
    caret->SetActive(focused && blink < 0.5f);
    if (!focused || !text) return;
    const Node& label = text->GetNode();
    const Rect box = label.LocalRect();
    const float width = text->Layout().size.x;
    const HAlign align = text->Style().align;
    // With a box from 0 to 200 and text 60 wide, the end is 60, 200 or 130 for left, right and
    // centre.
    const float end = align == HAlign::Left    ? box.x + width
                      : align == HAlign::Right ? box.Max().x
                                               : box.Center().x + width / 2;
    caret->SetWorldPosition(label.ToScreen({end, box.Center().y}));
}

void InputField::Changed() {
    // Restarts the blink so the caret shows steadily while typing.
    blink = 0;
    Show();
    Invoke(onValueChanged, value);
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(value.empty());
    if (!text) return;
    if (text->Style().markup) {
        TextStyle plain = text->Style();
        plain.markup = false;
        plain.color = text->GetColor();
        text->SetStyle(plain);
    }
    text->SetText(value);
}

}  // namespace qv
