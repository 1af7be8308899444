/*
 * Teaches the power bar and the boosters in a match, ends the guided part, and later shows hints
 * tied to the clock and the score. A step claims active, gives the match what it needs, and pauses
 * once its overlay is there; its handler marks it done, resumes play and hands over to the next.
 * The same handler serves as the fallback for a missing overlay, so the match reaches the same
 * state either way. ScriptBefore holds the opponent's orders for each step and is used both when
 * one step ends and when PrepareMatch brings a new match up to date.
 */
#include "tutorial/TutorialController.h"

#include <algorithm>

#include "arena/GameBoosterPanel.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "model/MatchData.h"
#include "model/TutorialData.h"
#include "model/UserDataManager.h"
#include "tutorial/TutorialPopup.h"

namespace qv {
namespace {

using QVConstants::TutorialType;
constexpr int CannonBooster = 3;

std::string Upper(std::string_view key) {
    return ExtensionMethods::ToQVUpper(QVLocalizationManager::Instance()->GetLocalizedValue(key));
}

// The ball must be in the opponent's half but not close to the far end: with a height of 2000 and
// the midline at 1000, between 1000 and 1600. Its direction does not matter, as these steps ask
// for no bar.
bool FreeUpperBall(const MatchData& m) {
    const float y = m.BallPosition.y;
    return m.Status == GameStatus::inplay && m.BallStatus() == BallStatus::ingame && !m.P1.Block &&
           y > m.Stad.MidlineY && y < 4 * m.Stad.Height / 5;
}

/// The picture that draws the power bar's frame: the track beside the fill.
Node* PowerFrame(const GameController& page) {
    Node* holder = page.MyPowerBar ? page.MyPowerBar->Parent() : nullptr;
    if (!holder) return nullptr;
    if (Node* track = holder->Find("Track")) return track;
    return holder->Get<Picture>() ? holder : nullptr;
}

bool HasCannon(const MatchData& m) {
    return std::find(m.P1.SelectedBoosters.begin(), m.P1.SelectedBoosters.end(), CannonBooster) !=
           m.P1.SelectedBoosters.end();
}

}  // namespace

// These orders must agree with what the handlers of the steps before leave behind, or a match
// picked up half-way would play differently from one played through. Steps not listed leave the
// opponent's orders as they are.
void TutorialController::ScriptBefore(TutorialType type) {
    const MatchData* m = Match();
    if (!m) return;
    const Vec2 middle{m->Stad.Width / 2, m->Stad.Height / 4};
    switch (type) {
        case TutorialType::draw_line:
        case TutorialType::draw_shor_line:
        case TutorialType::show_my_power_ball:
        case TutorialType::show_booster_panel: Script(true, true, middle, 1); break;
        case TutorialType::goal_celebration:
        case TutorialType::curved_ball_wow: Script(false, false, middle, 1); break;
        case TutorialType::curved_ball_left:
        case TutorialType::show_my_power_bar: Script(true, true, middle, 0.5f); break;
        case TutorialType::use_booster_cannon: Script(true, true, QVConstants::P1_CANNON_POS, 0.5f); break;
        default: break;
    }
}

void TutorialController::PrepareMatch() {
    QVArena* arena = Arena();
    MatchData* m = Match();
    // Without an arena, a match or a bot the page is not marked, so a later call tries again. Once
    // marked, it is not prepared a second time, and boosters or a power bar used up since are not
    // refilled.
    if (!arena || !m || !arena->GetBot() || preparedPage == gameController) return;
    preparedPage = gameController;
    UserDataManager* store = UserDataManager::Instance();
    if (!store || !arena->TutorialActive()) return;
    const TutorialType next = store->GetNextTutorial();
    // Nothing of the first match carries over by itself: what its last step gave, the next match gives again.
    ScriptBefore(next);
    // The step's trigger in StartBarStep refuses a bar below 1, so it would never start in a fresh
    // match.
    if (next == TutorialType::show_my_power_ball) {
        m->P1.PowerBarSize = 1;
        gameController->UpdatePowerBars(BlockTypes::p1, *m);
    }
    // UseBoosterCannon starts only while the cannon is among the selected boosters.
    if (next == TutorialType::use_booster_cannon) {
        m->P1.SelectedBoosters = {CannonBooster, -1};
        if (gameController->BoosterPanel) gameController->BoosterPanel->UpdateUI(m->P1);
    }
}

void TutorialController::ShowPowerBar() {
    const MatchData* m = Match();
    if (!gameOpen || !m || !FreeUpperBall(*m)) return;
    ToggleMenuLayer(true);
    active = true;
    // Also when the overlay cannot be shown, the bar is filled: the power ball needs it.
    const Callback done = [this] {
        Complete(TutorialType::show_my_power_bar);
        ResumeGame();
        // Orders and the full bar must be in place before active is cleared, because from then on
        // the power ball step may start.
        ScriptBefore(TutorialType::show_my_power_ball);
        if (MatchData* match = Match()) {
            match->P1.PowerBarSize = 1;
            if (gameController) gameController->UpdatePowerBars(BlockTypes::p1, *match);
        }
        active = false;
        ToggleMenuLayer(false);
    };
    InstantiatePopup(
        [this, done](TutorialPopup& popup) {
            // Play runs on until the overlay exists, so the ball may have left the trigger's band
            // by now; nothing here depends on its position.
            PauseGame();
            TutorialData data;
            data.Message = Upper("tutorial_show_my_power_bar");
            data.MaskType = QVConstants::TutorialMaskType::sprite;
            if (Node* frame = gameController ? PowerFrame(*gameController) : nullptr) {
                if (const Picture* picture = frame->Get<Picture>()) data.MaskSprite = picture->GetSprite();
                MaskOver(*frame, data);
            }
            data.OnActDone = done;
            popup.SetData(std::move(data));
        },
        done);
}

void TutorialController::ShowBoosterPanel() {
    MatchData* m = Match();
    // Waits until the power ball of an earlier step is over.
    if (!gameOpen || !m || !FreeUpperBall(*m) || m->PowerBallType != BlockTypes::none) return;
    ToggleMenuLayer(true);
    active = true;
    // Given before the overlay is asked for: the panel then shows the slot that is measured below,
    // and the cannon is there even when the overlay is missing.
    m->P1.SelectedBoosters = {CannonBooster, -1};
    if (gameController->BoosterPanel) gameController->BoosterPanel->UpdateUI(m->P1);
    const Callback done = [this] {
        // From here the opponent aims at the cannon's position with half the bar length, which
        // prepares the next step's trigger.
        ScriptBefore(TutorialType::use_booster_cannon);
        Complete(TutorialType::show_booster_panel);
        ResumeGame();
        active = false;
        ToggleMenuLayer(false);
    };
    InstantiatePopup(
        [this, done](TutorialPopup& popup) {
            PauseGame();
            TutorialData data;
            data.Message = Upper("tutorial_show_booster_panel");
            data.MaskType = QVConstants::TutorialMaskType::rect;
            GameBoosterPanel* panel = gameController ? gameController->BoosterPanel : nullptr;
            if (panel && !panel->BoosterSlots.empty()) {
                // A single button slides to the panel's origin: the highlight, a slot wide and two high, waits for
                // it there, measured on the screen as the slot is drawn.
                TutorialData slot;
                MaskOver(*panel->BoosterSlots[0], slot);
                data.MaskPos = ToContainer(panel->GetNode().WorldPosition());
                // A slot drawn 100 by 100 gives a highlight of 100 by 200.
                data.MaskSize = {slot.MaskSize.x, 2 * slot.MaskSize.y};
            }
            data.OnActDone = done;
            popup.SetData(std::move(data));
        },
        done);
}

void TutorialController::UseBoosterCannon() {
    const MatchData* m = Match();
    if (!MessageGuard() || !m || m->Status != GameStatus::inplay || m->BallStatus() != BallStatus::ingame) return;
    const StadiumData& stad = m->Stad;
    const Vec2 p = m->BallPosition, v = m->BallSpeed;
    // The shot is taught when the ball comes down to the right in the player's lower right part:
    // with a stadium of 900 by 1500, x above 600 and y below 500.
    if (!HasCannon(*m) || !(p.x > 2 * stad.Width / 3 && p.y < stad.Height / 3 && v.x > 0 && v.y < 0)) return;
    ToggleMenuLayer(true);
    active = true;
    const Callback done = [this] {
        if (const MatchData* match = Match()) {
            const StadiumData& s = match->Stad;
            // The opponent is told to aim at a random point at the player's end, one ball radius
            // clear of both walls, so that the ball keeps off their ends.
            const float x = Random::Range(s.Wall3->end.x + s.BallRadius, s.Wall4->start.x - s.BallRadius);
            Script(true, true, {x, 0}, 0);
        }
        // The booster goes off while the step still runs, so the tutorial's cannon is never charged.
        ResumeGame();
        if (gameController) gameController->BoosterClicked(CannonBooster);
        Complete(TutorialType::use_booster_cannon);
        ToggleMenuLayer(false);
        // The step is marked done, yet active stays true through these 2 s, so no other step can
        // start before the closing message. EndIngameTutorial clears it.
        After(*this, 2s, [this] {
            // A match page gone meanwhile is forgotten; the menu's return frees the controller.
            if (!gameController) return;
            // A match that ended meanwhile is over already: it is handed over without a word.
            const MatchData* match = Match();
            if (!match || match->Status == GameStatus::ended) return EndIngameTutorial();
            PauseGame();
            ShowIngameTutorialsEndedMsg([this] { EndIngameTutorial(); });
        });
    };
    InstantiatePopup(
        [this, done](TutorialPopup& popup) {
            PauseGame();
            TutorialData data;
            data.Message = Upper("tutorial_use_booster");
            data.MaskType = QVConstants::TutorialMaskType::sprite;
            data.ActionType = QVConstants::TutorialActionType::click;
            GameBoosterPanel* panel = gameController ? gameController->BoosterPanel : nullptr;
            if (panel && !panel->BoosterSlots.empty()) {
                const Node& slot = *panel->BoosterSlots[0];
                if (const Picture* picture = slot.Get<Picture>()) data.MaskSprite = picture->GetSprite();
                // A slot mirrored by a negative scale needs its cut-out mirrored too, or the hole
                // would not match the picture.
                data.FlipX = slot.Scale().x < 0;
                MaskOver(slot, data);
            }
            data.OnActDone = done;
            popup.SetData(std::move(data));
        },
        done);
}

void TutorialController::ShowIngameTutorialsEndedMsg(Callback onActDone) {
    active = true;
    // Copied before the lambda takes onActDone by move; otherwise the fallback would be handed an
    // emptied callback, and the tutorial would not end when the overlay is missing.
    Callback fallback = onActDone;
    InstantiatePopup(
        [this, onActDone = std::move(onActDone)](TutorialPopup& popup) {
            ToggleMenuLayer(true);
            TutorialData data;
            data.Message = Upper("tutorial_ingame_tutorials_ended_msg");
            data.OnActDone = onActDone;
            data.OnSkip = onActDone;
            popup.SetData(std::move(data));
        },
        std::move(fallback));
}

void TutorialController::EndIngameTutorial() {
    QVArena* arena = Arena();
    if (arena) arena->SetTutorialActive(false);
    ResumeGame();
    active = false;
    // Remembers how many speed-ups there have been, so that ShowIngameLastInfo can tell whether
    // another has come since.
    if (arena) speedUpCount = arena->GetSpeedUpCount();
    ToggleMenuLayer(false);
}

// Called again and again while its step is open, it shows at most one message per call. Only the
// message for a won match runs the caller's callbacks; the other hints have handlers of their own
// that just clear active, so the step stays open after them.
void TutorialController::ShowIngameLastInfo(Callback onComplete, Callback onSkip) {
    const MatchData* m = Match();
    QVArena* arena = Arena();
    if (!MessageGuard() || !m || !arena) return;
    const double now = QVConstants::GetEpochTimeMS();
    const double left = m->EndsAt - now;
    if (m->Status == GameStatus::inplay) {
        // The last half second of a match the player leads: with EndsAt at 60000 this holds from
        // 59500 on. The game is paused at once, as waiting for the overlay could let the match run
        // out.
        if (left <= 500 && m->P1.Score > m->P2.Score) {
            active = true;
            PauseGame();
            ToggleMenuLayer(true);
            Callback fallback = onComplete;
            InstantiatePopup(
                [onComplete = std::move(onComplete), onSkip = std::move(onSkip)](TutorialPopup& popup) {
                    TutorialData data;
                    data.Message = Upper("tutorial_ingame_last_info");
                    data.OnActDone = onComplete;
                    data.OnSkip = onSkip;
                    popup.SetData(std::move(data));
                },
                std::move(fallback));
            return;
        }
        // Shown in the last 15 s while the arena's count still equals the one remembered. The
        // handler stores -1, which a count of zero or more does not equal, so the hint is not
        // repeated.
        if (left <= 15000 && speedUpCount == arena->GetSpeedUpCount()) {
            ShowIngameTimedMsg("tutorial_speedup_help",
                               [this] {
                                   speedUpCount = -1;
                                   ToggleMenuLayer(false);
                                   active = false;
                               },
                               {});
            return;
        }
    }
    const bool goalWait = m->Status == GameStatus::kickoff && m->GoaledAt + 1000 < now;
    if (!scoreWithoutHelp) {
        // Until the player has had the scoring hint, nothing below applies outside a kickoff.
        if (m->Status != GameStatus::kickoff) return;
        // A goal whose last collision was with the player's cannon does not count as scored
        // without help.
        if (goalWait && m->LastGoal == BlockTypes::p1 && m->LastCollision.LineType != LineType::p1cannon) {
            ShowIngameTimedMsg("tutorial_score_without_help",
                               [this] {
                                   scoreWithoutHelp = true;
                                   ToggleMenuLayer(false);
                                   active = false;
                               },
                               {});
            return;
        }
    }
    // Bound to a score of 1, so it answers the opponent's first goal and not later ones.
    if (goalWait && m->LastGoal == BlockTypes::p2 && m->P2.Score == 1) {
        ShowIngameTimedMsg("tutorial_concede_goal",
                           [this] {
                               ToggleMenuLayer(false);
                               active = false;
                           },
                           {});
    }
}

}  // namespace qv
