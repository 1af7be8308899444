/*
 * Fills a header's title and keeps its action, which OnClick runs.
 */
#include "menu/widgets/SectionHeader.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace qv {

void SectionHeader::Init(std::string header, Callback onClick) {
    HeaderText->SetText(std::move(header));
    _onClick = std::move(onClick);
    // Without an action the button disappears, and a later Init with one brings it back.
    HeaderButton->SetActive(static_cast<bool>(_onClick));
}

void SectionHeader::OnClick() {
    Invoke(_onClick);
}

}  // namespace qv
