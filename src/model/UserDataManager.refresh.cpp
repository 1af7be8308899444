/*
 * Brings the store up to date with the server in two stages: the parameters come first, then those
 * catalogue sets whose held version differs from the one the parameters name. A shared Refresh
 * travels through the request handlers, counting the sets stored and remembering a failure, so
 * that its caller hears of completion or failure at most once. Group parameters are fetched apart
 * from this and need both the parameters and the profile beforehand. All requests pass through one
 * helper that turns transport errors, unreadable bodies and refused records into the failure
 * callback.
 */
#include "model/UserDataManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "model/DottedVersion.h"
#include "model/JsonRead.h"
#include "platform/Http.h"

namespace qv {

// One call's progress; each call has its own, so refreshes that overlap only share the store.
struct UserDataManager::Refresh {
    // Fixed by CheckVersions before the first set is requested; checkedVersions counts the sets
    // stored and is compared with it.
    int requiredChecks = 0;
    int checkedVersions = 0;
    bool failed = false;
    Callback onComplete2;
    FailureHandler onFailure;

    // The caller hears of the first failure only, so that it retries once.
    void Fail(const std::string& error) {
        if (failed) return;
        failed = true;
        Invoke(onFailure, error);
    }
};

// Without a client, onFailure runs before this returns; otherwise the client's answer decides. The
// path is joined on with no separator, so serverAddress has to end with its own.
void UserDataManager::Get(std::string path, std::function<void(const Json&)> onAnswer, FailureHandler onFailure) {
    if (!device.http) {
        Invoke(onFailure, std::string("no HTTP client"));
        return;
    }
    const auto fail = [onFailure](const std::string& error) {
        Log::Debug("Handler Error: {}", error);
        Invoke(onFailure, error);
    };
    device.http->Get(device.serverAddress + path, [onAnswer = std::move(onAnswer), fail](HttpResponse response) {
        if (!response.ok) return fail(response.error);
        const Json json = ParseJson(response.body);
        if (json.is_discarded()) return fail("the answer is not JSON, or nests too deep");
        // Records are built inside onAnswer, so one that refuses its JSON surfaces here and ends
        // as an ordinary failure. Other exception types pass through.
        try {
            onAnswer(json);
        } catch (const RecordError& error) {
            fail(error.what());
        }
    });
}

// When an update is forced, neither callback runs: the notification is the only signal, and no set
// is requested.
void UserDataManager::GetParamsAndCheckVersions(Callback onComplete, FailureHandler onFailure) {
    auto refresh = std::make_shared<Refresh>();
    refresh->onComplete2 = std::move(onComplete);
    refresh->onFailure = std::move(onFailure);
    Get(
        "params",
        [this, refresh](const Json& json) {
            // Read whole before it replaces anything: a refused answer keeps the earlier parameters.
            QVParams read(json);
            Params = std::move(read);
            if (NeedsForceUpdate()) {
                NotificationCenter::Post(this, QVConstants::NotifType::NeedForceUpdate);
                return;
            }
            CheckVersions(refresh);
        },
        [refresh](const std::string& error) {
            Log::Debug("Get Config Error s : {}", error);
            refresh->Fail(error);
        });
}

// A minimum or an installed version that cannot be read forces nothing: the player is not locked out by a typo.
bool UserDataManager::NeedsForceUpdate() const {
    if (!Params || !Params->MinAndroidVersion) return false;
    const auto minimum = DottedVersion::Parse(*Params->MinAndroidVersion);
    const auto installed = DottedVersion::Parse(device.appVersion);
    // An equal minimum does not force an update; it has to be strictly greater.
    return minimum && installed && *minimum > *installed;
}

// Set is deduced from the setter passed in, which thereby picks the record type to build. The
// record is built whole before the setter runs, so an unreadable answer leaves the held set as it
// was.
template <class Set>
void UserDataManager::RequestSet(const std::shared_ptr<Refresh>& refresh, std::string path,
                                 void (UserDataManager::*store)(Set)) {
    Get(
        std::move(path),
        [this, refresh, store](const Json& json) {
            Set set(json);
            (this->*store)(std::move(set));
            // A failed request is not counted: with three required and one failed, the count stops
            // at 2 and the refresh does not complete. The two sets already stored stay, so a later
            // refresh skips them while their versions match.
            if (++refresh->checkedVersions == refresh->requiredChecks && !refresh->failed) CompleteRefresh(*refresh);
        },
        [refresh](const std::string& error) { refresh->Fail(error); });
}

// Needs Params to be set; GetParamsAndCheckVersions calls it just after storing them.
void UserDataManager::CheckVersions(const std::shared_ptr<Refresh>& refresh) {
    const QVParams& p = *Params;
    // Any difference counts, not just a newer number: a held 7 against a server 6 is fetched
    // again, as is a set not held yet.
    const auto stale = [](const auto& held, int32_t version) { return !held || held->Version != version; };
    // Every request is counted before any is sent, so no answer can complete the refresh early.
    std::vector<std::function<void()>> requests;
    const auto add = [&](bool isStale, auto request) {
        if (isStale) requests.push_back(request);
    };
    add(stale(arenas, p.ArenaVersion),
        [=, this] { RequestSet(refresh, "arenas?locale=" + Locale, &UserDataManager::SetArenas); });
    add(stale(dbRewards, p.DBRewardsVersion),
        [=, this] { RequestSet(refresh, "db_rewards", &UserDataManager::SetDBRewards); });
    add(stale(boxes, p.BoxesVersion),
        [=, this] { RequestSet(refresh, "boxes", &UserDataManager::SetBoxPosibilities); });
    add(stale(products, p.ProductsVersion),
        [=, this] { RequestSet(refresh, "products", &UserDataManager::SetProducts); });
    add(stale(leagues, p.LeaderboardVersion),
        [=, this] { RequestSet(refresh, "leagues?locale=" + Locale, &UserDataManager::SetLeagues); });
    add(stale(skillLevels, p.SkillLevelsVersion),
        [=, this] { RequestSet(refresh, "skill_levels", &UserDataManager::SetSkillLevels); });
    add(stale(items, p.ItemsVersion),
        [=, this] { RequestSet(refresh, "items?locale=" + Locale, &UserDataManager::SetItems); });
    refresh->requiredChecks = static_cast<int>(requests.size());
    // With nothing to request, no answer would arrive to trigger completion, so it happens here,
    // before the method returns.
    if (requests.empty()) {
        CompleteRefresh(*refresh);
        return;
    }
    for (const auto& request : requests) request();
}

// Sorting waits until the requested sets are stored because it needs the items as well as the
// products, and their answers may come in either order.
void UserDataManager::CompleteRefresh(const Refresh& refresh) {
    if (products) products->SortContents(Context().AllItems());
    Invoke(refresh.onComplete2);
}

void UserDataManager::GetGroupParams(FailureHandler onFailure) {
    if (!Params || !profile) {
        Log::Warning("The group parameters need the server parameters and the profile");
        Invoke(onFailure, std::string("no server parameters or profile"));
        return;
    }
    // A held set of the current version is announced without a request, so a listener gets the
    // same notification either way.
    if (groupParams && groupParams->Version == Params->GroupParamsVersion) {
        NotificationCenter::Post(this, QVConstants::NotifType::GroupParamsReceived);
        return;
    }
    Get(
        "group_params?group=" + std::string(EnumName(profile->TestGroup)),
        [this](const Json& json) {
            // Stored before the notification, so that a listener reading the store finds the new
            // values.
            SetGroupParams(qv::GroupParams(json));
            NotificationCenter::Post(this, QVConstants::NotifType::GroupParamsReceived);
        },
        std::move(onFailure));
}

}  // namespace qv
