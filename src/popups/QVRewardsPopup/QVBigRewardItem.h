#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class Node;
class Text;
class ShowcaseLights;

/// The large card that presents one reward at a time in front of turning lights: its picture or bar skin, its
/// amount and its name. Filling it takes away what it showed before. Main thread only.
class QVBigRewardItem : public QVBaseBehaviour {
public:
    Ref<Node> Icon, LightsContainer, SpLight, SpFrame;
    Ref<Text> CountText, TitleText;
    Ref<ShowcaseLights> Lights;

    /// A picture reward; skill points get their own blue frame and title.
    void SetData(const std::string& sprite, int count, const std::string& title, QVConstants::Rarity rarity, bool isSp);
    /// A bar skin, shown as newly unlocked whatever its rarity when `isBar`.
    void SetSkin(int itemId, int count, const std::string& title, QVConstants::Rarity rarity, bool isBar);
    /// Brings the card in; `shake` runs as the picture lands, `onComplete` once everything is in.
    void ShowBig(Callback onComplete, Callback shake, bool isBar, bool isSp);
    /// Fades everything out, then `onComplete`.
    void HideBig(Callback onComplete);

    /// How large a bar skin stands on the card; a few skins are drawn narrower or taller than the rest.
    static Vec2 SkinScale(int skinId);
    /// The skin view made for a bar-skin reward, or null.
    Node* SkinView() const { return bar; }

    void Awake() override;

private:
    void AnimateLights();
    void FadeTexts(float to, Seconds span);
    void ClearSkin();

    Node* bar = nullptr;
    int itemId = 0;
    bool isSp = false;
    Tween breathing;
};

}  // namespace qv
