/*
 * Defines the static build hook, which stays empty until something assigns it.
 */
#include "menu/MenuTutorial.h"

namespace qv {

std::function<void(Node&, MainSceneController&)> MenuTutorial::Build;

}  // namespace qv
