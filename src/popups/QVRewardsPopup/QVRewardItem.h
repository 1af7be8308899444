#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Text;

/// One cell of the reward summary: a picture with its amount, popping in after a delay. Main thread only.
class QVRewardItem : public QVBaseBehaviour {
public:
    Ref<Node> Icon;
    Ref<Text> CountText;

    QVRewardItem(Ref<Node> icon, Ref<Text> count) : Icon(std::move(icon)), CountText(std::move(count)) {}

    void SetData(const std::string& sprite, int count);
    /// After `delay` the picture pops in, then the amount fades in and `onComplete` runs.
    void Show(Callback onComplete, Seconds delay);

    void Awake() override;
};

/// A summary cell under `parent`: a sunken tile with the picture above its amount.
QVRewardItem& BuildRewardItem(Node& parent);

}  // namespace qv
