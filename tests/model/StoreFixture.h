#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/Http.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "tests/common/TempDir.h"

namespace qv::testing {

inline constexpr std::string_view Address = "http://server.test:7070/";

/// An HTTP client that keeps every request until the test answers it.
class FakeHttp : public Http {
public:
    struct Request {
        std::string path;
        HttpHandler onDone;
    };

    std::vector<std::string> asked;
    std::vector<Request> pending;

    void Get(std::string url, HttpHandler onDone) override {
        EXPECT_TRUE(url.starts_with(Address)) << url;
        std::string path = url.substr(Address.size());
        asked.push_back(path);
        pending.push_back({std::move(path), std::move(onDone)});
    }
    void PostForm(std::string, const FormFields&, HttpHandler) override { throw std::logic_error("not used"); }
    void DownloadImage(std::string, HttpHandler) override { throw std::logic_error("not used"); }
    void Poll() override {}

    /// Answers the pending requests, newest first when asked, until none is left: from `bodies` by path, and with
    /// a 404 for a path that it lacks.
    void AnswerAll(const std::map<std::string, std::string>& bodies, bool newestFirst = false) {
        while (!pending.empty()) {
            std::vector<Request> now = std::move(pending);
            pending.clear();
            if (newestFirst) std::reverse(now.begin(), now.end());
            for (Request& request : now) {
                const auto body = bodies.find(request.path);
                if (body == bodies.end()) {
                    request.onDone({false, 404, "", "HTTP 404 for " + request.path});
                } else {
                    request.onDone({true, 200, body->second, ""});
                }
            }
        }
    }
};

/// Writes down what the store posts.
class Inbox : public QVBaseBehaviour {
public:
    std::vector<Notification> got;
    void Listen(QVConstants::NotifType type) {
        subscribeNotification(type, [this](const Notification& n) { got.push_back(n); });
    }
    int Count(QVConstants::NotifType type) const {
        return static_cast<int>(std::ranges::count(got, type, &Notification::Type));
    }
};

/// The server's catalogue: every set in its server form, the parameters naming each set's version.
inline std::map<std::string, std::string> ServerCatalogue(int version = 4) {
    const std::string v = std::to_string(version);
    return {
        {"params", R"({"arena_version": )" + v + R"(, "db_rewards_version": )" + v + R"(, "boxes_version": )" + v +
                       R"(, "products_version": )" + v + R"(, "leaderboard_version": )" + v +
                       R"(, "skill_level_version": )" + v + R"(, "items_version": )" + v +
                       R"(, "group_params_version": )" + v + R"(, "min_android_version": "1.0"})"},
        {"arenas?locale=en_US", R"({"d": {"v": )" + v + R"(, "arenas": [
            {"id": 1, "bet": 50, "xp_multiplayer": 1.25, "unlock_trophy": 0, "title": "Nebula", "unlock_items": [1, 2]},
            {"id": 7, "bet": 400, "unlock_trophy": 1500.5, "title": "Crater", "unlock_items": []}]}})"},
        {"db_rewards", R"({"d": {"v": )" + v + R"(, "db_rewards": [
            {"day": 1, "reward": {"type": "coin", "amount": 100}},
            {"day": 2, "reward": {"type": "box", "item_id": 3, "amount": 1}}]}})"},
        {"boxes", R"({"d": {"v": )" + v + R"(, "boxes": [{"id": 1, "title": "box_common", "rewards": [
            {"pos": 100, "type": "coin", "val": [50, 120]},
            {"pos": 35, "type": "item", "val": [1, 1], "rarity": "legendary", "item_id": [23, 24]}]}]}})"},
        {"products", R"({"d": {"v": )" + v + R"(, "products": [
            {"section": "mixed_pack", "currency": "gem", "cost": 120, "title": "mega_box", "product_id": "box.mega",
             "discount": 20, "item_index": 2, "img_url": "http://img/m.png",
             "content": [{"type": "item", "item_id": 23, "amount": 1}, {"type": "coin", "amount": 500}]},
            {"section": "coin", "currency": "coin", "cost": 300, "product_id": "coins.small",
             "content": [{"type": "gem", "amount": 5}]},
            {"section": "gem", "currency": "iap", "product_id": "gems.small",
             "content": [{"type": "gem", "amount": 80}]}]}})"},
        {"leagues?locale=en_US", R"({"d": {"v": )" + v + R"(, "leagues": [
            {"id": 1, "title": "Bronze", "rewards": [{"range": [1, 3], "box_id": 4}]}, {"id": 2, "title": "Silver"}]}})"},
        {"skill_levels", R"({"d": {"v": )" + v + R"(, "skill_levels": [
            {"skill_type": "speed", "level": 1, "upgrade_cost": 100, "sp_for_next": 2, "value": 10},
            {"skill_type": "curve", "level": 1, "value": 30}]}})"},
        {"items?locale=en_US", R"({"d": {"v": )" + v + R"(, "items": [
            {"id": 3, "rarity": "epic", "cost_type": "gem", "cost": 40, "title": "Cannon", "type": "booster",
             "item_class": "strategist", "skill_effects": {"time": 5, "speed": 2}},
            {"id": 23, "rarity": "rare", "title": "Comet", "type": "bar_skin", "skill_effects": {"curve": 7}}]}})"},
        {"group_params?group=b", R"({"d": {"v": )" + v + R"(, "group_params": {"auto_booster_select": true,
            "easy_curve_enabled": true, "bot_type": "c"}}})"},
    };
}

