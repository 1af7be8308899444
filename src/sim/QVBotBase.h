#pragma once

#include <array>
#include <functional>

#include "frame/QVConstants.h"
#include "model/MatchData.h"

namespace qv {

/// Shows one of the opponent's emotes after `delaySeconds`; the arena keeps the timer.
using EmoteCallback = std::function<void(QVConstants::EmojiType emote, float delaySeconds)>;

/// The computer-controlled opponent, always side 2. One turn per frame of a local match in play decides on a booster,
/// then whether to draw a bar now, whether it shall hit the ball, where it aims and how long the bar is, and hands the
/// bar to `MatchHelper::Block` like a finger-drawn one. It reads the match record at every call and keeps only its
/// timers and decisions. A P2 without skill values plays with 0.5 in each. The match record must stay where it is for
/// the opponent's life: the opponent adjusts P2's skill values in place.
class QVBotBase {
public:
    QVBotBase(MatchData& m, EmoteCallback emoteFunc);
    virtual ~QVBotBase() = default;
    QVBotBase(const QVBotBase&) = delete;
    QVBotBase& operator=(const QVBotBase&) = delete;

    /// Shifts the timers by a pause of `timeDiff` ms.
    virtual void Unpause(double timeDiff);
    virtual void StartGame(double now);
    /// After a goal of `pt`; the scores include it.
    virtual void Goal(MatchData& m, BlockTypes pt, double now);
    virtual MatchData& Update(MatchData& m, double now);
    void KickOff(double now) { lastGameStatusChangedAt = now + 1000; }
    /// 1 the player won, 2 the opponent, 0 a draw.
    void GameOver(int result);
    /// The tutorial's script for every later bar, while tutorial mode lasts.
    void SetNextActForTutorial(bool shouldDraw, bool shouldHit, Vec2 target, float blockLengthRate);
    void SetTutorialActive(bool tutorial) { tutorialGame = tutorailActive = tutorial; }

    static constexpr std::array<float, 2> RESPONSE_TIMES{0.05f, 0.9f};

    /// Seconds after the start before which the opponent does not play booster `kind`.
    int BoosterUseTime(BoosterTypes kind) const { return boosterUseTimes.at(static_cast<size_t>(kind)); }
    const BotConfig& Config() const { return *config; }
    bool IsStupid() const { return isStupid; }
    Vec2 Target() const { return target; }

protected:
    /// What one turn has measured before it decides.
    struct Turn {
        float ratio = 0;
        double timeDiff = 0;
        float rtMs = 0;
        bool invisible = false;
    };
    struct Placement {
        float lead = 0;
        Vec2 offset{0, 0};
        double drawTS = 0;
    };

    virtual double TimeSinceSpeedChange(const MatchData& m, double now) const;
    virtual float ResponseJitter() const;
    virtual bool ShouldDraw(MatchData& m, const Turn& turn, double now);
    virtual bool ShouldHit(const MatchData& m, const Turn& turn);
    virtual bool ShouldTarget(float ratio);
    virtual bool ShouldCurve(float ratio);
    virtual Placement Place(bool hit, float length);

    /// The booster turn: plays the first selected booster whose moment has come, on a last coin toss.
    void UseBooster(MatchData& m, float ratio, double now);
    bool OwnBallFreezeRuns(const MatchData& m, double now) const;
    float GetBlockLength(const MatchData& m);
    /// The bar's angle in degrees and the sense `d` in which it is laid from start to end.
    std::pair<float, float> GetBlockAngle(const MatchData& m, Vec2 pos, bool curve, bool aimAtGoal);
    Vec2 WeakTarget(const MatchData& m) const;
    bool CheckPos(const MatchData& m, Vec2 start, Vec2 end) const;
    void SendGoalEmote(BlockTypes scorer);
    static QVConstants::EmojiType Celebration();

    BotConfig* config;
    double lastGameStatusChangedAt = 0;
    double lastBlockTimeoutAt = 0;
    double lastBoosterUsedAt = 0;
    float yrand = 0;
    EmoteCallback emoteFunc;
    // By booster id, which runs up to 20.
    std::array<int, 21> boosterUseTimes{};
    bool tutorailActive = false;
    bool shouldDraw = true;
    bool shouldHit = true;
    bool shouldCurve = false;
    float blockLengthRate = 0.5f;
    Vec2 target{0, 0};
    bool lastShouldHit = true;
    bool tutorialGame = false;
    bool isStupid = false;

private:
    bool BoosterMomentCame(const MatchData& m, BoosterTypes kind, float p, double now);
};

/// The reference opponent: the base behaviour unchanged.
class QVBotA : public QVBotBase {
public:
    using QVBotBase::QVBotBase;
};

}  // namespace qv
