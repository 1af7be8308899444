/*
 * Acts out a social network from one fixed identity, without any traffic. Initialize, LogIn and
 * GraphGet do their work in a posted action, so their state changes and answers come in a later
 * frame, while LogPurchase and SendAppInvite act at once. A login succeeds only after Initialize
 * has taken effect, and GraphGet has data only while logged in.
 */
#include "platform/DesktopSocialNetwork.h"

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace qv {
namespace {

/// Runs `action` in a later frame, if the network is still there.
template <class Action>
void Later(const std::shared_ptr<DesktopSocialNetwork*>& self, Action action) {
    // The weak pointer expires with the network that owns self; an action still queued then is
    // dropped and its callback is not called.
    Dispatcher::Post([weak = std::weak_ptr(self), action = std::move(action)]() mutable {
        if (const auto network = weak.lock()) action(**network);
    });
}

}  // namespace

DesktopSocialNetwork::DesktopSocialNetwork(std::optional<SocialIdentity> identity)
    : identity(std::move(identity)), self(std::make_shared<DesktopSocialNetwork*>(this)) {}

DesktopSocialNetwork::~DesktopSocialNetwork() = default;

void DesktopSocialNetwork::Initialize(Callback onDone) {
    Later(self, [onDone = std::move(onDone)](DesktopSocialNetwork& network) {
        network.initialized = true;
        Invoke(onDone);
    });
}

void DesktopSocialNetwork::LogIn(std::vector<std::string>, Callback onDone) {
    Later(self, [onDone = std::move(onDone)](DesktopSocialNetwork& network) {
        network.loggedIn = network.initialized && network.identity.has_value();
        Invoke(onDone);
    });
}

std::optional<SocialToken> DesktopSocialNetwork::AccessToken() const {
    if (!loggedIn) return std::nullopt;
    // LogIn sets loggedIn only when there is an identity, and nothing replaces the identity later,
    // so it can be dereferenced here.
    return SocialToken{identity->userId, identity->token};
}

void DesktopSocialNetwork::GraphGet(std::string path, std::function<void(std::optional<std::string>)> onDone) {
    Later(self, [path = std::move(path), onDone = std::move(onDone)](DesktopSocialNetwork& network) {
        // The path must match exactly: "/me/friends?limit=5" gets nullopt, as does a player logged
        // out by the time this runs. A player with no friends gets {"data":[]} instead.
        if (!network.loggedIn || path != "/me/friends") return Invoke(onDone, std::optional<std::string>());
        Json data = Json::array();
        for (const SocialIdentity::Friend& person : network.identity->friends) {
            data.push_back({{"id", person.id}, {"name", person.name}});
        }
        Invoke(onDone, std::optional<std::string>(Json{{"data", data}}.dump()));
    });
}

void DesktopSocialNetwork::LogPurchase(double price, std::string currencyCode,
                                       std::vector<std::pair<std::string, std::string>> parameters) {
    std::string named;
    // Each parameter brings its own leading space, so an empty list adds nothing after the
    // currency.
    for (const auto& [name, value] : parameters) named += " " + name + "=" + value;
    Log::Info("Pretend social network logs a purchase of {} {}{}", price, currencyCode, named);
}

void DesktopSocialNetwork::SendAppInvite(std::string message) {
    Log::Info("The social network would send the invitation \"{}\"", message);
    if (inviteHook) inviteHook(std::move(message));
}

}  // namespace qv
