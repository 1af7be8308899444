#pragma once

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "model/UserSkillLevel.h"

namespace qv {

class Node;
class Text;

/// A skill's name over its level on a plain ten-level scale, as a profile shows it without costs or skin share.
/// Main thread only.
class QVProfileSkillBar : public QVBaseBehaviour {
public:
    static constexpr int Scale = 10;

    Ref<Text> Title;
    Ref<Node> SkillLevelBar, SkillLevelContainer;

    void Init(const UserSkillLevel& s);
};

/// A bar under `parent`, 700 wide.
QVProfileSkillBar& BuildProfileSkillBar(Node& parent);

}  // namespace qv
