#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/QVConstants.h"
#include "frame/QVSingleton.h"
#include "platform/Network.h"

namespace qv {

class Credentials;
class MissionProgress;
class WSCommand;
class WSMessage;

/// The one WebSocket to the game server: it opens on request, announces opening and closing on the bus, sends each
/// command in the envelope, and applies every received frame to the player store through `ParseMessage`. The
/// client's events are handed to the main thread in arrival order; those of a connection that has been replaced are
/// dropped. Nothing here waits for an answer: answers come back as notifications. Main thread only.
class WSAPI : public QVSingleton<WSAPI> {
public:
    /// Frames above this are not parsed: the server's own limit is far below.
    static constexpr std::size_t MaxFrameBytes = 1 << 20;

    bool isConnected = false;
    bool shouldConnectToSocket = true;
    bool LoggedIn = false;

    // Connection.
    void ConnectToSocket();
    void StartConnection();
    void Connect();
    void DisconnectFromSocket();
    /// Dropped without notice unless connected.
    void Send(const WSCommand& command);
    /// A connection attempt of the current client is under way.
    bool IsConnecting() const { return _ws != nullptr && !isConnected; }
    /// Whether the next close is announced; cleared for good by the server's "multiple_connections".
    bool ThrowsSocketDisconnected() const { return _throwSocketDisconnected; }

    /// Applies one received frame: the answer's record to the store and the profile, then its notifications. The
    /// payloads: `LoggedIn` a `LoginInfo`; `ProfileReceived` a `std::shared_ptr<QVProfile>` that nobody stores yet;
    /// `PreMatchReceived` and `MatchCreated` a `std::shared_ptr<MatchData>`; `PostMatchReceived`, `SkillUpgraded`,
    /// `AnnActed`, `MissionSkipped`, `MissionClaimed`, `DBClaimed`, `StorePurchased`, `PlayerProfileReceived` and
    /// `GetNewLoginCredentials` their record by value; `ShowBoxRewardsPopup` a `BoxRewards`; `AnnDeleted` an int;
    /// `IapFailed` the error and `IapSuccessfull` the product id as `std::string`; `VideoPromoClaimed` the raw `Json`;
    /// `FBLoginErrorIdAlreadyLinked` a `std::vector<SelectableAccountData>`; `ShowAlertPopup` a `QVAlertData`; the
    /// header updates a bool where the answer gives one. A frame that cannot be read is logged by its size or by the
    /// key that failed, never by its text.
    void ParseMessage(std::string_view text);

    // Commands.
    void Login(const Credentials& credentials);
    void GetMyProfile();
    void GetLeagueData();
    /// `slot` counts from 0; the wire counts from 1.
    void SelectBooster(int slot, int itemId);
    void SelectBoosters(const std::vector<int>& itemIds);
    void UnlockBoosterSlot();
    void SelectBar(int itemId);
    void BuySkin(int itemId);
    void PreMatch(int arena);
    void PostMatch(const std::string& matchId, int score1, int score2, const std::vector<MissionProgress>& progress,
                   const std::vector<int>& usedBoosters1, const std::vector<int>& usedBoosters2, int curvedHits,
                   int curvedGoals, int speedUps, int emotes, int ownGoals);
    void UseBooster(int boosterId);
    void UpgradeSkill(QVConstants::SkillType type);
    void ResetSkills();
    void GetAnnouncements();
    void ActAnnouncement(int announcementId);
    void DeleteAnnouncement(int announcementId);
    void SkipMission(int missionId);
    void ClaimMission(int missionId);
    void ChangeNickname(const std::string& nickname);
    /// A coin- or gem-priced product: the store fields are all "".
    void Purchase(const std::string& productId);
    /// A store receipt handed to the server.
    void Purchase(const std::string& productId, const std::string& store, const std::string& receipt,
                  const std::string& transactionId, const std::string& currency, const std::string& cost);
    /// Receipts handed off on this socket whose answer may still come; 0 on a new socket.
    int ReceiptAnswersDue() const { return receiptPurchases; }
    void ClaimDailyGift();
    void ClaimDailyBonus();
    void ClaimVideoPromo();
    void SocialLink(const std::string& platform, const std::string& platformUserId, const std::string& platformToken);
    void SocialUnLink(const std::string& platform);
    void SyncFbFriends(const std::vector<std::string>& ids);
    void GetFriends();
    void DeleteFriend(const std::string& friendId);
    void GetSocialAccountCredentials(const std::string& platform, const std::string& userId,
                                     const std::string& platformUserId, const std::string& platformToken);
    void GetPlayerProfile(const std::string& userId);
    void FindMatch();
    void StopFinding();
    void RefillLife();
    void GetLife();

    void OnDestroy() override;

private:
    void OnOpen(int generation);
    void OnMessage(int generation, const std::string& text);
    void OnError(int generation, const std::string& message);
    void OnClose(int generation);

    /// The received line for the log, with the data of the answers that carry credentials left out.
    static std::string LogLine(std::string_view text, const WSMessage& message);
    void HandleEvent(const WSMessage& message);
    /// A "purchase" answer with an error: the store's hand-off hears of it only when it cannot be a coin or gem
    /// purchase's; otherwise the player is told here.
    void PurchaseError(const WSMessage& message);
    void SendPurchase(const std::string& productId, const std::string& store, const std::string& receipt,
                      const std::string& transactionId, const std::string& currency, const std::string& cost);
    void HandleAnswer(const WSMessage& message);

    std::unique_ptr<WebSocket> _ws;
    /// Counts the clients made; an event carries its client's number and is dropped unless it is the current one.
    int generation = 0;
    bool _throwSocketDisconnected = true;
    /// Coin and gem purchases, and store receipts, sent on this socket whose answer may still come. Answers carry no
    /// request id, so a count falls only for an answer that is surely one of its own; it may stay high, never low.
    int currencyPurchases = 0;
    int receiptPurchases = 0;
};

}  // namespace qv
