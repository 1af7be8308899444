#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "model/MatchData.h"

namespace qv {

class ParticleSystem;
class TrailRenderer;
class GameBoosterPanel;
class GameHeader;
class MatchCamera;
class Mud;
class Node;
class Picture;
class QVBlockBase;
class QVBotBase;
class QVCannon;
class QVSkinBase;
class Text;
class WSCommand;
class PostMatchData;

/// The views of the match page that the arena drives.
struct PageViews {
    GameBoosterPanel* boosterPanel = nullptr;
    ParticleSystem* powerExtinguisher = nullptr;
    QVCannon* myCannon = nullptr;
    QVCannon* oppCannon = nullptr;
    Node* myFrozenBar = nullptr;
    Node* oppFrozenBar = nullptr;
    ParticleSystem* frozenBall = nullptr;
    ParticleSystem* teleport1 = nullptr;
    ParticleSystem* teleport2 = nullptr;
    Node* teleportTrail = nullptr;
    GameHeader* header = nullptr;
    Node* p1ExtraTimeSprite = nullptr;
    Node* p2ExtraTimeSprite = nullptr;
    Node* p1DoubleGoalSprite = nullptr;
    Node* p2DoubleGoalSprite = nullptr;
    Node* p1AimSprite = nullptr;
    Node* p2AimSprite = nullptr;
};

/// The arena of a running match: converts between field units and the screen, and once a frame runs the rules on
/// the match record, turns the player's drag into a bar, draws ball, bars, obstacles and cannons from the record, and
/// plays the effects of the events the rules fired. The variants add their goals and features.
class QVArena : public QVBaseBehaviour {
public:
    using EmoteCallback = std::function<void(QVConstants::EmojiType)>;
    using GameOverCallback = std::function<void(std::shared_ptr<PostMatchData>)>;
    using PowerBarCallback = std::function<void(BlockTypes, Vec2, MatchData&)>;
    /// Takes the match's commands to the server (the report, a used booster) in place of the server channel.
    static std::function<void(const WSCommand&)> CommandSender;

    // The arena's own views, set by its layout.
    ParticleSystem* GoalParticles = nullptr;
    Node* Ball = nullptr;
    Node* BallLight = nullptr;
    /// The ball's two trails: the ribbon under the old-trail option, the particles otherwise.
    TrailRenderer* BallTrailView = nullptr;
    ParticleSystem* BallParticle = nullptr;
    Node* BotLeftPoint = nullptr;
    Node* BotRightPoint = nullptr;
    Node* MidLeftPoint = nullptr;
    Text* GameTimeText = nullptr;
    QVBlockBase* P1GhostBlock = nullptr;
    Node* ExtraTimeText = nullptr;
    QVSkinBase* P1Skin = nullptr;
    QVSkinBase* P2Skin = nullptr;
    ParticleSystem* P1FireBall = nullptr;
    ParticleSystem* P2FireBall = nullptr;
    ParticleSystem* CurveEffectParticle = nullptr;
    Node* MidField = nullptr;
    Node* ObstacleRef = nullptr;
    std::vector<Node*> Obstacles;
    Node* P1Shield = nullptr;
    Node* P2Shield = nullptr;
    Mud* P1Mud = nullptr;
    Mud* P2Mud = nullptr;
    ParticleSystem* PowerExtinguisherOnHit = nullptr;
    ParticleSystem* WallHitXParticle = nullptr;
    ParticleSystem* WallHitYParticle = nullptr;
    /// Where the bar views are made, above the floor and below the ball.
    Node* BarLayer = nullptr;

    QVArena();
    ~QVArena() override;

    virtual void Init(MatchData& m, MatchCamera& cam, const PageViews& views, EmoteCallback emoteReceivedBot,
                      std::function<void()> goalAnim, GameOverCallback gameOver, PowerBarCallback powerBarProgress,
                      std::function<void(const std::string&)> displayNarraText);
    virtual void InitPositions();
    virtual QVConstants::ThemeType GetTheme() const = 0;
    virtual std::vector<std::string> GetCountdownSprites() const = 0;
    virtual std::vector<std::string> GetGoalSprites() const = 0;

    /// Starts the local match; false while it is paused, and when it has been given up or has ended before its start.
    bool StartSingleMatch();
    /// One frame of the match; true when the frame was active.
    bool UpdateMe(float seconds);
    void MouseDown(Vec2 screenPoint);
    void MouseUp(Vec2 screenPoint);
    bool BoosterClicked(int boosterId);
    void EmoteSent() { ++emoteCount; }

    MatchData* GetMatchData() const { return clientMatchData; }
    QVBotBase* GetBot() const { return bot.get(); }
    int GetSpeedUpCount() const { return speedUpCount; }
    void SetTutorialActive(bool on);
    bool TutorialActive() const { return tutorialActive; }

    Vec2 ServerToClient(Vec2 p) const;
    float ServerToClient(float a) const { return a * ratio; }
    Vec2 ClientToServer(Vec2 c) const;
    Vec2 ServerToClientSpeed(Vec2 v) const {
        return v * (clientMatchData && clientMatchData->Reversed ? -ratio : ratio);
    }
    Vec2 ServerToScreenPos(Vec2 p) const { return ServerToClient(p) + botLeftVec; }
    /// The world point of a field point: where a node stands (`SetWorldPosition`) to be drawn on it.
    Vec2 ServerToWorld(Vec2 p) const;
    /// The drawable area: the player's half up to the current midline, in screen pixels.
    Rect DrawableArea() const;
    /// The line a drag from `bs` to `be` (field units) becomes, clipped to the player's length limits.
    Line Block(const MatchData& m, Vec2 bs, Vec2 be) const;

    void PauseGame();
    void ResumeGame();
    void RetreatGame();
    void PostMatch();

