#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Engine.h"
#include "model/UserDataManager.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace qv::fuzz {

/// Answers each request with the body held for the end of its address, on the next poll; a 404 when none is held.
class TableHttp : public Http {
public:
    std::map<std::string, std::string> bodies;

    void Get(std::string url, HttpHandler onDone) override { Answer(url, std::move(onDone)); }
    void PostForm(std::string url, const FormFields&, HttpHandler onDone) override { Answer(url, std::move(onDone)); }
    void DownloadImage(std::string url, HttpHandler onDone) override { Answer(url, std::move(onDone)); }
    void Poll() override;

private:
    void Answer(const std::string& url, HttpHandler onDone);
    std::vector<std::pair<HttpHandler, HttpResponse>> due;
};

/// The game's services without a window, made once per run: an engine for the bus, the player store on a preference
/// file in a fresh folder, and the channels' device answering HTTP from `http`.
class Stage {
public:
    static Stage& Get();

    /// Polls the device and runs a frame, so that answers and notifications are delivered.
    void Frames(int count = 2);
    UserDataManager& Store();
    Device& GetDevice() { return *device; }
    /// The profile and catalogue of a player in mid-game, put back before each input so that inputs do not build on
    /// one another.
    void FreshPlayer();

    TableHttp* http = nullptr;

private:
    Stage();

    std::string folder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Device> device;
};

/// An input's first byte chooses among `count` kinds; the rest is the value. Nothing when the input is empty.
struct Chosen {
    std::size_t kind;
    std::string_view value;
};
bool Choose(const std::uint8_t* data, std::size_t size, std::size_t count, Chosen& chosen);

}  // namespace qv::fuzz
