#include "frame/SoundManager.h"

#include "frame/EngineSoundOutput.h"

namespace qv {
namespace {

// The numbers of the line kinds and the emotes, as the wire has them.
constexpr int WallLine = 1, P1BlockLine = 3, P2BlockLine = 4;
constexpr std::array<const char*, 5> EmojiSounds{SoundManager::EMOJI_DEVIL, SoundManager::EMOJI_JOKE,
                                                 SoundManager::EMOJI_ANGRY, SoundManager::EMOJI_KISS,
                                                 SoundManager::EMOJI_COOL};

bool IsTrack(const std::string& key) {
    return key == SoundManager::GAME_MUSIC || key == SoundManager::EXTRA_TIME_MUSIC;
}

}  // namespace

void SoundManager::SetOutput(std::unique_ptr<SoundOutput> value) {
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

void SoundManager::Initialize() {
    for (const char* key : PreloadSounds) Output().Preload(key);
}

void SoundManager::PlayAudioFile(const std::string& key, float volume, float pitch) {
    if (!SfxOn()) return;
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
        case WallLine: return PlayAudioFile(position < 0.0000001f || position > 1 ? METAL_SOUND : BALL_HIT);
        case P1BlockLine: return PlayAudioFile(P1_BLOCK_HIT);
        case P2BlockLine: return PlayAudioFile(P2_BLOCK_HIT);
        default: return;
    }
}

void SoundManager::PlayEmojiSound(QVConstants::EmojiType emoji) {
    const auto index = static_cast<std::size_t>(emoji);
    if (index < EmojiSounds.size()) PlayAudioFile(EmojiSounds[index]);
}

}  // namespace qv
