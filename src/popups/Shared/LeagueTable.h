#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "model/LeagueUser.h"

namespace qv {

class Node;
class Picture;
class Text;
class UserLeagueData;

/// One ranked player: place (a crown for the first), the bar skin they play with, nickname as typed, score with its
/// trophy or league-coin icon, and the box that place earns. The player's own row is framed; promotion places are
/// green and relegation places red.
class LeaderboardUserItem : public QVBaseBehaviour {
public:
    static constexpr float Height = 132;

    Ref<Node> Border, ChrownImg, TrophyIcon, CoinIcon;
    /// Holds the picture of the player's selected bar skin.
    Ref<Node> BarImg;
    Ref<Picture> BoxImg;
    Ref<Text> RankText, NicknameText, TrophyText;
    /// Opens a player's profile; the menu wires it to the server's profile request.
    std::function<void(const std::string& uid)> OpenProfile;

    /// `boxId` -1 for a place without a box. The shown rank is the server's when it gives one.
    void SetData(LeagueUser user, int rank, int boxId, bool isMe, bool atRelegation, bool atPromotion, bool league);
    int GetRank() const { return rank; }
    bool IsMe() const { return isMe; }
    int BoxId() const { return boxId; }
    bool AtRelegation() const { return atRelegation; }
    bool AtPromotion() const { return atPromotion; }
    const LeagueUser& User() const { return user; }
    /// Takes the player's new standing without drawing it, for a count to run up to.
    void UpdateUser(LeagueUser value) { user = std::move(value); }
    /// Counts the score up to the row's own and the rank to `newRank` over `time`, then keeps `newRank`.
    void AnimateDeltaTrophyAndRank(int newRank, Seconds time);
    void Clicked();
    void BoxClicked();

private:
    void UpdateUI();

    LeagueUser user;
    int rank = 0;
    int boxId = -1;
    bool isMe = false, atRelegation = false, atPromotion = false, isLeague = false;
    int barShown = 0;
};

/// The heading of a band of places that share a prize; its box tells what it may hold.
class LeaderboardPrizeSection : public QVBaseBehaviour {
public:
    static constexpr float Height = 96;

    Ref<Picture> BoxImg;
    Ref<Text> RangeText;

    void SetData(int first, int last, int boxId);
    int BoxId() const { return boxId; }
    int First() const { return first; }
    void BoxClicked();

private:
    int first = 0, last = 0, boxId = -1;
};

/// What a league table is made of, in placing order.
struct LeagueTable {
    enum class Marker { Promotion, Relegation, NoPain };
    std::vector<Ref<Node>> All;
    std::vector<Ref<LeaderboardUserItem>> Rows;
    Ref<LeaderboardUserItem> Me;
    Ref<Node> PromotionZone, RelegationZone, NoPainZone;
    /// From the list's top to the last object's foot.
    float Height = 0;
};

/// The gap between rows.
inline constexpr float RankingGap = 14;

/// Places a league group under `content` from `startY` down: rows by league coins, the zone markers and the prize
/// bands. With `prizeBoxes` off, bands show their box but do not open it.
LeagueTable PlaceLeagueTable(Node& content, const UserLeagueData& league, const std::string& me, float startY,
                             bool prizeBoxes = true);
/// Places a plain ranking by trophies; places 1 to 3 are green. Returns the rows.
LeagueTable PlaceRanking(Node& content, const std::vector<LeagueUser>& users, const std::string& me);
/// Sets the content's height to `height`, its width kept.
void SetListHeight(Node& content, float height);

/// A row's and a band's look; their top edges at `top`.
LeaderboardUserItem& BuildLeaderboardUserItem(Node& parent, float top);
LeaderboardPrizeSection& BuildLeaderboardPrizeSection(Node& parent, float top);
Node& BuildLeagueMarker(Node& parent, LeagueTable::Marker marker, float top);
float LeagueMarkerHeight();

/// Keeps a copy of the player's row at the list's edge while the row itself is scrolled out of view.
class PinnedRow : public Component {
public:
    Ref<Node> Row, Copy, View;
    void Update(float seconds) override;
};

/// Makes the pinned copy of `table.Me` over the list well `list`, when the table has the player's row.
void PinOwnRow(Node& list, Node& view, const LeagueTable& table, const std::function<void(const std::string&)>& open);

}  // namespace qv
