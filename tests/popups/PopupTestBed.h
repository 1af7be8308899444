/*
 * Sets up a light environment for popup tests, with texts supplied by the test itself and a player
 * store left without items or a profile. A test builds a popup by its type, acts on it with the
 * finger and reads from the listener what was posted. Services and dispatcher are shared by the
 * whole process, so they are cleared both before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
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
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "popups/PopupLayouts.h"
#include "tests/common/TempDir.h"

namespace qv {

/// Hears what a popup posts to the menu.
class Listener : public QVBaseBehaviour {
public:
    std::vector<Notification> posts;
    void Listen(QVConstants::NotifType type) {
        subscribeNotification(type, [this](const Notification& n) { posts.push_back(n); });
    }
    // Gives the types in order of arrival, repeats included, so a test can compare the whole
    // sequence at once.
    std::vector<QVConstants::NotifType> Heard() const {
        std::vector<QVConstants::NotifType> types;
        for (const Notification& n : posts) types.push_back(n.Type);
        return types;
    }
};

/// A fresh engine with the popup layouts, one scene, a finger and a listener on the bus.
struct PopupTestBed : ::testing::Test {
    // The default holds no texts at all; a test that looks at wording must pass its own JSON.
    explicit PopupTestBed(std::string_view texts = R"({"items": []})") {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        QVLocalizationManager::Instance()->Load(texts);
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
        listener = &scene->AddChild("Listener").Add<Listener>();
        // The player store writes what it is given, so it gets files of its own.
        preferences = std::make_unique<Preferences>(dir.Path() / "preferences.db");
        cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir.Path() / "key"));
        UserDataManager::Instance()->Use({preferences.get(), cipher.get(), nullptr, nullptr, "", "1.0.0", "TR"});
    }
    ~PopupTestBed() override {
        // The finger works on the engine and goes first; the engine goes before the services that
        // its components may still use while being destroyed.
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    template <class Popup>
    Popup& Build() {
        // The layout key comes from the popup type, so the layout built and the component fetched
        // from it cannot be mismatched by the caller.
        Node* node = engine->GetLayouts().Build(Popup::AssetKey, *scene);
        EXPECT_NE(node, nullptr);
        return *node->Get<Popup>();
    }
    bool Shown(std::string_view path) const { return finger->Exists(path); }

    // Declared first and so destroyed last, after the preferences that keep their file in it.
    TempDir dir;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CredentialCipher> cipher;
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    Listener* listener = nullptr;
};

}  // namespace qv
