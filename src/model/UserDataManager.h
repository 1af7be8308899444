#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "frame/QVConstants.h"
#include "frame/QVSingleton.h"
#include "model/ArenasData.h"
#include "model/BoxPosibilities.h"
#include "model/Credentials.h"
#include "model/DailyBonusRewards.h"
#include "model/GroupParams.h"
#include "model/LeagueData.h"
#include "model/LeaguesData.h"
#include "model/MatchData.h"
#include "model/MissionCompletion.h"
#include "model/ProductsData.h"
#include "model/QVAllItemsData.h"
#include "model/QVParams.h"
#include "model/QVProfile.h"
#include "model/QVSettings.h"
#include "model/ReadContext.h"
#include "model/Reward.h"
#include "model/SkillLevelsData.h"

namespace qv {

class Adverts;
class CredentialCipher;
struct Device;
class Http;
class PostMatchData;
class PreMatchData;
class Preferences;

/// What the store works through, handed to it by the launch order before its wake-up.
struct StoreDevice {
    /// Required.
    Preferences* preferences = nullptr;
    /// Required: the stored credentials are sealed with it.
    const CredentialCipher* credentials = nullptr;
    /// Without it every refresh fails at once.
    Http* http = nullptr;
    /// Without it no advertising identifier is asked for.
    Adverts* adverts = nullptr;
    /// Where catalogue paths are appended: "http://<host>:7070/".
    std::string serverAddress;
    std::string appVersion;
    /// Two-letter region code of the device.
    std::string region;

    /// The game's own device, the server address made of `QVConstants::HOST` and `QVConstants::PORT`.
    static StoreDevice Of(Device& device, std::string appVersion);
};

/// What the shop's products lead to outside the store, given by the layers that own them.
struct ShopHooks {
    /// The platform store's purchase of a real-money product.
    std::function<void(const std::string& productId)> BuyInStore;
    /// The game server's purchase command for a coin or gem product.
    std::function<void(const std::string& productId)> PurchaseOnServer;
};

/// The local date and time of the next free gift, to the minute when read back.
using FreeGiftTime = std::chrono::local_seconds;

/// The one store of what the client knows about the player outside a running match: profile, server parameters,
/// the seven catalogue sets, group parameters, credentials, settings, tutorial progress, rate-app state and markers,
/// part of it kept across runs in the preference store. Getters hand out the held objects themselves; setters of
/// kept values write and save at once. Main thread only.
class UserDataManager : public QVSingleton<UserDataManager> {
public:
    using FailureHandler = std::function<void(const std::string& error)>;

    static constexpr std::string_view LoginCredentialsKey = "login_credentials";
    static constexpr std::string_view ArenasKey = "arenas";
    static constexpr std::string_view GroupParamsKey = "group_params";
    static constexpr std::string_view AppVersionKey = "app_version";
    static constexpr std::string_view BoxesKey = "boxes";
    static constexpr std::string_view ProductsKey = "products";
    static constexpr std::string_view DBRewardsKey = "db_rewards";
    static constexpr std::string_view LeaguesKey = "leagues";
    static constexpr std::string_view SettingsKey = "settings";
    static constexpr std::string_view ItemsKey = "items";
    static constexpr std::string_view SkillLevelsKey = "skill_levels";
    static constexpr std::string_view CompletedTutorialsKey = "completed_tutorials";
    static constexpr std::string_view FreeGiftAvailableAtKey = "free_gift_claimed_at";
    static constexpr std::string_view LastLeagueKey = "last_league";
    static constexpr std::string_view LastUnlockedArenaKey = "last_unlocked_arena";
    static constexpr std::string_view BoostersThatOwnedBeforeKey = "boosters_that_owned_before";
    static constexpr std::string_view SkinsThatOwnedBeforeKey = "skins_that_owned_before";
    static constexpr std::string_view IosNotifReqGrantedKey = "ios_notif_req_granted";
    static constexpr std::string_view LastBoosterSlotCountKey = "last_booster_slot_count";
    static constexpr std::string_view AppRatedKey = "app_rated";

    /// How long the launch screen waits before it tries a failed refresh again.
    static constexpr Seconds RefreshRetryDelay{3};
    /// Year 1, January 1st: a free gift that was never claimed is available at once.
    static FreeGiftTime EarliestTime();

    std::optional<QVParams> Params;
    std::optional<qv::LeagueData> LeagueData;
    int LeagueDeltaCoin = 0;
    double ServerDeltaTimeSec = 0;
    std::optional<std::vector<Reward>> LastMatchRewards;
    /// The record of the last pre-match answer; the client's copy is the same object.
    std::shared_ptr<MatchData> LastMatchData;
    std::shared_ptr<MatchData> LastCliendMatchData;
    bool ShouldOfferShow = true;
    bool ArenaSelectArenasScrolled = false;
    bool ResolutionSetted = false;
    std::string Idfa;
    std::string Country;
    /// "en_US" or "tr_TR"; sent with the catalogue requests. Taken from the text service at wake-up when unset.
    std::string Locale;

