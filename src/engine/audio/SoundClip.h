#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
