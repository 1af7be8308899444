/*
 * Runs a match page from loading to result. Awake loads the arena's layout, WireArena connects it
 * with the page's views through callbacks, and a camera move and a count-down lead to the start.
 * Update feeds presses and releases to the arena, which reports back emotes, goals, power and the
 * outcome. The match ends through GameOver with what the arena reports, or through GiveUp without
 * a result; both set ended, which the delayed steps of the intro check before going on. Pausing
 * during the count-down holds the start until the resume.
 */
#include "arena/GameController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "arena/Burst.h"
#include "arena/EmojiBubble.h"
#include "arena/EmojiPanel.h"
#include "arena/GameBoosterPanel.h"
#include "arena/GameHeader.h"
#include "arena/GoalAnimation.h"
#include "arena/MatchCamera.h"
#include "arena/QVArena.h"
#include "arena/QVCannon.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"
#include "model/PostMatchData.h"
#include "model/QVAlertData.h"
#include "model/UserDataManager.h"
#include "model/WSCommand.h"
#include "net/WSAPI.h"
#include "platform/Handset.h"
#include "sim/MatchHelper.h"

namespace qv {

namespace C = QVConstants;

void GameController::SetData(GameEndCallback callback, Rect area) {
    onGameEnd = std::move(callback);
    safeArea = area;
}

void GameController::Awake() {
    // The player watches the match rather than touches it all the time: the screen must not sleep meanwhile.
    Handset::HoldScreenAwake(true);
    matchArt = SpriteStore::Instance().Lease("match");
    if (PauseButton) PauseButton->SetActive(false);
    if (Cam) {
        // The resting size has to be read before the view is widened by 1.5; CameraIntro brings
        // the camera back to it.
        defaultCamSize = Cam->OrthographicSize();
        Cam->SetOrthographicSize(defaultCamSize + 1.5f);
    }
    if (auto* store = UserDataManager::Instance()) matchData = store->LastMatchData;
    // A lost connection counts only while a report is awaited; it decides between a warning and an
    // error in GiveUp.
    subscribeNotification(C::NotifType::SocketDisconnected, [this](const Notification&) {
        if (waitingForReport) reportConnectionLost = true;
    });
    if (!matchData || !Cam) return GiveUp();
    const std::string key = "Arena" + std::to_string(matchData->BaseArenaId);
    GetLayouts().Load(key, Cam->GetNode(), *this, [this](Node* instance) { WireArena(instance); });
}

void GameController::Start() {
    // The menu hands the safe area over after the page has loaded, so the header is placed here.
    if (safeArea.width <= 0) safeArea = Engine::Current()->SafeArea();
    // A safe area at (0, 60) of 1080 by 1800 puts the header at (540, 1860), which is then
    // converted to its parent's space.
    if (Header) {
        // At the top of the safe area, clear of a notch.
        const Vec2 top{safeArea.x + safeArea.width / 2, safeArea.y + safeArea.height};
        Node* parent = Header->GetNode().Parent();
        Header->GetNode().SetPosition(parent ? parent->ToLocal(top) : top);
    }
}

void GameController::WireArena(Node* instance) {
    arena = instance ? instance->Get<QVArena>() : nullptr;
    if (!arena) return GiveUp();
    instance->SetAsLastSibling();
    if (FrontLayer) FrontLayer->SetAsLastSibling();
    // The double-goal marks stand in the goal mouths for seconds: they go under the ball, so that they never hide it.
    for (Node* mark : {P1DoubleGoalSprite, P2DoubleGoalSprite}) {
        if (!mark || !arena->Ball) continue;
        mark->SetParent(*instance);
        mark->SetSiblingIndex(arena->Ball->SiblingIndex());
    }
    const PageViews views{BoosterPanel, PowerExtinguisher, MyCannon,          OppCannon,          MyFrozenBar,
                          OppFrozenBar, FrozenBall,        Teleport1,         Teleport2,          TeleportTrail,
                          Header,       P1ExtraTimeSprite, P2ExtraTimeSprite, P1DoubleGoalSprite, P2DoubleGoalSprite,
                          P1AimSprite,  P2AimSprite};
    // The arena and the buttons keep these callbacks, so each one checks that the controller still
    // exists before using it.
    Ref<GameController> self(*this);
    if (!arena->GameTimeText) arena->GameTimeText = ClockText;
    arena->Init(
        *matchData, *Cam, views,
        [self](C::EmojiType e) {
            if (self) self->EmoteReceivedBot(e);
        },
        [self] {
            if (self) self->GoalAnimCallback();
        },
        [self](std::shared_ptr<PostMatchData> r) {
            if (self) self->GameOver(std::move(r));
        },
        [self](BlockTypes side, Vec2 from, MatchData& m) {
            if (self) self->PowerBarProgressAnim(side, from, m);
        },
        [self](const std::string& text) {
            if (self) self->DisplayNarratorText(text);
        });
    const C::ThemeType theme = arena->GetTheme();
    cntdownSprites = arena->GetCountdownSprites();
    if (Header) Header->Init(*matchData, theme);
    if (BoosterPanel)
        BoosterPanel->Init(
            ItemSprites,
            [self](int id) {
                if (self) self->BoosterClicked(id);
            },
            theme);
    if (EmojiPanelView)
        EmojiPanelView->Init(
            [self](C::EmojiType e) {
                if (self) self->EmoteSent(e);
            },
            theme, matchData->IsMulti);
    if (PauseButton) {
        // The pause art comes drawn per theme, so it is dressed rather than tinted.
        static const char* const pauseArt[] = {"match/pause_dark", "match/pause_light", "match/pause_black"};
        if (auto* icon = PauseButton->FindAnywhere("Icon")) {
            if (auto* picture = icon->Get<Picture>()) picture->SetSprite(pauseArt[static_cast<int>(theme)]);
        }
        PauseButton->Get<Button>()->OnClick([self] {
            if (self) self->RetreatClicked();
        });
    }
    if (BoosterPanel) BoosterPanel->UpdateUI(matchData->P1);
    Color goalLight = Color::Black;
    switch (matchData->BaseArenaId) {
        case 1:
            if (NarratorText) NarratorText->SetColor(Color::Hex(0xC363EB));
            goalLight = Color::Hex(0xF5A8C1);
            break;
        case 2:
            if (NarratorText) NarratorText->SetColor(Color::Hex(0x1B60C9));
            if (MyPowerBar && MyPowerBar->Parent())
                MyPowerBar->Parent()->SetX(MyPowerBar->Parent()->Position().x + 0.1f * PixelsPerUnit);
            if (OppPowerBar && OppPowerBar->Parent())
                OppPowerBar->Parent()->SetX(OppPowerBar->Parent()->Position().x - 0.1f * PixelsPerUnit);
            goalLight = Color::Hex(0xFFFFFF);
            break;
        case 3:
            if (NarratorText) NarratorText->SetColor(Color::Hex(0xAC3010));
            goalLight = Color::Hex(0x7D1010);
            break;
        default: break;
    }
    if (GoalAnim) {
        GoalAnim->Init(arena->GetGoalSprites(), goalLight);
        GoalAnim->Cam = Cam;
    }
    // Until this is set Update passes no touches on, so the arena receives none before its
    // callbacks and views are in place.
    arenaCreated = true;
    if (matchData->BaseArenaId == 1 || matchData->BaseArenaId == 3) Cam->background = Color::Black;
    if (matchData->BaseArenaId == 2) Cam->background = Color::Hex(0xB9D9FF);
    if (Cam->backdrop) {
        // The nebula arena floats in space; the ice and the lava run on past the walls, dimmed, on their own floor.
        const int base = matchData->BaseArenaId;
        if (base == 2 || base == 3) Cam->backdrop->SetSprite("arena" + std::to_string(base) + "/floor");
        Cam->backdrop->SetColor(base == 2   ? Color(0.8f, 0.9f, 1, 1)
                                : base == 3 ? Color(0.42f, 0.42f, 0.42f, 1)
                                            : Color::White);
    }
    CameraIntro();
}

// Ends the match without a result. ended is set first, so a GameOver that still arrives is
// ignored.
void GameController::GiveUp() {
    ended = true;
    if (arena && reportConnectionLost) {
        Log::Warning("The match report got no answer: the connection was lost");
    } else if (arena) {
        // Connected all along, the server should have answered.
        Log::Error("The match report got no answer");
    } else {
        Log::Error("The match page has no arena to show");
    }
    NotificationCenter::Post(
        this, C::NotifType::ShowAlertPopup,
        QVAlertData(C::AlertType::warning, QVLocalizationManager::Instance()->GetLocalizedValue("something_went_wrong"),
                    C::AlertActionType::ok));
    Ref<GameController> self(*this);
    // The hand-over is deferred, and the controller may be gone by then, hence the Ref. Without
    // match data there is nothing to hand over, and onGameEnd is not called.
    GetLayouts().Later(*this, [self] {
        if (self && self->onGameEnd && self->matchData) self->onGameEnd(*self->matchData, nullptr);
    });
}

// Also true while no arena is wired, so a caller may use arena once this has returned false.
bool GameController::MatchOver() const {
    return ended || !arena || arena->Ended();
}

// The move begins 6.5 s after the wiring and lasts 2 s, then the count-down from 5 runs: without a
// pause the match starts about 13.5 s in.
void GameController::CameraIntro() {
    // A match given up during the intro is over: nothing of the intro goes on behind its result.
    After(*this, Seconds(6.5f), [this] {
        if (MatchOver()) return;
        Animate(*this)
            .Value(defaultCamSize + 1.5f, defaultCamSize, Seconds(2),
                   [this](float size) { Cam->SetOrthographicSize(size); })
            .Ease(OutQuint)
            .Then([this] {
                if (MatchOver()) return;
                matchData->CalcRatio(arena->BotRightPoint->WorldPosition().x - arena->BotLeftPoint->WorldPosition().x);
                arena->InitPositions();
                RunCountdown(5);
            });
    });
}

// The numbers and the start run on separate timers that must stay in step: each CountdownStep
// takes 0.2 + 0.6 + 0.2 = 1 s, so a count from 5 ends as matchStart fires after 5 s. Changing a
// step's length would part them.
void GameController::RunCountdown(int from) {
    if (MatchOver()) return;
    // A match paused before its start waits for the resume, and then counts down again.
    if (gamePaused) {
        countdownHeld = true;
        return;
    }
    CountdownStep(from);
    matchStart = After(*this, Seconds(static_cast<float>(from)), [this] {
        if (arena->StartSingleMatch() && PauseButton) PauseButton->SetActive(true);
    });
}

void GameController::CountdownStep(int n) {
    if (!Countdown) return;
    Node& number = Countdown->GetNode();
    // Only 3, 2 and 1 are shown, 3 with cntdownSprites[2]. Higher numbers go through the same
    // tweens unseen, which keeps the second per step.
    const bool shown = n <= 3 && n >= 1 && static_cast<size_t>(n) <= cntdownSprites.size();
    number.SetActive(shown);
    if (shown) Countdown->SetSprite(cntdownSprites[n - 1]);
    number.SetScale(10).SetOpacity(0);
    Animate(number, *this).Alpha(1, Seconds(0.2f));
    Animate(number, *this).Scale(1, Seconds(0.2f)).Ease(OutQuint).Then([this, n, &number] {
        if (MatchOver()) return number.SetActive(false);
        if (number.IsActiveSelf()) {
            SoundManager::Instance()->PlayCountdownTick();
            Cam->Shake(0.6f, 8, 0.01f, 0.2f);
        }
        // Every step runs on the number's own tweens, so that a pause stops the count-down with them.
        Animate(number, *this).Scale(0, Seconds(0.2f)).Delay(Seconds(0.6f));
        Animate(number, *this).Alpha(0, Seconds(0.2f)).Delay(Seconds(0.6f)).Then([this, n, &number] {
            if (n > 1) {
                CountdownStep(n - 1);
            } else {
                number.SetActive(false);
            }
        });
    });
}

void GameController::Update(float) {
    if (!arenaCreated || !arena) return;
    PointerRouter& pointer = GetPointer();
    if (pointer.PressedThisFrame()) {
        // A press on a button, the panel or another touch target starts no drag.
        if (!pointer.HitTest(pointer.PressPosition())) arena->MouseDown(pointer.PressPosition());
    }
    // A release goes to the arena wherever it falls, even over a button, so that a drag begun on
    // the field can end there.
    if (pointer.ReleasedThisFrame()) arena->MouseUp(pointer.Position());
    if (arena->Reported() && !waitingForReport && !ended) {
        // This flag lets the block run once. The connection is looked at now and then watched by
        // the subscription from Awake; if ReportPatience runs out before GameOver, the match is
        // given up.
        waitingForReport = true;
        const WSAPI* socket = WSAPI::Instance();
        reportConnectionLost = !socket || !socket->isConnected;
        reportWait = After(*this, Seconds(ReportPatience), [this] {
            if (!ended) GiveUp();
        });
    }
}

// The trail flies for the player's own side only; otherwise, or with views missing, the bar
// changes at once. record is kept by reference during the 0.4 s flight and has to live that long.
void GameController::PowerBarProgressAnim(BlockTypes side, Vec2 from, MatchData& record) {
    if (side != BlockTypes::p1 || !PowerBarProgressTrail || !MyPowerBar) return UpdatePowerBars(side, record);
    Node& trail = PowerBarProgressTrail->GetNode();
    trail.SetWorldPosition(from);
    trail.SetActive(true);
    PowerBarProgressTrail->Restart();
    const float height = MyPowerBar->Size().y;
    // The trail aims at the bar's coming top: with a height of 400 and a size of 0.5 it ends 200
    // above the bar's position, and a size over 1 counts as 1.
    const Vec2 target = MyPowerBar->Parent()->ToScreen(MyPowerBar->Position() +
                                                       Vec2{0, height * std::min(record.P1.PowerBarSize, 1.0f)});
    Ref<GameController> self(*this);
    Animate(trail, *this).Move(target, Seconds(0.4f)).Then([this, side, &record, &trail] {
        trail.SetActive(false);
        if (PowerBarHitEffect) PowerBarHitEffect->Restart();
        UpdatePowerBars(side, record);
    });
}

void GameController::UpdatePowerBars(BlockTypes side, MatchData& record) {
    const bool mine = side == BlockTypes::p1;
    Node* bar = mine ? MyPowerBar : OppPowerBar;
    ParticleSystem* active = mine ? MyPowerActive : OppPowerActive;
    const float size = record.Player(side).PowerBarSize;
    if (!bar) return;
    // A full bar first grows to its whole height and then drains to 0 in 0.3 s, while the active
    // effect below goes on.
    Animate(*bar, *this).Scale(Vec2{1, std::min(size, 1.0f)}, Seconds(0.1f)).Then([this, bar, size] {
        if (size >= 1) Animate(*bar, *this).Scale(Vec2{1, 0}, Seconds(0.3f));
    });
    if (!active) return;
    if (size >= 1) {
        // Restarting only when idle keeps the effect from jumping back at each further update with
        // a full bar.
        if (!active->IsPlaying()) {
            active->GetNode().SetActive(true);
            active->Restart();
        }
    } else if (active->IsPlaying()) {
        active->Stop();
        active->GetNode().SetActive(false);
    }
}

// The arena decides first, and after its refusal nothing is changed here. A booster used before
// the tutorials are done is neither taken from the profile nor reported to the server, but still
// leaves the match's selection.
void GameController::BoosterClicked(int boosterId) {
    if (!arena || !arena->BoosterClicked(boosterId)) return;
    if (MatchHelper::TutorialsDone()) {
        if (auto* store = UserDataManager::Instance(); store && store->Profile())
            store->Profile()->UseBooster(boosterId);
        if (QVArena::CommandSender) {
            QVArena::CommandSender(WSCommand("use_booster", Json{{"bid", boosterId}}));
        } else if (auto* server = WSAPI::Instance()) {
            server->UseBooster(boosterId);
        }
    }
    MatchData& m = *arena->GetMatchData();
    // With {4, 2, 7} and booster 2 this leaves {4, -1, 7}; a duplicate of the id would be cleared
    // as well. UpdateUI then closes the gap.
    for (int& slot : m.P1.SelectedBoosters)
        if (slot == boosterId) slot = -1;
    if (BoosterPanel) BoosterPanel->UpdateUI(m.P1);
}

void GameController::EmoteSent(C::EmojiType emote) {
    if (Header && Header->P1Bubble) Header->P1Bubble->Show(emote, true);
    if (arena) arena->EmoteSent();
}

void GameController::EmoteReceivedBot(C::EmojiType emote) {
    // Once GameOver has marked the match as ended, the emote goes to the result popup if there is
    // one, and otherwise still to the header's bubble.
    if (matchData && matchData->Status == GameStatus::ended && gameEndPopup) {
        gameEndPopup->SendEmoji(emote, BlockTypes::p2);
        return;
    }
    if (Header && Header->P2Bubble) Header->P2Bubble->Show(emote, true);
}

// The bounds mix < and <=: a length up to 21 gets 48, 22 to 30 gets 40, 31 to 33 gets 36, 34 to 40
// gets 30, and more gets 24.
int GameController::NarratorFontSize(std::string_view text) {
    const size_t length = GameHeader::Length(text);
    if (length < 22) return 48;
    if (length <= 30) return 40;
    if (length < 34) return 36;
    if (length <= 40) return 30;
    return 24;
}

// A new text replaces the one on show at once. Each grows for 0.2 s, stays for 2.1 s and shrinks
// for 0.2 s, 2.5 s in all.
void GameController::DisplayNarratorText(const std::string& text) {
    if (!NarratorText) return;
    narratorTween.Cancel();
    Node& node = NarratorText->GetNode();
    GetTweens().CancelAll(node);
    NarratorText->SetFontSize(static_cast<float>(NarratorFontSize(text)));
    NarratorText->SetText(QVLocalizationManager::Instance()->UpperCase(text));
    node.SetActive(true);
    node.SetScale(0);
    narratorTween = Animate(node, *this).Scale(1, Seconds(0.2f)).Ease(OutBack).Then([this, &node] {
        narratorTween = Animate(node, *this).Scale(0, Seconds(0.2f)).Ease(OutBack).Delay(Seconds(2.1f)).Then([&node] {
            node.SetActive(false);
        });
    });
}

void GameController::GoalAnimCallback() {
    if (auto* store = UserDataManager::Instance(); store && store->Settings().Vibration) Handset::Vibrate();
    if (GoalAnim) GoalAnim->Play();
    if (Cam) Cam->Shake(1.5f, 12, 0.1f, 0.6f);
    // The report's answer is waited for from the final whistle; a goal is no reason to wait.
}

// A second report, or one after GiveUp, stops at the first check. Status is set before onGameEnd,
// so the receiver gets a match marked as ended; EmoteReceivedBot relies on that mark too.
void GameController::GameOver(std::shared_ptr<PostMatchData> result) {
    if (ended) return;
    ended = true;
    reportWait.Cancel();
    matchData->Status = GameStatus::ended;
    if (onGameEnd) onGameEnd(*matchData, std::move(result));
}

void GameController::PauseGame() {
    if (gamePaused || !arena) return;
    gamePaused = true;
    arena->PauseGame();
    if (!matchStart) return;
    // Behind the pause the count-down neither shows nor ticks.
    matchStart.Cancel();
    if (Countdown) {
        GetTweens().CancelAll(Countdown->GetNode());
        Countdown->GetNode().SetActive(false);
    }
    countdownHeld = true;
}

void GameController::ResumeGame() {
    if (!gamePaused || !arena) return;
    // gamePaused is cleared before RunCountdown, which would otherwise hold the count again. The
    // new count begins at 3 wherever the old one stopped, so the match starts 3 s after the
    // resume.
    gamePaused = false;
    arena->ResumeGame();
    if (countdownHeld) {
        countdownHeld = false;
        RunCountdown(3);
    }
}

void GameController::RetreatGame() {
    if (arena) arena->RetreatGame();
}

// A tap on the pause button ends nothing by itself: it asks for the retreat popup, while the
// retreat goes through RetreatGame.
void GameController::RetreatClicked() {
    NotificationCenter::Post(this, C::NotifType::NavigateToMenu,
                             std::vector<C::NavigationType>{C::NavigationType::retreat_popup});
}

// Gives back the hold on the screen taken in Awake, which would otherwise outlast the page.
void GameController::OnDestroy() {
    Handset::HoldScreenAwake(false);
    QVBaseBehaviour::OnDestroy();
}

}  // namespace qv
