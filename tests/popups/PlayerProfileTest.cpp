/*
 * Exercises the player profile popup, its static figure helpers and the skill bar used with it.
 * The constructor stores an own profile "me" and a catalogue with skin 23, while Player supplies a
 * rival whose fields refer to both that skin and the sprite tables. A popup test passes data
 * through Init, calls Show, then lets the finger run time forward, because the figures are drawn
 * after the slide-in and not during it. Whether the popup counts as the player's own follows from
 * comparing its uid with the stored profile, so "me" and "other" select the two behaviours.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/SpriteStore.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "menu/widgets/QVPowerBadge.h"
#include "menu/widgets/QVSkillBadge.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/ProfilePopup/QVProfileSkillBar.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::NotifType;
using QVConstants::SkillType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Counts the nickname dialogs asked for.
struct NicknameAsks : QVBaseBehaviour {
    void Awake() override {
        subscribeNotification(NotifType::ShowChangeNicknamePopup, [this](const Notification&) { ++asked; });
    }
    int asked = 0;
};

// The menu's picture tables: item pictures by id - 1, skills by type, skins in template order, power by tier.
std::vector<std::string> ItemSprites() {
    // Ten entries cover ids 1 to 10. Index 4 is therefore id 5, the shield, and an id such as 99
    // has no picture.
    std::vector<std::string> names(10, "icons/booster_cannon");
    names[4] = "icons/booster_shield";
    return names;
}
std::vector<std::string> SkinSprites() {
    std::vector<std::string> names{"skins/menu_1", "skins/menu_2"};
    // The ids jump from 2 to 23, so id 23 lands at index 2 and id 39 at index 18. SkinSpriteIndex
    // has to agree with this order.
    for (int id = 23; id <= 39; ++id) names.push_back("skins/menu_" + std::to_string(id));
    return names;
}

struct PlayerProfileTest : testing::PopupFixture {
    // The skin's id 23 matches SelectedBar in Player, and its speed effect of 15 is what the first
    // skill badge later shows as "%15". Without this entry the popup would have no title or effect
    // to look up.
    PlayerProfileTest() {
        QVProfile own;
        own.UId = "me";
        own.Nickname = "ada";
        Store().SetProfile(std::move(own));
        QVAllItemsData items;
        QVItemData& skin = items.Items.emplace_back();
        skin.Id = 23;
        skin.Title = "Plasma";
        skin.SkillEffects.push_back({});
        skin.SkillEffects.back().SkillType = SkillType::speed;
        skin.SkillEffects.back().Value = 15;
        Store().SetItems(std::move(items));
    }
    static QVPlayerProfileData Player(std::string uid) {
        QVPlayerProfileData p;
        p.UId = std::move(uid);
        p.Nickname = "rival";
        p.TotalMatch = 7;
        p.TotalWon = 3;
        p.BestTrophy = 1284;
        p.Power = 250;
        // One empty slot, one booster with a picture, one id beyond the table and another with a
        // picture. Two of the four can be drawn.
        p.SelectedBoosters = {-1, 5, 99, 3};
        p.SelectedBar = 23;
        // The order matters: the badges are checked by index, so speed is badge 0 and curve is
        // badge 1.
        for (SkillType type :
             {SkillType::speed, SkillType::curve, SkillType::length, SkillType::power, SkillType::time}) {
            UserSkillLevel& u = p.SkillLevels.emplace_back();
            u.SkillType = type;
            u.Level = 3;
        }
        return p;
    }
    // Returns a popup that has finished sliding in; 0.7 seconds is enough for its figures to be
    // drawn. The scene keeps the popup, so the reference is valid only until it is closed or
    // destroyed.
    QVPlayerProfile& Open(QVPlayerProfileData p) {
        auto& popup = Make<QVPlayerProfile>();
        popup.Init(std::move(p), ItemSprites(), SkinSprites());
        popup.Show();
        finger->Seconds(0.7f);
        return popup;
    }
};

TEST(PlayerProfileFigures, WinRateAndPowerTier) {
    // With no matches there is nothing to divide by, so zero and negative totals both read "0%".
    EXPECT_EQ(QVPlayerProfile::WinRate(0, 0), "0%");
    EXPECT_EQ(QVPlayerProfile::WinRate(5, -1), "0%");
    // 3 of 7 is 42.86 percent, and the fraction is cut off, not rounded.
    EXPECT_EQ(QVPlayerProfile::WinRate(3, 7), "42%");
    EXPECT_EQ(QVPlayerProfile::WinRate(7, 7), "100%");
    // Multiplying 2,000,000,000 by 100 does not fit in 32 bits, so this case fails if the
    // percentage is worked out in plain int. The true share is 95.2 percent.
    EXPECT_EQ(QVPlayerProfile::WinRate(2'000'000'000, 2'100'000'000), "95%");
    // A tier spans 100 power: 250 gives 2 and 499 gives 4. The result is held between 0 and 4, so
    // 1000 stays at 4 and -40 at 0, which keeps it usable as an index into the tier tables.
    const std::pair<int, int> tiers[] = {{99, 0}, {100, 1}, {250, 2}, {499, 4}, {1000, 4}, {-40, 0}};
    for (const auto& [power, tier] : tiers) EXPECT_EQ(QVPlayerProfile::PowerTier(power), tier) << power;
    EXPECT_EQ(QVPlayerProfile::SkinSpriteIndex(2), 1);
    EXPECT_EQ(QVPlayerProfile::SkinSpriteIndex(23), 2);
    EXPECT_EQ(QVPlayerProfile::SkinSpriteIndex(39), 18);
    // Id 3 falls in the gap between the two groups of skins and has no picture, which is reported
    // as -1.
    EXPECT_EQ(QVPlayerProfile::SkinSpriteIndex(3), -1);
}

TEST_F(PlayerProfileTest, DrawsTheFiguresBoostersSkillsAndSkinOnceItHasArrived) {
    auto& popup = Make<QVPlayerProfile>();
    popup.Init(Player("other"), ItemSprites(), SkinSprites());
    EXPECT_EQ(popup.Header->GetText(), "RIVAL");
    popup.Show();
    EXPECT_EQ(popup.WinRateText->GetText(), "0");  // nothing is drawn while it slides in
    finger->Seconds(0.7f);

    EXPECT_EQ(popup.BestTrophyText->GetText(), "1284");
    EXPECT_EQ(popup.TotalMatchesText->GetText(), "7");
    EXPECT_EQ(popup.TotalWonText->GetText(), "3");
    EXPECT_EQ(popup.WinRateText->GetText(), "42%");
    EXPECT_EQ(popup.PowerBadge->Value->GetText(), "250");
    // Power 250 is tier 2, so the light takes the third tier colour at 0.35 opacity.
    EXPECT_EQ(popup.BarPowerLight->GetColor(), QVConstants::ToColor(QVConstants::BAR_POWER_TIER_COLORS[2], 0.35f));
    EXPECT_EQ(popup.BarTitle->GetText(), "Plasma");

    // The empty slot and the booster without a picture are left out; the rest fill the places from the first.
    std::vector<bool> places;
    for (const Ref<Node>& slot : popup.BoosterSlots) places.push_back(slot->IsActiveSelf());
    EXPECT_THAT(places, ElementsAre(true, true, false, false));
    EXPECT_FALSE(popup.HasNoBoosterText->IsActiveSelf());

    // The panel's left edge is at -460, so the first centre is -460 + 60 + 75 = -325. Five badges
    // take 750 of the 800 left between the margins; the remaining 50 makes four gaps of 12.5, and
    // the centres step by 162.5.
    std::vector<float> xs;
    for (const auto& badge : popup.SkillBadges) xs.push_back(badge->GetNode().Position().x);
    // 60 free at each side of the 920-wide panel, equal gaps between the 150-wide badges.
    EXPECT_THAT(xs, ElementsAre(-325, -162.5f, 0, 162.5f, 325));
    EXPECT_EQ(popup.SkillBadges[0]->SkinEffectText->GetText(), "%15");
    // The skin changes speed alone, so the effect label is active on the speed badge and hidden on
    // the curve badge.
    EXPECT_TRUE(popup.SkillBadges[0]->SkinEffectText->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.SkillBadges[1]->SkinEffectText->GetNode().IsActiveSelf());
    EXPECT_EQ(popup.SkillBadges[0]->SkillLevelText->GetText(), "3");
    EXPECT_FALSE(popup.ChangeNicknameButton->IsActiveSelf());
    EXPECT_EQ(popup.BarImg->Children().size(), 1u);
    // The first place shows booster 5 although it was in the second slot, because the empty slot
    // before it was skipped.
    EXPECT_EQ(popup.BoosterSlotsImgs[0]->GetSprite(), SpriteStore::Instance().Find("icons/booster_shield"));
    EXPECT_EQ(popup.SkillBadges[1]->SkillIcon->Get<Picture>()->GetSprite(),
              SpriteStore::Instance().Find("icons/skill_curve"));
}

TEST_F(PlayerProfileTest, WithoutBoostersTheEmptyLineShows) {
    QVPlayerProfileData p = Player("other");
    p.SelectedBoosters = {-1, -1, -1};
    auto& popup = Open(p);
    for (const Ref<Node>& slot : popup.BoosterSlots) EXPECT_FALSE(slot->IsActiveSelf());
    EXPECT_TRUE(popup.HasNoBoosterText->IsActiveSelf());
}

TEST_F(PlayerProfileTest, OnlyTheOwnProfileOffersRenamingAndFollowsTheNewName) {
    // The counter has to be in the scene before the tap, since it hears only what is posted after
    // it has subscribed.
    auto& asks = scene->AddChild("Menu").Add<NicknameAsks>();
    auto& mine = Open(Player("me"));
    EXPECT_TRUE(mine.ChangeNicknameButton->IsActiveSelf());
    EXPECT_THAT(Faults(), IsEmpty());
    finger->Tap("ProfilePopup/Rename");
    finger->Frames();
    EXPECT_EQ(asks.asked, 1);

    auto& theirs = Open(Player("other"));
    // The notification carries no name: the popup reads the new one from the store, so the store
    // must change before the post. Both popups are open here, and only the one for "me" may
    // follow.
    Store().Profile()->Nickname = "ada lovelace";
    NotificationCenter::Post(nullptr, NotifType::UpdateNickname);
    finger->Frames();
    EXPECT_EQ(mine.Header->GetText(), "ADA LOVELACE");
    EXPECT_EQ(theirs.Header->GetText(), "RIVAL");
}

TEST_F(PlayerProfileTest, ANicknameIsShownAsTyped) {
    QVPlayerProfileData p = Player("other");
    p.Nickname = "<b>neo</b>";
    auto& popup = Open(p);
    // With markup on, the tags would be taken as styling and vanish from the header. Upper-casing
    // applies to the whole string, tags included.
    EXPECT_FALSE(popup.Header->Style().markup);
    EXPECT_EQ(popup.Header->GetText(), "<B>NEO</B>");
}

TEST_F(PlayerProfileTest, CloseSlidesItAwayAndReleasesIt) {
    Open(Player("other"));
    finger->Tap("ProfilePopup/Close");
    finger->Seconds(1);
    EXPECT_FALSE(Shown("ProfilePopup"));
}

TEST_F(PlayerProfileTest, AProfileSkillBarFillsItsShareOfTenLevels) {
    QVProfileSkillBar& bar = BuildProfileSkillBar(*scene);
    const float track = bar.SkillLevelContainer->Size().x;
    struct Case {
        SkillType type;
        int level;
        const char* title;
        float share;
    };
    // The filled share is the level over ten, held at a full track: level 4 fills 0.4 and level 14
    // fills no more than level 10. One bar serves all the cases, so each Init must replace the
    // width left by the one before.
    for (const Case c : {Case{SkillType::speed, 4, "SPEED", 0.4f}, Case{SkillType::curve, 0, "CURVE", 0},
                         Case{SkillType::time, 10, "TIME", 1}, Case{SkillType::power, 14, "POWER", 1}}) {
        SCOPED_TRACE(c.level);
        UserSkillLevel skill;
        skill.SkillType = c.type;
        skill.Level = c.level;
        bar.Init(skill);
        EXPECT_EQ(bar.Title->GetText(), c.title);
        EXPECT_NEAR(bar.SkillLevelBar->Size().x, track * c.share, 0.01f);
    }
}

}  // namespace
}  // namespace qv
