/*
 * Lays out the settings popup and connects its controls to the SettingsPopup component. The
 * component is added to the root first, because the close button and the two link buttons bind to
 * its methods. The switches get no handler here; UpdateUI gives them their callbacks and values
 * when the popup is shown.
 */
#include "popups/SettingsPopup/SettingsPopup.h"

#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/QVSwitch.h"

namespace qv {
namespace {

using kit::Localized;

/// A row with the setting's icon, its name and its switch.
QVSwitch& SwitchRow(Node& parent, std::string_view icon, std::string_view key, float top) {
    // The localization key doubles as the node's name, so renaming a key also renames its row.
    Node& row = kit::ListRow(parent, {840, 150}).Name(std::string(key)).Top(top);
    kit::Icon(row, icon, {96, 96}).Left(36);
    kit::Label(row, Localized(key), kit::TextRole::Value).Size({420, 56}).Left(160).Align(HAlign::Left);
    QVSwitch& control = BuildSwitch(row);
    kit::Piece(control.GetNode()).Right(36);
    return control;
}

}  // namespace

void BuildSettingsPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<SettingsPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, {984, 1200}, Localized("settings")).At({0, 0});
    kit::CloseArms(frame, popup.X1, popup.X2);
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &SettingsPopup::CloseClicked);
    // Rows are 150 high and 170 apart, which leaves gaps of 20; the last one ends at 620, above
    // the account heading at 670. A further row means moving everything below.
    popup.MusicSwitch = &SwitchRow(frame, "icons/symbol_music", "music", 130);
    popup.SFXSwitch = &SwitchRow(frame, "icons/symbol_sound", "sound_effects", 300);
    popup.VibrationSwitch = &SwitchRow(frame, "icons/symbol_energy", "vibration", 470);
    kit::Label(frame, Localized("settings_account"), kit::TextRole::Heading).Size({840, 60}).Top(670);
    // The link and unlink buttons share one place, and UpdateUI keeps just one of them active.
    auto link = kit::Button(frame, kit::Blue, Localized("fb_link")).Name("FBLinkBtn").Size({600, 140}).Top(760);
    popup.FBLinkBtn = link.OnClick(popup, &SettingsPopup::FBLoginClicked);
    auto unlink = kit::Button(frame, kit::Red, Localized("fb_unlink")).Name("FBUnLinkBtn").Size({600, 140}).Top(760);
    popup.FBUnLinkBtn = unlink.OnClick(popup, &SettingsPopup::FBUnlinkClicked);
    // The trailing space matters: Init appends the version number straight after this text.
    popup.Version = kit::Label(frame, Localized("version") + " ", kit::TextRole::Caption, kit::palette::TextSecondary)
                        .Size({840, 44})
                        .Bottom(50);
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
