/*
 * Keeps the player's data in memory and mirrors it to the preference store. `Use` must supply the
 * device services first; `WakeUp` then drops the catalogue of another application version, loads
 * what is stored and calls back when it is done. The catalogue setters change the member first and
 * then save it, because the save methods write what the member holds. Stored text that cannot be
 * read counts as missing instead of stopping the start. Credentials take a path of their own and
 * are sealed before they are written.
 */
#include "model/UserDataManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "frame/QVLocalizationManager.h"
#include "model/CatalogueSet.h"
#include "model/JsonRead.h"
#include "platform/Adverts.h"
#include "platform/CredentialCipher.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace qv {
namespace {

// Every key the wipe on a new application version takes; the group parameters are not among them.
constexpr std::string_view CatalogueKeys[] = {UserDataManager::ItemsKey,    UserDataManager::ArenasKey,
                                              UserDataManager::LeaguesKey,  UserDataManager::SkillLevelsKey,
                                              UserDataManager::ProductsKey, UserDataManager::BoxesKey,
                                              UserDataManager::DBRewardsKey};

// Empty and malformed text both give nothing. The text "null" is valid JSON and does give a value,
// which `CredentialsOf` relies on to tell saved "no credentials" from damage.
std::optional<Json> ParseStored(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json json = ParseJson(text);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::optional<Credentials> CredentialsOf(const Json& json) {
    if (json.is_null()) return std::nullopt;
    return Credentials::FromJson(json);
}

// Tells the unsealed form from arbitrary text that happens to parse as JSON. Both keys must be
// present, though their values are not looked at here; null passes as a stored absence of
// credentials.
bool IsPlainCredentials(const Json& json) {
    return json.is_null() || (json.is_object() && json.contains("UId") && json.contains("Token"));
}

}  // namespace

// The pointers are borrowed, so `device` must outlive the store that uses the result. `Use` later
// insists on the first two and accepts null for the others.
StoreDevice StoreDevice::Of(Device& device, std::string appVersion) {
    return StoreDevice{device.preferences.get(),
                       device.credentials.get(),
                       device.http.get(),
                       device.adverts.get(),
                       fmt::format("http://{}:{}/", QVConstants::HOST, QVConstants::PORT),
                       std::move(appVersion),
                       device.locale.region};
}

// Midnight on January 1 of year 1, which stands in for a missing gift time: compared with any
// present clock it already lies in the past.
FreeGiftTime UserDataManager::EarliestTime() {
    using namespace std::chrono;
    return local_days{year{1} / January / 1};
}

void UserDataManager::Use(StoreDevice value) {
    // Checked before the assignment, so a refused value leaves the earlier device in place.
    if (!value.preferences || !value.credentials) {
        throw std::invalid_argument("the player store needs the preference store and the credential cipher");
    }
    device = std::move(value);
}

// Reads and writes of preferences pass through here, so calling them before `Use` fails with a
// clear error and not on a null pointer.
Preferences& UserDataManager::Prefs() const {
    if (!device.preferences) throw std::logic_error("the player store has no preference store: call Use first");
    return *device.preferences;
}

void UserDataManager::WriteText(std::string_view key, std::string_view text) {
    Prefs().SetString(key, text);
    // Each write is followed by a save, so a change does not wait for a later one to be flushed.
    Prefs().Save();
}

void UserDataManager::WriteInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

void UserDataManager::Delete(std::string_view key) {
    Prefs().DeleteKey(key);
    Prefs().Save();
}

void UserDataManager::SaveIntText(std::string_view key, int value) {
    WriteText(key, std::to_string(value));
}

// An absent list is written as [], which reads back as a list that is present and empty.
void UserDataManager::SaveList(std::string_view key, const std::optional<std::vector<int>>& list) {
    WriteText(key, Json(list.value_or(std::vector<int>{})).dump(2));
}

void UserDataManager::WakeUp(Callback onComplete) {
    Log::Debug("User Data Manager Wake Up");
    // Must run before the loads below, or sets cached by another application version would be
    // taken into memory.
    WipeCatalogueOnNewVersion();
    LoadItemsData();
    LoadCredentialsData();
    LoadArenasData();
    LoadProductsData();
    LoadDBRewardsData();
    LoadGroupParams();
    LoadBoxesData();
    loadLeaguesData();
    LoadSkillLevelsData();
    LoadSettingsData();
    LoadCompletedTutorials();
    LoadLastLeague();
    LoadLastUnlockedArena();
    LoadBoostersThatOwnedBefore();
    LoadSkinsThatOwnedBefore();
    LoadIosNotifGrantData();
    LoadLastBoosterSlotCount();
    // Needs both sets, so it waits until the two loads are over; their order among themselves does
    // not matter.
    if (products && items) products->SortContents(items->Items);
    LoadAppRated();
    // Stores the defaults on a first start or after unreadable settings, so later starts find a
    // readable text.
    if (!settings) SetSettings(QVSettings());
    Country = device.region;
    // The text service sits below the store and cannot set it; it is woken first.
    if (const QVLocalizationManager* texts = QVLocalizationManager::Instance();
        Locale.empty() && texts && texts->IsReady()) {
        Locale = texts->GetLocale();
    }
    LoadFreeGiftTime();
    if (!device.adverts) {
        // Without an advert service there is no identifier to wait for, and the callback runs
        // before `WakeUp` returns.
        Invoke(onComplete);
        return;
    }
    device.adverts->RequestAdvertisingId([this, onComplete = std::move(onComplete)](AdvertisingId answer) {
        // A refusal or an error leaves `Idfa` as it was. The callback runs in either case, so
        // start-up does not hang on the player's answer.
        if (answer.trackingEnabled && answer.error.empty()) Idfa = answer.id;
        Invoke(onComplete);
    });
}

void UserDataManager::WipeCatalogueOnNewVersion() {
    const std::string stored = LoadLastAppVersion();
    // An empty text means that no version was ever saved, which also takes the wipe.
    if (!stored.empty() && stored == device.appVersion) return;
    DeleteAllGameData();
    // Saved after the wipe: if the application stops between the two, the old version is still
    // stored and the next start wipes again.
    SaveLastAppVersion();
}

void UserDataManager::DeleteAllGameData() {
    arenas.reset();
    items.reset();
    leagues.reset();
    skillLevels.reset();
    products.reset();
    boxes.reset();
    // The keys are deleted one by one, which keeps credentials, settings and progress; the single
    // save after the loop writes them all out.
    for (const std::string_view key : CatalogueKeys) Prefs().DeleteKey(key);
    Prefs().Save();
}

std::string UserDataManager::LoadLastAppVersion() const {
    return Prefs().GetString(AppVersionKey);
}

void UserDataManager::SaveLastAppVersion() {
    WriteText(AppVersionKey, device.appVersion);
}

template <class Set>
void UserDataManager::LoadSet(std::string_view key, std::optional<Set>& held) {
    // Cleared first, so missing or unreadable text leaves no set from an earlier load behind.
    held.reset();
    const std::optional<Json> json = ParseStored(Prefs().GetString(key));
    if (!json) return;
    try {
        // `true` selects the cached form. If the constructor throws, the optional stays empty,
        // which is what the handler counts on.
        held.emplace(*json, true);
    } catch (const RecordError& error) {
        Log::Warning("The stored {} cannot be read, it counts as missing: {}", key, error.what());
    }
}

void UserDataManager::LoadItemsData() {
    LoadSet(ItemsKey, items);
}
void UserDataManager::LoadArenasData() {
    LoadSet(ArenasKey, arenas);
}
void UserDataManager::LoadProductsData() {
    LoadSet(ProductsKey, products);
}
void UserDataManager::LoadDBRewardsData() {
    LoadSet(DBRewardsKey, dbRewards);
}
void UserDataManager::LoadGroupParams() {
    LoadSet(GroupParamsKey, groupParams);
}
void UserDataManager::LoadBoxesData() {
    LoadSet(BoxesKey, boxes);
}
void UserDataManager::loadLeaguesData() {
    LoadSet(LeaguesKey, leagues);
}
void UserDataManager::LoadSkillLevelsData() {
    LoadSet(SkillLevelsKey, skillLevels);
}

// Sealed text is opened; the plain form of an older store is taken and sealed at once; anything else, a sealed text
// that was tampered with included, counts as no credentials.
void UserDataManager::LoadCredentialsData() {
    loginCredentials.reset();
    const std::string stored = Prefs().GetString(LoginCredentialsKey);
    if (stored.empty()) return;
    try {
        // `Open` gives no value for text that it cannot open, and just then is the plain form
        // tried. Text that opens but does not parse leaves the credentials empty without a
        // warning.
        if (const std::optional<std::string> opened = device.credentials->Open(stored)) {
            if (const std::optional<Json> json = ParseStored(*opened)) loginCredentials = CredentialsOf(*json);
            return;
        }
        const std::optional<Json> plain = ParseStored(stored);
        if (!plain || !IsPlainCredentials(*plain)) {
            Log::Warning("The stored credentials cannot be opened; they count as missing");
            return;
        }
        loginCredentials = CredentialsOf(*plain);
        // Seals the plain form straight away, so the next start takes the branch above.
        SaveCredentialsData();
    } catch (const RecordError&) {
        loginCredentials.reset();
        Log::Warning("The stored credentials cannot be read; they count as missing");
    }
}

void UserDataManager::LoadSettingsData() {
    settings.reset();
    const std::optional<Json> json = ParseStored(Prefs().GetString(SettingsKey));
    if (!json) return;
    try {
        settings.emplace(*json);
    } catch (const RecordError&) {
        Log::Warning("The stored settings cannot be read; the defaults apply");
    }
}

// All or nothing: [1, 2, "x"] gives no list rather than 1 and 2. Callers can tell no list from an
// empty one and choose their own default.
std::optional<std::vector<int>> UserDataManager::LoadList(std::string_view key) const {
    const std::optional<Json> json = ParseStored(Prefs().GetString(key));
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<int> list;
    for (const Json& element : *json) {
        try {
            list.push_back(JsonReader::AsInt(element, std::string(key)));
        } catch (const RecordError&) {
            return std::nullopt;
        }
    }
    return list;
}

int UserDataManager::LoadIntText(std::string_view key, int fallback) const {
    const std::string text = Prefs().GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number. For "12a" `from_chars` reads 12 but stops before the "a",
    // so the fallback is returned; a number beyond the range of int falls back too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

void UserDataManager::LoadCompletedTutorials() {
    completedTutorials = LoadList(CompletedTutorialsKey).value_or(std::vector<int>{});
}

void UserDataManager::LoadLastLeague() {
    lastLeagueId = LoadIntText(LastLeagueKey, -1);
}
void UserDataManager::LoadLastUnlockedArena() {
    lastUnlockedArenaId = LoadIntText(LastUnlockedArenaKey, 1);
}
void UserDataManager::LoadLastBoosterSlotCount() {
    lastBoosterSlotCount = LoadIntText(LastBoosterSlotCountKey, 0);
}
void UserDataManager::LoadBoostersThatOwnedBefore() {
    boostersThatOwnedBefore = LoadList(BoostersThatOwnedBeforeKey);
}
void UserDataManager::LoadSkinsThatOwnedBefore() {
    skinsThatOwnedBefore = LoadList(SkinsThatOwnedBeforeKey);
}
void UserDataManager::LoadIosNotifGrantData() {
    iosNotifReqGranted = Prefs().GetInt(IosNotifReqGrantedKey) == 1;
}

void UserDataManager::LoadFreeGiftTime() {
    const std::string text = Prefs().GetString(FreeGiftAvailableAtKey);
    freeGiftAvailableAt = ParseFreeGiftTime(text).value_or(EarliestTime());
}

QVSettings& UserDataManager::Settings() {
    if (settings) return *settings;
    // Reset on each call, so a change made through this reference is gone at the next call and is
    // not kept as the player's settings. Use `SetSettings` to keep one.
    defaultSettings = QVSettings();
    return defaultSettings;
}

void UserDataManager::SetLoginCredentials(std::optional<Credentials> value) {
    loginCredentials = std::move(value);
    SaveCredentialsData();
}

void UserDataManager::SetArenas(ArenasData value) {
    arenas = std::move(value);
    SaveArenasData();
}

void UserDataManager::SetItems(QVAllItemsData value) {
    items = std::move(value);
    SaveItemsData();
}

void UserDataManager::SetProducts(ProductsData value) {
    products = std::move(value);
    SaveProductsData();
}

void UserDataManager::SetDBRewards(DailyBonusRewards value) {
    dbRewards = std::move(value);
    SaveDbRewardsData();
}

void UserDataManager::SetBoxPosibilities(qv::BoxPosibilities value) {
    boxes = std::move(value);
    SaveBoxesData();
}

void UserDataManager::SetLeagues(LeaguesData value) {
    leagues = std::move(value);
    SaveLeaguesData();
}

void UserDataManager::SetSkillLevels(SkillLevelsData value) {
    skillLevels = std::move(value);
    SaveSkillLevelsData();
}

void UserDataManager::SetGroupParams(qv::GroupParams value) {
    groupParams = std::move(value);
    SaveGroupParams();
}

void UserDataManager::SetSettings(QVSettings value) {
    settings = value;
    SaveSettingsData();
}

void UserDataManager::SetLastLeagueId(int value) {
    lastLeagueId = value;
    SaveLastLeague();
}

void UserDataManager::SetLastUnlockedArenaId(int value) {
    lastUnlockedArenaId = value;
    SaveLastUnlockedArenaId();
}

int UserDataManager::LastBoosterSlotCount() const {
    // 0 means that no count was recorded, so the profile's present count answers instead. With 0
    // stored and 3 slots in the profile the result is 3.
    if (lastBoosterSlotCount != 0) return lastBoosterSlotCount;
    return profile ? profile->BoosterSlotCount : 0;
}

void UserDataManager::SetLastBoosterSlotCount(int value) {
    lastBoosterSlotCount = value;
    SaveLastBoosterSlotCount();
}

std::vector<int> UserDataManager::BoostersThatOwnedBefore() const {
    return boostersThatOwnedBefore.value_or(std::vector<int>{});
}

void UserDataManager::SetBoostersThatOwnedBefore(std::vector<int> value) {
    boostersThatOwnedBefore = std::move(value);
    SaveBoostersThatOwnedBefore();
}

std::vector<int> UserDataManager::SkinsThatOwnedBefore() const {
    // Only an absent list gives {1, 2}; a list that was set empty stays empty.
    return skinsThatOwnedBefore.value_or(std::vector<int>{1, 2});
}

void UserDataManager::SetSkinsThatOwnedBefore(std::vector<int> value) {
    skinsThatOwnedBefore = std::move(value);
    SaveSkinsThatOwnedBefore();
}

void UserDataManager::SetIosNotifReqGranted(bool value) {
    iosNotifReqGranted = value;
    SaveIosNotifGrantData();
}

void UserDataManager::SetFreeGiftAvailableAt(FreeGiftTime value) {
    // The stored text has no seconds, so they are dropped in memory too and both agree: 10:15:42
    // becomes 10:15 before and after a restart.
    freeGiftAvailableAt = std::chrono::floor<std::chrono::minutes>(value);
    WriteText(FreeGiftAvailableAtKey, FormatFreeGiftTime(freeGiftAvailableAt));
}

// The token is a secret: only its sealed form reaches the preference file.
void UserDataManager::SaveCredentialsData() {
    // Missing credentials are sealed as the text "null", which `LoadCredentialsData` opens and
    // reads back as none.
    const Json json = loginCredentials ? loginCredentials->ToJson() : Json(nullptr);
    WriteText(LoginCredentialsKey, device.credentials->Seal(json.dump()));
}

void UserDataManager::SaveSettingsData() {
    // Goes through `Settings`, so the defaults are written when no settings are held.
    WriteText(SettingsKey, Settings().ToJson().dump(2));
}
void UserDataManager::SaveGroupParams() {
    if (groupParams) WriteText(GroupParamsKey, groupParams->ToCache());
}
void UserDataManager::SaveArenasData() {
    if (arenas) WriteText(ArenasKey, arenas->ToCache());
}
void UserDataManager::SaveItemsData() {
    if (items) WriteText(ItemsKey, items->ToCache());
}
void UserDataManager::SaveProductsData() {
    if (products) WriteText(ProductsKey, products->ToCache());
}
void UserDataManager::SaveDbRewardsData() {
    if (dbRewards) WriteText(DBRewardsKey, dbRewards->ToCache());
}
void UserDataManager::SaveBoxesData() {
    if (boxes) WriteText(BoxesKey, boxes->ToCache());
}
void UserDataManager::SaveLeaguesData() {
    if (leagues) WriteText(LeaguesKey, leagues->ToCache());
}
void UserDataManager::SaveSkillLevelsData() {
    if (skillLevels) WriteText(SkillLevelsKey, skillLevels->ToCache());
}
void UserDataManager::SaveLastLeague() {
    SaveIntText(LastLeagueKey, lastLeagueId);
}
void UserDataManager::SaveLastUnlockedArenaId() {
    SaveIntText(LastUnlockedArenaKey, lastUnlockedArenaId);
}
void UserDataManager::SaveLastBoosterSlotCount() {
    SaveIntText(LastBoosterSlotCountKey, lastBoosterSlotCount);
}
void UserDataManager::SaveBoostersThatOwnedBefore() {
    SaveList(BoostersThatOwnedBeforeKey, boostersThatOwnedBefore);
}
void UserDataManager::SaveSkinsThatOwnedBefore() {
    SaveList(SkinsThatOwnedBeforeKey, skinsThatOwnedBefore.value_or(std::vector<int>{1, 2}));
}
void UserDataManager::SaveIosNotifGrantData() {
    WriteInt(IosNotifReqGrantedKey, 1);
}
void UserDataManager::SaveCompletedTutorials() {
    SaveList(CompletedTutorialsKey, completedTutorials);
}

bool UserDataManager::IsRegistered() const {
    // Credentials that lack either the id or the token do not count as registered.
    return loginCredentials && loginCredentials->UId && loginCredentials->Token;
}

void UserDataManager::DeleteAllData() {
    Log::Debug("All pref data deleting");
    arenas.reset();
    items.reset();
    loginCredentials.reset();
    leagues.reset();
    settings.reset();
    skillLevels.reset();
    products.reset();
    boxes.reset();
    // The stored application version goes as well, so the next `WakeUp` treats the start as one on
    // a new version.
    Prefs().DeleteAll();
    Prefs().Save();
}

void UserDataManager::DeleteCompletedTutorialsData() {
    completedTutorials.clear();
    Delete(CompletedTutorialsKey);
}

// The pointers lead into the sets held here. Take a fresh context for each use and do not keep one
// across a reset, which would leave them dangling.
ReadContext UserDataManager::Context() const {
    return ReadContext{ServerDeltaTimeSec, arenas ? &*arenas : nullptr, items ? &*items : nullptr,
                       skillLevels ? &*skillLevels : nullptr};
}

std::string UserDataManager::FormatFreeGiftTime(FreeGiftTime time) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the rest within 0 to 24 hours even for dates before
    // 1970.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<minutes>(time - day)};
    // Zero padding gives the fixed 16 characters that `ParseFreeGiftTime` demands: the earliest
    // time becomes "0001-01-01 00:00". A year of five digits would not read back.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count());
}

std::optional<FreeGiftTime> UserDataManager::ParseFreeGiftTime(std::string_view text) {
    using namespace std::chrono;
    // "yyyy-MM-dd HH:mm": digits at fixed places, the separators between them.
    constexpr std::string_view Form = "0000-00-00 00:00";
    if (text.size() != Form.size()) return std::nullopt;
    for (std::size_t i = 0; i < Form.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the form stands for any digit; every other character must match exactly.
        if (Form[i] == '0' ? !digit : text[i] != Form[i]) return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        // Builds the number digit by digit: "45" gives 4, then 4 * 10 + 5 = 45. The loop above has
        // already made sure that these places hold digits.
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    // Digits in the right places may still name no real moment: "2023-02-30 10:00" passes the form
    // and fails `ok`, and an hour of 24 is refused.
    if (!date.ok() || hour > 23 || minute > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute};
}

}  // namespace qv
