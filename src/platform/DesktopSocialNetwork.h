#pragma once

#include <memory>

#include "platform/SocialNetwork.h"

namespace qv {

/// Who the player is on the pretend social network, from the settings file.
struct SocialIdentity {
    struct Friend {
        std::string id;
        std::string name;
    };

    std::string userId;
    std::string token;
    std::string name;
    std::vector<Friend> friends;
};

/// The social network on the desktop: logging in succeeds with the identity of the settings, or, when they name
/// none, ends as if the player had cancelled.
class DesktopSocialNetwork final : public SocialNetwork {
public:
    explicit DesktopSocialNetwork(std::optional<SocialIdentity> identity);
    ~DesktopSocialNetwork() override;

    bool IsInitialized() const override { return initialized; }
    void Initialize(Callback onDone) override;
    bool IsLoggedIn() const override { return loggedIn; }
    void LogIn(std::vector<std::string> permissions, Callback onDone) override;
    void LogOut() override { loggedIn = false; }
    std::optional<SocialToken> AccessToken() const override;
    void GraphGet(std::string path, std::function<void(std::optional<std::string>)> onDone) override;
    void LogPurchase(double price, std::string currencyCode,
                     std::vector<std::pair<std::string, std::string>> parameters) override;
    /// Hands the invitation to the UI that shows it, when there is one.
    void SendAppInvite(std::string message) override;
    void SetInviteHook(std::function<void(std::string)> hook) { inviteHook = std::move(hook); }

private:
    std::optional<SocialIdentity> identity;
    bool initialized = false;
    bool loggedIn = false;
    std::shared_ptr<DesktopSocialNetwork*> self;
    std::function<void(std::string)> inviteHook;
};

}  // namespace qv
