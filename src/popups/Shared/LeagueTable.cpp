/*
 * Fills ranking rows and prize bands and stacks them into scrollable lists. PlaceLeagueTable and
 * PlaceRanking walk the players from the top, build one row each and carry a running y from object
 * to object; the league variant also puts zone markers and prize bands between the rows. Both
 * return a LeagueTable with references to what they placed and set the content's height to match.
 * PinOwnRow then takes that table and adds a copy of the player's row, which PinnedRow switches on
 * and off as the list scrolls. Taps leave through the OpenProfile callback or as notifications.
 */
#include "popups/Shared/LeagueTable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/TooltipData.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVConstantsHelpers.h"
#include "model/UserDataManager.h"
#include "model/UserLeagueData.h"
#include "popups/Shared/RewardSprites.h"

namespace qv {
namespace {

using QVConstants::NotifType;
constexpr Color Green = Color::Hex(0x43EE7C), Red = Color::Hex(0xD1545E), Yellow = Color::Hex(0xEB891A);

void SetShown(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

// Returns a pointer into the user data's catalogue, so use it at once and do not keep it. It is
// null, with a warning logged, when the id is unknown or no catalogue is there.
const BoxPosibility* FindBox(int boxId) {
    UserDataManager* store = UserDataManager::Instance();
    const qv::BoxPosibilities* boxes = store ? store->BoxPosibilities() : nullptr;
    if (boxes)
        for (const BoxPosibility& box : boxes->Boxes)
            if (box.Id == boxId) return &box;
    Log::Warning("No box {} in the catalogue", boxId);
    return nullptr;
}

}  // namespace

void LeaderboardUserItem::SetData(LeagueUser value, int place, int box, bool me, bool relegation, bool promotion,
                                  bool league) {
    user = std::move(value);
    // The server's rank wins when it is above zero, otherwise the place in the list counts. The
    // box and the zone flags come from the caller and do not follow this rank.
    rank = user.Rank > 0 ? user.Rank : place;
    boxId = box;
    isMe = me;
    atRelegation = relegation;
    atPromotion = promotion;
    isLeague = league;
    SetShown(CoinIcon, league);
    SetShown(TrophyIcon, !league);
    UpdateUI();
}

void LeaderboardUserItem::UpdateUI() {
    if (BoxImg) {
        BoxImg->GetNode().SetActive(boxId >= 0);
        if (boxId >= 0) BoxImg->SetSprite(RewardSprites::Box(boxId));
    }
    if (BarImg && barShown != user.SelectedBar) {
        // A bar picture is made once for the skin shown, shrunk to the holder's width.
        for (const auto& child : BarImg->Children()) child->Destroy();
        Node& bar = reward_art::ShowSkin(*BarImg, "Bar", user.SelectedBar, 1);
        // A bar 252 wide in the 126 wide holder gets scale 0.5. The check on the width avoids a
        // division by zero.
        if (bar.Size().x > 0) bar.SetScale(BarImg->Size().x / bar.Size().x);
        barShown = user.SelectedBar;
    }
    if (RankText) RankText->SetText(std::to_string(rank) + ".");
    if (NicknameText) NicknameText->SetText(ExtensionMethods::ToQVUpper(user.Nickname));
    if (TrophyText) TrophyText->SetText(std::to_string(isLeague ? user.DeltaCoin : user.Trophy));
    SetShown(Border, isMe);
    // The player's own row stands out in blue.
    if (auto* background = GetNode().Get<Picture>()) background->SetSprite(isMe ? "ui/row_blue" : "ui/row");
    // Relegation is tested first, so it wins if both flags are set. Yellow only reaches the
    // border; a nickname outside both zones stays white.
    const Color zone = atRelegation ? Red : atPromotion ? Green : Yellow;
    if (Border)
        if (auto* picture = Border->Get<Picture>()) picture->SetColor(zone);
    if (NicknameText) NicknameText->SetColor(atRelegation || atPromotion ? zone : Color::White);
    // The crown and the number share one spot in the row, so exactly one of them shows.
    SetShown(ChrownImg, rank == 1);
    if (RankText) RankText->GetNode().SetActive(rank != 1);
}

// Expects UpdateUser to have stored the new standing already. The old score is therefore read back
// from the label, which still shows it: with "120" on the label and 150 in the user data, the
// count runs from 120 to 150. An empty label counts from 0.
void LeaderboardUserItem::AnimateDeltaTrophyAndRank(int newRank, Seconds time) {
    const float fromScore = TrophyText ? std::strtof(TrophyText->GetText().c_str(), nullptr) : 0;
    const float toScore = static_cast<float>(isLeague ? user.DeltaCoin : user.Trophy);
    Animate(*this).Value(fromScore, toScore, time, [this](float v) {
        if (TrophyText) TrophyText->SetText(std::to_string(static_cast<int>(std::floor(v))));
    });
    Animate(*this)
        .Value(static_cast<float>(rank), static_cast<float>(newRank), time,
               [this](float v) {
                   if (RankText) RankText->SetText(std::to_string(static_cast<int>(std::floor(v))));
               })
        .Then([this, newRank] {
            // The rank changes only at the end, since the count starts from the old one; UpdateUI
            // then settles the crown, the number and the score.
            rank = newRank;
            UpdateUI();
        });
}

void LeaderboardUserItem::Clicked() {
    if (user.UId.empty()) return;
    if (OpenProfile) OpenProfile(user.UId);
}

void LeaderboardUserItem::BoxClicked() {
    if (boxId < 0) return Clicked();
    if (const BoxPosibility* box = FindBox(boxId))
        NotificationCenter::Post(this, NotifType::ShowShopPackDetailsPopup, *box);
}

void LeaderboardPrizeSection::SetData(int from, int to, int box) {
    first = from;
    last = to;
    boxId = box;
    if (const QVLocalizationManager* texts = QVLocalizationManager::Instance(); texts && RangeText)
        RangeText->SetText(
            texts->GetLocalizedValue("league_prize_range", {std::to_string(first), std::to_string(last)}));
    // A band without a box id shows box 1's picture until the caller sets another one.
    if (BoxImg) BoxImg->SetSprite(RewardSprites::Box(boxId < 0 ? 1 : boxId));
}

void LeaderboardPrizeSection::BoxClicked() {
    // The climb's bands carry no box id: they only show.
    if (boxId < 0 || !BoxImg) return;
    if (const BoxPosibility* box = FindBox(boxId))
        NotificationCenter::Post(this, NotifType::ShowToolTip,
                                 QVConstants::GetBoxTooltipData(*box, Ref<Node>(&BoxImg->GetNode())));
}

void SetListHeight(Node& content, float height) {
    content.SetSizeDelta({content.SizeDelta().x, height});
}

// Walks the places from 1 to n. After each row it adds the markers that belong below that place,
// then the band of the prize range that starts at the next place. Boxes and zones go by the
// position in the league data, not by the rank the server sends.
LeagueTable PlaceLeagueTable(Node& content, const UserLeagueData& league, const std::string& me, float startY,
                             bool prizeBoxes) {
    LeagueTable table;
    const int n = static_cast<int>(league.Data.size());
    // Percentages of the group, rounded down: with 30 players, a promotion of 20 gives 6 places,
    // and a relegation of 15 gives 4.5 and so 4, which are places 27 to 30.
    const int promo = static_cast<int>(std::floor(static_cast<float>(n * league.Promotion) / 100.0f));
    const int releg = static_cast<int>(std::floor(static_cast<float>(n * league.Relegation) / 100.0f));
    // The lowest place that still earns a prize: ranges 1 to 1 and 4 to 10 give 10.
    int lastRewardRank = 0;
    for (const LeagueReward& reward : league.Rewards) {
        if (reward.Range.size() < 2) {
            Log::Warning("A league reward without its range");
            continue;
        }
        lastRewardRank = std::max(lastRewardRank, reward.Range[1]);
    }
    // A malformed range reads as -1, which matches no place because places start at 1.
    auto rangeOf = [](const LeagueReward& reward, int i) { return reward.Range.size() >= 2 ? reward.Range[i] : -1; };
    float y = startY;
    for (int r = 1; r <= n; ++r) {
        int boxId = -1;
        for (const LeagueReward& reward : league.Rewards) {
            if (rangeOf(reward, 0) != r) continue;
            // Only a prize for a single place puts its box on the row. A range of 1 to 1 does so
            // for place 1; one of 4 to 10 leaves row 4 without a box, as the band above it carries
            // that box.
            if (rangeOf(reward, 1) == r) boxId = reward.BoxId;
            break;
        }
        const LeagueUser& user = league.Data[r - 1];
        LeaderboardUserItem& row = BuildLeaderboardUserItem(content, y);
        row.SetData(user, r, boxId, user.UId == me, r > n - releg, r <= promo, true);
        table.All.emplace_back(&row.GetNode());
        table.Rows.emplace_back(&row);
        if (row.IsMe()) table.Me = &row;
        y += LeaderboardUserItem::Height;
        bool marked = false;
        // Markers can follow one another below the same row, so each moves y on before the next is
        // placed. The filled slot keeps a marker from being placed twice.
        auto mark = [&](Ref<Node>& slot, LeagueTable::Marker kind) {
            Node& node = BuildLeagueMarker(content, kind, y);
            slot = &node;
            table.All.emplace_back(&node);
            y += LeagueMarkerHeight();
            marked = true;
        };
        if (!table.PromotionZone && promo > 0 && r >= promo) mark(table.PromotionZone, LeagueTable::Marker::Promotion);
        // With 30 players and 4 relegated, the marker comes after row 26. Without relegated places
        // n - releg equals n, and r < n then keeps the marker off the end of the list.
        if (!table.RelegationZone && r >= n - releg && r < n)
            mark(table.RelegationZone, LeagueTable::Marker::Relegation);
        // Without prizes there is no band that ends, so no mark either.
        if (!table.NoPainZone && lastRewardRank > 0 && r >= lastRewardRank)
            mark(table.NoPainZone, LeagueTable::Marker::NoPain);
        bool section = false;
        for (const LeagueReward& reward : league.Rewards) {
            // Looks one place ahead so that the band lands above its first row: the band for
            // places 4 to 10 is placed after row 3. Ranges of one place are skipped, since their
            // box is on the row.
            if (rangeOf(reward, 0) != r + 1 || rangeOf(reward, 0) == rangeOf(reward, 1)) continue;
            LeaderboardPrizeSection& band = BuildLeaderboardPrizeSection(content, y);
            band.SetData(reward.Range[0], reward.Range[1], prizeBoxes ? reward.BoxId : -1);
            // The band keeps the id -1, which makes BoxClicked ignore taps, so the right picture
            // has to be set separately after SetData.
            if (!prizeBoxes) band.BoxImg->SetSprite(RewardSprites::Box(reward.BoxId));
            table.All.emplace_back(&band.GetNode());
            y += LeaderboardPrizeSection::Height;
            section = true;
            break;
        }
        // The gap separates only rows that follow each other directly; markers and bands take its
        // place.
        if (!section && !marked && r < n) y += RankingGap;
    }
    table.Height = RankingGap + y;
    SetListHeight(content, table.Height);
    return table;
}

// Passes no box and no relegation, and uses the promotion flag just to colour the first three
// places green. The gap after the last row counts towards the height: three rows give 3 * (132 +
// 14) = 438.
LeagueTable PlaceRanking(Node& content, const std::vector<LeagueUser>& users, const std::string& me) {
    LeagueTable table;
    float y = 0;
    for (size_t i = 0; i < users.size(); ++i) {
        LeaderboardUserItem& row = BuildLeaderboardUserItem(content, y);
        const int place = static_cast<int>(i) + 1;
        row.SetData(users[i], place, -1, users[i].UId == me, false, place <= 3, false);
        table.All.emplace_back(&row.GetNode());
        table.Rows.emplace_back(&row);
        if (row.IsMe()) table.Me = &row;
        y += LeaderboardUserItem::Height + RankingGap;
    }
    table.Height = y;
    SetListHeight(content, y);
    return table;
}

// Compares the centres of the row and the view in the view's own units, as the two are under
// different parents. The row counts as hidden as soon as part of it sticks out: in a view 1000
// high, a row of 132 leaves a room of 434, so at a distance of 450 the copy appears, placed at
// 434.
void PinnedRow::Update(float) {
    if (!Row || !Copy || !View) return;
    const Rect row = Row->ScreenRect(), view = View->ScreenRect();
    const float d = View->ToLocal(row.Center()).y - View->ToLocal(view.Center()).y;
    const float room = (View->Size().y - Row->Size().y) / 2;
    const bool hidden = std::abs(d) > room;
    if (hidden && !Copy->IsActiveSelf()) {
        Copy->SetActive(true);
        // Local y runs up: a row above the view pins to the top edge.
        const float edge = d > 0 ? room : -room;
        Copy->SetAnchors({0.5f, 0.5f}).SetPivot({0.5f, 0.5f});
        Copy->SetPosition({0, edge});
    } else if (!hidden && Copy->IsActiveSelf()) {
        Copy->SetActive(false);
    }
}

// Does nothing when the player is not in the table. The copy is made under the list, not the
// scrolled content, and starts inactive; PinnedRow decides in its updates when it shows.
void PinOwnRow(Node& list, Node& view, const LeagueTable& table, const std::function<void(const std::string&)>& open) {
    if (!table.Me) return;
    LeaderboardUserItem& copy = BuildLeaderboardUserItem(list, 0);
    const LeaderboardUserItem& me = *table.Me;
    // The copy stands for the row, so it wears the row's zone colours.
    copy.SetData(me.User(), me.GetRank(), me.BoxId(), true, me.AtRelegation(), me.AtPromotion(),
                 me.CoinIcon && me.CoinIcon->IsActiveSelf());
    copy.OpenProfile = open;
    copy.GetNode().SetName("PinnedMe");
    copy.GetNode().SetActive(false);
    auto& pin = list.Add<PinnedRow>();
    pin.Row = &table.Me->GetNode();
    pin.Copy = &copy.GetNode();
    pin.View = &view;
}

}  // namespace qv
