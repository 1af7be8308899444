#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "popups/Shared/DropInPopup.h"

namespace qv {

class InputField;
class Node;
class Text;

/// Lets the player pick a new nickname once the server's cool-down since the last change is over; until then it only
/// says how long is left. Which of the two it shows is decided once, when it is made. The name goes to the server,
/// and the headers follow its answer. Main thread only.
class ChangeNicknamePopup : public DropInPopup {
public:
    static constexpr const char* AssetKey = "ChangeNicknamePopup";
    /// As many characters as the launch screen's nickname field takes.
    static constexpr std::size_t NicknameLimit = 20;

    Ref<Node> NewNicknameInput, SubmitBtn;
    Ref<InputField> NewNickname;
    Ref<Text> TimeAlertLabel;

    /// Where the chosen name goes: the game server's nickname command unless replaced.
    std::function<void(const std::string&)> SendNickname;

    /// Sends the field's text without blanks around it, upper-cased, and closes; an empty name does nothing.
    void OnSubmitButtonClicked();
    void CloseClicked();

    /// The waiting time in days, hours and minutes, each only when above 0, upper-cased; under a minute is empty.
    static std::string GetRemainingTimeText(double remainingSecs);

    void Awake() override;
};

/// The nickname dialog's look: the layout of its asset key.
void BuildChangeNicknamePopup(Node& root);

}  // namespace qv
