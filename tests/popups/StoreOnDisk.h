#pragma once

#include <memory>

#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "tests/common/TempDir.h"

namespace qv::fixture {

/// The player store on preference files of its own, so that screens can set catalogues and profiles as the
/// server's answers would.
struct StoreOnDisk {
    TempDir dir;
    std::unique_ptr<Preferences> preferences = std::make_unique<Preferences>(dir.Path() / "preferences.db");
    std::unique_ptr<CredentialCipher> cipher =
        std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir.Path() / "key"));

    UserDataManager& Use() {
        UserDataManager& store = *UserDataManager::Instance();
        store.Use({preferences.get(), cipher.get(), nullptr, nullptr, "http://server.test:7070/", "1.4.0", "DE"});
        return store;
    }
};

}  // namespace qv::fixture
