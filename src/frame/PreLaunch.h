#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Layouts;
class Node;

/// The boot scene's one component: wakes the scene service, which moves on to the launch scene.
class PreLaunch : public Component {
public:
    void Start() override;

    /// Enters the boot scene "PreLaunch" in the table of layouts; `look` draws what it shows, if anything.
    static void Register(Layouts& layouts, void (*look)(Node&) = nullptr);
};

}  // namespace qv