    /// Throws std::invalid_argument without preferences or cipher.
    void Use(StoreDevice device);
    void SetShopHooks(ShopHooks hooks) { shopHooks = std::move(hooks); }

    /// The start-up load, once per process after `Use`; `onComplete` runs once the advertising identifier has been
    /// asked for, whatever the answer.
    void WakeUp(Callback onComplete);

    // Held values; null while absent.
    QVProfile* Profile() { return profile.get(); }
    const QVProfile* Profile() const { return profile.get(); }
    void SetProfile(std::unique_ptr<QVProfile> value) { profile = std::move(value); }
    void SetProfile(QVProfile value) { profile = std::make_unique<QVProfile>(std::move(value)); }
    Credentials* LoginCredentials() { return loginCredentials ? &*loginCredentials : nullptr; }
    ArenasData* Arenas() { return Held(arenas); }
    QVAllItemsData* Items() { return Held(items); }
    ProductsData* Products() { return Held(products); }
    DailyBonusRewards* DBRewards() { return Held(dbRewards); }
    qv::BoxPosibilities* BoxPosibilities() { return Held(boxes); }
    LeaguesData* Leagues() { return Held(leagues); }
    SkillLevelsData* SkillLevels() { return Held(skillLevels); }
    qv::GroupParams* GroupParams() { return Held(groupParams); }
    /// The held settings, or while none are held a fresh all-on copy that nothing keeps.
    QVSettings& Settings();

    // Setters of kept values: each writes its key and saves. Null credentials store the literal null.
    void SetLoginCredentials(std::optional<Credentials> value);
    void SetArenas(ArenasData value);
    void SetItems(QVAllItemsData value);
    void SetProducts(ProductsData value);
    void SetDBRewards(DailyBonusRewards value);
    void SetBoxPosibilities(qv::BoxPosibilities value);
    void SetLeagues(LeaguesData value);
    void SetSkillLevels(SkillLevelsData value);
    void SetGroupParams(qv::GroupParams value);
    void SetSettings(QVSettings value);

    int LastLeagueId() const { return lastLeagueId; }
    void SetLastLeagueId(int value);
    int LastUnlockedArenaId() const { return lastUnlockedArenaId; }
    void SetLastUnlockedArenaId(int value);
    /// The profile's slot count while none was kept (0).
    int LastBoosterSlotCount() const;
    void SetLastBoosterSlotCount(int value);
    /// A fresh empty list while none is kept.
    std::vector<int> BoostersThatOwnedBefore() const;
    void SetBoostersThatOwnedBefore(std::vector<int> value);
    /// A fresh list of the two starting bar skins, 1 and 2, while none is kept.
    std::vector<int> SkinsThatOwnedBefore() const;
    void SetSkinsThatOwnedBefore(std::vector<int> value);
    bool IosNotifReqGranted() const { return iosNotifReqGranted; }
    /// Stores the grant whatever the value.
    void SetIosNotifReqGranted(bool value);
    FreeGiftTime FreeGiftAvailableAt() const { return freeGiftAvailableAt; }
    /// Kept to the minute.
    void SetFreeGiftAvailableAt(FreeGiftTime value);

    // Write the held value, changed in place, and save.
    void SaveCredentialsData();
    void SaveSettingsData();
    void SaveGroupParams();
    void SaveArenasData();
    void SaveItemsData();
    void SaveProductsData();
    void SaveDbRewardsData();
    void SaveBoxesData();
    void SaveLeaguesData();
    void SaveSkillLevelsData();
    void SaveLastLeague();
    void SaveLastUnlockedArenaId();
    void SaveLastBoosterSlotCount();
    void SaveBoostersThatOwnedBefore();
    void SaveSkinsThatOwnedBefore();
    void SaveIosNotifGrantData();
    void SaveCompletedTutorials();

    /// Credentials are held with both a user id and a token, an empty one included.
    bool IsRegistered() const;
    /// Wipes the whole preference store and drops the held catalogue, credentials and settings.
    void DeleteAllData();
    void DeleteCompletedTutorialsData();

    /// The server's time shift and the held tables, for the readers and the profile's operations.
    ReadContext Context() const;

    /// Fetches the server parameters and every missing or stale catalogue set, then sorts the products' contents and
    /// calls `onComplete`. A minimum version above this application's posts `NeedForceUpdate` and calls neither. A
    /// failed or unreadable answer calls `onFailure` once with the reason; the sets stored until then stay.
    void GetParamsAndCheckVersions(Callback onComplete, FailureHandler onFailure = {});
    /// Posts `GroupParamsReceived` once the group parameters of the profile's test group are current; `onFailure`
    /// when they cannot be had, also without parameters or profile.
    void GetGroupParams(FailureHandler onFailure = {});

