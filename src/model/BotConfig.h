#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// The skill values of a computer-controlled side, each from 0 to 1. The values as received are kept, so that the
/// adjustment after each goal starts from them and never drifts.
class BotConfig {
public:
    int ActualTrophy = 0;
    float CanTarget = 0;
    float DrawSpeed = 0;
    float HandPrecision = 0;
    float LikeCurve = 0;
    float LikeSpeed = 0;
    float ResponseTime = 0;

    BotConfig() = default;
    explicit BotConfig(const JsonReader& json);
    /// Every skill at `skill`, as received.
    static BotConfig Uniform(int actualTrophy, float skill);

    /// Each skill = clamp(received + 0.1 x `goalDifference`, 0, 1).
    void ReConfigureSkills(int goalDifference);

private:
    void KeepReceived();

    float canTarget = 0, drawSpeed = 0, handPrecision = 0, likeCurve = 0, likeSpeed = 0, responseTime = 0;
};

/// One row of the opponents' difficulty table: five tuning values joined by "_", and a trophy rank.
struct BotData {
    std::string key;
    std::string value;
};

/// The difficulty table {"config": [{"key", "value"}, ...]}, rows in file order.
struct BotsConfig {
    std::vector<BotData> config;

    explicit BotsConfig(const Json& json);
};

}  // namespace qv
