/*
 * Gives popup tests a complete, isolated environment: engine, scene, localized texts, a player
 * store on scratch files, a simulated finger and a notification listener. Construction first
 * clears the shared services and the dispatcher, then builds the engine, fills the store and
 * registers the layouts that Build draws on. Because services and dispatcher are global, the
 * destructor clears them again, so no state passes from one test to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "popups/PopupLayouts.h"
#include "tests/common/TempDir.h"

namespace qv::testing {

/// Collects every notification of the types it is told to hear.
class Listener : public QVBaseBehaviour {
public:
    std::vector<Notification> heard;
    // Call this before the action under test, as earlier posts are not collected. Calling it twice
    // for one type would subscribe twice and could count a post double.
    void Hear(QVConstants::NotifType type) {
        subscribeNotification(type, [this](const Notification& n) { heard.push_back(n); });
    }
    int Count(QVConstants::NotifType type) const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& n : heard) count += n.Type == type;
        return count;
    }
};

// Price is fixed at 40 gems, so tests that depend on cost can rely on the same figure for each
// item made here.
inline QVItemData Item(int id, QVConstants::ItemType type, QVConstants::Rarity rarity, std::string title,
                       std::vector<QVSkillEffectData> effects = {}) {
    QVItemData item;
    item.Id = id;
    item.ItemType = type;
    item.Rarity = rarity;
    item.Title = std::move(title);
    item.CostType = QVConstants::RewardType::gem;
    item.Cost = 40;
    item.SkillEffects = std::move(effects);
    return item;
}

/// A small catalogue: three boosters, two skins (one of them a tall one) and a support item.
inline QVAllItemsData SmallCatalogue() {
    using QVConstants::ItemType;
    using QVConstants::Rarity;
    QVAllItemsData items;
    items.Items = {
        Item(3, ItemType::booster, Rarity::common, "Cannon"),
        Item(9, ItemType::booster, Rarity::legendary, "Double Goal"),
        Item(12, ItemType::booster, Rarity::rare, "Teleport"),
        Item(1, ItemType::bar_skin, Rarity::common, "Starter"),
        Item(30, ItemType::bar_skin, Rarity::epic, "Comet", {QVSkillEffectData("speed", 15)}),
        Item(40, ItemType::support, Rarity::rare, "Spare Wall"),
    };
    return items;
}

/// An engine with the popups' layouts, the English texts, and a player store over a scratch preference file,
/// holding `SmallCatalogue` and an empty profile.
struct PopupFixture : ::testing::Test {
    PopupFixture() {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        QVLocalizationManager::Instance()->WakeUp("en");
        // These come before Use because the store is handed raw pointers to both; the fixture
        // keeps ownership and must outlast the store's use of them.
        preferences = std::make_unique<Preferences>(dir.Path() / "preferences.db");
        cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir.Path() / "key"));
        Store().Use({preferences.get(), cipher.get(), nullptr, nullptr, "http://localhost:7070/", "1.0.0", "TR"});
        Store().SetItems(SmallCatalogue());
        Store().SetProfile(QVProfile());
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
        listener = &scene->AddChild("Listener").Add<Listener>();
    }
    ~PopupFixture() override {
        // The driver refers to the engine, so it goes first. The engine follows while the services
        // still exist, as components torn down with the scene may still reach for them.
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    static UserDataManager& Store() { return *UserDataManager::Instance(); }
    static QVProfile& Profile() { return *Store().Profile(); }
    // Looks a key up in the current language and upper-cases it by the localization manager's own
    // rules, so the result can be compared with capitalised labels on screen.
    static std::string Text(std::string_view key) {
        const auto* texts = QVLocalizationManager::Instance();
        return texts->UpperCase(texts->GetLocalizedValue(key));
    }

    /// The popup of `key`, built as the main menu builds it.
    template <class T>
    T& Build(const char* key) {
        // The node becomes part of the scene, which owns it; the returned reference must not be
        // used after the popup is destroyed.
        Node* node = engine->GetLayouts().Build(key, *scene);
        EXPECT_NE(node, nullptr);
        return *node->Get<T>();
    }

    // Members are destroyed in reverse order, so declaring the directory first keeps it in place
    // until the preferences whose file lies in it are gone.
    TempDir dir;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CredentialCipher> cipher;
    std::unique_ptr<Engine> engine;
    // The scene and the listener belong to the engine, so both pointers dangle once the engine is
    // reset.
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    Listener* listener = nullptr;
};

}  // namespace qv::testing
