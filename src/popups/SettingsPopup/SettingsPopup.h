#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "model/QVSettings.h"

namespace qv {

class Node;
class QVSwitch;
class Text;
struct Notification;

/// Music, sound effects and vibration, stored as soon as they change; the game's version; and the link to the
/// social account, which also sends the player's social friends to the server. A social account that already
/// belongs to other game accounts hands over to the account choice. Main thread only.
class SettingsPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "SettingsPopup";
    static constexpr const char* Platform = "fb";

    /// The social network and the server calls that the menu wires.
    struct Social {
        std::function<bool()> IsLoggedIn;
        /// The social login, which warns the connection watch and calls back whatever the outcome.
        std::function<void(std::function<void()> done)> Login;
        std::function<void()> LogOut;
        std::function<std::string()> UserId, Token;
        /// The ids of the player's social friends; nothing when the request fails.
        std::function<void(std::function<void(std::optional<std::vector<std::string>>)> done)> RequestFriendIds;
        std::function<bool()> SocketLoggedIn;
        std::function<void()> DisconnectFromSocket;
        std::function<void(const std::string& platform, const std::string& id, const std::string& token)> SocialLink;
        std::function<void(const std::string& platform)> SocialUnLink;
        std::function<void(const std::vector<std::string>& ids)> SyncFbFriends;
    };

    Ref<QVSwitch> MusicSwitch, SFXSwitch, VibrationSwitch;
    Ref<Node> FBLinkBtn, FBUnLinkBtn;
    Ref<Text> Version;

    void Init(Social social, std::string appVersion);
    void Show();
    void UpdateUI();
    void MusicChanged(bool active);
    void SfxChanged(bool active);
    void VibrationChanged(bool active);
    void FBLoginClicked();
    void FBUnlinkClicked();
    void SyncFbFriends();
    void CloseClicked();
    bool LinkOnLogin() const { return linkFbOnLogin; }

    void Start() override;

private:
    void Store();
    void Link();
    void OnSocialLoginsChanged(const Notification&);
    void OnFriendsSynced(const Notification&);
    void OnSocialLoginError(const Notification&);
    void OnNewLoginCredentials(const Notification& notification);
    void OnIdAlreadyLinked(const Notification& notification);
    void OnLoggedIn(const Notification&);
    void Redraw();

    Social social;
    QVSettings settings;
    bool linkFbOnLogin = false;
    bool hideLoadingLayoutOnLogin = false;
};

void BuildSettingsPopup(Node& root);

}  // namespace qv
