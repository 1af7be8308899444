#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

struct HttpResponse {
    /// The transfer finished with a status below 400.
    bool ok = false;
    /// 0 when no answer came.
    long status = 0;
    std::string body;
    /// Why it failed, for the log and the failure callback; empty when `ok`.
    std::string error;
};

using HttpHandler = std::function<void(HttpResponse)>;
/// Name and value pairs, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Requests to http and https addresses, redirects included; any other scheme fails. Nothing here waits: each
/// handler runs once, on the main thread, in a `Poll` after the call that started it.
class Http {
public:
    virtual ~Http() = default;

    virtual void Get(std::string url, HttpHandler onDone) = 0;
    /// Sends `fields` url-encoded ("application/x-www-form-urlencoded"); an empty form is an empty body.
    virtual void PostForm(std::string url, const FormFields& fields, HttpHandler onDone) = 0;
    /// A GET with room for a picture; the caller decodes the bytes.
    virtual void DownloadImage(std::string url, HttpHandler onDone) = 0;

    /// Moves the transfers on without blocking and runs the handlers of those that ended. Once a frame.
    virtual void Poll() = 0;
};

/// True for an absolute http or https address.
bool IsWebAddress(std::string_view address);

}  // namespace qv
