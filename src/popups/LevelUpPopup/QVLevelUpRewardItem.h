#pragma once

#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Picture;
class Text;

/// One reward cell of the level-up screen: a picture and "x" with the amount. It starts transparent.
class QVLevelUpRewardItem : public QVBaseBehaviour {
public:
    Ref<Picture> CurrencyIcon;
    Ref<Text> CurrencyAmount;
    Ref<Node> ItemFadeGroup;

    void Init(std::string_view sprite, int amount);
    /// Fades the cell in over 0.5 s after `delay`.
    void Show(Seconds delay);
};

}  // namespace qv
