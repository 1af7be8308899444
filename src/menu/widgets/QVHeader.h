#pragma once

#include "engine/core/Ref.h"
#include "menu/widgets/MainMenuHeader.h"

namespace qv {

namespace kit {
class ProgressBar;
}

/// The older page header: the main header's counts and fly-in under the whole nickname, the level and how far the
/// player has come to the next. It reads the player store itself. A fly-in plays whichever header it was meant for,
/// and leaves the counts as the icons left them. The profile button explains trophies and opens the inventory. Main
/// thread only.
class QVHeader : public MainMenuHeader {
public:
    Ref<kit::ProgressBar> LevelXp;
    Ref<Text> LevelText;

    using MainMenuHeader::UpdateUI;
    /// Shows the store's profile, at once or counting up as the main header does.
    void UpdateUI(bool animate);
    void ProfileClicked() override;

protected:
    bool PlaysFlyIn(QVConstants::HeaderType) const override { return true; }
    void FlyInEnded() override {}
};

/// The header under `parent` along its top edge.
QVHeader& BuildQVHeader(Node& parent);

}  // namespace qv
