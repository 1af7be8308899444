#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVPopupBase.h"
#include "model/QVAlertData.h"

namespace qv {

class Node;
class Text;

/// The one dialog that asks the player something or tells them something: a title by the alert's kind, a message,
/// and one or two buttons labelled by its action type. Its content drops in from above over a darkening backdrop,
/// without telling the menu (it counts as no popup there). Each button runs its action once and closes the alert;
/// a tap while it closes does nothing. Main thread only.
class AlertPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "AlertPopup";

    Ref<Node> AlphaLayout, Content, Btn1, Btn2;
    Ref<Text> Title, Desc, Btn1Text, Btn2Text;

    /// Fills title, message and buttons from `data`.
    void SetData(QVAlertData data);
    /// Fades the backdrop in and drops the content; `onComplete` runs at the end while the alert exists.
    void Show(Callback onComplete = {});
    /// Raises the content, fades the backdrop and releases the alert. Only the first call does anything.
    void Hide();
    void Btn1Clicked();
    void Btn2Clicked();

    void Awake() override;

private:
    void Act(const Callback& action);
    void ShowButton(const Ref<Node>& button, const Ref<Text>& label, const char* key, bool centred);

    QVAlertData data;
    float sHeight = 0;
    Tween openContent, openAlpha;
};

/// The alert's look: the layout of its asset key.
void BuildAlertPopup(Node& root);

}  // namespace qv
