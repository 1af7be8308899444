/*
 * Defines the events that the match rules queue and the small value type that carries them. An
 * event pairs a `FiredAction` with up to three variant parameters, filled through `SetParams` and
 * read either as a span or through an accessor for the expected type. The kind of event does not
 * fix its parameter types here, so the code that queues an event and the code that reads it must
 * agree on their order and types.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <initializer_list>
#include <span>
#include <variant>

#include "model/Line.h"
#include "model/MatchEnums.h"

namespace qv {

/// The kinds of match events that the rules queue for the scene.
enum class FiredAction {
    // Lies outside the run 0 to 40 of the real events, so a default-built event cannot pass for
    // `goal`.
    none = -1,
    goal = 0,
    cannon_collided = 1,
    cannon_activated = 2,
    invisibility_activated = 3,
    invisibility_deactivated = 4,
    goal_shrink_activated = 5,
    goal_shrink_deactivated = 6,
    goal_enlarge_activated = 7,
    goal_enlarge_deactivated = 8,
    powerball_burn = 9,
    powerball_activated = 10,
    powerball_deactivated = 11,
    field_shrinker_activated = 12,
    field_shrinker_deactivated = 13,
    extra_time_activated = 14,
    double_goal_activated = 15,
    double_goal_deactivated = 16,
    teleport_activated = 17,
    go_extra_time = 18,
    ball_hit_wall = 19,
    ball_hit_block = 20,
    ball_hit_pole = 21,
    silence_activated = 22,
    silence_deactivated = 23,
    ball_freeze_activated = 24,
    ball_freeze_deactivated = 25,
    block_freeze_activated = 26,
    block_freeze_deactivated = 27,
    shield_activated = 28,
    shield_deactivated = 29,
    mud_activated = 30,
    mud_deactivated = 31,
    monster_swim = 32,
    ice_pos_changed = 33,
    aim_activated = 34,
    aim_deactivated = 35,
    smoke_activated = 36,
    smoke_deactivated = 37,
    lava_activated = 38,
    lava_deactivated = 39,
    powerball_deactivated_by_extinguisher = 40,
};
// A new enumerator must be added here too; one left out still compiles but is missing from
// Boost.Describe's reflection.
BOOST_DESCRIBE_ENUM(FiredAction, none, goal, cannon_collided, cannon_activated, invisibility_activated,
                    invisibility_deactivated, goal_shrink_activated, goal_shrink_deactivated, goal_enlarge_activated,
                    goal_enlarge_deactivated, powerball_burn, powerball_activated, powerball_deactivated,
                    field_shrinker_activated, field_shrinker_deactivated, extra_time_activated, double_goal_activated,
                    double_goal_deactivated, teleport_activated, go_extra_time, ball_hit_wall, ball_hit_block,
                    ball_hit_pole, silence_activated, silence_deactivated, ball_freeze_activated,
                    ball_freeze_deactivated, block_freeze_activated, block_freeze_deactivated, shield_activated,
                    shield_deactivated, mud_activated, mud_deactivated, monster_swim, ice_pos_changed, aim_activated,
                    aim_deactivated, smoke_activated, smoke_deactivated, lava_activated, lava_deactivated,
                    powerball_deactivated_by_extinguisher)

/// One parameter of an event: a side, a point, a strength, a flag or a segment.
using FiredParam = std::variant<BlockTypes, Vec2, float, bool, Line>;

/// One queued event. Its parameters are held inline, so queueing one allocates nothing.
class QVFiredAction {
public:
    static constexpr size_t MaxParams = 3;

    FiredAction Action = FiredAction::none;

    QVFiredAction() = default;
    explicit QVFiredAction(FiredAction action) : Action(action) {}
    QVFiredAction(FiredAction action, std::initializer_list<FiredParam> params) : Action(action) { SetParams(params); }

    /// Keeps at most `MaxParams`; no event has more.
    void SetParams(std::initializer_list<FiredParam> params);
    // Covers only the `count` slots in use. The span points into this object, so it must not
    // outlive the event.
    std::span<const FiredParam> Params() const { return {params.data(), count}; }

    // These accessors throw `std::bad_variant_access` when the slot holds another type and
    // `std::out_of_range` from index 3 on. The index is not compared with `count`, so the caller
    // must know how many parameters the event has.
    BlockTypes Side(size_t i = 0) const { return std::get<BlockTypes>(params.at(i)); }
    Vec2 Point(size_t i) const { return std::get<Vec2>(params.at(i)); }
    float Strength(size_t i) const { return std::get<float>(params.at(i)); }
    bool Flag(size_t i) const { return std::get<bool>(params.at(i)); }
    // Returns a reference into the event's own slot, valid while the event lives and its
    // parameters are not set again.
    const qv::Line& Segment(size_t i) const { return std::get<qv::Line>(params.at(i)); }

private:
    // Unset slots hold a value-initialised `BlockTypes`, the variant's first alternative.
    std::array<FiredParam, MaxParams> params{};
    size_t count = 0;
};

}  // namespace qv
