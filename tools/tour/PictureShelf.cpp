#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/tween/Tweens.h"
#include "net/NetDevice.h"
#include "platform/Http.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

/// Answers picture downloads from the catalogue that the build bakes for the server, as the server would serve
/// them; nothing else is asked of it in the shots that use it.
class PictureShelf : public Http {
public:
    void Get(std::string, HttpHandler onDone) override { due.emplace_back(std::move(onDone), HttpResponse{}); }
    void PostForm(std::string, const FormFields&, HttpHandler onDone) override {
        due.emplace_back(std::move(onDone), HttpResponse{});
    }
    void DownloadImage(std::string url, HttpHandler onDone) override {
        HttpResponse response;
        const std::size_t path = url.find("/promo/");
        std::ifstream file(path == std::string::npos ? std::filesystem::path() : Folder() / url.substr(path + 1),
                           std::ios::binary);
        if (file) {
            std::ostringstream bytes;
            bytes << file.rdbuf();
            response = {true, 200, std::move(bytes).str(), ""};
        } else {
            response = {false, 404, "", "no such picture"};
        }
        due.emplace_back(std::move(onDone), std::move(response));
    }
    void Poll() override {
        auto ready = std::exchange(due, {});
        for (auto& [handler, response] : ready)
            if (handler) handler(std::move(response));
    }

private:
    static std::filesystem::path Folder() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvex-server";
    }

    std::vector<std::pair<HttpHandler, HttpResponse>> due;
};

}  // namespace

std::string PictureAddress(const std::string& name) {
    return "http://localhost:7070/promo/" + name + ".png";
}

void ServePictures(const Object& owner) {
    static PictureShelf shelf;
    Http* before = NetDevice::Current().http;
    NetDevice::Current().http = &shelf;
    // The pictures come a moment after the popup asks, as they do from the server; then the device is as it was.
    After(owner, 0.1s, [before] {
        shelf.Poll();
        NetDevice::Current().http = before;
    });
}

}  // namespace qv::tour
