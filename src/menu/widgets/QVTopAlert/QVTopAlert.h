#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "model/QVTopAlertData.h"

namespace qv::kit {
class ProgressBar;
}

namespace qv {

class Node;
class Picture;
class Text;

/// The banner that drops in from the top edge of the menu, stays 1.5 s and slides back, one alert at a time in the
/// order they came: a mission completed, or a mission's progress as a filling bar. Main thread only.
class QVTopAlert : public QVBaseBehaviour {
public:
    static constexpr Seconds Move{0.4};
    static constexpr Seconds Stay{1.5};

    Ref<Picture> Icon;
    Ref<Text> Title, Desc, Btn1Text, Btn2Text, ProgressValue;
    Ref<Node> Btn1, Btn2;
    Ref<kit::ProgressBar> ProgressSlider;
    /// 0 the mission icon, 1 the challenge icon.
    std::vector<std::string> Icons;

    /// Queues `alert`; it shows at once when nothing is being shown.
    void AddAlert(QVTopAlertData alert);
    void CheckNext();
    void Btn1Clicked();
    void Btn2Clicked();

    bool IsActive() const { return active; }
    std::size_t Waiting() const { return alerts.size(); }
    /// The share of the progress bar now shown.
    float Progress() const { return progress; }

    void Start() override;

private:
    void Show();
    void Hide();
    void UpdateUI();
    std::string GetIconSprite() const;
    void SetProgress(float share);
    void ShowButton(const Ref<Node>& button, const Ref<Text>& label, const char* key, std::optional<float> x);

    std::deque<QVTopAlertData> alerts;
    QVTopAlertData currentAlert;
    float sHeight = 0, defaultPos = 0;
    Vec2 btn1DefaultPos{0, 0}, btn2DefaultPos{0, 0};
    float progress = 0;
    bool active = false;
    Tween moveTween, waitTween, fillTween;
};

/// The banner's look, hidden above the top edge of `parent`.
QVTopAlert& BuildTopAlert(Node& parent);

}  // namespace qv
