#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "model/PlayerData.h"

namespace qv {

class Node;
class QVSkillBadge;

/// A small pop-over with one match player's skills, each badge with what the player's bar skin adds to it. It
/// bounces in, and a press outside it sends it away. Nothing opens it yet. Main thread only.
class MiniSkills : public Component {
public:
    static constexpr const char* AssetKey = "MiniSkills";

    std::vector<Ref<QVSkillBadge>> SkillBadges;
    Ref<Node> Panel;

    void Init(const PlayerData& data);
    void Show(Callback onComplete = {});
    void Hide(Callback onComplete = {});
    bool IsOpen() const { return open; }

    void Start() override;
    void Update(float seconds) override;

private:
    void AllignSkillBadges();
    void UpdateSkillBadges();

    PlayerData data;
    bool open = false;
    bool laidOut = false;
    Tween showHideTween;
};

void BuildMiniSkills(Node& root);

}  // namespace qv
