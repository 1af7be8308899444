/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. Starting
 * a request either registers a transfer or files the handler with a ready-made error; `Poll` moves
 * the transfers on, collects the finished ones and calls the handlers last. A handler therefore
 * never runs inside the call that starts its request, and nothing advances unless `Poll` is called
 * again and again. Requests still open at destruction end without an answer.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "engine/core/Guarded.h"

namespace qv {

bool IsWebAddress(std::string_view address) {
    std::string lower(address.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t rest = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    return rest > 0 && address.size() > rest && address[rest] != '/';
}

// Curl keeps plain pointers to this object, its error buffer and its form, so it lives on the heap
// and must not move while the transfer runs.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    HttpHandler onDone;
    std::string body;
    std::string form;
    std::size_t maxBytes = 0;
    bool overflowed = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_easy_cleanup(easy); }

    static std::size_t Write(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + size > transfer.maxBytes) {
            // Taking fewer bytes than offered makes curl abort the transfer with a general write
            // error; the flag lets `Poll` name the real cause.
            transfer.overflowed = true;
            return 0;
        }
        transfer.body.append(data, size);
        return size;
    }
};

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// Names and values are both escaped, so separators inside them survive: a = "x y" and b = "1&2"
// give "a=x%20y&b=1%262".
std::string Encode(CURL* easy, const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        for (const std::string* part : {&name, &value}) {
            char* escaped = curl_easy_escape(easy, part->data(), static_cast<int>(part->size()));
            form += escaped;
            curl_free(escaped);
            if (part == &name) form += '=';
        }
    }
    return form;
}

}  // namespace

CurlHttp::CurlHttp() : CurlHttp(Limits{}) {}

CurlHttp::CurlHttp(Limits limits) : limits(limits) {
    static std::once_flag global;
    // Curl's global setup must come before any handle is made, and is done once per process
    // however many clients exist.
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    if (!multi) throw std::runtime_error("cannot start the HTTP client");
}

CurlHttp::~CurlHttp() {
    // Curl wants this order: easy handles leave the multi handle, then they are freed, then the
    // multi handle is.
    for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(Multi(multi), easy);
    transfers.clear();
    curl_multi_cleanup(Multi(multi));
}

void CurlHttp::Get(std::string url, HttpHandler onDone) {
    Start(std::move(url), nullptr, limits.maxAnswerBytes, std::move(onDone));
}

void CurlHttp::PostForm(std::string url, const FormFields& fields, HttpHandler onDone) {
    std::string form = Encode(nullptr, fields);
    Start(std::move(url), &form, limits.maxAnswerBytes, std::move(onDone));
}

void CurlHttp::DownloadImage(std::string url, HttpHandler onDone) {
    Start(std::move(url), nullptr, limits.maxImageBytes, std::move(onDone));
}

void CurlHttp::Start(std::string url, std::string* form, std::size_t maxBytes, HttpHandler onDone) {
    if (!IsWebAddress(url)) {
        // Kept for the next `Poll`, so the caller gets its answer the same way as for a request
        // that ran.
        refused.emplace_back(std::move(onDone), HttpResponse{.error = "not an http or https address: " + url});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->onDone = std::move(onDone);
    transfer->maxBytes = maxBytes;
    CURL* easy = transfer->easy;
    if (!easy) {
        refused.emplace_back(std::move(transfer->onDone), HttpResponse{.error = "out of memory"});
        return;
    }
    // Curl copies this string, so `url` may go when the function returns.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Checked on each redirect, so a server cannot send the client on to another scheme such as
    // file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Stops an answer whose announced length is too large before its body is read;
    // `Transfer::Write` catches those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    // Keeps curl from using signals for its time limits, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (form) {
        // Unlike the address, the form is not copied by curl, so it moves into the transfer before
        // its pointer is handed over.
        transfer->form = std::move(*form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->form.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->form.size()));
    }
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        refused.emplace_back(std::move(transfer->onDone), HttpResponse{.error = "cannot start the request"});
        return;
    }
    // `Poll` finds the transfer again by this handle, the one curl names in its messages.
    transfers.emplace(easy, std::move(transfer));
}

void CurlHttp::Poll() {
    // Handlers may start further requests, which must not disturb the lists being walked.
    std::vector<std::pair<HttpHandler, HttpResponse>> done = std::exchange(refused, {});
    int running = 0;
    // Does only the work that is possible now and does not wait for the network.
    curl_multi_perform(Multi(multi), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = transfers.find(message->easy_handle);
        if (found == transfers.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers.erase(found);
        curl_multi_remove_handle(Multi(multi), transfer->easy);

        HttpResponse response;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
        const CURLcode result = message->data.result;
        // Tested first, since an overflow also ends with a curl error that would hide the reason.
        if (transfer->overflowed || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer is larger than " + std::to_string(transfer->maxBytes) + " bytes";
        } else if (result != CURLE_OK) {
            // The buffer has the more detailed text, but curl does not fill it for every error.
            response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
        } else if (response.status >= 400) {
            response.error = "HTTP " + std::to_string(response.status);
        } else {
            response.ok = true;
        }
        // Passed on after an error too: the page of a 404, or the part received before a limit was
        // hit. Handlers have to look at `ok`.
        response.body = std::move(transfer->body);
        done.emplace_back(std::move(transfer->onDone), std::move(response));
    }
    // Whatever a handler starts here, refused or not, is answered in a later `Poll`.
    for (auto& [handler, response] : done) {
        // Captured under names of its own: clang before 16 cannot capture a structured binding.
        if (handler)
            Guarded("An HTTP handler", [&handler = handler, &response = response] { handler(std::move(response)); });
    }
}

}  // namespace qv
