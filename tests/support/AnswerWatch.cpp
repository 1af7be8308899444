#include "tests/support/AnswerWatch.h"

#include <mutex>
#include <vector>

namespace qv {
namespace {

using Count = std::shared_ptr<std::atomic<int>>;

/// One socket's share of the count, so that a close gives back exactly what that socket still held.
struct SocketShare {
    explicit SocketShare(Count total) : total(std::move(total)) {}
    /// A socket dropped after an error, with no close, gives back what it still held; the count would wait for it
    /// for ever.
    ~SocketShare() { *total -= held; }

    void Add() {
        const std::lock_guard lock(mutex);
        ++held;
        ++*total;
    }
    /// Server pushes arrive unasked, so a receipt never takes the share below nothing.
    void Take() {
        const std::lock_guard lock(mutex);
        if (held == 0) return;
        --held;
        --*total;
    }
    void Clear() {
        const std::lock_guard lock(mutex);
        *total -= held;
        held = 0;
    }

    Count total;
    std::mutex mutex;
    int held = 0;
};

}  // namespace

struct AnswerWatch::Shares {
    void Add(std::weak_ptr<SocketShare> share) {
        const std::lock_guard lock(mutex);
        std::erase_if(list, [](const std::weak_ptr<SocketShare>& s) { return s.expired(); });
        list.push_back(std::move(share));
    }
    void ClearAll() {
        const std::lock_guard lock(mutex);
        for (const auto& weak : list)
            if (auto share = weak.lock()) share->Clear();
    }

    std::mutex mutex;
    std::vector<std::weak_ptr<SocketShare>> list;
};

/// The connection probes made so far, held weakly: the game owns them.
struct AnswerWatch::Probes {
    void Add(std::weak_ptr<TcpProbe> probe);
    bool AnyPending() const;

    mutable std::mutex mutex;
    std::vector<std::weak_ptr<TcpProbe>> list;
};

AnswerWatch::AnswerWatch() : probes(std::make_shared<Probes>()), shares(std::make_shared<Shares>()) {}

AnswerWatch::~AnswerWatch() = default;

void AnswerWatch::ForgiveSockets() {
    shares->ClearAll();
}

class AnswerWatch::WatchedHttp : public Http {
public:
    WatchedHttp(std::unique_ptr<Http> inner, Count count, std::shared_ptr<AnswerMutator> mutator)
        : inner(std::move(inner)), count(std::move(count)), mutator(std::move(mutator)) {}

    void Get(std::string url, HttpHandler onDone) override {
        HttpHandler counted = Counted(Damaged(url, std::move(onDone)));
        inner->Get(std::move(url), std::move(counted));
    }
    void PostForm(std::string url, const FormFields& fields, HttpHandler onDone) override {
        HttpHandler counted = Counted(Damaged(url, std::move(onDone)));
        inner->PostForm(std::move(url), fields, std::move(counted));
    }
    void DownloadImage(std::string url, HttpHandler onDone) override {
        inner->DownloadImage(std::move(url), Counted(std::move(onDone)));
    }
    void Poll() override { inner->Poll(); }

private:
    // The answer counts as awaited until its handler has run, so that what the handler starts is seen first.
    HttpHandler Counted(HttpHandler onDone) {
        ++*count;
        return [count = count, onDone = std::move(onDone)](HttpResponse response) {
            if (onDone) onDone(std::move(response));
            --*count;
        };
    }
    HttpHandler Damaged(const std::string& url, HttpHandler onDone) {
        if (!mutator) return onDone;
        return [mutator = mutator, url, onDone = std::move(onDone)](HttpResponse response) {
            response.body = mutator->HttpBody(url, std::move(response.body));
            if (onDone) onDone(std::move(response));
        };
    }

    std::unique_ptr<Http> inner;
    Count count;
    std::shared_ptr<AnswerMutator> mutator;
};

class AnswerWatch::WatchedSocket : public WebSocket {
public:
    explicit WatchedSocket(std::shared_ptr<SocketShare> share) : share(std::move(share)) {}

