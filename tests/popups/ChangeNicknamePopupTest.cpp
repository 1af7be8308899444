#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/InputField.h"
#include "frame/QVConstants.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int Period = 7 * 86400;

struct ChangeNicknamePopupTest : testing::PopupFixture {
    ChangeNicknamePopupTest() {
        Store().Params.emplace().NicknameChangePeriod = Period;
        Store().SetProfile(QVProfile{});
    }
    /// The popup made when `remaining` seconds of the cool-down are left.
    ChangeNicknamePopup& Open(double remaining) {
        Store().Profile()->NicknameChangedAt = QVConstants::GetEpochTimeSec() + remaining - Period;
        ChangeNicknamePopup& popup = Make<ChangeNicknamePopup>();
        popup.SendNickname = [this](const std::string& name) { sent.push_back(name); };
        popup.Show();
        finger->Seconds(0.5f);
        return popup;
    }

    ManualClock clock;
    std::vector<std::string> sent;
};

TEST_F(ChangeNicknamePopupTest, TheCoolDownDecidesBetweenTheWaitAndTheField) {
    struct Case {
        double remaining;
        bool editable;
        const char* label;  // when waiting
    };
    const Case cases[] = {
        {0, false, "You can change your nickname again in ."},
        {-1, true, nullptr},
        {86400 + 300, false, "You can change your nickname again in 1D 5M."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        ChangeNicknamePopup& popup = Open(c.remaining);
        EXPECT_EQ(Shown("ChangeNicknamePopup/NewNickname"), c.editable);
        EXPECT_EQ(Shown("ChangeNicknamePopup/Submit"), c.editable);
        EXPECT_EQ(Shown("ChangeNicknamePopup/TimeAlert"), !c.editable);
        if (c.label) {
            EXPECT_EQ(finger->TextOf("ChangeNicknamePopup/TimeAlert"), c.label);
        }
        EXPECT_THAT(Faults(), IsEmpty());
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(ChangeNicknamePopupTest, RemainingTimeShowsOnlyTheWholePartsAboveZero) {
    const std::pair<double, const char*> cases[] = {
        {90061, "1D 1H 1M"}, {86700, "1D 5M"}, {7200, "2H"}, {59.9, ""}, {30, ""}, {-5, ""}, {3 * 86400 + 59, "3D"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ChangeNicknamePopup::GetRemainingTimeText(seconds), text);
}

TEST_F(ChangeNicknamePopupTest, SubmitSendsTheTrimmedNameUpperCasedOnceAndCloses) {
    ChangeNicknamePopup& popup = Open(-1);
    popup.NewNickname->SetValue("  neon  striker \t");
    finger->Tap("ChangeNicknamePopup/Submit");
    popup.OnSubmitButtonClicked();
    EXPECT_THAT(sent, ElementsAre("NEON  STRIKER"));
    finger->Seconds(0.7f);
    EXPECT_FALSE(Shown("ChangeNicknamePopup"));
}

TEST_F(ChangeNicknamePopupTest, ABlankNameSendsNothingAndTheFieldStopsAtTwentyCharacters) {
    ChangeNicknamePopup& popup = Open(-1);
    for (const char* blank : {"   ", "\u3000\u00A0"}) {
        popup.NewNickname->SetValue(blank);
        finger->Tap("ChangeNicknamePopup/Submit");
    }
    finger->Seconds(0.7f);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_TRUE(Shown("ChangeNicknamePopup"));
    popup.NewNickname->SetValue("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(popup.NewNickname->Value(), "abcdefghijklmnopqrst");
}

TEST_F(ChangeNicknamePopupTest, TurkishPlayersGetTurkishCapitals) {
    QVLocalizationManager::Instance()->WakeUp("tr");
    ChangeNicknamePopup& popup = Open(-1);
    popup.NewNickname->SetValue("istanbul yıldızı");
    popup.OnSubmitButtonClicked();
    EXPECT_THAT(sent, ElementsAre("İSTANBUL YILDIZI"));
}

}  // namespace
}  // namespace qv