    // Tutorial steps.
    void CompleteTutorial(QVConstants::TutorialType type);
    bool IsAllTutorialsCompleted() const;
    bool IsAllIngameTutorialsCompleted() const;
    QVConstants::TutorialType GetNextTutorial();
    void CompleteAllIngameTutorials();
    const std::vector<int>& CompletedTutorials() const { return completedTutorials; }

    // Rate the application.
    bool CanShowAppRatePopup() const;
    void SetAppRated(bool rated);

    // Shop.
    void ShopItemClicked(std::string_view productId);
    void ShowNotEnoughGemAlert();
    void ShowNotEnoughCoinAlert();

    // Match hand-over, called by the reply parser.
    void PreMatch(const PreMatchData& pm, std::shared_ptr<MatchData> m);
    /// `updatedMissions`: the answer's "missions_comp", absent when it has none.
    void PostMatch(const PostMatchData& pm, std::optional<std::vector<MissionCompletion>> updatedMissions);
    void UpdateSelectedBar(int32_t barId);
    /// A top banner for each kept mission that the last match completed or advanced.
    void ShowMissionToolTips();

    /// "yyyy-MM-dd HH:mm", fixed digits whatever the culture; seconds are dropped.
    static std::string FormatFreeGiftTime(FreeGiftTime time);
    /// The form of `FormatFreeGiftTime` only, a real date and time; nothing otherwise.
    static std::optional<FreeGiftTime> ParseFreeGiftTime(std::string_view text);

private:
    struct Refresh;

    template <class T>
    static T* Held(std::optional<T>& value) {
        return value ? &*value : nullptr;
    }

    Preferences& Prefs() const;
    void WriteText(std::string_view key, std::string_view text);
    void WriteInt(std::string_view key, int value);
    void Delete(std::string_view key);
    void SaveIntText(std::string_view key, int value);
    void SaveList(std::string_view key, const std::optional<std::vector<int>>& list);

    void WipeCatalogueOnNewVersion();
    /// Drops the held catalogue and deletes its seven keys; the group parameters stay.
    void DeleteAllGameData();
    std::string LoadLastAppVersion() const;
    void SaveLastAppVersion();
    void LoadItemsData();
    void LoadCredentialsData();
    void LoadArenasData();
    void LoadProductsData();
    void LoadDBRewardsData();
    void LoadGroupParams();
    void LoadBoxesData();
    void loadLeaguesData();
    void LoadSkillLevelsData();
    void LoadSettingsData();
    void LoadCompletedTutorials();
    void LoadLastLeague();
    void LoadLastUnlockedArena();
    void LoadBoostersThatOwnedBefore();
    void LoadSkinsThatOwnedBefore();
    void LoadIosNotifGrantData();
    void LoadLastBoosterSlotCount();
    void LoadAppRated();
    void LoadFreeGiftTime();
    template <class Set>
    void LoadSet(std::string_view key, std::optional<Set>& held);
    std::optional<std::vector<int>> LoadList(std::string_view key) const;
    int LoadIntText(std::string_view key, int fallback) const;

    void CheckVersions(const std::shared_ptr<Refresh>& refresh);
    template <class Set>
    void RequestSet(const std::shared_ptr<Refresh>& refresh, std::string path, void (UserDataManager::*store)(Set));
    void CompleteRefresh(const Refresh& refresh);
    void Get(std::string path, std::function<void(const Json&)> onAnswer, FailureHandler onFailure);
    bool NeedsForceUpdate() const;

    bool HasCompleted(QVConstants::TutorialType type) const;

    StoreDevice device;
    ShopHooks shopHooks;

    std::unique_ptr<QVProfile> profile;
    std::optional<Credentials> loginCredentials;
    std::optional<ArenasData> arenas;
    std::optional<QVAllItemsData> items;
    std::optional<ProductsData> products;
    std::optional<DailyBonusRewards> dbRewards;
    std::optional<qv::BoxPosibilities> boxes;
    std::optional<LeaguesData> leagues;
    std::optional<SkillLevelsData> skillLevels;
    std::optional<qv::GroupParams> groupParams;
    std::optional<QVSettings> settings;
    QVSettings defaultSettings;
    std::vector<int> completedTutorials;
    int lastLeagueId = -1;
    int lastUnlockedArenaId = 1;
    int lastBoosterSlotCount = 0;
    std::optional<std::vector<int>> boostersThatOwnedBefore;
    std::optional<std::vector<int>> skinsThatOwnedBefore;
    bool iosNotifReqGranted = false;
    FreeGiftTime freeGiftAvailableAt = EarliestTime();
    bool _appRated = false;
    int _nextAskMatch = 5;
    std::optional<std::vector<MissionCompletion>> _lastUpdatedMissions;
};

}  // namespace qv
