/*
 * Builds a complete match page that a test drives by hand. Open resets the services, creates the
 * engine, main loop and finger on one manual clock, diverts sounds and outgoing commands into
 * vectors, and then hands the match to the page's controller. Tests advance time through the
 * finger and read or change the state through Match and Arena. Open has to come first, since the
 * helpers dereference what it creates.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaLayouts.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "frame/SoundOutput.h"
#include "model/UserDataManager.h"
#include "model/WSCommand.h"
#include "sim/MatchHelper.h"
#include "tests/sim/MatchFixture.h"

namespace qv::testing {

/// What the sound service asked for, by key.
class SoundLog : public SoundOutput {
public:
    // Keeps only a reference, so the vector must outlive this object.
    explicit SoundLog(std::vector<std::string>& heard) : heard(heard) {}
    void Preload(const std::string&) override {}
    void PlayEffect(const std::string& key, float, float) override { heard.push_back(key); }
    void PlayTrack(const std::string& key) override { heard.push_back(key); }
    // Loops are marked to tell them from single sounds: looping "x" is logged as "loop x".
    // Preloading, volume changes and StopEffects leave no entry.
    void Loop(const std::string& key, float) override { heard.push_back("loop " + key); }
    void StopLoop() override { heard.push_back("stop loop"); }
    void StopEffects() override {}
    void SetLoopVolume(float) override {}

private:
    std::vector<std::string>& heard;
};

/// A match page on a hand-driven clock, with the player's finger and the commands the match sends.
class ArenaTest : public ::testing::Test {
protected:
    /// Seconds from the page's creation to the first frame of play: the intro, the zoom and the count-down.
    static constexpr float IntroSeconds = 6.5f + 2 + 5;

    /// A match in base arena `arena` (1 to 3) and its sub-arena `sub` (1 to 3; the later ones have obstacles).
    void Open(int arena, std::vector<int> boosters = {}, bool withWindow = false, int sub = 1, GroupParams group = {},
              Vec2 screen = {1080, 1920}) {
        QVServices::ResetAll();
        // The seed depends on the arena alone (arena 2 gives 69), so a test meets the same random
        // sequence on every run.
        Random::Seed(arena * 31 + 7);
        const std::filesystem::path baked = Resources::PathOf("fonts");
        if (std::filesystem::exists(baked / "LeagueSpartan-Bold.otf")) Fonts::SetFolders({baked});
        if (withWindow) window = Window::Open({.size = Vec2{540, 960}, .resizable = false});
        engine = std::make_unique<Engine>(Engine::Options{.screen = window ? window->ScreenSize() : screen});
        loop = std::make_unique<MainLoop>(*engine, window.get());
        finger = std::make_unique<UiDriver>(*loop, clock);
        SoundManager::Instance()->SetOutput(std::make_unique<SoundLog>(sounds));
        QVLocalizationManager::Instance()->WakeUp("en");
        MatchHelper::AllIngameTutorialsCompleted = [] { return true; };
        QVArena::CommandSender = [this](const WSCommand& command) { sent.push_back(command.ToJSON()); };
        // Numbers the sub-arenas in one row, three to a base arena: arena 3, sub 2 gives 2 * 3 + 2
        // = 8.
        match =
            std::make_shared<MatchData>(fixture::MakeMatch((arena - 1) * 3 + sub, boosters, {3, 6, 14}, 1000, group));
        // Runs before the page is built, so the controller starts with the changed record.
        if (shapeMatch) shapeMatch(*match);
        auto* store = UserDataManager::Instance();
        // The store and the fixture share one object, so a change made through Match() is seen by
        // both.
        store->LastMatchData = store->LastCliendMatchData = match;
        RegisterMatchLayouts();
        Node& scene = engine->AddScene("Main");
        page = GetLayouts().Build("GamePage", scene);
        controller = page->Get<GameController>();
        controller->SetData(
            [this](MatchData&, std::shared_ptr<PostMatchData> result) {
                ++gameEnds;
                lastResult = std::move(result);
            },
            Rect{0, 0, screen.x, screen.y});
    }

    void TearDown() override {
        // The sender captures this fixture, so it must not stay installed once the fixture is
        // gone.
        QVArena::CommandSender = {};
        MatchHelper::AllIngameTutorialsCompleted = {};
        // Takes things down in reverse order of creation, as the driver uses the loop, and the
        // loop uses the engine and the window. Tests also call TearDown themselves before
        // reopening; a second call finds empty pointers and does no harm. The logs and gameEnds
        // are not cleared.
        finger.reset();
        loop.reset();
        engine.reset();
        QVServices::ResetAll();
        window.reset();
    }

    // Needs a loaded arena; GetArena() is null when loading failed.
    QVArena& Arena() const { return *controller->GetArena(); }
    MatchData& Match() const { return *match; }
    Vec2 Screen(Vec2 field) const { return Arena().ServerToScreenPos(field); }

    /// Blocks the ball with a drag across its way whenever it comes down into the player's half.
    void Defend() {
        // When there is nothing to block, one frame still passes, so loops that call this keep
        // moving.
        MatchData& m = Match();
        if (m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 900) {
            finger->Frames();
            return;
        }
        // Aims 160 below the ball and keeps the whole drag on the field: a ball at (100, 500)
        // gives a centre of (180, 340) and a drag from (50, 320) to (310, 360).
        const float y = std::max(60.0f, m.BallPosition.y - 160);
        const float x = std::clamp(m.BallPosition.x, 180.0f, 700.0f);
        finger->DragAt(Screen({x - 130, y - 20}), Screen({x + 130, y + 20}), 3);
    }

    /// Plays until the final whistle or `limit` seconds.
    void PlayOut(float limit = 200) {
        // The limit counts calls to Defend, 60 to the second, so 200 allows 12000 of them.
        for (int frames = 0; Match().Status != GameStatus::ended && frames < limit * 60; ++frames) Defend();
    }

    bool Heard(const std::string& key) const { return std::find(sounds.begin(), sounds.end(), key) != sounds.end(); }

    /// Changes the match record before the page is made.
    std::function<void(MatchData&)> shapeMatch;
    ManualClock clock;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<UiDriver> finger;
    std::shared_ptr<MatchData> match;
    // Not owned: this and the controller belong to the scene, and are invalid after TearDown until
    // Open sets them again.
    Node* page = nullptr;
    GameController* controller = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> sent;
    int gameEnds = 0;
    std::shared_ptr<PostMatchData> lastResult;
};

}  // namespace qv::testing
