#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class Node;
class Text;

/// A list section's title, with a button at its end when it has an action.
class SectionHeader : public Component {
public:
    Ref<Text> HeaderText;
    Ref<Node> HeaderButton;

    void Init(const std::string& header, std::function<void()> onClick);
    void OnClick();

private:
    std::function<void()> onClick;
};

/// A title row under `parent`, as wide as the grid; its button reads `buttonLabel`.
SectionHeader& BuildSectionHeader(Node& parent, const std::string& buttonLabel);

}  // namespace qv
