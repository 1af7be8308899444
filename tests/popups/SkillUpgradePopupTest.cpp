/*
 * Checks the skill upgrade popup: its rows, reset button, header and tooltips. The constructor
 * sets a table of levels, a profile and a bar skin whose numbers sit right at the limits, and the
 * tests shift single values from there. Init gets callbacks that only note in sent what would be
 * asked of the server, so a tap never changes the profile; a test that wants an answer edits the
 * profile and posts SkillUpgraded itself. Alerts, tooltips and navigation are read from the
 * notifications the popup posts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <tuple>

#include "engine/core/EnumNames.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"
#include "frame/TooltipData.h"
#include "kit/Texts.h"
#include "menu/widgets/QVPowerBadge.h"
#include "model/QVAlertData.h"
#include "model/SkillLevelsData.h"
#include "popups/SkillUpgradePopup/QVSkillBar.h"
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"
#include "popups/SkillUpgradePopup/SubPageHeader.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using QVConstants::SkillType;
using ::testing::ElementsAre;

// Cost is in coins and sp in skill points, both for the step from this level to the next; value is
// the skill's strength at this level.
QVSkillLevel Row(SkillType type, int level, int cost, int sp, int value) {
    QVSkillLevel row;
    row.SkillType = type;
    row.Level = level;
    row.UpgradeCost = cost;
    row.SPForNext = sp;
    row.Value = value;
    return row;
}

struct SkillUpgradePopupTest : PopupFixture {
    SkillUpgradePopupTest() {
        StockSmallCatalogue();
        QVParams params;
        params.SPRefreshCost = 50;
        Store().Params = params;
        SkillLevelsData table;
        // Speed needs 6 points and 900 coins while the profile has 6 and 500, so only the coins
        // are short. Curve stands at level 10 with nothing more to pay. Time is left out of the
        // table although the profile has it.
        table.Levels = {Row(SkillType::length, 0, 100, 2, 10), Row(SkillType::speed, 4, 900, 6, 40),
                        Row(SkillType::power, 0, 100, 2, 10), Row(SkillType::curve, 10, 0, 0, 90)};
        Store().SetSkillLevels(table);
        QVProfile& p = Profile();
        p.SkillLevels.clear();
        for (auto [type, level] : {std::pair{SkillType::length, 0},
                                   {SkillType::speed, 4},
                                   {SkillType::power, 0},
                                   {SkillType::curve, 10},
                                   {SkillType::time, 2}}) {
            UserSkillLevel skill;
            skill.SkillType = type;
            skill.Level = level;
            p.SkillLevels.push_back(skill);
        }
        p.SkillPoints = 6;
        p.Coin = 500;
        // Exactly the price of a reset, so one gem less is enough to switch it off.
        p.Gem = 50;
        p.Power = 399;
        p.PowerFromBarSkin = 1.7f;
        p.SelectedBar = 30;
        // Entry 4 of the catalogue carries the effect that the rows show for the selected bar, id
        // 30: half again on speed.
        Store().Items()->Items[4].SkillEffects = {QVSkillEffectData("speed", 50)};
    }
    SkillUpgradePopup& Open() {
        auto& popup = Make<SkillUpgradePopup>(SkillUpgradePopup::AssetKey);
        popup.Init({[this](SkillType type) { sent.push_back("upgrade " + std::string(EnumName(type))); },
                    [this] { sent.push_back("reset"); }});
        popup.Show();
        finger->Seconds(0.8f);
        return popup;
    }
    std::vector<std::string> sent;
};

TEST_F(SkillUpgradePopupTest, ResetNeedsALevelAboveZeroAndTheGemsThenAsksFirst) {
    heard->Listen({NotifType::ShowAlertPopup});
    struct Case {
        const char* name;
        bool anyLevel;
        int gems;
        bool active;
    };
    // Both conditions are tested apart: 999 gems don't help when there is no level to give back,
    // and with levels present 49 gems fail where 50 pass.
    const Case cases[] = {
        {"all at zero", false, 999, false}, {"one gem short", true, 49, false}, {"gems exactly", true, 50, true}};
    // The first case sets every level to zero, so each pass starts from this copy.
    const std::vector<UserSkillLevel> levels = Profile().SkillLevels;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard->notes.clear();
        Profile().SkillLevels = levels;
        if (!c.anyLevel)
            for (UserSkillLevel& s : Profile().SkillLevels) s.Level = 0;
        Profile().Gem = c.gems;
        SkillUpgradePopup& popup = Open();
        EXPECT_EQ(popup.CanReset(), c.active);
        EXPECT_FLOAT_EQ(popup.ResetBtnText->GetNode().Opacity(), c.active ? 1 : 0.5f);
        finger->Tap("SkillUpgradePopup/Dialog/Reset");
        finger->Frames(2);
        // The tap on a dimmed button must post nothing, while the active one posts a single alert.
        ASSERT_EQ(heard->notes.size(), c.active ? 1u : 0u);
        if (c.active) {
            const auto& alert = std::any_cast<const QVAlertData&>(heard->notes[0].Data);
            EXPECT_EQ(alert.ActionType, QVConstants::AlertActionType::yesno);
            // The alert alone sends nothing. The reset goes out when its first action runs, as it
            // does on the player's yes.
            EXPECT_TRUE(sent.empty());
            alert.Action1();
            EXPECT_THAT(sent, ElementsAre("reset"));
        }
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(SkillUpgradePopupTest, RowsOfferTheUpgradeOnlyWhenPointsAndCoinsSufficeAndShowTheSkinsShare) {
    SkillUpgradePopup& popup = Open();
    // 399 and the skin's 1.7 make 400, the top tier.
    EXPECT_EQ(popup.PowerBadge->Power(), 400);
    EXPECT_EQ(popup.PowerBadge->Icon->Get<Picture>()->GetSprite()->name, "icons/power_4");
    // Rows stand in the order of the profile's skills: 0 length, 1 speed, 2 power, 3 curve, 4
    // time.
    const QVSkillBar& length = *popup.SkillBars[0];
    const QVSkillBar& speed = *popup.SkillBars[1];
    const QVSkillBar& curve = *popup.SkillBars[3];
    const QVSkillBar& time = *popup.SkillBars[4];
    // Length asks for 2 of the 6 points and 100 of the 500 coins.
    EXPECT_TRUE(length.CanUpgrade());
    // Points enough, coins short.
    EXPECT_FALSE(speed.CanUpgrade());
    // Points and cost are coloured apart, so the row shows which of the two is missing: 6 of 6
    // points is met, 900 coins against 500 is not.
    EXPECT_EQ(speed.CompletedSP->GetColor(), QVConstants::ToColor("#44EE7C"));
    EXPECT_EQ(speed.Cost->GetColor(), QVConstants::ToColor("#D4575D"));
    // Level 4 with half again from the skin: a = 2 on a scale of 12.
    const float w = speed.SkillLevelContainer->Size().x;
    EXPECT_FLOAT_EQ(speed.SkillLevelBar->Size().x, w * 4 / 12);
    // This bar's width covers the level and the skin's share together, 4 + 2 = 6, and not the
    // share alone.
    EXPECT_FLOAT_EQ(speed.SkinEffectBar->Size().x, w * 6 / 12);
    // At the top level there is nothing to buy, so the upgrade panel gives way to the text for a
    // finished skill.
    EXPECT_FALSE(curve.UpgradePanel->IsActiveSelf());
    EXPECT_EQ(curve.LevelMaxText->GetText(), Text("skill_level_3_max"));
    // No table row for time: the row stands without costs.
    EXPECT_FALSE(time.CanUpgrade());
    EXPECT_EQ(time.LevelTxt->GetText(), "2");

    // This local list hides the fixture's heard for the rest of the test; it collects sound names,
    // not notifications.
    std::vector<std::string> heard;
    SoundManager::Instance()->SetOutput(std::make_unique<testing::HeardEffects>(heard));
    finger->Tap("SkillUpgradePopup/Dialog/Skill0/Upgrade/UpgradeBtn");
    EXPECT_THAT(sent, ElementsAre("upgrade length"));
    // One press, one click.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "buton_click"), 1);
}

TEST_F(SkillUpgradePopupTest, AnAnswerRedrawsWithCountingNumbers) {
    SkillUpgradePopup& popup = Open();
    EXPECT_EQ(finger->TextOf("SkillUpgradePopup/Header/Coin"), "500");
    // The profile as it stands after one upgrade of length: 500 - 100 = 400 coins, 6 - 2 = 4
    // points, level 0 to 1.
    Profile().Coin = 400;
    Profile().SkillLevels[0].Level = 1;
    Profile().SkillPoints = 4;
    NotificationCenter::Post(nullptr, NotifType::SkillUpgraded);
    // The header counts towards its new numbers, so the check waits until the counting has ended.
    finger->Seconds(4);
    EXPECT_EQ(finger->TextOf("SkillUpgradePopup/Header/Coin"), "400");
    EXPECT_EQ(finger->TextOf("SkillUpgradePopup/Header/Sp"), "4");
    EXPECT_EQ(popup.SkillBars[0]->LevelTxt->GetText(), "1");
}

TEST_F(SkillUpgradePopupTest, TheCurrencyButtonsLeaveForTheShopWhileTheAvatarKeepsThePopupOpen) {
    heard->Listen({NotifType::NavigateToMenu, NotifType::ShowToolTip});
    struct Case {
        const char* button;
        QVConstants::NavigationType to;
        const char* tip;
        bool closes;
    };
    for (const Case& c : {Case{"Gem", QVConstants::NavigationType::shop_gem_section, "tt_gem_title", true},
                          Case{"Coin", QVConstants::NavigationType::shop_coin_section, "tt_coin_title", true},
                          Case{"Profile", QVConstants::NavigationType::inventory_page, "tt_profile_title", false}}) {
        SCOPED_TRACE(c.button);
        heard->notes.clear();
        SkillUpgradePopup& popup = Open();
        finger->Tap(std::string("SkillUpgradePopup/Header/") + c.button);
        finger->Seconds(1);
        EXPECT_EQ(finger->Exists("SkillUpgradePopup"), !c.closes);
        // The order matters as well as the number: the tooltip is posted first and the navigation
        // second, and the lines below read them by index.
        ASSERT_EQ(heard->notes.size(), 2u);
        EXPECT_EQ(std::any_cast<TooltipData>(heard->notes[0].Data).Title, kit::Localized(c.tip));
        EXPECT_THAT(std::any_cast<std::vector<int>>(heard->notes[1].Data), ElementsAre(static_cast<int>(c.to)));
        // A popup that closed by its button is already gone. The one left open by the avatar has
        // to be destroyed here, before its reference goes out of scope.
        if (!c.closes) {
            popup.GetNode().Destroy();
            finger->Frames();
        }
    }
}

TEST_F(SkillUpgradePopupTest, ABarsTooltipWritesTheSkinsShareWithoutTrailingZerosInThePlayersCulture) {
    heard->Listen({NotifType::ShowToolTip});
    // Turkish writes a decimal comma, which is what the expected 14,8 relies on.
    QVLocalizationManager::Instance()->WakeUp("tr");
    Store().Items()->Items[4].SkillEffects = {QVSkillEffectData("speed", 37)};
    SkillUpgradePopup& popup = Open();
    // Speed has the value 40, and 37 percent of it is 14.8. Length gets nothing from the skin and
    // must read 0, with no decimals after it.
    for (const auto& [bar, own, skin] : {std::tuple{0, "10", "0"}, std::tuple{1, "40", "14,8"}}) {
        heard->notes.clear();
        popup.SkillBars[bar]->OnBarClicked();
        finger->Frames();
        ASSERT_EQ(heard->notes.size(), 1u);
        EXPECT_EQ(std::any_cast<TooltipData>(heard->notes[0].Data).Txt,
                  kit::Localized("tooltip_skill_power_effect", {own, skin}));
    }
}

TEST_F(SkillUpgradePopupTest, TheAvatarShowsTheWholeFirstLetterInTheSameCapitalsInEveryLanguage) {
    QVLocalizationManager::Instance()->WakeUp("tr");
    SkillUpgradePopup& popup = Open();
    for (const auto& [name, initial] : std::vector<std::pair<std::string, std::string>>{
             {"şule", "Ş"}, {"Ömer", "Ö"}, {"İpek", "İ"}, {"ilker", "I"}, {"nova", "N"}, {"", ""}}) {
        Profile().Nickname = name;
        popup.PageHeader->UpdateUI(Profile(), false);
        EXPECT_EQ(popup.PageHeader->NicknameText->GetText(), initial) << name;
    }
}

}  // namespace
}  // namespace qv::testing
