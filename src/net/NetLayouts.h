#pragma once

namespace qv {

class Layouts;
class Node;

/// The launch scene: backdrop, logo, status line, nickname entry and the layer of its popups.
void BuildLaunchScene(Node& root);
/// Enters the layouts of this folder under their asset keys.
void RegisterNetLayouts(Layouts& layouts);

}  // namespace qv
