/*
 * Moves one ice sheet by running a clip value between 0 and 1, which Update turns into scale and
 * opacity. The first ChangeLocation forms the sheet; later ones store the new place and start the
 * melt, and OnFreezeComplete then forms the sheet there.
 */
#include "arena/IceSheet.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace qv {

void IceSheet::Awake() {
    Log::Debug("Ice Sheet Start");
    GetNode().SetActive(false);
}

void IceSheet::ChangeLocation(Vec2 newPos) {
    Log::Debug("Ice Sheet Change Loc : ({}, {})", newPos.x, newPos.y);
    // Stored before Hide, because Show reads it only once the melt has finished; a newer call
    // during the melt replaces it.
    loc = newPos;
    if (isShown) {
        Hide();
        return;
    }
    GetNode().SetActive(true);
    isShown = true;
    Show();
}

void IceSheet::Show() {
    Log::Debug("Loc : ({}, {})  -- Active : {}", loc.x, loc.y, GetNode().IsActive());
    GetNode().SetWorldPosition(loc);
    direction = -1;
    clip = 1;
    playing = true;
}

void IceSheet::Hide() {
    direction = 1;
    clip = 0;
    playing = true;
}

void IceSheet::Update(float seconds) {
    if (!playing) return;
    clip += direction * seconds / ClipSeconds;
    // The clip's normalized time 0 is a whole sheet and 1 a melted one.
    GetNode().SetScale(std::max(0.0f, 1 - Clamp01(clip)));
    GetNode().SetOpacity(1 - Clamp01(clip));
    if (direction > 0 && clip >= 1) {
        playing = false;
        OnFreezeComplete();
    } else if (direction < 0 && clip <= 0) {
        playing = false;
        OnReset();
    }
}

void IceSheet::OnFreezeComplete() {
    if (direction == 1) Show();
}

void IceSheet::OnReset() {
    GetNode().SetScale(1).SetOpacity(1);
}

}  // namespace qv
