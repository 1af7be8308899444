#pragma once

#include <functional>
#include <string>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class InputField;
class Node;
struct Notification;
class QVPopupBase;
class Text;

/// The launch scene's controller: wakes the services, shows one status line, and on each report that the server is
/// reachable refreshes the catalogue, starts the store and logs in, asking a new device for a nickname; after the
/// login it fetches the profile, the league and the group parameters and switches to the main scene. Its references
/// to the screen may be absent: the logic runs without them. Main thread only.
class LaunchSceneController : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "LaunchScene";
    /// The nickname prompt's text key.
    static constexpr const char* NicknamePrompt = "enter_nickname";
    static constexpr const char* Checking = "checking_network_connection";
    static constexpr const char* Offline = "no_connection_try_later";
    static constexpr const char* LoggingIn = "loggining";
    static constexpr const char* RegisterFailed = "something_went_wrong";
    /// How long after the login the profile, the league and the group parameters may take before the road starts
    /// again: an answer the game cannot read is never followed by the next step.
    static constexpr Seconds EntryLimit{10};

    /// What a weak device is cut to: 1, 2/3 or 1/2 of its resolution.
    static float ResolutionScale(int memoryMb, int processorMhz, int processorCount);
    /// Called with the scale when the resolution is cut; the application applies it to its window.
    static inline std::function<void(float)> ApplyResolutionScale;

    Ref<Node> NicknameInput;
    Ref<InputField> NicknameField;
    Ref<Node> NickNameDesc;
    Ref<Node> Mask;
    Ref<Node> Button;
    Ref<Node> StatusPanel;
    Ref<Text> StatusText;
    /// The line shown under the nickname entry after a failed registration.
    Ref<Text> NicknameError;
    Ref<Node> Popups;

    void Start() override;

    void ConnectionStatusChanged(const Notification& notification);
    void LoggedIn(const Notification& notification);
    void NeedForceUpdate(const Notification& notification);
    void ProfileReceived(const Notification& notification);
    void LeagueDataReceived(const Notification& notification);
    void GroupParamsReceived(const Notification& notification);

    /// The confirm button: registers the field's trimmed text, when there is any.
    void NicknameSetted();
    /// The same with a given text.
    void SubmitNickname(const std::string& text);
    void StartRegister(const std::string& name);
    void NicknameAnim();
    void NicknameAnimBack();
    void ShowForceUpdatePopup();

    /// The text key of the status line; empty while it is hidden.
    const std::string& Status() const { return status; }
    bool NicknameShown() const { return nicknameShown; }
    bool ForceUpdateShown() const { return forceUpdateShown; }
    /// The line under the nickname entry, empty when none.
    const std::string& NicknameLine() const { return nicknameLine; }

private:
    void HandleStatus(QVConstants::GameMod mode);
    void Refresh(int attempt);
    void LoadStore(int attempt);
    void Login(int attempt);
    void ShowStatus(const char* key);
    void HideStatus();
    void CutResolutionOnce();
    /// The texts of the screen, once the table is loaded.
    void ShowTexts();
    void EntryStalled();
    /// Asks for the group parameters, and again after a pause while they fail.
    void RequestGroupParams();

    /// The logo's art shows only while the game starts: it goes with this scene.
    SpriteLease brandArt;
    std::string status;
    std::string nicknameLine;
    std::string pendingNickname;
    bool nicknameShown = false;
    bool forceUpdateShown = false;
    /// Counts reachable reports; a step of an earlier one that answers late goes no further.
    int attempt = 0;
    Ref<QVPopupBase> _forceUpdatePopup;
    Tween entryTimer, groupRetry;
};

}  // namespace qv
