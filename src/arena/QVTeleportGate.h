#pragma once

#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;

/// A teleport gate: two of its rings turn one way once every 2 s, the other two the other way once a second, for as
/// long as it exists.
class QVTeleportGate : public QVBaseBehaviour {
public:
    Node* A1 = nullptr;
    Node* B2 = nullptr;
    Node* A3 = nullptr;
    Node* B4 = nullptr;

    void Update(float seconds) override;
};

}  // namespace qv
