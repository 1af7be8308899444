#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "platform/Http.h"

namespace qv {

/// `Http` on libcurl's multi interface; names are looked up off the main thread.
class CurlHttp final : public Http {
public:
    struct Limits {
        /// A request that has not ended by then fails as a network error.
        std::chrono::milliseconds timeout{15'000};
        std::size_t maxAnswerBytes = 4 << 20;
        std::size_t maxImageBytes = 16 << 20;
        long maxRedirects = 5;
    };

    CurlHttp();
    explicit CurlHttp(Limits limits);
    /// Drops unfinished requests without calling their handlers.
    ~CurlHttp() override;

    void Get(std::string url, HttpHandler onDone) override;
    void PostForm(std::string url, const FormFields& fields, HttpHandler onDone) override;
    void DownloadImage(std::string url, HttpHandler onDone) override;
    void Poll() override;

private:
    struct Transfer;

    void Start(std::string url, std::string* form, std::size_t maxBytes, HttpHandler onDone);

    Limits limits;
    void* multi;
    std::map<void*, std::unique_ptr<Transfer>> transfers;
    /// Requests refused before they started, answered at the next poll.
    std::vector<std::pair<HttpHandler, HttpResponse>> refused;
};

}  // namespace qv