    // The opening is awaited like an answer; a second call does nothing, as for the socket itself.
    void Connect() override {
        if (!connectAsked) share->Add();
        connectAsked = true;
        inner->Connect();
    }
    void Send(std::string text) override {
        share->Add();
        inner->Send(std::move(text));
    }
    void Close() override { inner->Close(); }

    std::unique_ptr<WebSocket> inner;

private:
    std::shared_ptr<SocketShare> share;
    bool connectAsked = false;
};

/// A probe is awaited while it is pending; the watch asks it, since nothing calls back.
class AnswerWatch::WatchedProbe : public TcpProbe {
public:
    explicit WatchedProbe(std::shared_ptr<TcpProbe> inner) : inner(std::move(inner)) {}

    State GetState() const override { return inner->GetState(); }
    std::string Failure() const override { return inner->Failure(); }

private:
    std::shared_ptr<TcpProbe> inner;
};

class AnswerWatch::WatchedNetwork : public Network {
public:
    WatchedNetwork(std::unique_ptr<Network> inner, Count count, std::shared_ptr<Probes> probes,
                   std::shared_ptr<Shares> shares, std::shared_ptr<AnswerMutator> mutator)
        : inner(std::move(inner)),
          count(std::move(count)),
          probes(std::move(probes)),
          shares(std::move(shares)),
          mutator(std::move(mutator)) {}

    std::unique_ptr<WebSocket> MakeWebSocket(std::string url, WebSocket::Handlers handlers) override {
        auto share = std::make_shared<SocketShare>(count);
        shares->Add(share);
        // Each event is passed on first: the socket's own handler posts it to the main thread before the count
        // drops, so a frame after the drop handles it.
        WebSocket::Handlers watched{
            .onOpen =
                [share, on = std::move(handlers.onOpen)] {
                    if (on) on();
                    share->Take();
                },
            .onMessage =
                [share, mutator = mutator, on = std::move(handlers.onMessage)](std::string text) {
                    if (mutator) text = mutator->SocketFrame(std::move(text));
                    if (on) on(std::move(text));
                    share->Take();
                },
            .onError = std::move(handlers.onError),
            .onClose =
                [share, on = std::move(handlers.onClose)] {
                    if (on) on();
                    share->Clear();
                },
        };
        auto socket = std::make_unique<WatchedSocket>(share);
        socket->inner = inner->MakeWebSocket(std::move(url), std::move(watched));
        return socket;
    }
    std::unique_ptr<TcpProbe> ProbeTcp(std::string host, std::uint16_t port, std::chrono::milliseconds limit) override {
        std::shared_ptr<TcpProbe> probe = inner->ProbeTcp(std::move(host), port, limit);
        probes->Add(probe);
        return std::make_unique<WatchedProbe>(std::move(probe));
    }

private:
    std::unique_ptr<Network> inner;
    Count count;
    std::shared_ptr<Probes> probes;
    std::shared_ptr<Shares> shares;
    std::shared_ptr<AnswerMutator> mutator;
};

std::unique_ptr<Http> AnswerWatch::Watch(std::unique_ptr<Http> inner) {
    return std::make_unique<WatchedHttp>(std::move(inner), count, mutator);
}

std::unique_ptr<Network> AnswerWatch::Watch(std::unique_ptr<Network> inner) {
    return std::make_unique<WatchedNetwork>(std::move(inner), count, probes, shares, mutator);
}

void AnswerWatch::Probes::Add(std::weak_ptr<TcpProbe> probe) {
    const std::lock_guard lock(mutex);
    std::erase_if(list, [](const std::weak_ptr<TcpProbe>& p) { return p.expired(); });
    list.push_back(std::move(probe));
}

bool AnswerWatch::Probes::AnyPending() const {
    const std::lock_guard lock(mutex);
    for (const auto& weak : list)
        if (auto probe = weak.lock(); probe && probe->GetState() == TcpProbe::State::Pending) return true;
    return false;
}

bool AnswerWatch::Waiting() const {
    return count->load() > 0 || probes->AnyPending();
}

}  // namespace qv
