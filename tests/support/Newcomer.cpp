/*
 * Plays the game through its screen as a first-time player, one decision per Step. An overlay that
 * can be answered comes first, then the running match, then the way from a finished match to the
 * next battle; when nothing applies, the game just runs on. PlayOn and PlayUntil repeat Step
 * against the game's clock, while NoteMatch, Follow and GiveUpOnEndedMatch keep the records that
 * tests read afterwards.
 */
#include "tests/support/Newcomer.h"

#include <algorithm>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/SceneManager.h"
#include "menu/MainSceneController.h"
#include "model/MatchData.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "tutorial/TutorialPopup.h"

namespace qv::testing {
namespace {

template <class T>
T* Anywhere(GameHarness& game) {
    for (Node* scene : game.GetEngine().Scenes())
        if (T* found = scene->GetInChildren<T>()) return found;
    return nullptr;
}

Vec2 Centre(const Node& node) {
    return node.ToScreen(node.LocalRect().Center());
}

}  // namespace

bool Newcomer::NameItself(const char* nickname) {
    if (!game.Until([&] { return game.CanReach("Button"); }, 20)) return false;
    game.Seconds(1.5f);
    game.Tap("Entry/Mask/NicknameInput");
    game.Type(nickname);
    game.Tap("Button");
    return game.Until([&] { return SceneManager::Instance()->CurrentScene == SceneManager::MainScene && Menu(); }, 30);
}

MainSceneController* Newcomer::Menu() const {
    return Anywhere<MainSceneController>(game);
}

GameController* Newcomer::Page() const {
    MainSceneController* menu = Menu();
    return menu ? menu->GamePage() : nullptr;
}

// An overlay on its way out counts as none, so the player does not touch it again.
TutorialPopup* Newcomer::Overlay() const {
    TutorialPopup* overlay = Anywhere<TutorialPopup>(game);
    return overlay && !overlay->GetNode().IsDestroying() && !overlay->IsHiding() ? overlay : nullptr;
}

bool Newcomer::TutorialOver() const {
    UserDataManager* store = UserDataManager::Instance();
    return store && store->IsAllTutorialsCompleted();
}

// A match is counted when the page's address differs from the last one, which is compared but
// never followed. freePlayMatch is set once: if the second page is the first with a match in play
// and no tutorial active, it stays 2.
void Newcomer::NoteMatch() {
    GameController* page = Page();
    if (page && page != lastPage) {
        lastPage = page;
        ++matches;
    }
    QVArena* arena = page ? page->GetArena() : nullptr;
    if (freePlayMatch == 0 && arena && arena->GetMatchData() && !arena->TutorialActive() &&
        arena->GetMatchData()->Status == GameStatus::inplay)
        freePlayMatch = matches;
}

bool Newcomer::Follow(TutorialPopup& overlay) {
    const auto step = static_cast<int>(UserDataManager::Instance()->GetNextTutorial());
    // Only repeats in a row are dropped: steps 3, 3, 4, 3 leave 3, 4, 3.
    if (seen.empty() || seen.back() != step) seen.push_back(step);
    // A timed overlay wants no touch, and false lets Step play on beneath it.
    if (overlay.Data().ActionType == QVConstants::TutorialActionType::time) return false;
    if (!overlay.IsInteractable()) return false;
    // The hand runs along its track from one end to the other: the player traces it.
    const Picture* track = overlay.Bar ? overlay.Bar->Get<Picture>() : nullptr;
    if (overlay.Bar && overlay.Bar->IsActive() && track && track->IsEnabled()) {
        const Node& bar = *overlay.Bar;
        // Keeps the circle within the bar's ends: a bar 300 wide with a circle of 60 is traced
        // from -120 to 120.
        const float half = (bar.Size().x - overlay.Circle->Size().x) / 2;
        game.Ui().DragAt(bar.ToScreen({-half, 0}), bar.ToScreen({half, 0}), 6);
        return true;
    }
    // Where the hand presses, the player presses; else what is lit up is touched, or the message tapped away.
    if (overlay.Bar && overlay.Bar->IsActive()) {
        game.Ui().TapAt(Centre(*overlay.Circle));
    } else if (overlay.MaskImage && overlay.MaskImage->IsActive()) {
        game.Ui().TapAt(Centre(*overlay.MaskImage));
    } else {
        game.Ui().TapAt(Centre(*overlay.MsgBox));
    }
    return true;
}

void Newcomer::Defend(QVArena& arena) {
    const MatchData& m = *arena.GetMatchData();
    // A bar is drawn only in play, with no P1 block standing and the ball heading down at 900 or
    // lower.
    if (m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 900) {
        game.Frames();
        return;
    }
    // The bar goes 160 below the ball but is never centred under 60: a ball at y 500 gives 340,
    // one at 200 gives 60. The clamp on x keeps the 260-wide stroke between 50 and 830.
    const float y = std::max(60.0f, m.BallPosition.y - 160);
    const float x = std::clamp(m.BallPosition.x, 180.0f, 700.0f);
    game.Ui().DragAt(arena.ServerToScreenPos({x - 130, y - 20}), arena.ServerToScreenPos({x + 130, y + 20}), 3);
}

void Newcomer::Step() {
    NoteMatch();
    if (TutorialPopup* overlay = Overlay(); overlay && Follow(*overlay)) return;
    // An untimed overlay that is not ready yet holds the player still.
    if (Overlay() && Overlay()->Data().ActionType != QVConstants::TutorialActionType::time) return game.Frames();
    GameController* page = Page();
    QVArena* arena = page ? page->GetArena() : nullptr;
    const MatchData* m = arena ? arena->GetMatchData() : nullptr;
    if (m && m->Status != GameStatus::ended) {
        if (!arena->TutorialActive()) return Defend(*arena);
        return game.Frames();
    }
    // Asked without an ended match too, since that is what sets its timer back to zero.
    if (GiveUpOnEndedMatch(m && m->Status == GameStatus::ended)) return;
    // Between matches the player goes home from the result and into the next battle.
    if (game.CanReach("Home")) return game.Tap("Home");
    MainSceneController* menu = Menu();
    if (menu && menu->OpenPopupCount() == 0 && (m || !menu->AnyPopupOpen()) && game.CanReach("BattleActive") &&
        UserDataManager::Instance()->GetNextTutorial() != QVConstants::TutorialType::welcome &&
        UserDataManager::Instance()->GetNextTutorial() != QVConstants::TutorialType::click_play)
        return game.Tap("BattleActive");
    game.Frames();
}

// The wait starts at the first call with an ended match: one seen at 100,000 ms brings the restart
// at 130,000.
bool Newcomer::GiveUpOnEndedMatch(bool ended) {
    const double now = game.Clock().UnixMs();
    if (!ended) {
        endedAt = 0;
        return false;
    }
    if (endedAt == 0) endedAt = now;
    if (now - endedAt < 30'000) return false;
    ++restarts;
    endedAt = 0;
    // The new game's page could land at the old address and would then go uncounted.
    lastPage = nullptr;
    game.Restart();
    game.Until([this] { return Menu() != nullptr; }, 40);
    return true;
}

void Newcomer::PlayOn(float limit) {
    const double until = game.Clock().UnixMs() + limit * 1000.0;
    while (!TutorialOver() && game.Clock().UnixMs() < until) Step();
}

bool Newcomer::PlayUntil(QVConstants::TutorialType step, float limit) {
    return PlayUntil([step](const TutorialPopup&) { return UserDataManager::Instance()->GetNextTutorial() == step; },
                     limit);
}

// shows is asked before Step, so the accepted overlay is still untouched when this returns true.
// The limit is checked between steps, so a long step can run past it.
bool Newcomer::PlayUntil(const std::function<bool(const TutorialPopup&)>& shows, float limit) {
    const double until = game.Clock().UnixMs() + limit * 1000.0;
    while (!TutorialOver() && game.Clock().UnixMs() < until) {
        if (const TutorialPopup* overlay = Overlay(); overlay && shows(*overlay)) return true;
        Step();
    }
    return false;
}

}  // namespace qv::testing
