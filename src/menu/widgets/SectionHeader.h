#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Text;

/// A list section's title with a rule behind it, and a button beside it when the section has an action.
class SectionHeader : public QVBaseBehaviour {
public:
    Ref<Text> HeaderText;
    Ref<Node> HeaderButton;

    void Init(std::string header, Callback onClick = {});
    void OnClick();

private:
    Callback _onClick;
};

/// A header `width` wide and one section-title high, hung by its upper left corner from its parent's upper middle.
SectionHeader& BuildSectionHeader(Node& parent, float width);
/// A collection's title row, 960 wide, whose action is a labelled button at its right end.
SectionHeader& BuildSectionHeader(Node& parent, const std::string& buttonLabel);

}  // namespace qv
