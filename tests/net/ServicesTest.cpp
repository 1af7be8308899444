/*
 * Checks the HTTP, reminder, rewarded-video and UDP services without leaving the machine. HTTP
 * requests go to a canned client that notes each address at once but holds its answer until a
 * poll, so a test asks first, then polls and looks at what the callbacks got. The UDP test uses
 * real loopback sockets: its fixture plays the match server and is also the listener, writing what
 * the client delivers into one ordered list. The services are shared instances, so the fixtures
 * put the canned client in place beforehand and close the UDP socket afterwards.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "model/GroupParams.h"
#include "model/PosData.h"
#include "net/AdManager.h"
#include "net/HTTPAPI.h"
#include "net/PNManager.h"
#include "net/UDPAPI.h"
#include "platform/DesktopAdverts.h"
#include "tests/net/HandFixture.h"

namespace qv::testing {
namespace {

using namespace std::chrono_literals;

// HTTP answers in place of the network, by the end of the address.
class CannedHttp : public Http {
public:
    std::map<std::string, HttpResponse> answers;
    // Filled when the request is made, not when it is answered, so a test can check addresses
    // without a poll.
    std::vector<std::string> asked;

    void Get(std::string url, HttpHandler onDone) override { Answer(std::move(url), std::move(onDone)); }
    void PostForm(std::string url, const FormFields& fields, HttpHandler onDone) override {
        forms.push_back(fields);
        Answer(std::move(url), std::move(onDone));
    }
    void DownloadImage(std::string url, HttpHandler onDone) override { Answer(std::move(url), std::move(onDone)); }
    void Poll() override {
        // The queue is moved out and cleared before any handler runs. A handler may ask again,
        // which appends to the queue: that would break the loop if it walked the member itself.
        // The new request is answered by the next poll.
        auto now = std::move(due);
        due.clear();
        for (auto& call : now) call();
    }
    std::vector<FormFields> forms;

private:
    void Answer(std::string url, HttpHandler onDone) {
        asked.push_back(url);
        HttpResponse response{false, 404, "", "HTTP response code said error"};
        // The search does not stop at a match: when several endings fit, the last in key order
        // wins, and when none fits the 404 stays.
        for (const auto& [ending, answer] : answers)
            if (url.ends_with(ending)) response = answer;
        // The answer is copied at the time of asking, so changing the table afterwards does not
        // alter a request already queued.
        due.push_back([onDone = std::move(onDone), response] { onDone(response); });
    }
    std::vector<Callback> due;
};

class HttpApiTest : public HandTest {
protected:
    HttpApiTest() {
        // Starts from the current device and changes two fields, so the rest of the device stays
        // as the base fixture left it.
        NetDevice net = NetDevice::Current();
        net.http = &http;
        net.host = "game.example";
        NetDevice::Use(net);
    }
    // Runs the queued handlers first and then some frames, so that work a handler leaves for the
    // engine is done before the test looks.
    void Poll() {
        http.Poll();
        Frames();
    }
    CannedHttp http;
};

TEST_F(HttpApiTest, AddressesAndPaths) {
    // A bare path gets scheme, host and port 7070; a full address passes through unchanged.
    EXPECT_EQ(HTTPAPI::GetURL("params"), "http://game.example:7070/params");
    EXPECT_EQ(HTTPAPI::GetURL("https://cdn.example/p.png"), "https://cdn.example/p.png");
    HTTPAPI::Instance()->GroupParams(QVConstants::TestGroups::a, {});
    HTTPAPI::Instance()->GroupParams(QVConstants::TestGroups::none, {});
    HTTPAPI::Instance()->PreRegister({});
    // Nothing has been polled yet: the three entries come from the calls themselves, and the empty
    // handlers are not run.
    ASSERT_EQ(http.asked.size(), 3u);
    EXPECT_EQ(http.asked[0], "http://game.example:7070/group_params?group=a");
    EXPECT_EQ(http.asked[1], "http://game.example:7070/group_params?group=none");
    EXPECT_TRUE(http.forms.at(0).empty()) << "the pre-registration posts an empty form";
}

TEST_F(HttpApiTest, AnswersThatCannotBeUsedGoToTheFailureCallback) {
    struct Row {
        const char* name;
        HttpResponse response;
        /// The pre-registration takes any object; only the catalogue set reads a record.
        int successes = 0;
    };
    const std::vector<Row> rows{
        {"not found", {false, 404, "", "HTTP response code said error"}},
        {"server error", {false, 500, "{}", "HTTP response code said error"}},
        {"HTML page", {true, 200, "<html><body>hello</body></html>", ""}},
        {"wrong record", {true, 200, R"({"d":"undefined"})", ""}, 1},
        {"not an object", {true, 200, "[1,2]", ""}},
        // Copying a tree this deep would run the stack out.
        {"nested too deep", {true, 200, "{\"d\":" + std::string(200000, '[') + std::string(200000, ']') + "}", ""}},
    };
    // Each row overwrites both canned answers, then sends one request of each kind and polls once
    // for the two.
    for (const Row& row : rows) {
        http.answers["group_params?group=b"] = row.response;
        http.answers["pre_register"] = row.response;
        int successes = 0;
        std::vector<std::string> failures;
        HTTPAPI::Instance()->GroupParams(
            QVConstants::TestGroups::b, [&](GroupParams) { ++successes; },
            [&](const std::string& e) { failures.push_back(e); });
        HTTPAPI::Instance()->PreRegister([&](Json) { ++successes; },
                                         [&](const std::string& e) { failures.push_back(e); });
        Poll();
        EXPECT_EQ(successes, row.successes) << row.name;
        // Each of the two requests must end in exactly one callback, so the counts add up to 2.
        // For the wrong record the pre-registration succeeds and the group request fails: 1
        // success, 2 - 1 = 1 failure.
        EXPECT_EQ(failures.size(), 2u - row.successes) << row.name;
    }
}

TEST_F(HttpApiTest, APictureIsDownloadedOnceAndAFailedOneCallsNothing) {
    int calls = 0;
    // No answer is set for this address, so it gets the 404. The call passes no failure handler,
    // and the sprite handler must stay silent rather than receive null.
    HTTPAPI::Instance()->DownloadSprite("http://cdn.example/missing.png", [&](const Sprite*) { ++calls; });
    Poll();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.asked.size(), 1u);
}

// The bytes of a real PNG of that size.
std::string PngBytes(const std::filesystem::path& folder, int width, int height) {
    // The file is named by its size, so asking twice for one size in one folder writes the same
    // file again.
    const std::filesystem::path file = folder / fmt::format("{}x{}.png", width, height);
    EXPECT_TRUE(WritePng(Image(width, height), file));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The PNG with the length of its first chunk after the header patched to 2 GB, as a few hundred bytes found by
// fuzzing did: the decoder would read on past the end for seconds.
std::string WithHugeChunk(std::string png) {
    // Byte 33 is where the second chunk begins: 8 bytes of signature, then the header chunk of 4 +
    // 4 + 13 + 4 = 25 bytes. Its first four bytes are the length, big-endian, here 0x7fffffff.
    png.replace(33, 4, std::string("\x7f\xff\xff\xff", 4));
    return png;
}

// A progressive JPEG of one pixel in 65 empty scans: each scan would go over the whole picture again.
std::string ManyScans() {
    // The explicit lengths, 15 here and 11 for each scan, are needed because the bytes contain
    // zeros, at which a plain literal would end. The result has 15 + 65 * 11 + 2 = 732 bytes, and
    // 65 scans are one more than the 64 that the refusal names.
    std::string jpeg("\xff\xd8\xff\xc2\x00\x0b\x08\x00\x01\x00\x01\x01\x01\x11\x00", 15);
    for (int scan = 0; scan < 65; ++scan) jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x00", 11);
    return jpeg + "\xff\xd9";
}

TEST_F(HttpApiTest, APictureIsDecodedOnlyWhenItIsAnImageWithinTheLimit) {
    const std::string png = PngBytes(dir.Path(), 4, 3);
    // The size starts at byte 16, after 8 bytes of signature and the 4 of length and 4 of type of
    // the header chunk. Each side takes four big-endian bytes, and 0xea60 is 60000. The checksum
    // of the chunk is left as it was.
    std::string huge = png;
    // Width and height of the header patched: a file of a few bytes that would need gigabytes decoded.
    huge.replace(16, 8, std::string("\x00\x00\xea\x60\x00\x00\xea\x60", 8));
    struct Row {
        const char* name;
        std::string body;
        // The width the sprite must have; 0 marks a row that must be refused and whose log line is
        // checked.
        int width = 0;
        /// The log line that names the refusal.
        const char* logged = "cannot be used";
    };
    // The limit itself is allowed: a side of 2048 gives a sprite and 2049 is refused. The other
    // refused rows are either too costly to decode or not a whole picture.
    const Row rows[] = {
        {"a PNG", png, 4},
        {"a PNG at the limit", PngBytes(dir.Path(), HTTPAPI::MaxPictureSide, 1), HTTPAPI::MaxPictureSide},
        {"a PNG one pixel over it", PngBytes(dir.Path(), HTTPAPI::MaxPictureSide + 1, 1), 0, "over 2048"},
        {"a PNG that claims 60000 x 60000", huge, 0, "claims 60000 x 60000"},
        {"a JPEG that claims 60000 x 60000",
         std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\xea\x60\xea\x60\x03", 18), 0,
         "claims 60000 x 60000"},
        {"a JPEG in 65 scans", ManyScans(), 0, "in more than 64 scans"},
        // Found by fuzzing: the general reader took it for the drawing it holds, and leaked. No zero byte comes
        // before the drawing, or it would not be seen; so the header claims 1028 x 771.
        {"a JPEG header over a drawing",
         std::string("\xff\xd8\xff\xc0\x01\x11\x08\x03\x03\x04\x04\x01\x01\x11", 14) +
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="1028" height="771"><rect width="9" height="9"/></svg>)",
         0, "Cannot decode"},
        {"a truncated PNG", png.substr(0, 40), 0, "cut short"},
        {"a PNG whose chunk claims 2 GB", WithHugeChunk(png), 0, "cut short"},
        {"an empty body", "", 0, "no PNG or JPEG header"},
        {"a page of text", "<html>not found</html>", 0, "no PNG or JPEG header"},
    };
    for (const Row& row : rows) {
        // Declared before the listener, so it is destroyed after it and the listener has a valid
        // list for as long as it lives. Both are new for each row, so a refusal logged for an
        // earlier row cannot satisfy a later one.
        std::vector<std::string> lines;
        const Log::Listener log([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        // Each row needs an address of its own, because a sprite already held for an address would
        // answer for it. The full address is the key: with the ending "0.png" alone, row 0 would
        // also match "10.png".
        const std::string address = fmt::format("http://cdn.example/{}.png", &row - rows);
        http.answers[address] = {true, 200, row.body, ""};
        std::vector<const Sprite*> got;
        HTTPAPI::Instance()->DownloadSprite(address, [&](const Sprite* sprite) { got.push_back(sprite); });
        Poll();
        // Once the request itself succeeds, the handler runs exactly once even if the bytes are
        // refused. That differs from a failed request, which calls nothing.
        ASSERT_EQ(got.size(), 1u) << row.name;
        EXPECT_EQ(got[0] ? int(got[0]->size.x) : 0, row.width) << row.name;
        if (!row.width) {
            EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
                return line.find(row.logged) != std::string::npos;
            })) << row.name;
        }
    }
}

TEST_F(HttpApiTest, APictureNeedsNoTemporaryFile) {
    // Making the body also writes 4x3.png into the test's folder, and that plain file then serves
    // as the unusable temporary path.
    http.answers["p.png"] = {true, 200, PngBytes(dir.Path(), 4, 3), ""};
    // Where temporary files would go is no folder at all.
    const std::filesystem::path notAFolder = dir.Path() / "4x3.png";
    const char* held = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    const std::string before = held ? held : "";
    setenv("TMPDIR", notAFolder.c_str(), 1);
    const Sprite* got = nullptr;
    HTTPAPI::Instance()->DownloadSprite("http://cdn.example/p.png", [&](const Sprite* sprite) { got = sprite; });
    Poll();
    // A variable that was unset is removed again, not set to empty, since other code in the
    // process can tell the two apart.
    if (held)
        setenv("TMPDIR", before.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_NE(got, nullptr);
}

TEST_F(HttpApiTest, TwoDownloadsOfOneAddressGiveTheSpriteThatCameFirst) {
    http.answers["p.png"] = {true, 200, PngBytes(dir.Path(), 4, 3), ""};
    std::vector<const Sprite*> got;
    const auto keep = [&](const Sprite* sprite) { got.push_back(sprite); };
    // Both requests go out before any poll, so no sprite is held yet when the second one is made.
    HTTPAPI::Instance()->DownloadSprite("http://cdn.example/p.png", keep);
    HTTPAPI::Instance()->DownloadSprite("http://cdn.example/p.png", keep);
    Poll();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    // The first may be on screen already: replacing it would free what is drawn.
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[0]->size.x, 4);
    HTTPAPI::Instance()->DownloadSprite("http://cdn.example/p.png", keep);
    EXPECT_EQ(got.back(), got[0]) << "the held sprite answers at once";
    // Three requests for one address leave a single sprite held.
    EXPECT_EQ(HTTPAPI::Instance()->DownloadedSpriteCount(), 1);
}

TEST(Reminders, FireTimesCountFromTheLocalDay) {
    // Day D at 23:30: the daily bonus fires on D+1 at 09:00 plus its spread.
    const double day = 20000 * 86400.0;
    const double now = day + 23.5 * 3600;
    // The day argument counts from tomorrow, so 0 already means D+1. Here the delay is 86400 +
    // 32400 - 84600 = 34200 seconds, or nine and a half hours.
    EXPECT_DOUBLE_EQ(now + PNManager::DelayUntil(now, 0, 9, 0), day + 86400 + 9 * 3600);
    // With 3 days and a spread of 120 seconds the reminder falls on D+4 at 09:02.
    EXPECT_DOUBLE_EQ(now + PNManager::DelayUntil(now, 3, 9, 120), day + 4 * 86400 + 9 * 3600 + 120);
    EXPECT_DOUBLE_EQ(now + PNManager::DelayUntil(now, 7, 9, 0), day + 8 * 86400 + 9 * 3600);
    EXPECT_EQ(PNManager::StringToPnType("free_gift"), PNManager::NotifType::free_gift);
    // A name that matches no type gives none.
    EXPECT_EQ(PNManager::StringToPnType("birthday"), PNManager::NotifType::none);
}

TEST_F(HandTest, RewardedVideosReachTheLastSubscriberOnly) {
    AdManager& ads = *AdManager::Instance();
    ads.Init();
    int first = 0, loaded = 0, shown = 0;
    // The second subscription replaces all callbacks of the first, not just those it sets itself.
    ads.SubscribeToRewarded([&] { ++first; }, {}, {});
    ads.SubscribeToRewarded([&] { ++shown; }, {}, [&] { ++loaded; });
    ads.DidRewardedVideoLoad("net", 1);
    EXPECT_EQ(loaded, 0) << "no show waits";
    // A loaded video is announced only while this flag says that a show is waiting for it.
    ads.showAfterLoad = true;
    ads.DidRewardedVideoLoad("net", 1);
    EXPECT_EQ(loaded, 1);
    // The dismissal is reported before the completion here, and the two together must run the
    // first callback of the last subscriber exactly once.
    ads.DidDismissRewardedVideo();
    ads.DidCompleteRewardedVideo();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(shown, 1);
}

// A match server on the loopback, and one stranger beside it.
class DatagramTest : public HandTest, public UdpMatchListener {
protected:
    DatagramTest() {
        peer = Bound();
        stranger = Bound();
    }
    ~DatagramTest() override {
        // The client goes first: the test object is its listener, so nothing may be delivered once
        // the object is being torn down.
        UDPAPI::Instance()->CloseSocket();
        close(peer);
        close(stranger);
    }
    static int Bound() {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        // Port 0 lets the system pick a free one, so runs side by side do not collide; PortOf
        // reads back which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Reads give up after two seconds, so a missing datagram fails the test instead of hanging
        // it.
        timeval limit{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return fd;
    }
    static std::uint16_t PortOf(int fd) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }
    // Reads one datagram at the server's end and stores the sender's address, which the test needs
    // to answer the client. A timeout or an error gives an empty string. It blocks without running
    // frames.
    std::string Receive(sockaddr_in* from) {
        char buffer[2048];
        socklen_t size = sizeof *from;
        const ssize_t got = recvfrom(peer, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(from), &size);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }
    static void SendFrom(int fd, const sockaddr_in& to, const std::string& text) {
        sendto(fd, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    bool RunUntil(const std::function<bool()>& done) {
        // Up to 2000 rounds of one frame and a sleep of at least 1 ms, so about two seconds or
        // more. The condition is asked once more at the end, for what the last frame brought.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // Each listener method writes a short word, so one comparison of the list checks kind, number
    // and order of the events.
    void StartGame(const StartGameData&) override { events.push_back("start"); }
    void StartCountDown(int seconds) override { events.push_back(fmt::format("count {}", seconds)); }
    void UpdatePosData(const PosData&) override { events.push_back("up"); }
    void Goal(const GoalData&) override { events.push_back("goal"); }
    void Kickoff(const StartGameData&) override { events.push_back("kickoff"); }
    void BoosterUsed(const std::vector<int>& ids) override { events.push_back(fmt::format("boosters {}", ids.size())); }
    void EmoteReceieved(int emote) override { events.push_back(fmt::format("emote {}", emote)); }
    void UpdatePing(int) override { events.push_back("pong"); }
    void GameOver() override { events.push_back("over"); }

    int peer, stranger;
    std::vector<std::string> events;
};

TEST_F(DatagramTest, ExchangesWithTheMatchServerOnlyAndStopsOnClose) {
    UDPAPI& udp = *UDPAPI::Instance();
    ASSERT_TRUE(udp.Init("127.0.0.1", PortOf(peer)));
    udp.InitUdp("u1", "m1", this);
    udp.Block(1.5f, 2, 3, 4);
    sockaddr_in client{};
    // No frame has run since the calls, so the client must have sent these by itself, in this
    // order. The ping comes from InitUdp, as the test has not called Ping.
    EXPECT_EQ(Receive(&client), R"({"n":"init_udp","d":{"user_id":"u1","match_id":"m1"}})");
    EXPECT_EQ(Receive(&client), R"({"n":"ping","d":{}})");
    EXPECT_EQ(Receive(&client), R"({"n":"block","d":{"sx":1.5,"sy":2.0,"ex":3.0,"ey":4.0}})");

    // Bad messages are mixed with good ones, and the awaited pong goes last. Had the stranger been
    // heard, the list would begin with "over" and the comparison would fail.
    SendFrom(stranger, client, R"({"n":"game_over"})");
    SendFrom(peer, client, R"({"n":"send_e","d":3})");
    SendFrom(peer, client, "rubbish");
    // This comes from the right server, but the "r" field marks it as an answer, so it must not
    // end the match.
    SendFrom(peer, client, R"({"r":"x","n":"game_over"})");
    SendFrom(peer, client, R"({"n":"use_b","d":[4,5]})");
    SendFrom(peer, client, R"({"n":"pong"})");
    ASSERT_TRUE(RunUntil([this] { return events.size() >= 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"emote 3", "boosters 2", "pong"}))
        << "the stranger, the rubbish and the answer are dropped";

    udp.CloseSocket();
    EXPECT_FALSE(udp.IsOpen());
    // Pinging and closing again after the close have no expectation of their own; they must simply
    // return. The fixture's destructor then closes once more.
    udp.Ping();
    udp.CloseSocket();
}

}  // namespace
}  // namespace qv::testing
