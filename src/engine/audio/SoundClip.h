#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Decoded sound, by key from `<exe>/../assets/sounds/<key>.ogg`. Works without a device too (then it holds no
/// buffer). Main thread only.
class SoundClip {
public:
    /// Null, logged, when the file is missing or unreadable.
    static std::shared_ptr<SoundClip> Load(std::string_view key);
    static std::shared_ptr<SoundClip> LoadFile(const std::filesystem::path& path);
    /// Loads in a later frame and hands over the clip, or null.
    static void LoadLater(std::string key, std::function<void(std::shared_ptr<SoundClip>)> done);

    /// A sound's samples, read from its file but not yet given to the device.
    struct Samples {
        std::string name;
        int channels = 1, sampleRate = 0;
        std::vector<std::int16_t> data;
    };
    /// Reads only the file, so any thread may decode; none, logged, when it is missing or unreadable.
    static std::optional<Samples> Decode(const std::filesystem::path& path);
    /// The clip of decoded samples; main thread only.
    static std::shared_ptr<SoundClip> FromSamples(const Samples& samples);

    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    float Seconds() const { return seconds; }
    const std::string& Name() const { return name; }
    /// The device buffer, or 0 with no device.
    unsigned Buffer() const { return buffer; }

private:
    SoundClip(std::string name, unsigned buffer, float seconds);
    std::string name;
    unsigned buffer;
    float seconds;
};

}  // namespace qv
