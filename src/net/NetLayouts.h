#pragma once

namespace qv {

class Layouts;
class Node;

/// The launch scene: backdrop, logo, status line, nickname entry and the layer of its popups.
void BuildLaunchScene(Node& root);
/// The launch scene's sky and logo alone: the boot scene shows them in the first frame, while the rest of the
/// launch screen is being built.
void BuildLaunchSky(Node& root);
/// Enters the layouts of this folder under their asset keys.
void RegisterNetLayouts(Layouts& layouts);

}  // namespace qv
