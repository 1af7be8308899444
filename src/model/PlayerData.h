#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/BotConfig.h"
#include "model/Line.h"
#include "model/MatchEnums.h"
#include "model/UserSkillLevel.h"

namespace qv {

class JsonReader;

/// A side's bar on the field. A bar `InContact` has just been hit and stays out of the colliders until the ball next
/// touches a wall, an obstacle or the other bar.
struct BlockData {
    LineRef Line;
    double TimeoutAt = 0;
    float Speed = 0;
    bool InContact = false;
    float Length = 0;
    double CreatedAt = 0;
    float AngularSpeed = 0;

    /// The wire form {"b": segment, "ta", "s", "ic"}; created now on the device clock.
    BlockData(const JsonReader& json, LineType type);
    /// A drawn bar that times out `lifetimeMs` after `createdAt`.
    BlockData(Vec2 start, Vec2 end, double createdAt, float lifetimeMs, float speed, LineType type, float length,
              float angularSpeed);
};

/// One side of a match.
struct PlayerData {
    std::string Id;
    std::string Nickname;
    int Trophy = 0;
    int Power = 0;
    int Score = 0;
    std::optional<BlockData> Block;
    float PowerBarSize = 0;
    /// Booster item ids in slot order; a slot spent in this match holds -1.
    std::vector<int> SelectedBoosters;
    int SelectedBar = 0;
    float MinBlockTime = 0;
    float MaxBlockTime = 0;
    float BallMaxSpeed = 0;
    float BlockMinSpeed = 0;
    float BlockMaxSpeed = 0;
    float BlockMinLength = 0;
    float BlockMaxLength = 0;
    float RotationMax = 0;
    float RotationMin = 0;
    float PowerBarMultiplier = 0;
    std::vector<UserSkillLevel> SkillLevels;
    /// Only for a computer-controlled side.
    std::optional<qv::BotConfig> BotConfig;
    std::vector<int> UsedBoosters;
    std::vector<int> LastMatches;

    PlayerData() = default;
    /// Requires "block" ("undefined" for none), "bot_config" (a text for none) and the arrays "selected_boosters",
    /// "skill_levels" and "last_matches".
    PlayerData(const JsonReader& json, LineType barType);

    /// Capped at 1, with no lower bound.
    void IncreasePowerBarSize(float amount) { PowerBarSize = std::min(PowerBarSize + amount, 1.0f); }
};

/// A booster running now.
struct ActiveBoosterData {
    BlockTypes PT = BlockTypes::none;
    BoosterTypes BT = BoosterTypes::cannon;
    double UsedAt = 0;
    /// Uses left: the cannon's three shots, else 1.
    int Count = 1;

    ActiveBoosterData(BlockTypes side, BoosterTypes type, double usedAt);
};

}  // namespace qv
