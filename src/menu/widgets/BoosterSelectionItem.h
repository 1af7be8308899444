#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Text;

/// A small booster icon with its count, or a new badge in the count's place. It decides nothing: its owners drive
/// taps, drags and drops through the callbacks. Main thread only.
class BoosterSelectionItem : public QVBaseBehaviour {
public:
    using Handler = std::function<void(const PointerEvent&, BoosterSelectionItem&)>;

    Ref<Node> BoosterIcon, NewBadge;
    Ref<Text> CountText;

    void Init(const std::string& sprite, int count, int boosterId, bool isNew,
              std::function<void(BoosterSelectionItem&)> onSelected, Handler onDragBegin, Handler onDrag,
              Handler onEndDrag, Handler onPointerDown);
    int GetBoosterId() const { return boosterId; }
    void OnItemClicked();
    /// The badge gives way to the count before the owner hears of the press.
    void PointerDown(const PointerEvent& e);
    void BeginDrag(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void EndDrag(const PointerEvent& e);

private:
    int boosterId = 0;
    std::function<void(BoosterSelectionItem&)> onSelected;
    Handler onDragBegin, onDrag, onEndDrag, onPointerDown;
};

/// An icon under `parent`, `side` square; it forwards taps and drags to its callbacks.
BoosterSelectionItem& BuildBoosterSelectionItem(Node& parent, float side);

}  // namespace qv