/// A player store on a real preference file in a fresh data directory, with the bus and the texts running. Each
/// `Restart` is a new process on the same files.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() : log([this](LogLevel, std::string_view line) { logLines.emplace_back(line); }) {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        inbox = &engine->AddScene("Main").AddChild("inbox").Add<Inbox>();
        for (const auto type : {QVConstants::NotifType::NeedForceUpdate, QVConstants::NotifType::NavigateToMenu,
                                QVConstants::NotifType::ShowAlertPopup, QVConstants::NotifType::ShowTopAlert,
                                QVConstants::NotifType::GroupParamsReceived}) {
            inbox->Listen(type);
        }
        QVLocalizationManager::Instance()->Load(R"({"items": [
            {"key": "purchase_alert", "value": "Buy for {0}?"}, {"key": "gem", "value": "Gems"},
            {"key": "coin", "value": "Coins"}, {"key": "not_enough_gem", "value": "Not enough gems"},
            {"key": "not_enough_coin", "value": "Not enough coins"},
            {"key": "mission_completed_desc", "value": "Done: {0}"},
            {"key": "mission_progress_desc", "value": "Closer: {0}"}]})");
        Start();
    }
    ~StoreTest() override {
        store.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    /// Ends this run and starts the next on the same files.
    void Restart(std::string appVersion = "1.4.0") {
        store.reset();
        preferences.reset();
        Start(std::move(appVersion));
    }

    void Start(std::string appVersion = "1.4.0") {
        preferences = std::make_unique<Preferences>(dir.Path() / "preferences.db");
        cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir.Path() / "key"));
        store = std::make_unique<UserDataManager>();
        store->Use(
            {preferences.get(), cipher.get(), &http, nullptr, std::string(Address), std::move(appVersion), "TR"});
        bool woken = false;
        store->WakeUp([&] { woken = true; });
        EXPECT_TRUE(woken);
    }

    /// Runs a refresh against `catalogue`; returns how often it completed, and the failures in `failures`.
    int Refresh(const std::map<std::string, std::string>& catalogue, bool newestFirst = false) {
        int completed = 0;
        store->GetParamsAndCheckVersions([&] { ++completed; },
                                         [this](const std::string& error) { failures.push_back(error); });
        http.AnswerAll(catalogue, newestFirst);
        Deliver();
        return completed;
    }

    void Deliver() { Dispatcher::RunPending(); }

    /// Every cached form the store holds, by key.
    std::map<std::string, std::string> HeldCaches() {
        std::map<std::string, std::string> caches;
        if (auto* set = store->Arenas()) caches["arenas"] = set->ToCache();
        if (auto* set = store->DBRewards()) caches["db_rewards"] = set->ToCache();
        if (auto* set = store->BoxPosibilities()) caches["boxes"] = set->ToCache();
        if (auto* set = store->Products()) caches["products"] = set->ToCache();
        if (auto* set = store->Leagues()) caches["leagues"] = set->ToCache();
        if (auto* set = store->SkillLevels()) caches["skill_levels"] = set->ToCache();
        if (auto* set = store->Items()) caches["items"] = set->ToCache();
        if (auto* set = store->GroupParams()) caches["group_params"] = set->ToCache();
        return caches;
    }

    int LogCount(std::string_view start) const {
        return static_cast<int>(std::ranges::count_if(logLines, [&](const auto& l) { return l.starts_with(start); }));
    }

    std::vector<std::string> logLines;
    Log::Listener log;
    std::unique_ptr<Engine> engine;
    Inbox* inbox = nullptr;
    TempDir dir;
    FakeHttp http;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CredentialCipher> cipher;
    std::unique_ptr<UserDataManager> store;
    std::vector<std::string> failures;
};

}  // namespace qv::testing
