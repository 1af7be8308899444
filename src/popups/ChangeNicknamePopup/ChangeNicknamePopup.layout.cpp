/*
 * Builds the nickname popup under the given root and hands its component the pieces it works with:
 * backdrop, content frame, input well and field, submit button and alert paragraph. The component
 * is added before the frame, because the close and submit clicks are bound to it while those
 * pieces are built. The field draws its text, placeholder and caret through children of the same
 * well, so all three have to be assigned here.
 */
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Picture.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {

using kit::Localized;

void BuildChangeNicknamePopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<ChangeNicknamePopup>();
    popup.AlphaLayout = kit::Dim(root);
    auto content = kit::Frame(root, {940, 660}, Localized("change_nickname_title")).Name("Content");
    popup.Content = content;
    kit::Piece(*content.GetNode().Find("Close")).OnClick(popup, &ChangeNicknamePopup::CloseClicked);
    kit::Paragraph(content, Localized("change_nickname_desc"), {800, 90}, kit::TextRole::Body,
                   kit::palette::TextSecondary)
        .At({0, 170});
    auto well = kit::Well(content, {800, 120}).Name("NewNickname").At({0, 40});
    popup.NewNicknameInput = well;
    auto& field = well.GetNode().Add<InputField>();
    popup.NewNickname = &field;
    field.text = kit::Label(well, {}, kit::TextRole::Value).Size({740, 80});
    field.placeholder =
        kit::Label(well, Localized("change_nickname_placeholder"), kit::TextRole::Body, kit::palette::TextDisabled)
            .Size({740, 80});
    auto caret = kit::Piece(well.GetNode().AddChild("Caret")).Size({5, 56});
    caret.GetNode().Add<Picture>().SetColor(kit::palette::Me);
    field.caret = caret;
    auto submit = kit::Button(content, kit::Go, Localized("confirm")).Name("Submit").Size({440, 132}).At({0, -175});
    popup.SubmitBtn = submit.OnClick(popup, &ChangeNicknamePopup::OnSubmitButtonClicked);
    // Built without text, so the paragraph says nothing until the label is given some.
    popup.TimeAlertLabel =
        kit::Paragraph(content, {}, {800, 220}, kit::TextRole::Heading).Name("TimeAlert").At({0, -60});
}

}  // namespace qv
