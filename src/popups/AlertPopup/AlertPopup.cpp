/*
 * Turns alert data into texts and a button arrangement, then runs the action of the button that is
 * tapped. `SetData` chooses the buttons by action type; both click handlers meet in `Act`, which
 * lets the first tap through and closes the alert with the base class's `Hide`.
 */
#include "popups/AlertPopup/AlertPopup.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

using QVConstants::AlertActionType;

using kit::Localized;
using popups::Play;

}  // namespace

void AlertPopup::SetData(QVAlertData value) {
    data = std::move(value);
    // Titles and labels are drawn upper case by their style.
    if (Title) Title->SetText(Localized(EnumName(data.Type)));
    // The message arrives as finished text, whereas the title and the button labels are looked up
    // by key, the title by the name of its enum value.
    if (Desc) Desc->SetText(data.Desc);
    switch (data.ActionType) {
        case AlertActionType::yesno:
            ShowButton(Btn1, Btn1Text, "yes", false);
            ShowButton(Btn2, Btn2Text, "no", false);
            break;
        case AlertActionType::ok: ShowButton(Btn1, Btn1Text, "ok", true), Btn2->SetActive(false); break;
        case AlertActionType::confirm: ShowButton(Btn1, Btn1Text, "confirm", true), Btn2->SetActive(false); break;
        case AlertActionType::go_shop: ShowButton(Btn1, Btn1Text, "go_shop", true), Btn2->SetActive(false); break;
        // The lone button here is the second one, so a tap runs `Action2`, unlike the other
        // single-button types. It moves to the first button's height.
        case AlertActionType::discard:
            Btn1->SetActive(false);
            Btn2->SetY(Btn1->Position().y);
            ShowButton(Btn2, Btn2Text, "discard", true);
            break;
        case AlertActionType::confirmdiscard:
            ShowButton(Btn1, Btn1Text, "confirm", false);
            ShowButton(Btn2, Btn2Text, "discard", false);
            break;
        // Leaves both buttons as the layout or an earlier call set them.
        case AlertActionType::none: break;
    }
}

void AlertPopup::ShowButton(const Ref<Node>& button, const Ref<Text>& label, const char* key, bool centred) {
    button->SetActive(true);
    if (centred) button->SetX(0);
    if (label) label->SetText(Localized(key));
}

// Yes, ok, confirm and go_shop are on this button, so their callback belongs in `Action1`; no and
// discard take `Action2`.
void AlertPopup::Btn1Clicked() {
    Act(data.Action1);
}

void AlertPopup::Btn2Clicked() {
    Act(data.Action2);
}

void AlertPopup::Act(const Callback& action) {
    // The buttons still answer while the content rises; by then the alert has acted.
    if (closedCalled) return;
    Play(&SoundManager::PlayClick);
    // The action runs before `Hide`, so it must cope with this alert still being open.
    Invoke(action);
    Hide();
}

}  // namespace qv
