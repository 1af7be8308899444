/*
 * Gives menu tests a complete but isolated setting: an offscreen stage, a store filled with known
 * data and a driver that runs frames and taps. SetUp leaves the stage ready with all layouts
 * registered but no scene built, so a test can still change the store before it calls Open. The
 * store is a process-wide singleton, so whatever the tests depend on is set anew each time. Scene
 * and Battle work only after Open.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SceneManager.h"
#include "menu/MainPageController.h"
#include "menu/MainSceneController.h"
#include "menu/MenuLayouts.h"
#include "model/ArenasData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/SkillLevelsData.h"
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "popups/PopupLayouts.h"
#include "tests/common/TempDir.h"
#include "tests/support/OffscreenStage.h"

namespace qv::testing {

/// The main scene in a window that shows nowhere, over a store that holds a small catalogue and a player with
/// 1,284 trophies, 360 gems and 12,450 coins. Time moves only with the frames the test runs.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        stage = OffscreenStage::Open(window, &error);
        // Ends only this function; a subclass that goes on after calling it has to check the stage
        // itself.
        ASSERT_TRUE(stage) << "no window: " << error;
        preferences = std::make_unique<Preferences>(dir.Path() / "preferences.db");
        cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir.Path() / "key"));
        store = UserDataManager::Instance();
        // The store gets plain pointers, so the fixture keeps owning both objects. The two nulls
        // leave out the network; a test that needs requests calls Use again with its own HTTP.
        store->Use({preferences.get(), cipher.get(), nullptr, nullptr, "http://server.test:7070/", "1.0.0", "TR"});
        store->WakeUp([] {});
        // With 1284 trophies the player stands in arena 3, between its threshold of 1000 and the
        // next at 1500, and pays a fee of 500.
        store->SetArenas(ArenasData(Json::parse(R"({"d": {"v": 1, "arenas": [
            {"id": 1, "bet": 50, "unlock_trophy": 0, "title": "Orbit Field I"},
            {"id": 2, "bet": 250, "unlock_trophy": 100, "title": "Orbit Field II"},
            {"id": 3, "bet": 500, "unlock_trophy": 1000, "title": "Orbit Field III"},
            {"id": 4, "bet": 900, "unlock_trophy": 1500, "title": "Frozen Moon I"}]}})")));
        store->SetItems(QVAllItemsData(Json::parse(R"({"d": {"v": 1, "items": [
            {"id": 1, "type": "bar_skin"}, {"id": 3, "type": "booster"}, {"id": 23, "type": "bar_skin"}]}})")));
        store->SetSkillLevels(SkillLevelsData(Json::parse(R"({"d": {"v": 1, "skill_levels": [
            {"skill_type": "speed", "level": 1, "upgrade_cost": 300, "sp_for_next": 2, "value": 10},
            {"skill_type": "speed", "level": 5, "upgrade_cost": 0, "sp_for_next": 0, "value": 90}]}})")));
        // Arena 3 and league 2 match Player(), and the offer is off, so by default an entry finds
        // nothing new and opens no popup by itself.
        store->SetLastUnlockedArenaId(3);
        store->SetLastLeagueId(2);
        store->ShouldOfferShow = false;
        // The newcomer's sweep of the arena carousel is asked for by the tests that look at it.
        store->ArenaSelectArenasScrolled = true;
        store->SetProfile(Player());
        // Set for each test, as one may have switched this shared manager to another language.
        QVLocalizationManager::Instance()->WakeUp("en");
        Engine& engine = stage->GetEngine();
        RegisterMenuLayouts(engine.GetLayouts());
        RegisterPopupLayouts(engine.GetLayouts());
        finger = std::make_unique<UiDriver>(engine);
    }

    // The driver works on the stage's engine, so it has to go first.
    void TearDown() override {
        finger.reset();
        stage.reset();
    }

    // A new copy on each call, so one test's changes do not reach another. The second booster
    // slot, -1, is empty.
    static QVProfile Player() {
        QVProfile p;
        p.UId = "u1";
        p.Nickname = "nova";
        p.Trophy = 1284;
        p.BestTrophy = 1284;
        p.Gem = 360;
        p.Coin = 12450;
        p.League = 2;
        p.CurrentArena = 3;
        p.LastUnlockedArenaId = 3;
        p.SelectedBoosters = {3, -1};
        return p;
    }

    /// Builds the main scene and lets it open its menus.
    MainSceneController& Open(float settle = 1.5f) {
        GetLayouts().BuildInto(SceneManager::MainScene, stage->Scene());
        finger->Seconds(settle);
        return Scene();
    }
    // Looked up on every call, so it follows a rebuilt scene. It needs a built one, since the
    // result is not checked.
    MainSceneController& Scene() { return *stage->Scene().GetInChildren<MainSceneController>(); }
    MainPageController& Battle() { return *Scene().MainPage; }
    // The store's own profile: changes take effect in place, but the headers show them only after
    // a notification or a refresh.
    QVProfile& Profile() { return *store->Profile(); }
    void Post(QVConstants::NotifType type, std::any data = {}) {
        NotificationCenter::Post(nullptr, type, std::move(data));
    }

    /// The window's size in pixels, set by a fixture before its set-up.
    Vec2 window{1080, 1920};
    ManualClock clock;
    // Declared before the preferences, and so destroyed after them: the folder outlives the
    // database opened in it.
    TempDir dir;
    std::unique_ptr<OffscreenStage> stage;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CredentialCipher> cipher;
    UserDataManager* store = nullptr;
    std::unique_ptr<UiDriver> finger;
};

}  // namespace qv::testing
