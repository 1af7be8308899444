#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/TooltipData.h"

namespace qv {

class Node;
class Text;

/// The one shared speech bubble of the main scene. It points at the thing tapped, sits above it when that is in the
/// lower half of the screen and below it otherwise, grows away from the nearer screen edge, and closes on the next
/// press outside it or on `HideToolTip`. Main thread only.
class QVToolTip : public QVBaseBehaviour {
public:
    static constexpr float DefaultMaxWidth = 300;
    static constexpr float AnchorGap = 15;
    static constexpr float HintOffset = 7;

    Ref<Text> Desc;
    /// The bubble's pointer.
    Ref<Node> Tick;
    /// The bubble, which scales in and out.
    Ref<Node> Hint;
    /// Placed at the anchor; holds the bubble and its pointer.
    Ref<Node> Content;

    /// Builds a tooltip under `parent`, closed, filling it.
    static QVToolTip& Build(Node& parent);

    /// Opens the bubble for `data`; an open one closes first and the new one opens after.
    void SetData(TooltipData data);
    void Init(const TooltipData& data);
    void Show(Callback done = {});
    void Hide(Callback done = {});

    /// A bubble is shown, opening or closing.
    bool IsOpen() const { return open; }
    float MaxWidth() const { return msgMaxWidth; }

    void Start() override;
    void Update(float seconds) override;

    /// The title's highlight, in the label's markup.
    static std::string Compose(const std::string& title, const std::string& text);

private:
    bool open = false;
    bool autoResize = false;
    float msgMaxWidth = DefaultMaxWidth;
    Tween showHideTween;
};

}  // namespace qv
