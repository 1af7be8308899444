/*
 * Fills the shared UserDataManager with a made-up player, items, arenas and skill table, backed by
 * files in a temporary folder of this process. SampleStore first points the store at its
 * preference file and cipher, then sets the tables and last the profile that refers to them by id
 * and level. Item titles are picked at the time of the call, so the language has to be chosen
 * before it.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "model/ArenasData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/SkillLevelsData.h"
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::ItemType;
using QVConstants::Rarity;

// Builds a catalogue entry from the parts that differ; currency and class are the same for all.
// Cost has two steps: 10 for common, 60 for every other rarity, mythic included.
QVItemData Item(int id, ItemType type, Rarity rarity, std::string title, std::vector<QVSkillEffectData> effects = {}) {
    QVItemData item;
    item.Id = id;
    item.ItemType = type;
    item.Rarity = rarity;
    item.Title = std::move(title);
    item.CostType = QVConstants::RewardType::gem;
    item.Cost = rarity == Rarity::common ? 10 : 60;
    item.ItemClass = QVConstants::ItemClass::strategist;
    item.SkillEffects = std::move(effects);
    return item;
}

}  // namespace

// Creates the folder on the first call and returns the same path afterwards. The process id in the
// name keeps tours running side by side apart: process 4321 gets quorvex-tour-4321. The static's
// destructor removes the folder at normal exit, so nothing kept there outlasts the run.
const std::filesystem::path& ScratchFolder() {
    struct Scratch {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("quorvex-tour-" + std::to_string(::getpid()));
        Scratch() { std::filesystem::create_directories(path); }
        ~Scratch() {
            std::error_code ignored;
            // The overload with an error code reports failure without throwing, since an exception
            // leaving a destructor would end the program.
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

UserDataManager& SampleStore() {
    // The store writes through to a preference file; the tour's goes to a scratch folder.
    const std::filesystem::path folder = ScratchFolder() / "sample";
    // Static because the store is given bare pointers to both objects and is used long after this
    // function returns.
    static std::unique_ptr<Preferences> preferences;
    static std::unique_ptr<CredentialCipher> cipher;
    // Has to precede the next two steps, which keep their files in this folder; on a repeated call
    // it finds the folder there and does nothing.
    std::filesystem::create_directories(folder);
    preferences = std::make_unique<Preferences>(folder / "preferences.db");
    cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(folder / "key"));
    UserDataManager& store = *UserDataManager::Instance();
    // A repeated call has just replaced the objects handed over last time, so the store needs the
    // new pointers before anything else is asked of it.
    store.Use({preferences.get(), cipher.get(), nullptr, nullptr, "http://localhost:7070/", "1.0.0", "TR"});
    QVAllItemsData items;
    items.Items = {
        Item(3, ItemType::booster, Rarity::common, InLanguage("Cannon", "Top Atar")),
        Item(4, ItemType::booster, Rarity::rare, InLanguage("Extra Time", "Uzatma")),
        Item(5, ItemType::booster, Rarity::epic, InLanguage("Field Shrinker", "Saha Daraltıcı")),
        Item(7, ItemType::booster, Rarity::common, InLanguage("Goal Shrink", "Kale Küçültücü")),
        Item(9, ItemType::booster, Rarity::legendary, InLanguage("Double Goal", "Çifte Gol")),
        Item(12, ItemType::booster, Rarity::rare, InLanguage("Teleport", "Işınlanma")),
        Item(17, ItemType::booster, Rarity::epic, InLanguage("Shield", "Kalkan")),
        Item(20, ItemType::booster, Rarity::mythic, InLanguage("Aim", "Nişangah")),
        Item(1, ItemType::bar_skin, Rarity::common, InLanguage("Rookie", "Çaylak")),
        Item(2, ItemType::bar_skin, Rarity::common, InLanguage("Classic", "Klasik")),
        Item(23, ItemType::bar_skin, Rarity::rare, InLanguage("Frost Fang", "Ayaz Dişi"),
             {QVSkillEffectData("length", 10)}),
        Item(30, ItemType::bar_skin, Rarity::epic, InLanguage("Comet Tail", "Kuyruklu Yıldız"),
             {QVSkillEffectData("speed", 15), QVSkillEffectData("power", 10)}),
        Item(36, ItemType::bar_skin, Rarity::legendary, InLanguage("Solar Flare", "Güneş Patlaması"),
             {QVSkillEffectData("power", 20), QVSkillEffectData("curve", 10), QVSkillEffectData("time", 5)}),
    };
    store.SetItems(std::move(items));
    ArenasData arenas;
    const std::vector<std::vector<int>> unlocks = {{3, 7, 1, 2}, {4, 12}, {23}, {5, 9}, {17, 30}, {}, {20, 36}, {}, {}};
    // Nine arenas in three groups of three, with one row of unlocks for each; a tenth would need a
    // tenth row. Arena 5 gets base 2, sub 2, bet 1250 and trophy 1600.
    for (int id = 1; id <= 9; ++id) {
        QVArenaData arena;
        arena.Id = id;
        arena.BaseArenaId = (id - 1) / 3 + 1;
        arena.SubArenaId = (id - 1) % 3 + 1;
        arena.Bet = 50 * id * id;
        arena.UnlockTrophy = 400.f * (id - 1);
        arena.UnlockItems = unlocks[id - 1];
        arenas.Arenas.push_back(arena);
    }
    store.SetArenas(std::move(arenas));
    QVProfile profile;
    // Written out by hand, not worked out from the trophies: these are the ids in the first five
    // rows of unlocks, which leaves 20 and 36 locked.
    profile.UnLockedItemIds = {3, 7, 1, 2, 4, 12, 23, 5, 9, 17, 30};
    profile.Inventory = {{1, 1}, {2, 1}, {23, 1}, {3, 4}, {12, 2}, {9, 1}};
    profile.SelectedBar = 23;
    profile.Nickname = "Nova";
    profile.SkillPoints = 14;
    profile.Power = 342;
    profile.PowerFromBarSkin = 12;
    const std::pair<QVConstants::SkillType, int> skills[] = {{QVConstants::SkillType::length, 3},
                                                             {QVConstants::SkillType::speed, 5},
                                                             {QVConstants::SkillType::power, 2},
                                                             {QVConstants::SkillType::curve, 10},
                                                             {QVConstants::SkillType::time, 1}};
    SkillLevelsData table;
    for (const auto& [type, level] : skills) {
        UserSkillLevel skill;
        skill.SkillType = type;
        skill.Level = level;
        profile.SkillLevels.push_back(skill);
        // Levels 0 to 10 give eleven rows a skill, 55 in all. Level 4 costs 6250, with SPForNext
        // 10 and Value 50. Level 10 has no next step, so both its costs are zero; curve stands
        // there in the profile, so the top of the table is shown too.
        for (int l = 0; l <= 10; ++l) {
            QVSkillLevel row;
            row.SkillType = type;
            row.Level = l;
            row.UpgradeCost = l == 10 ? 0 : 250 * (l + 1) * (l + 1);
            row.SPForNext = l == 10 ? 0 : 2 + l * 2;
            row.Value = 10 * (l + 1);
            table.Levels.push_back(row);
        }
    }
    store.SetSkillLevels(std::move(table));
    QVParams params;
    params.SPRefreshCost = 50;
    store.Params = params;
    profile.Coin = 12450;
    profile.Gem = 360;
    profile.Trophy = 1284;
    // Comes last, when the items, arenas and skill rows it refers to are in the store. The profile
    // is moved from, so fields set after this line would not reach the store.
    store.SetProfile(std::move(profile));
    return store;
}

}  // namespace qv::tour
