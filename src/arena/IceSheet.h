#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// One ice sheet of the ice arena: forms where it is sent and, when sent on, melts where it stands first. The
/// forming and melting run as one clip played backward or forward.
class IceSheet : public Component {
public:
    static constexpr float ClipSeconds = 0.6f;

    void ChangeLocation(Vec2 newPos);
    void Show();
    void Hide();
    /// 1 while melting, -1 while forming.
    float Direction() const { return direction; }
    bool IsPlaying() const { return playing; }

    void Awake() override;
    void Update(float seconds) override;

private:
    void OnFreezeComplete();
    void OnReset();

    Vec2 loc{0, 0};
    bool isShown = false;
    float direction = -1;
    float clip = 0;
    bool playing = false;
};

}  // namespace qv
