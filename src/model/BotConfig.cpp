/*
 * Holds the skills of a computer-controlled side in two sets: the public fields in use now and the
 * private lower-case copies as received. Both ways of filling a config end in `KeepReceived`, and
 * `ReConfigureSkills` then derives the public set from the private one. `BotsConfig` separately
 * reads the difficulty table as plain text rows.
 */
#include "model/BotConfig.h"

#include <algorithm>

#include "model/JsonRead.h"

namespace qv {

BotConfig::BotConfig(const JsonReader& json)
    : ActualTrophy(json.Int("actual_trophy")),
      CanTarget(json.Float("can_target")),
      DrawSpeed(json.Float("draw_speed")),
      HandPrecision(json.Float("hand_precision")),
      LikeCurve(json.Float("like_curve")),
      LikeSpeed(json.Float("like_speed")),
      ResponseTime(json.Float("response_time")) {
    KeepReceived();
}

BotConfig BotConfig::Uniform(int actualTrophy, float skill) {
    BotConfig config;
    config.ActualTrophy = actualTrophy;
    config.CanTarget = config.DrawSpeed = config.HandPrecision = skill;
    config.LikeCurve = config.LikeSpeed = config.ResponseTime = skill;
    config.KeepReceived();
    return config;
}

// Must run after the public skills are set and before any `ReConfigureSkills`, which would
// otherwise adjust from zeros.
void BotConfig::KeepReceived() {
    canTarget = CanTarget;
    drawSpeed = DrawSpeed;
    handPrecision = HandPrecision;
    likeCurve = LikeCurve;
    likeSpeed = LikeSpeed;
    responseTime = ResponseTime;
}

void BotConfig::ReConfigureSkills(int goalDifference) {
    const float shift = goalDifference * 0.1f;
    // With 0.95 received, a difference of 1 gives 1.05, cut to 1; a later difference of 0 gives
    // 0.95 again.
    const auto adjusted = [shift](float received) { return std::clamp(received + shift, 0.0f, 1.0f); };
    CanTarget = adjusted(canTarget);
    DrawSpeed = adjusted(drawSpeed);
    HandPrecision = adjusted(handPrecision);
    LikeCurve = adjusted(likeCurve);
    LikeSpeed = adjusted(likeSpeed);
    ResponseTime = adjusted(responseTime);
}

BotsConfig::BotsConfig(const Json& json) {
    JsonReader(json).ForEach("config", [&](const Json& element, const std::string& path) {
        const JsonReader row(element, path);
        config.push_back({row.String("key"), row.String("value")});
    });
}

}  // namespace qv
