#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "model/MatchData.h"
#include "net/UDPAPI.h"

namespace qv {

class ParticleSystem;
class EmojiPanel;
class GameBoosterPanel;
class GameHeader;
class GoalAnimation;
class MatchCamera;
class Picture;
class PostMatchData;
class QVArena;
class QVCannon;
class Text;

/// The screen that shows the end of a match; the menu hands it to the page while it is open.
class GameEndScreen {
public:
    virtual ~GameEndScreen() = default;
    virtual void SendEmoji(QVConstants::EmojiType emote, BlockTypes side) = 0;
};

/// The match page: loads the match's arena, wires it to the page's shared views, runs the camera intro and the
/// count-down, starts the match, forwards the player's touches, animates the power bars and the narrator, handles
/// booster buttons and the pause button, and hands the end of the match back to the menu.
class GameController : public QVBaseBehaviour, public UdpMatchListener {
public:
    using GameEndCallback = std::function<void(MatchData&, std::shared_ptr<PostMatchData>)>;
    /// Seconds a report may go unanswered before the page gives up on it.
    static constexpr float ReportPatience = 10;

    GameHeader* Header = nullptr;
    std::vector<std::string> ItemSprites;
    GameBoosterPanel* BoosterPanel = nullptr;
    EmojiPanel* EmojiPanelView = nullptr;
    Node* PauseButton = nullptr;
    QVCannon* MyCannon = nullptr;
    QVCannon* OppCannon = nullptr;
    Node* MyPowerBar = nullptr;
    Node* OppPowerBar = nullptr;
    ParticleSystem* FrozenBall = nullptr;
    Node* MyFrozenBar = nullptr;
    Node* OppFrozenBar = nullptr;
    ParticleSystem* MyPowerActive = nullptr;
    ParticleSystem* OppPowerActive = nullptr;
    ParticleSystem* PowerBarHitEffect = nullptr;
    ParticleSystem* PowerExtinguisher = nullptr;
    Text* NarratorText = nullptr;
    GoalAnimation* GoalAnim = nullptr;
    Picture* Countdown = nullptr;
    ParticleSystem* Teleport1 = nullptr;
    ParticleSystem* Teleport2 = nullptr;
    Node* TeleportTrail = nullptr;
    Node* P1ExtraTimeSprite = nullptr;
    Node* P2ExtraTimeSprite = nullptr;
    Node* P1DoubleGoalSprite = nullptr;
    Node* P2DoubleGoalSprite = nullptr;
    Node* P1AimSprite = nullptr;
    Node* P2AimSprite = nullptr;
    ParticleSystem* PowerBarProgressTrail = nullptr;
    /// Where the arena is loaded: the camera's world.
    MatchCamera* Cam = nullptr;
    /// Drawn above the arena: cannons, marks, celebration.
    Node* FrontLayer = nullptr;
    /// The clock in the header, which the arena runs.
    Text* ClockText = nullptr;

    void SetData(GameEndCallback onGameEnd, Rect safeArea);
    QVArena* GetArena() const { return arena; }
    void SetGameEndPopup(GameEndScreen* popup) { gameEndPopup = popup; }
    void PauseGame();
    void ResumeGame();
    void RetreatGame();
    void RetreatClicked();
    void BoosterClicked(int boosterId);
    void UpdatePowerBars(BlockTypes side, MatchData& record);
    void EmoteSent(QVConstants::EmojiType emote);
    void EmoteReceivedBot(QVConstants::EmojiType emote);
    void DisplayNarratorText(const std::string& text);
    void GoalAnimCallback();
    void GameOver(std::shared_ptr<PostMatchData> result);
    bool ArenaCreated() const { return arenaCreated; }

    // The two-player path: the match server's events through the datagram channel, which nothing opens yet.
    void StartGame(const StartGameData& data) override;
    void StartCountDown(int seconds) override { CountdownStep(seconds); }
    /// Drops an update older than the last one taken; moves the rest onto the device's clock.
    void UpdatePosData(const PosData& data) override;
    void Goal(const GoalData& data) override;
    void Kickoff(const StartGameData& data) override;
    void BoosterUsed(const std::vector<int>& boosters) override;
    void EmoteReceieved(int emote) override;
    void UpdatePing(int milliseconds) override;
    void GameOver() override { GameOver(nullptr); }
    /// A server time as a time of the device's clock.
    double ServerTSToClient(double serverMs) const { return serverMs + deltaTime; }
    bool IsPaused() const { return gamePaused; }
    /// The narrator's font size for `text`, smaller as the line grows longer.
    static int NarratorFontSize(std::string_view text);

    void Awake() override;
    void Start() override;
    void Update(float seconds) override;
    void OnDestroy() override;

private:
    void WireArena(Node* instance);
    void CameraIntro();
    /// Counts down from `from` and starts the match as the count ends.
    void RunCountdown(int from);
    void CountdownStep(int n);
    void PowerBarProgressAnim(BlockTypes side, Vec2 from, MatchData& record);
    void GiveUp();
    /// The match has ended, or has been given up, before or after its start.
    bool MatchOver() const;

    std::shared_ptr<MatchData> matchData;
    float defaultCamSize = 0;
    QVArena* arena = nullptr;
    std::vector<std::string> cntdownSprites;
    Rect safeArea;
    bool gamePaused = false;
    /// The count-down that leads to the start; a pause before the start stops it.
    Tween matchStart;
    /// A pause stopped the count-down, or came before it began: the resume counts down again.
    bool countdownHeld = false;
    bool arenaCreated = false;
    bool ended = false;
    bool waitingForReport = false;
    /// The report went out, or its answer was due, while the connection was down: its loss is no fault.
    bool reportConnectionLost = false;
    GameEndCallback onGameEnd;
    GameEndScreen* gameEndPopup = nullptr;
    Tween narratorTween;
    Tween reportWait;
    /// The match's own art (controls, marks, effects), held while the page stands.
    SpriteLease matchArt;
    float ping = 0;
    double deltaTime = 0;
    double lastPosUpdatedAt = 0;
};

}  // namespace qv
