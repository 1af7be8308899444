#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frame/QVConstantsFwd.h"
#include "frame/QVSingleton.h"
#include "frame/SoundOutput.h"

namespace qv {

/// Every sound of the game, one operation per event, so that callers never name a sound. Effects honour the
/// player's sound-effects setting and music the music setting, both read at the call; a sound asked for while its
/// setting is off is dropped. Main thread only.
class SoundManager : public QVSingleton<SoundManager> {
public:
    static constexpr const char* BUTTON_CLICK = "buton_click";
    static constexpr const char* EMOJI_ANGRY = "angry";
    static constexpr const char* BALL_HIT = "ball_hit";
    static constexpr const char* BAR_BURN = "bar_burn";
    static constexpr const char* CANNON_FIRE = "boom_01";
    static constexpr const char* BOT_CANNON_APPEAR = "bot_cannon_active_1";
    static constexpr const char* BOT_CANNON_DISAPPEAR = "bot_cannon_passive_1";
    static constexpr const char* BOT_GOAL = "goal_opponent_fan";
    static constexpr const char* MY_CANNON_APPEAR = "cannon_active";
    static constexpr const char* MY_CANNON_DISAPPEAR = "cannon_passive";
    static constexpr const char* EMOJI_COOL = "cool";
    static constexpr const char* COUNTDOWN_TICK = "count_down";
    static constexpr const char* EMOJI_DEVIL = "devil";
    static constexpr const char* DRAG_IN = "drag_in";
    static constexpr const char* DRAW = "draw";
    static constexpr const char* DROP_ON = "drop_on";
    static constexpr const char* GOT_SOMETHING = "energy_full_2";
    static constexpr const char* FINDING_OPPONENT = "find_match_music_2_rvz_1";
    static constexpr const char* BOT_FIREBALL = "fire_ball_bot";
    static constexpr const char* MY_FIREBALL = "fire_ball_me";
    static constexpr const char* GAME_MUSIC = "fans";
    static constexpr const char* EXTRA_TIME_MUSIC = "game_music_2_rvz";
    static constexpr const char* YOU_LOST_1 = "game_over_music";
    static constexpr const char* YOU_LOST_2 = "you_lose_popup";
    static constexpr const char* EMOJI_JOKE = "joke";
    static constexpr const char* EMOJI_KISS = "kiss";
    static constexpr const char* MAIN_MUSIC = "main_scene_music_rvz_1";
    static constexpr const char* MATCH_FOUND = "match_found_music";
    static constexpr const char* MY_GOAL = "goal_fan";
    static constexpr const char* P1_BLOCK_HIT = "p1_block_hit";
    static constexpr const char* P2_BLOCK_HIT = "p2_block_hit";
    static constexpr const char* POPUP_SLIDE_IN = "popup_in";
    static constexpr const char* POPUP_SLIDE_OUT = "popup_out";
    static constexpr const char* LAST_TIMES_TICK = "red_alert";
    static constexpr const char* POPUP_BOUNCE_IN = "scale_up";
    static constexpr const char* POPUP_BOUNCE_OUT = "scale_down";
    static constexpr const char* SHRINK_BOOSTER = "shrink_booster";
    static constexpr const char* WHISTLE = "start_match";
    static constexpr const char* TELEPORT_BOOSTER = "teleport_sound";
    static constexpr const char* TIMER_TICK = "timer_tick";
    static constexpr const char* VS_SOUND = "vs_sound";
    static constexpr const char* YOU_WIN = "you_win";
    static constexpr const char* CANNON_EAT = "huup";
    static constexpr const char* NET_SOUND = "net_sound";
    static constexpr const char* METAL_SOUND = "metal_sound";

    /// The match sounds loaded when a match is found, so that the first of a match start at once.
    static constexpr std::array<const char*, 12> PreloadSounds{MY_GOAL,    BOT_GOAL,   METAL_SOUND,  NET_SOUND,
                                                               CANNON_EAT, TIMER_TICK, WHISTLE,      SHRINK_BOOSTER,
                                                               BALL_HIT,   BAR_BURN,   P1_BLOCK_HIT, P2_BLOCK_HIT};

    /// Where the sounds go; the engine's audio unless set before. Tests listen here.
    void SetOutput(std::unique_ptr<SoundOutput> output);
    /// The player's settings, wired in by the application; both on until then.
    void SetSettings(std::function<bool()> sfxOn, std::function<bool()> musicOn);

