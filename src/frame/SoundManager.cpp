/*
 * Routes named sound events to one output, created on first use unless set before. One-shot sounds
 * pass through `PlayAudioFile`, which checks the effects setting and picks the track or the effect
 * voice; loops pass through `LoopAudioFile` and the music setting. Stopping, volume changes and
 * preloading skip both settings, so a loop can still be stopped after music is switched off.
 */
#include "frame/SoundManager.h"

#include "frame/EngineSoundOutput.h"
#include "frame/QVConstants.h"

namespace qv {
namespace {

// The wire numbers of the line kinds, which are defined with the field beyond this library.
constexpr int WallLine = 1, P1BlockLine = 3, P2BlockLine = 4;

bool IsTrack(const std::string& key) {
    return key == SoundManager::GAME_MUSIC || key == SoundManager::EXTRA_TIME_MUSIC;
}

}  // namespace

void SoundManager::SetOutput(std::unique_ptr<SoundOutput> value) {
    // Replacing the output destroys the previous one; after a null value the next call that needs
    // an output creates the engine's.
    output = std::move(value);
}

void SoundManager::SetSettings(std::function<bool()> sfx, std::function<bool()> music) {
    sfxOn = std::move(sfx);
    musicOn = std::move(music);
}

SoundOutput& SoundManager::Output() {
    if (!output) output = std::make_unique<EngineSoundOutput>();
    return *output;
}

void SoundManager::PreloadMatchSounds() {
    for (const char* key : PreloadSounds) Output().Preload(key);
}

void SoundManager::PlayAudioFile(const std::string& key, float volume, float pitch) {
    if (!SfxOn()) return;
    // Tracks take neither `volume` nor `pitch`.
    if (IsTrack(key)) return Output().PlayTrack(key);
    Output().PlayEffect(key, volume, pitch);
}

void SoundManager::LoopAudioFile(const std::string& key, float volume) {
    if (!MusicOn()) return;
    Output().Loop(key, volume);
}

void SoundManager::StopLoopAudioFile() {
    Output().StopLoop();
}

void SoundManager::StopCurrentSound() {
    Output().StopEffects();
}

void SoundManager::SetGameMusicVolume(float volume) {
    Output().SetLoopVolume(volume);
}

void SoundManager::SetLoopVolume(float volume) {
    Output().SetLoopVolume(volume);
}

void SoundManager::PlayLastTimesTick() {
    PlayAudioFile(LAST_TIMES_TICK);
    PlayTimerTick();
}

void SoundManager::PlayMyGoal(float volume) {
    // The caller's volume governs the net alone; the second sound is fixed at 0.8 and plays over
    // it.
    PlayAudioFile(NET_SOUND, volume);
    PlayAudioFile(MY_GOAL, 0.8f);
}

void SoundManager::PlayBotGoal(float volume) {
    PlayAudioFile(NET_SOUND, volume, 0.5f);
    PlayAudioFile(BOT_GOAL, 0.7f);
}

void SoundManager::PlayMatchFound() {
    PlayAudioFile(MATCH_FOUND);
    PlayAudioFile(VS_SOUND);
}

void SoundManager::PlayBallHit(LineType lineType, float position) {
    switch (static_cast<int>(lineType)) {
        // Position 0 or 1.2 gives metal and 0.5 the plain hit; the small bound lets a computed 0
        // with slight rounding still count as the end.
        case WallLine: return PlayAudioFile(position < 0.0000001f || position > 1 ? METAL_SOUND : BALL_HIT);
        case P1BlockLine: return PlayAudioFile(P1_BLOCK_HIT);
        case P2BlockLine: return PlayAudioFile(P2_BLOCK_HIT);
        default: return;
    }
}

void SoundManager::PlayEmojiSound(QVConstants::EmojiType emoji) {
    using QVConstants::EmojiType;
    // There is no default, so compilers that check enum switches can flag a new emoji; without a
    // case it is silent.
    switch (emoji) {
        case EmojiType::shh: return PlayAudioFile(EMOJI_DEVIL);
        case EmojiType::joker: return PlayAudioFile(EMOJI_JOKE);
        case EmojiType::angry: return PlayAudioFile(EMOJI_ANGRY);
        case EmojiType::kisser: return PlayAudioFile(EMOJI_KISS);
        case EmojiType::cool: return PlayAudioFile(EMOJI_COOL);
    }
}

}  // namespace qv
