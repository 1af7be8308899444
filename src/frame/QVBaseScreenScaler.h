#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// The canvas scaler of a scene: which screen side the interface keeps at its designed length. The engine's logical
/// screen is always 1080 wide, so matching the width needs nothing more; the mode is read by what lays out by it.
class QVBaseScreenScaler : public Component {
public:
    enum class Match { Width, Height };

    Match match = Match::Height;
};

}  // namespace qv