    // The two-player path, which nothing starts yet: `m` is the record as the match server last told it.
    /// Takes both bars, the ball's status and the new events into the client record.
    void UpdateMatchData(MatchData& m);
    /// Takes the status, the position stamp and the ball into the client record.
    void StartMatch(MatchData& m);
    /// The same, with the ball stopped and placed where the record has it.
    void KickOff(MatchData& m);
    /// Plays a goal that the record already counts.
    void PlayGoal(MatchData& m) { Goal(m); }
    /// The post-match command as it goes to the server.
    WSCommand BuildReport() const;
    bool Reported() const { return reported; }
    /// Given up or reported: the match will not be played on.
    bool Ended() const { return reported || givenUp; }

    struct Counters {
        bool canComeBack = false;
        int usedBoosters = 0, teleportGoals = 0, curvedGoals = 0, curvedHits = 0, speedUps = 0, ownGoals = 0,
            emotes = 0, sniperGoals = 0, powerballGoals = 0;
    };
    Counters GetCounters() const;

    void Update(float seconds) override;
    void Awake() override;

protected:
    /// The events that only this variant shows; the list is emptied after.
    virtual void HandleVariantActions(MatchData& m) = 0;
    /// The side an event belongs to; none when its first parameter is not a side.
    static BlockTypes SideOf(const QVFiredAction& action);
    /// The side of the player: p1 unless mirrored.
    BlockTypes OwnSide() const;
    bool IsOwn(BlockTypes side) const { return side == OwnSide(); }
    /// A wall hit's sound and particles; the variants pick the particles' turn.
    void BallHitWall(const QVFiredAction& action, bool iceArena);
    /// A forced shake runs at once; another only when heavy enough and not within 3 s of the last.
    void ShakeCam(float magnitude, bool forced);
    MatchCamera* Cam() const { return cam; }
    Vec2 WorldOfScreen(Vec2 screen) const;
    bool ShieldShown(bool mine) const { return mine ? p1ShieldActive : p2ShieldActive; }
    /// The x range, in field units, of `side`'s goal mouth between the rules' end walls as they stand now.
    static std::pair<float, float> MouthOf(const StadiumData& stad, BlockTypes side);
    /// The width of that mouth in the arena's own units, as its layout draws the field.
    static float MouthWidth(const StadiumData& stad, BlockTypes side);

    Vec2 ballDefaultScale{0.9f, 0.9f};

private:
    void TurnBallLight();
    void RestartTrail();
    void StopTrail();
    void UpdateBallView(float seconds);
    void UpdatePowerBall(Vec2 position, float angle);
    void HandBarsToViews(double now);
    void HandleDrawing(double now);
    void HoldPress();
    void UpdateClock(double now);
    void UpdateCrowd();
    void HandleNarratorActs();
    void HandleFiredActions(MatchData& m);
    void PlayAction(const QVFiredAction& action, MatchData& m);
    void Goal(MatchData& m);
    void OnCannonActive(bool own, bool lastShot);
    void HideBall();
    void FadeBall();
    void ShowBall();
    void ActivateFireBall(BlockTypes p);
    void DeActivateFireBall(BlockTypes p);
    void DeActivateFireBallExtinguisher(BlockTypes p);
    void ExtraTimeBoosterAnim(BlockTypes p);
    void ShowDoubleGoal(Node* mark, bool own);
    void HideDoubleGoal(Node* mark);
    void TeleportAnim();
    void AnimateExtraTimeText();
    void BallHitBlockAnim(BlockTypes p, Vec2 hitPoint);
    void ShowBlockFreeze(BlockTypes p);
    void MoveMidField();
    void PostMatchReceived(const Notification& notification);
    void ClearGhost();
    /// Drops a drag under way with its ghost line, where the match stops taking it: a goal, a pause, the end.
    void CutDrag();

    MatchData* matchData = nullptr;
    MatchData* clientMatchData = nullptr;
    MatchCamera* cam = nullptr;
    PageViews page;
    Vec2 botLeftVec{0, 0}, botRightVec{0, 0}, midVec{0, 0};
    bool myDrawingStarted = false;
    double drawStartMS = 0;
    Vec2 clickedPoint{0, 0};
    bool isValidStartPoint = false;
    float ratio = 1;
    Vec2 serverGameSize{884, 1595};
    int remainingTime = -1;
    bool ballInvis = false;
    std::unique_ptr<QVBotBase> bot;
    EmoteCallback emoteReceivedBot;
    std::function<void()> goalAnim;
    GameOverCallback gameOver;
    PowerBarCallback powerBarProgress;
    std::function<void(const std::string&)> displayNarraText;
    float lightDefaultAngle = 45;
    Vec2 lightSourcePos{0, 0};
    BlockTypes fireballType = BlockTypes::none;
    float lastBallRotationSpeed = 0;
    bool p1ShieldActive = false, p2ShieldActive = false;
    Counters counters;
    int& emoteCount = counters.emotes;
    int& speedUpCount = counters.speedUps;
    double teleportUsedAt = -1;
    GameStatus gameStatusBeforePause = GameStatus::not_started;
    double pausedAt = 0;
    double lastShakenAt = 0;
    Vec2 mousePos{0, 0}, releasePos{0, 0};
    bool isMouseDown = false, isMouseUp = false;
    /// The pending press has been through a frame that could not take it.
    bool pressWaited = false;
    bool tutorialActive = false;
    Color alertColor = Color::Hex(0xCD5363);
    bool animatingFanSound = false;
    bool reported = false;
    /// The crowd's time, 3 s after the arena was wired, has come: a resume brings it back.
    bool crowdDue = false;
    bool givenUp = false;
    Vec2 ballVelocity{0, 0};
};

}  // namespace qv
