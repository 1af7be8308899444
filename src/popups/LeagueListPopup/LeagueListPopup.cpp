/*
 * Builds the ladder of leagues and plays the promotion move on it. Init sorts the catalogue and
 * settles the league on which the marks start, so it has to run before Show. Show is a chain of
 * callbacks: fill the list, hide the loading layer, scroll to the marked row, move the marks if
 * there was a promotion, then blink them. UpdateUI leaves behind the content height, the marks'
 * position, the new league's row and the fading cables, which the later steps read.
 */
#include "popups/LeagueListPopup/LeagueListPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/SoundManager.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/LeagueListItem.h"
#include "model/UserDataManager.h"
#include "popups/Shared/RewardSprites.h"

namespace qv {
namespace {

// Rows repeat every H + S = 255 units, so the row at index 2 has its top at 510.
constexpr float H = LeagueListPopup::LIST_ITEM_HEIGHT, S = LeagueListPopup::LIST_ITEM_SPACING;
constexpr float RowWidth = 896;

using kit::Localized;

/// The top league shines gold; the others by tier.
Color LightOf(int leagueId, bool highest) {
    return highest ? kit::palette::Reward : LeagueLight(leagueId);
}

}  // namespace

void LeagueListPopup::Start() {
    Setup();
    // The resting position is the zero from which OnScroll measures, so it is read before the list
    // is scrolled.
    if (LeagueListContent) contentFirstPositionY = LeagueListContent->Position().y;
    if (ScrollView* scroll = Viewport ? Viewport->Get<ScrollView>() : nullptr)
        scroll->onValueChanged = WhileAlive(*this, [this](Vec2) { OnScroll(); });
}

void LeagueListPopup::OnScroll() {
    if (!LeagueListContent || !HeaderShadow) return;
    // The value is worked out on a scale of 255 and divided back below: a scroll of 120 gives 120
    // / 240 * 0.5 * 255 = 63.75, an opacity of 0.25.
    const float a = (LeagueListContent->Position().y - contentFirstPositionY) / H * 0.5f * 255;
    if (a > 0 && a <= 255) HeaderShadow->SetOpacity(a / 255);
}

void LeagueListPopup::Init(bool promoted) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // The sort changes the store's own list, highest id first. UpdateUI depends on this order:
    // index 0 is the top row, and index i + 1 is the next lower league.
    if (LeaguesData* leagues = store->Leagues())
        std::ranges::sort(leagues->Leagues, [](const QVLeagueData& a, const QVLeagueData& b) { return a.Id > b.Id; });
    const QVProfile* profile = store->Profile();
    myLeagueId = profile ? profile->League : 0;
    myLastLeagueId = store->LastLeagueId();
    // With no league recorded yet, the current one counts as already seen, so the first visit has
    // equal ids and no move, even when `promoted` is set.
    if (myLastLeagueId <= 0) {
        myLastLeagueId = myLeagueId;
        store->SetLastLeagueId(myLeagueId);
    }
    isMyLeaguePromoted = promoted;
    // Without a promotion the marks belong on the current league, whatever the store last
    // recorded.
    if (!promoted) myLastLeagueId = myLeagueId;
}

void LeagueListPopup::Show() {
    QVPopupBase::Show([this] {
        UpdateUI();
        // The scroll needs the content height and the arrow position that UpdateUI has just worked
        // out, so the order of these steps matters.
        HideLoadingLayout([this] {
            FocusMyLeague([this] {
                auto marks = [this] {
                    ArrowAnim();
                    FrameAnim();
                };
                if (isMyLeaguePromoted && myLeagueId != myLastLeagueId)
                    StartLeagueChangedAnimation(marks);
                else
                    marks();
            });
        });
    });
}

