/*
 * Builds the two sides' match records and their bars from JSON, and bars and boosters from values
 * given directly. A side hands its `barType` down to the bar it contains, so the segment carries
 * the side it belongs to. Bar times are in epoch milliseconds.
 */
#include "model/PlayerData.h"

#include <nlohmann/json.hpp>

#include "frame/QVConstants.h"
#include "model/JsonRead.h"

namespace qv {

// `Length` is measured from the segment, which works because `Line` is declared first and so is
// initialised first. `AngularSpeed` is not read and stays 0.
BlockData::BlockData(const JsonReader& json, LineType type)
    : Line(std::make_shared<qv::Line>(json.Object("b"), type)),
      TimeoutAt(json.Double("ta")),
      Speed(json.Float("s")),
      InContact(json.Bool("ic")),
      Length(glm::distance(Line->start, Line->end)),
      CreatedAt(QVConstants::GetEpochTimeMS()) {}

// The length is taken as given, not measured. A bar created at 10000 with a lifetime of 1500 times
// out at 11500.
BlockData::BlockData(Vec2 start, Vec2 end, double createdAt, float lifetimeMs, float speed, LineType type, float length,
                     float angularSpeed)
    : Line(MakeLine(start, end, type)),
      TimeoutAt(createdAt + lifetimeMs),
      Speed(speed),
      Length(length),
      CreatedAt(createdAt),
      AngularSpeed(angularSpeed) {}

PlayerData::PlayerData(const JsonReader& json, LineType barType) {
    Id = json.String("id");
    Nickname = json.String("nickname");
    Trophy = json.Int("trophy");
    Power = json.Int("power");
    // A count of goals: bounded, so that no goal can overflow it.
    Score = json.IntIn("score", 0, 999'999);
    // A side without a bar has to say so with "undefined"; leaving the key out is not accepted as
    // the same thing.
    json.Required("block");
    if (!json.IsUndefined("block")) Block.emplace(json.Object("block"), barType);
    PowerBarSize = 0;
    SelectedBoosters = json.IntArray("selected_boosters");
    SelectedBar = json.Int("selected_bar");
    MinBlockTime = json.Float("min_block_time");
    MaxBlockTime = json.Float("max_block_time");
    BallMaxSpeed = json.Float("ball_max_speed");
    BlockMinSpeed = json.Float("block_min_speed");
    BlockMaxSpeed = json.Float("block_max_speed");
    BlockMinLength = json.Float("block_min_length");
    BlockMaxLength = json.Float("block_max_length");
    RotationMax = json.Float("rotation_max");
    RotationMin = json.Float("rotation_min");
    PowerBarMultiplier = json.Float("powerbar_multiplier");
    // Whatever the text says, it means that no bot plays this side; a value that is not a text is
    // read as the bot's settings.
    if (!json.Required("bot_config").is_string()) BotConfig.emplace(json.Object("bot_config"));
    json.ForEach("skill_levels", [&](const Json& element, const std::string& path) {
        SkillLevels.emplace_back(JsonReader(element, path));
    });
    LastMatches = json.IntArray("last_matches");
}

ActiveBoosterData::ActiveBoosterData(BlockTypes side, BoosterTypes type, double usedAt)
    : PT(side), BT(type), UsedAt(usedAt), Count(type == BoosterTypes::cannon ? QVConstants::CANNON_COUNT : 1) {}

}  // namespace qv
