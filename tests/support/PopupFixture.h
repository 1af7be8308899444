#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "frame/SoundOutput.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "platform/AddressOpener.h"
#include "platform/CredentialCipher.h"
#include "platform/Preferences.h"
#include "popups/PopupLayouts.h"
#include "popups/Shared/StorePage.h"
#include "tests/common/TempDir.h"
#include "tests/support/Heard.h"

namespace qv::testing {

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

/// A fresh engine with the popups' layouts on a phone-sized scene, a finger, the game's English texts (or the table
/// given), a player store on a preference file of its own, effects that are written down, the store page wired to a
/// noting opener and an ear on the bus. Popups are made from their keys as the menu makes them.
struct PopupFixture : ::testing::Test {
    explicit PopupFixture(std::optional<std::string_view> texts = std::nullopt) {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        SoundManager::Instance()->SetOutput(std::make_unique<HeardEffects>(sounds));
        if (texts)
            QVLocalizationManager::Instance()->Load(*texts);
        else
            QVLocalizationManager::Instance()->WakeUp("en");
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        scene->SetSize({1080, 1920});
        finger = std::make_unique<UiDriver>(*engine);
        heard = &scene->AddChild("Heard").Add<Heard>();
        StorePage::Use(&opener);
        Store().Use({&preferences, &cipher, nullptr, nullptr, "http://localhost:7070/", "1.0.0", "TR"});
    }
    ~PopupFixture() override {
        StorePage::Use(nullptr);
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    static UserDataManager& Store() { return *UserDataManager::Instance(); }
    static QVProfile& Profile() { return *Store().Profile(); }
    /// `SmallCatalogue` and an empty profile in the store.
    static void StockSmallCatalogue() {
        Store().SetItems(SmallCatalogue());
        Store().SetProfile(QVProfile());
    }
    /// A text of the table as titles and buttons show it.
    static std::string Text(std::string_view key) {
        const auto* texts = QVLocalizationManager::Instance();
        return texts->UpperCase(texts->GetLocalizedValue(key));
    }

    /// The popup of `key`, built as the main menu builds it.
    template <class T>
    T& Make(const char* key = T::AssetKey) {
        Node* node = engine->GetLayouts().Build(key, *scene);
        if (!node) throw std::runtime_error(std::string("no layout under ") + key);
        return *node->Get<T>();
    }
    bool Shown(std::string_view path) const { return finger->Exists(path); }
    /// What is wrong on screen now, empty when nothing.
    std::vector<std::string> Faults() const { return finger->ScreenFaults(); }

    static constexpr std::array<std::uint8_t, 32> Key{};
    TempDir dir;
    Preferences preferences{dir.Path() / "preferences.db"};
    CredentialCipher cipher{Key};
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    Heard* heard = nullptr;
    std::vector<std::string> sounds;
    NotedOpener opener;
};

}  // namespace qv::testing
