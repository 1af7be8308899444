// One stored preference value, any text, read as the game reads its store at start. The first byte chooses the key;
// the credentials are shaken both as stored and sealed, so that what the seal holds is read too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/CredentialCipher.h"
#include "platform/Preferences.h"
#include "tests/fuzz/FuzzStage.h"

namespace {

using qv::UserDataManager;

constexpr std::string_view Keys[] = {UserDataManager::LoginCredentialsKey,
                                     UserDataManager::ArenasKey,
                                     UserDataManager::GroupParamsKey,
                                     UserDataManager::AppVersionKey,
                                     UserDataManager::BoxesKey,
                                     UserDataManager::ProductsKey,
                                     UserDataManager::DBRewardsKey,
                                     UserDataManager::LeaguesKey,
                                     UserDataManager::SettingsKey,
                                     UserDataManager::ItemsKey,
                                     UserDataManager::SkillLevelsKey,
                                     UserDataManager::CompletedTutorialsKey,
                                     UserDataManager::FreeGiftAvailableAtKey,
                                     UserDataManager::LastLeagueKey,
                                     UserDataManager::LastUnlockedArenaKey,
                                     UserDataManager::BoostersThatOwnedBeforeKey,
                                     UserDataManager::SkinsThatOwnedBeforeKey,
                                     UserDataManager::IosNotifReqGrantedKey,
                                     UserDataManager::LastBoosterSlotCountKey,
                                     UserDataManager::AppRatedKey};
// One more kind than keys: the credentials, sealed.
constexpr std::size_t Sealed = std::size(Keys);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::Chosen chosen;
    if (!qv::fuzz::Choose(data, size, std::size(Keys) + 1, chosen)) return 0;
    qv::fuzz::Stage& stage = qv::fuzz::Stage::Get();
    qv::Device& device = stage.GetDevice();
    qv::Preferences& preferences = *device.preferences;
    const std::string_view key = chosen.kind == Sealed ? UserDataManager::LoginCredentialsKey : Keys[chosen.kind];
    preferences.SetString(key, chosen.kind == Sealed ? device.credentials->Seal(chosen.value) : chosen.value);
    stage.Store().WakeUp({});
    stage.Frames(1);
    preferences.DeleteKey(key);
    return 0;
}
