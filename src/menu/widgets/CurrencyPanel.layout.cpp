#include "menu/widgets/CurrencyPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"

namespace qv {

CurrencyPanel& BuildCurrencyPanel(Node& parent, float width) {
    auto well = kit::Amount(parent, "icons/coin", "0", width).Name("CurrencyPanel");
    Node& node = well.GetNode();
    auto& panel = node.Add<CurrencyPanel>();
    node.Add<Button>().OnClick(panel, &CurrencyPanel::Clicked);
    // The well's first child is its icon, which the flying icons copy and aim at.
    Node& icon = *node.Children().front();
    icon.SetName("CurrencyIcon");
    panel.CurrencyIcon = Ref<Picture>(icon.Get<Picture>());
    panel.Amount = Ref<Text>(node.GetInChildren<Text>());
    panel.PlusIcon = kit::IconButton(well, kit::Go, "icons/symbol_plus")
                         .Name("PlusIcon")
                         .Size({56, 56})
                         .Right(-10)
                         .OnClick(panel, &CurrencyPanel::Clicked);
    // Until it is set up the panel counts nothing and sells nothing, so it must not catch taps meant for what
    // lies under it.
    panel.PlusIcon->SetActive(false);
    if (auto* face = node.Get<Picture>()) face->SetTakesPointer(false);
    if (panel.CurrencyIcon) panel.CurrencyIcon->SetTakesPointer(false);
    Node& flying = node.AddChild("AnimPanel");
    flying.SetActive(false);
    panel.AnimPanel = Ref<Node>(&flying);
    return panel;
}

}  // namespace qv
