/*
 * Runs the HTTP client against a server on the loopback interface. Await starts a request, checks
 * that no answer comes inside that call, and then polls until the handler has stored one. The
 * cases cover form encoding, redirects, size limits, failures and the dropping of unfinished
 * requests. The client's own timeout of 3 s lies below the 5 s for which polling goes on, so a
 * timeout too arrives as an answer.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/CurlHttp.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/platform/PollUntil.h"

namespace qv {
namespace {

class HttpTest : public testing::Test {
protected:
    /// Waits for the one answer of a request started by `start`.
    HttpResponse Await(const std::function<void(HttpHandler)>& start) {
        std::optional<HttpResponse> answer;
        const auto started = std::chrono::steady_clock::now();
        start([&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "a handler must not run inside the call that started it";
        http.Poll();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "a frame waited";
        EXPECT_TRUE(PollUntil([&] { http.Poll(); }, [&] { return answer.has_value(); })) << "no answer came";
        return answer.value_or(HttpResponse{});
    }

    // Declared before the client so that it is destroyed after it, and the client never outlives
    // its peer.
    LoopbackServer server;
    // Generous for a loaded machine, yet longer than a frame may wait: a poll that waited out "/slow" fails.
    CurlHttp http{{.timeout = std::chrono::seconds(3), .maxAnswerBytes = 1 << 20, .maxImageBytes = 4 << 20}};
};

TEST_F(HttpTest, GetsAnAnswerInALaterPoll) {
    const HttpResponse answer = Await([&](HttpHandler done) { http.Get(server.Url("http", "/hello"), done); });
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "hi");
    EXPECT_EQ(answer.error, "");
}

TEST_F(HttpTest, PostsFormsEncodedAndInOrder) {
    // Spaces become %20 and not a plus sign, and ö becomes its two UTF-8 bytes, %C3%B6. A field
    // with an empty value keeps its name and the equals sign.
    const FormFields fields = {{"id", "u 1"}, {"name", "Gök&han=?"}, {"enc_token", "7,200,0"}, {"idfa", ""}};
    HttpResponse answer = Await([&](HttpHandler done) { http.PostForm(server.Url("http", "/echo"), fields, done); });
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.body, "id=u%201&name=G%C3%B6k%26han%3D%3F&enc_token=7%2C200%2C0&idfa=");

    // A form without fields is still sent as a POST with the form content type and an empty body.
    answer = Await([&](HttpHandler done) { http.PostForm(server.Url("http", "/echo"), {}, done); });
    EXPECT_TRUE(answer.ok) << answer.error;
    const std::vector<LoopbackServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const LoopbackServer::Request& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    }
    EXPECT_EQ(requests[1].body, "");
}

TEST_F(HttpTest, FollowsRedirectsToTheWebOnly) {
    HttpResponse answer = Await([&](HttpHandler done) { http.Get(server.Url("http", "/to-hello"), done); });
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.body, "hi");
    answer = Await([&](HttpHandler done) { http.Get(server.Url("http", "/to-file"), done); });
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error, "");
    EXPECT_EQ(answer.body, "") << "nothing of the file may come back";
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    std::string refusedPort;
    {
        // Lives just long enough to get a free port; once it is gone, connections to that port are
        // refused.
        const LoopbackServer gone;
        refusedPort = gone.Url("http", "/hello");
    }
    // The status is 0 when no HTTP answer was received. "/big" fails with 200: the server answers
    // properly, but its 2 MiB exceed the 1 MiB allowed to an answer.
    const struct {
        std::string url;
        long status;
    } cases[] = {
        {server.Url("http", "/missing"), 404},
        {server.Url("http", "/big"), 200},
        {server.Url("http", "/slow"), 0},
        {refusedPort, 0},
        {"http://name.that.does.not.exist.invalid/", 0},
        {"file:///etc/hostname", 0},
        {"ftp://127.0.0.1/x", 0},
        {"HTTP:/hello", 0},
        {"", 0},
    };
    for (const auto& [url, status] : cases) {
        SCOPED_TRACE(url);
        const HttpResponse answer = Await([&](HttpHandler done) { http.Get(url, done); });
        EXPECT_FALSE(answer.ok);
        EXPECT_NE(answer.error, "");
        EXPECT_EQ(answer.status, status);
    }
}

TEST_F(HttpTest, DownloadsPicturesLargerThanAnAnswerMayBe) {
    const HttpResponse answer = Await([&](HttpHandler done) { http.DownloadImage(server.Url("http", "/big"), done); });
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.body.size(), 2u << 20);
}

TEST_F(HttpTest, RunsManyRequestsAtOnceAndDropsThemUnansweredWhenDestroyed) {
    int answered = 0;
    // Adds 1 for a good answer and 0 for a failed one, so 8 is reached only when all succeed.
    for (int i = 0; i < 8; ++i) http.Get(server.Url("http", "/hello"), [&](HttpResponse r) { answered += r.ok; });
    EXPECT_TRUE(PollUntil([&] { http.Poll(); }, [&] { return answered == 8; }));

    bool called = false;
    {
        CurlHttp shortLived;
        // The request is sure to be open when the client goes, as "/slow" gives no answer.
        shortLived.Get(server.Url("http", "/slow"), [&](HttpResponse) { called = true; });
        shortLived.Poll();
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace qv
