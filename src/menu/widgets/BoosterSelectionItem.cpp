/*
 * Builds a booster icon and passes its pointer events to callbacks supplied by its owner.
 * BuildBoosterSelectionItem creates the nodes and wires the events; Init then supplies the
 * picture, count, id and callbacks. Until Init has run the callbacks are empty and events go
 * nowhere.
 */
#include "menu/widgets/BoosterSelectionItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Kit.h"

namespace qv {

void BoosterSelectionItem::Init(const std::string& sprite, int count, int id, bool isNew,
                                std::function<void(BoosterSelectionItem&)> selected, Handler dragBegin, Handler drag,
                                Handler endDrag, Handler pointerDown) {
    // The count is written even for a new booster, whose label starts hidden, so that the right
    // figure is there when PointerDown reveals it.
    CountText->SetText(std::to_string(count));
    if (auto* picture = BoosterIcon->Get<Picture>()) picture->SetSprite(sprite);
    boosterId = id;
    onSelected = std::move(selected);
    onDragBegin = std::move(dragBegin);
    onDrag = std::move(drag);
    onEndDrag = std::move(endDrag);
    onPointerDown = std::move(pointerDown);
    // Badge and count share the upper right corner, so exactly one of them is switched on.
    NewBadge->SetActive(isNew);
    CountText->GetNode().SetActive(!isNew);
}

void BoosterSelectionItem::OnItemClicked() {
    // An owner may leave any callback empty; calling an empty std::function would throw.
    if (onSelected) onSelected(*this);
}

void BoosterSelectionItem::PointerDown(const PointerEvent& e) {
    NewBadge->SetActive(false);
    CountText->GetNode().SetActive(true);
    if (onPointerDown) onPointerDown(e, *this);
}

void BoosterSelectionItem::BeginDrag(const PointerEvent& e) {
    if (onDragBegin) onDragBegin(e, *this);
}

void BoosterSelectionItem::Drag(const PointerEvent& e) {
    if (onDrag) onDrag(e, *this);
}

void BoosterSelectionItem::EndDrag(const PointerEvent& e) {
    if (onEndDrag) onEndDrag(e, *this);
}

BoosterSelectionItem& BuildBoosterSelectionItem(Node& parent, float side) {
    Node& node = parent.AddChild("BoosterItem");
    node.SetSize({side, side});
    node.Add<Picture>().SetColor(Color::Clear);
    // Sizes follow from `side`: at 170 the icon is 136 square, the count box is 102 wide and
    // centred at (51, -64.6), and the badge sits at (42.5, -64.6).
    Ref<Node> icon = kit::Icon(node, "icons/symbol_gift", {side * 0.8f, side * 0.8f});
    Ref<Text> count =
        kit::Label(node, "", kit::TextRole::Value).Size({side * 0.6f, 48}).At({side * 0.3f, -side * 0.38f});
    // Without a localization manager the badge falls back to a fixed English word.
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    Ref<Node> badge = kit::Tag(node, texts ? texts->UpperCase(texts->GetLocalizedValue("new_tag")) : "NEW")
                          .At({side * 0.25f, -side * 0.38f});
    auto& item = node.Add<BoosterSelectionItem>();
    item.BoosterIcon = icon;
    item.CountText = count;
    item.NewBadge = badge;
    auto& events = node.Add<PointerEvents>();
    // The handlers hold the item by plain reference, so each is wrapped in WhileAlive; a bare
    // lambda could be called after the item is gone.
    events.onClick = WhileAlive(item, [&item](const PointerEvent&) { item.OnItemClicked(); });
    events.onDown = WhileAlive(item, [&item](const PointerEvent& e) { item.PointerDown(e); });
    events.onBeginDrag = WhileAlive(item, [&item](const PointerEvent& e) { item.BeginDrag(e); });
    events.onDrag = WhileAlive(item, [&item](const PointerEvent& e) { item.Drag(e); });
    events.onEndDrag = WhileAlive(item, [&item](const PointerEvent& e) { item.EndDrag(e); });
    return item;
}

}  // namespace qv
