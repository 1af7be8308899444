#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "model/QVAlertData.h"
#include "popups/Shared/DropInPopup.h"

namespace qv {

class Node;
class Text;

/// The one dialog that asks the player something or tells them something: a title by the alert's kind, a message,
/// and one or two buttons labelled by its action type. Its content drops in from above over a darkening backdrop,
/// without telling the menu (it counts as no popup there, so the back key and closing all popups leave it be). Each
/// button runs its action once and closes the alert; a tap while it closes does nothing. Main thread only.
class AlertPopup : public DropInPopup {
public:
    static constexpr const char* AssetKey = "AlertPopup";

    Ref<Node> Btn1, Btn2;
    Ref<Text> Title, Desc, Btn1Text, Btn2Text;

    /// Fills title, message and buttons from `data`.
    void SetData(QVAlertData data);
    void Btn1Clicked();
    void Btn2Clicked();

private:
    void Act(const Callback& action);
    void ShowButton(const Ref<Node>& button, const Ref<Text>& label, const char* key, bool centred);

    QVAlertData data;
};

/// The alert's look: the layout of its asset key.
void BuildAlertPopup(Node& root);

}  // namespace qv