// Creates one row per league, top down, and a cable in each gap between two rows. It appends to
// `rows` and to the content without clearing them, so it is meant to run once per popup.
void LeagueListPopup::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    const LeaguesData* leagues = store ? store->Leagues() : nullptr;
    if (!leagues || !LeagueListContent) {
        Log::Warning("The league ladder opened without a catalogue");
        return;
    }
    const auto& list = leagues->Leagues;
    const int n = static_cast<int>(list.size());
    contentHeight = (S + H) * static_cast<float>(n);
    LeagueListContent->SetSizeDelta({LeagueListContent->SizeDelta().x, contentHeight});
    int maxId = 0;
    for (const QVLeagueData& league : list) maxId = std::max(maxId, league.Id);
    bool marked = false;
    for (int i = 0; i < n; ++i) {
        const QVLeagueData& league = list[i];
        const float top = (S + H) * static_cast<float>(i);
        int boxId = 1;
        std::string chest;
        // The prize shown is the box of the reward whose range starts at rank 1. If several match,
        // the last one wins; if none does, the box id stays 1.
        for (const LeagueReward& reward : league.Rewards)
            if (!reward.Range.empty() && reward.Range[0] == 1) {
                boxId = reward.BoxId;
                chest = RewardSprites::Box(reward.BoxId);
            }
        LeagueListItem& row = BuildLeagueListItem(*LeagueListContent, {RowWidth, H});
        kit::Piece(row.GetNode()).Top(top);
        row.SetData(boxId, league.Title, Localized("league_winner_prize"), chest,
                    "icons/league_" + std::to_string(std::clamp(league.Id, 1, 10)), league.Id == myLastLeagueId,
                    "ui/glow");
        if (Picture* light = row.LightSprite.Get())
            light->SetColor(LightOf(league.Id, league.Id == maxId).WithAlpha(light->GetColor().a));
        rows.push_back({league.Id, &row});
        if (isMyLeaguePromoted && league.Id == myLeagueId) myNewLeagueItem = &row;
        // The cable under row i links it to the next lower league. On a climb from 3 to 4, the
        // link between 5 and 4 counts as the one into the new league, and the link between 4 and 3
        // as the one into the last. The bottom row has no cable under it.
        if (i + 1 < n)
            CreateCable(top + H, list[i + 1].Id == myLastLeagueId,
                        isMyLeaguePromoted && league.Id == myLeagueId + 1 && myLeagueId != myLastLeagueId);
        if (league.Id == myLastLeagueId) {
            marked = true;
            // Positions go negative downwards from the content's top, and the marks aim at the
            // middle of the row: for index 2 that is -(510 + 120) = -630.
            myLeagueArrowY = -(top + H / 2);
            if (MyLeagueFrame) MyLeagueFrame->SetPosition({0, myLeagueArrowY}).SetActive(true);
            if (MyLeagueArrow) MyLeagueArrow->SetY(myLeagueArrowY).SetActive(true);
        }
    }
    if (!marked) Log::Warning("League {} is not on the ladder", myLastLeagueId);
    // The frame glows out from behind the row; the arrow lies over everything.
    if (MyLeagueFrame) MyLeagueFrame->SetAsFirstSibling();
    // This has to follow the loop, since the rows and cables are added to the same parent as the
    // arrow.
    if (MyLeagueArrow) MyLeagueArrow->SetAsLastSibling();
}

void LeagueListPopup::CreateCable(float top, bool intoLast, bool intoNew) {
    Node& content = *LeagueListContent;
    if (intoNew) {
        BuildLeagueCable(content, true, top);
        DefaultCableOnMyNewLeague = &BuildLeagueCable(content, false, top);
    } else if (intoLast) {
        BuildLeagueCable(content, false, top);
        MyLeagueCableOnDefaultCable = &BuildLeagueCable(content, true, top);
    } else {
        BuildLeagueCable(content, false, top);
    }
}

void LeagueListPopup::FocusMyLeague(Callback done) {
    const float view = Viewport ? Viewport->Size().y : 0;
    // Centres the marked row, within the ends of the list. With a view of 1420, ten leagues (2550
    // high) and the row at index 5 (arrow at -1395), the target is 1395 - 710 = 685, below the
    // limit of 1130. The top row would give -590 and is held at 0. The outer max also yields 0
    // when the content is shorter than the view.
    const float to = std::max(0.0f, std::min(contentHeight - view, -view / 2 - myLeagueArrowY));
    Animate(LeagueListContent, *this).LocalY(to, 1s).Ease(OutQuint).Then(std::move(done));
}

void LeagueListPopup::StartLeagueChangedAnimation(Callback done) {
    // Without a row to move to, `done` still runs, so the marks blink and the league is stored as
    // seen.
    if (!myNewLeagueItem) {
        Log::Warning("League {} is not on the ladder", myLeagueId);
        Invoke(done);
        return;
    }
    // Half a row below the new row's position, the same offset that UpdateUI uses for the marks.
    const float to = myNewLeagueItem->GetNode().Position().y - H / 2;
    if (MyLeagueFrame) {
        Animate(MyLeagueFrame, *this).LocalY(to, 0.7s).Ease(OutQuart);
        // Two loops of 0.35 s fill the 0.7 s of the move: the frame swells to 1.1 on the way and
        // is back at its size on arrival.
        Animate(MyLeagueFrame, *this).Scale(1.1f, 0.35s).Ease(OutQuart).Loops(2, LoopMode::PingPong);
    }
    // The highest league has no link into it; the move still ends on it.
    for (const Ref<Node>* cable : {&DefaultCableOnMyNewLeague, &MyLeagueCableOnDefaultCable})
        if (*cable) Animate(*cable, *this).Alpha(0, 0.7s);
    // The arrow's tween carries `done`; without an arrow nothing would call it, hence the direct
    // call.
    if (MyLeagueArrow)
        Animate(MyLeagueArrow, *this).LocalY(to, 0.7s).Ease(OutQuart).Then(std::move(done));
    else
        Invoke(done);
}

void LeagueListPopup::ArrowAnim() {
    // An even number of ping-pong loops brings the arrow back to the x it started from.
    if (MyLeagueArrow)
        Animate(MyLeagueArrow, *this).LocalX(MyLeagueArrow->Position().x + 30, 0.3s).Loops(4, LoopMode::PingPong);
    // The league is stored here, after the move, and also when there is no arrow to animate.
    if (UserDataManager* store = UserDataManager::Instance()) store->SetLastLeagueId(myLeagueId);
    myLastLeagueId = myLeagueId;
}

void LeagueListPopup::FrameAnim() {
    // Four loops are two full blinks, so the frame ends visible.
    if (MyLeagueFrame) Animate(MyLeagueFrame, *this).Alpha(0, 0.3s).Loops(4, LoopMode::PingPong);
}

void LeagueListPopup::BackClicked() {
    // A second tap while the popup is closing neither clicks nor hides again.
    if (closedCalled) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
    Hide(true);
}

}  // namespace qv
