/*
 * Gives the frame tests a clean engine and lets them check behaviour by comparing lists of
 * strings. FrameTest owns the lists: HeardSounds writes sound requests to one, Ear writes
 * notifications to another, and the log listener fills a third. A test builds nodes in the engine,
 * then calls Frames or Run, since queued work and component starts happen only as the engine
 * ticks.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "frame/SoundOutput.h"

namespace qv::testing {

// Two types that nothing in the game posts or hears.
inline constexpr auto TypeA = QVConstants::NotifType::ParamsReceived;
// Ear::Note prints the enum's number, so expected lines hold 7 for TypeA and 16 for TypeB.
// Renumbering NotifType changes those strings.
inline constexpr auto TypeB = QVConstants::NotifType::MatchCreated;
inline constexpr auto PopupOpened = QVConstants::NotifType::PopupOpened;
inline constexpr auto PopupClosed = QVConstants::NotifType::PopupClosed;
inline constexpr auto HideToolTip = QVConstants::NotifType::HideToolTip;
inline constexpr auto LoginError = QVConstants::NotifType::LoginError;

/// What the sound service asked for, as "<voice> <key> <volume> <pitch>".
class HeardSounds : public SoundOutput {
public:
    // Only a reference is kept, so the vector must outlive the output that SoundManager holds.
    explicit HeardSounds(std::vector<std::string>& heard) : heard(heard) {}
    void Preload(const std::string& key) override { heard.push_back("preload " + key); }
    void PlayEffect(const std::string& key, float volume, float pitch) override {
        heard.push_back(fmt::format("effect {} {} {}", key, volume, pitch));
    }
    void PlayTrack(const std::string& key) override { heard.push_back("track " + key); }
    void Loop(const std::string& key, float volume) override {
        heard.push_back(fmt::format("loop {} {}", key, volume));
    }
    void StopLoop() override { heard.push_back("stop loop"); }
    void StopEffects() override { heard.push_back("stop effects"); }
    void SetLoopVolume(float volume) override { heard.push_back(fmt::format("loop volume {}", volume)); }

private:
    std::vector<std::string>& heard;
};

/// A screen object that writes down what it hears.
class Ear : public QVBaseBehaviour {
public:
    // Must be set before the first notification arrives, because Note dereferences it unchecked;
    // AddEar does this.
    std::vector<std::string>* heard = nullptr;
    std::string name = "ear";

    void Listen(QVConstants::NotifType type) {
        subscribeNotification(type, [this](const Notification& n) { Note(n); });
    }
    void Note(const Notification& n) {
        std::string line = fmt::format("{} {}", name, static_cast<int>(n.Type));
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // only a bool adds a suffix: "ear 16 true", but plain "ear 7" for an empty or int payload.
        if (const bool* flag = std::any_cast<bool>(&n.Data)) line += *flag ? " true" : " false";
        heard->push_back(line);
    }
};

/// A fresh game in a fresh engine for every test: services forgotten, queues empty, sounds written down.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() : log([this](LogLevel, std::string_view line) { logLines.emplace_back(line); }) {
        // Services and queued actions are static state that an earlier test may have left behind,
        // so they go before the new engine exists.
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        SoundManager::Instance()->SetOutput(std::make_unique<HeardSounds>(sounds));
    }
    ~FrameTest() override {
        // The engine goes first, while the services and the lists that its components write to
        // still exist. Clearing the dispatcher last also drops whatever the teardown queued.
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    void Frames(int count = 1, float seconds = 1.0f / 60) {
        // Run(0.3f) arrives here as 30 ticks of 0.01 s; its added half keeps a product just under
        // a whole number from losing a frame.
        for (int i = 0; i < count; ++i) engine->Tick(seconds);
    }
    /// Frames of 1/100 s, so that times land on whole frames.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    Ear& AddEar(Node& parent, std::string name) {
        Ear& ear = parent.AddChild(name).Add<Ear>();
        ear.heard = &heard;
        ear.name = std::move(name);
        return ear;
    }

    int LogCount(std::string_view start) const {
        int count = 0;
        for (const auto& line : logLines) count += line.starts_with(start);
        return count;
    }

    // Declared before the listener that fills it, so it is built earlier and destroyed later.
    std::vector<std::string> logLines;
    Log::Listener log;
    std::vector<std::string> sounds;
    std::vector<std::string> heard;
    std::unique_ptr<Engine> engine;
};

}  // namespace qv::testing
