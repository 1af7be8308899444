#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "frame/QVServices.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "net/WSAPI.h"
#include "tests/common/TempDir.h"
#include "tests/support/NetFixture.h"

namespace qv::testing {

using QVConstants::NotifType;

/// Sockets that the test opens and closes by hand, writing down what is sent.
class HandNetwork : public Network {
public:
    /// The handlers outlive their socket, so that a test may play a replaced one's late events.
    struct Socket {
        WebSocket::Handlers handlers;
    };
    struct Client : WebSocket {
        HandNetwork* owner;
        Socket* socket;
        Client(HandNetwork* owner, Socket* socket) : owner(owner), socket(socket) {}
        void Connect() override {}
        void Send(std::string text) override { owner->sent.push_back(std::move(text)); }
        void Close() override { socket->handlers.onClose(); }
    };

    std::unique_ptr<WebSocket> MakeWebSocket(std::string, WebSocket::Handlers handlers) override {
        kept.push_back(std::make_unique<Socket>(Socket{std::move(handlers)}));
        made.push_back(kept.back().get());
        return std::make_unique<Client>(this, kept.back().get());
    }
    /// Probes answer at once: connected while `reachable`.
    struct Probe : TcpProbe {
        bool connected;
        explicit Probe(bool connected) : connected(connected) {}
        State GetState() const override { return connected ? State::Connected : State::Failed; }
        std::string Failure() const override { return connected ? "" : "refused"; }
    };
    std::unique_ptr<TcpProbe> ProbeTcp(std::string, std::uint16_t, std::chrono::milliseconds) override {
        ++probes;
        return std::make_unique<Probe>(reachable);
    }
    bool reachable = true;
    int probes = 0;

    std::vector<std::unique_ptr<Socket>> kept;
    std::vector<Socket*> made;
    std::vector<std::string> sent;
};

/// The game without a server: sockets and probes by the test's hand, the store on this machine's files.
class HandTest : public ::testing::Test {
protected:
    HandTest() {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        DeviceSettings settings;
        settings.dataDir = dir.Path();
        settings.tokenKey = TokenKey;
        device = MakeDesktopDevice(settings);
        NetDevice net = NetDevice::Of(*device, "1.0.0");
        net.network = &network;
        // Nothing here reaches a server, whatever runs on this machine.
        net.http = nullptr;
        NetDevice::Use(net);
        UserDataManager::Instance()->Use(StoreDevice::Of(*device, "1.0.0"));
        UserDataManager::Instance()->SetProfile(std::make_unique<QVProfile>());
        heard = &engine->AddScene("test").AddChild("heard").Add<Heard>();
        heard->Listen({NotifType::SocketConnected, NotifType::SocketDisconnected, NotifType::LoggedIn,
                       NotifType::LoginError, NotifType::ProfileReceived, NotifType::ShowAlertPopup,
                       NotifType::IapFailed, NotifType::IapSuccessfull, NotifType::UpdateInventory,
                       NotifType::StorePurchased, NotifType::SocialLoginError, NotifType::UpdateHeader,
                       NotifType::UpdateNickname, NotifType::AnnDeleted, NotifType::SelectedBoosterChanged,
                       NotifType::NavigateToMenu, NotifType::SelectedBarChanged});
    }
    ~HandTest() override {
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
        NetDevice::Use({});
    }

    WSAPI& Ws() { return *WSAPI::Instance(); }
    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i) {
            device->Poll();
            engine->Tick(1.0f / 60);
        }
    }
    /// Opens the channel on a socket of the test's hand.
    HandNetwork::Socket& Open() {
        Ws().ConnectToSocket();
        HandNetwork::Socket& socket = *network.made.back();
        socket.handlers.onOpen();
        Frames();
        return socket;
    }

    TempDir dir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Device> device;
    HandNetwork network;
    Heard* heard = nullptr;
};

}  // namespace qv::testing
