#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace qv {

struct SocialToken {
    std::string userId;
    std::string token;
};

/// The social network's login and friends. Its answers come on the main thread in a later frame.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Callback onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// `onDone` runs whatever the result, also when the player cancels; ask `IsLoggedIn` then.
    virtual void LogIn(std::vector<std::string> permissions, Callback onDone) = 0;
    virtual void LogOut() = 0;
    /// Nothing unless logged in.
    virtual std::optional<SocialToken> AccessToken() const = 0;
    /// A GET on the network's graph interface, such as "/me/friends": the raw JSON answer, or nothing when it failed.
    virtual void GraphGet(std::string path, std::function<void(std::optional<std::string>)> onDone) = 0;
    virtual void LogPurchase(double price, std::string currencyCode,
                             std::vector<std::pair<std::string, std::string>> parameters) = 0;
    /// Opens the network's own invitation of friends to the game, with `message`; the player picks who gets it.
    virtual void SendAppInvite(std::string message) = 0;
};

}  // namespace qv
