#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "frame/SoundOutput.h"
#include "model/UserDataManager.h"
#include "platform/AddressOpener.h"
#include "platform/CredentialCipher.h"
#include "platform/Preferences.h"
#include "popups/PopupLayouts.h"
#include "popups/Shared/StorePage.h"
#include "tests/common/TempDir.h"

namespace qv::testing_popups {

/// Keeps the keys of the effects played.
class HeardEffects : public SoundOutput {
public:
    explicit HeardEffects(std::vector<std::string>& heard) : heard(heard) {}
    void Preload(const std::string&) override {}
    void PlayEffect(const std::string& key, float, float) override { heard.push_back(key); }
    void PlayTrack(const std::string&) override {}
    void Loop(const std::string&, float) override {}
    void StopLoop() override {}
    void StopEffects() override {}
    void SetLoopVolume(float) override {}

private:
    std::vector<std::string>& heard;
};

/// Keeps the addresses it is asked to open.
class NotedOpener : public AddressOpener {
public:
    bool Open(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

/// A fresh engine with the game's English texts and popup layouts, a finger, a player store on a preference file of
/// its own, and the store page wired to a noting opener. Popups are made from their keys as the menu makes them.
struct PopupFixture : ::testing::Test {
    PopupFixture() {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        SoundManager::Instance()->SetOutput(std::make_unique<HeardEffects>(sounds));
        QVLocalizationManager::Instance()->WakeUp("en");
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        scene->SetSize({1080, 1920});
        finger = std::make_unique<UiDriver>(*engine);
        StorePage::Use(&opener);
        store = UserDataManager::Instance();
        store->Use({&preferences, &cipher});
    }
    ~PopupFixture() override {
        StorePage::Use(nullptr);
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    template <class T>
    T& Make() {
        Node* node = engine->GetLayouts().Build(T::AssetKey, *scene);
        if (!node) throw std::runtime_error("no layout");
        return *node->Get<T>();
    }
    bool Shown(std::string_view path) const { return finger->Exists(path); }
    /// What is wrong on screen now, empty when nothing.
    std::vector<std::string> Faults() const { return finger->ScreenFaults(); }

    static constexpr std::array<std::uint8_t, 32> Key{};
    TempDir dir;
    Preferences preferences{dir.Path() / "preferences.db"};
    CredentialCipher cipher{Key};
    UserDataManager* store = nullptr;
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    std::vector<std::string> sounds;
    NotedOpener opener;
};

}  // namespace qv::testing_popups
