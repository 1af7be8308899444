/*
 * Ends, reports, pauses and resumes a match by changing the shared clientMatchData and its Status.
 * PostMatch marks the match ended, works out the mission progress, sends the report and waits for
 * the reply as a notification; PostMatchReceived then tells the bot and the gameOver callback.
 * PauseGame stores the time and the status, and ResumeGame needs both to move the deadlines on by
 * the length of the pause.
 */
#include "arena/QVArena.h"

#include <nlohmann/json.hpp>

#include "arena/QVBlockBase.h"
#include "arena/QVSkinBase.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/SoundManager.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "model/WSCommand.h"
#include "net/WSAPI.h"
#include "sim/QVBotBase.h"

namespace qv {

namespace C = QVConstants;

// When set, it gets the report as a WSCommand and WSAPI is not called.
std::function<void(const WSCommand&)> QVArena::CommandSender;

namespace {

/// The mission progress of a finished match, in the order the server expects, for the missions the player holds.
std::vector<MissionProgress> MissionProgressOf(const MatchData& m, const QVArena::Counters& c) {
    std::vector<MissionProgress> found;
    const auto* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    if (!profile) return found;
    // Takes the first mission of the type, so two held missions of one type still yield a single
    // entry.
    const auto first = [&](C::MissionType type) -> const MissionData* {
        for (const MissionData& mission : profile->Missions.Data)
            if (mission.Type == type) return &mission;
        return nullptr;
    };
    const auto add = [&](C::MissionType type, bool when, int delta) {
        const MissionData* mission = first(type);
        if (mission && when) found.emplace_back(type, delta);
    };
    const bool won = m.P1.Score > m.P2.Score;
    add(C::MissionType::win_match, won, 1);
    add(C::MissionType::winning_streak, won, 1);
    add(C::MissionType::comeback, won && c.canComeBack, 1);
    add(C::MissionType::goal, m.P1.Score > 0, m.P1.Score);
    // Depends on the mission's own Target: with a target of 3, scoring 4 adds a delta of 4, while
    // scoring 2 adds no entry.
    if (const MissionData* inGame = first(C::MissionType::goal_in_a_game); inGame && m.P1.Score >= inGame->Target)
        found.emplace_back(C::MissionType::goal_in_a_game, m.P1.Score);
    add(C::MissionType::teleport_goal, c.teleportGoals > 0, c.teleportGoals);
    add(C::MissionType::curved_goal, c.curvedGoals > 0, c.curvedGoals);
    add(C::MissionType::powerball_goal, c.powerballGoals > 0, c.powerballGoals);
    add(C::MissionType::sniper, c.sniperGoals > 0, c.sniperGoals);
    add(C::MissionType::use_booster, c.usedBoosters > 0, c.usedBoosters);
    add(C::MissionType::play_game, true, 1);
    return found;
}

}  // namespace

void QVArena::PostMatch() {
    MatchData& m = *clientMatchData;
    // An ended match stays ended and is reported once, whatever reaches it later.
    if (reported) return;
    reported = true;
    SoundManager::Instance()->PlayWhistle();
    SoundManager::Instance()->PauseGameMusic();
    if (GameTimeText) GameTimeText->SetText("0");
    m.Status = GameStatus::ended;
    // Ended frames draw nothing: a drag under way would leave its ghost on the field for good.
    CutDrag();
    // Subscribed before the report goes out, so a reply that arrives during the send still finds
    // its handler.
    subscribeNotification(C::NotifType::PostMatchReceived, &QVArena::PostMatchReceived);
    // Must come before both ways of sending, since each reads MissionProgresses from the match.
    for (MissionProgress& progress : MissionProgressOf(m, counters)) m.MissionProgresses.push_back(progress);
    const WSCommand report = BuildReport();
    Log::Debug("Post match sent");
    if (CommandSender) {
        CommandSender(report);
    } else if (auto* server = WSAPI::Instance()) {
        server->PostMatch(m.Id, m.P1.Score, m.P2.Score, m.MissionProgresses, m.P1.UsedBoosters, m.P2.UsedBoosters,
                          counters.curvedHits, counters.curvedGoals, counters.speedUps, counters.emotes,
                          counters.ownGoals);
    }
}

WSCommand QVArena::BuildReport() const {
    const MatchData& m = *clientMatchData;
    Json progress = Json::array();
    // Types go out as enum names, not numbers, so renaming a MissionType value changes what is
    // sent.
    for (const MissionProgress& entry : m.MissionProgresses)
        progress.push_back({{"type", std::string(EnumName(entry.MType))}, {"delta", entry.Delta}});
    return WSCommand("post_match", Json{{"mid", m.Id},
                                        {"p1s", m.P1.Score},
                                        {"p2s", m.P2.Score},
                                        {"curved_hit_count", counters.curvedHits},
                                        {"curved_goal_count", counters.curvedGoals},
                                        {"speed_up_count", counters.speedUps},
                                        {"emote_count", counters.emotes},
                                        {"own_goal", counters.ownGoals},
                                        {"mis_progress", progress},
                                        {"p1_used_boosters", m.P1.UsedBoosters},
                                        {"p2_used_boosters", m.P2.UsedBoosters}});
}

// The data may hold a PostMatchData, which is copied, or a shared pointer to one, which is shared.
// With any other content result stays null and gameOver is still called with it.
void QVArena::PostMatchReceived(const Notification& notification) {
    std::shared_ptr<PostMatchData> result;
    if (const auto* value = std::any_cast<PostMatchData>(&notification.Data)) {
        result = std::make_shared<PostMatchData>(*value);
    } else if (const auto* shared = std::any_cast<std::shared_ptr<PostMatchData>>(&notification.Data)) {
        result = *shared;
    }
    unSubscribe(C::NotifType::PostMatchReceived);
    const MatchData& m = *clientMatchData;
    // The bot gets the winner's number: 3:1 gives 1, 1:3 gives 2 and 2:2 gives 0.
    if (bot) bot->GameOver(m.P1.Score > m.P2.Score ? 1 : m.P1.Score < m.P2.Score ? 2 : 0);
    if (gameOver) gameOver(result);
}

void QVArena::PauseGame() {
    MatchData& m = *clientMatchData;
    // A second pause must not pass: it would store paused as the status to return to, and
    // ResumeGame could no longer leave the pause.
    if (m.Status == GameStatus::ended || m.Status == GameStatus::paused) return;
    SoundManager::Instance()->PauseGameMusic();
    CutDrag();
    pausedAt = C::GetEpochTimeMS();
    gameStatusBeforePause = m.Status;
    m.Status = GameStatus::paused;
}

void QVArena::ResumeGame() {
    MatchData& m = *clientMatchData;
    if (m.Status != GameStatus::paused) return;
    // Before its time the crowd comes in on its own.
    if (crowdDue) SoundManager::Instance()->ResumeGameMusic();
    // In milliseconds: paused at 10000 and resumed at 14000 gives 4000, so an EndsAt of 60000
    // becomes 64000. The bot, the block timeouts and the views below get the same shift to stay in
    // step.
    const double d = C::GetEpochTimeMS() - pausedAt;
    // The kick-off adds the time since the goal to the end itself, so a pause in its wait must not count twice.
    if (gameStatusBeforePause != GameStatus::kickoff) m.EndsAt += d;
    m.Status = gameStatusBeforePause;
    if (bot) bot->Unpause(d);
    for (PlayerData* side : {&m.P1, &m.P2})
        if (side->Block) side->Block->TimeoutAt += d;
    for (QVSkinBase* view : {P1Skin, P2Skin})
        if (view && view->ln) view->Shift(d);
}

// Records a 0:3 loss that ends now, but sends no report itself. Setting the status to inplay also
// lifts a pause, so a later ResumeGame returns early and leaves the new EndsAt alone.
void QVArena::RetreatGame() {
    MatchData& m = *clientMatchData;
    if (reported || m.Status == GameStatus::ended) return;
    givenUp = true;
    m.P1.Score = 0;
    m.P2.Score = 3;
    const double now = C::GetEpochTimeMS();
    m.EndsAt = now;
    if (matchData) matchData->EndsAt = now;
    pausedAt = now;
    m.Status = GameStatus::inplay;
}

}  // namespace qv