    /// Loads the frequent match sounds ahead of a match, so that none is late; the menu does without them.
    void PreloadMatchSounds();
    void PlayAudioFile(const std::string& key, float volume = 1, float pitch = 1);
    void LoopAudioFile(const std::string& key, float volume);
    /// Stops the loop whatever the settings.
    void StopLoopAudioFile();
    void StopCurrentSound();
    void SetGameMusicVolume(float volume);
    void SetLoopVolume(float volume);

    void PlayClick() { PlayAudioFile(BUTTON_CLICK); }
    void PlayMiniClick() { PlayAudioFile(BUTTON_CLICK, 0.2f, 3); }
    void PlayCannonEat() { PlayAudioFile(CANNON_EAT); }
    void PlayYouWin() { PlayAudioFile(YOU_WIN); }
    void PlayTimerTick() { PlayAudioFile(TIMER_TICK); }
    void PlayTeleportBooster() { PlayAudioFile(TELEPORT_BOOSTER); }
    void PlayWhistle() { PlayAudioFile(WHISTLE); }
    void PlayShrinkBooster(float volume) { PlayAudioFile(SHRINK_BOOSTER, volume); }
    void PlayPopupBounceOut() { PlayAudioFile(POPUP_BOUNCE_OUT); }
    void PlayPopupBounceIn() { PlayAudioFile(POPUP_BOUNCE_IN); }
    void PlayLastTimesTick();
    void PlayPopupSlideOut() { PlayAudioFile(POPUP_SLIDE_OUT); }
    void PlayPopupSlideIn() { PlayAudioFile(POPUP_SLIDE_IN); }
    void PlayMyGoal(float volume);
    void PlayBotGoal(float volume);
    void PlayMatchFound();
    void PlayMainThemeMusic() { LoopAudioFile(MAIN_MUSIC, 1); }
    void PlayFindingOpponent() { LoopAudioFile(FINDING_OPPONENT, 1); }
    /// The crowd.
    void PlayGameMusic() { LoopAudioFile(GAME_MUSIC, 0.2f); }
    void ResumeGameMusic() { LoopAudioFile(GAME_MUSIC, 0.1f); }
    void PauseGameMusic() { StopLoopAudioFile(); }
    void StopMainThemeMusic() { StopLoopAudioFile(); }
    void PlayExtraTimeMusic() { PlayAudioFile(EXTRA_TIME_MUSIC); }
    void PlayYouLost() { PlayAudioFile(YOU_LOST_2); }
    void PlayMyFireball() { PlayAudioFile(MY_FIREBALL); }
    void PlayBotFireball() { PlayAudioFile(BOT_FIREBALL); }
    void PlayNewItem() { PlayAudioFile(GOT_SOMETHING); }
    void PlayDropOn() { PlayAudioFile(DROP_ON); }
    void PlayDraw() { PlayAudioFile(DRAW); }
    void PlayDragIn() { PlayAudioFile(DRAG_IN, 0.03f, 2); }
    void PlayCountdownTick() { PlayAudioFile(COUNTDOWN_TICK); }
    void PlayMyCannonAppear() { PlayAudioFile(MY_CANNON_APPEAR); }
    void PlayMyCannonDisappear() { PlayAudioFile(MY_CANNON_DISAPPEAR); }
    void PlayBotCannonAppear() { PlayAudioFile(BOT_CANNON_APPEAR); }
    void PlayBotCannonDisappear() { PlayAudioFile(BOT_CANNON_DISAPPEAR); }
    void PlayCannonFire() { PlayAudioFile(CANNON_FIRE, 0.3f); }
    void PlayBlockBurn() { PlayAudioFile(BAR_BURN); }
    void PlayMetalSound() { PlayAudioFile(METAL_SOUND); }
    /// A wall's ends (the goal posts) ring as metal; `position` runs from 0 at the segment's start to 1 at its end.
    void PlayBallHit(LineType lineType, float position);
    void PlayEmojiSound(QVConstants::EmojiType emoji);
    void PlayCrazyLine() {}

private:
    SoundOutput& Output();
    bool SfxOn() const { return !sfxOn || sfxOn(); }
    bool MusicOn() const { return !musicOn || musicOn(); }

    std::unique_ptr<SoundOutput> output;
    std::function<bool()> sfxOn, musicOn;
};

}  // namespace qv
