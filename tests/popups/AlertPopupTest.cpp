/*
 * Builds the alert from its registered layout in a one-scene engine and plays it with a UiDriver,
 * which taps nodes by path and lets frame time pass. Open gives the alert two actions that write
 * "1" and "2" into ran, while the sound output writes into sounds, so a test compares these lists
 * with what the user did. Services and the Dispatcher queue are global and are reset around each
 * test. Showing and closing are animated, so time has to pass before an end state can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "frame/SoundOutput.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/PopupLayouts.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using QVConstants::AlertActionType;
using QVConstants::AlertType;
using ::testing::ElementsAre;

using testing::HeardEffects;

struct AlertPopupTest : ::testing::Test {
    AlertPopupTest() {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        // The output notes the name of each effect in sounds instead of playing it, so order and
        // repeats can be checked.
        SoundManager::Instance()->SetOutput(std::make_unique<HeardEffects>(sounds));
        // The key discard has the text "Cancel", which is why the table of cases below expects
        // that label for the discard types.
        QVLocalizationManager::Instance()->Load(R"({"items": [
            {"key": "yes", "value": "Yes"}, {"key": "no", "value": "No"}, {"key": "ok", "value": "OK"},
            {"key": "confirm", "value": "Confirm"}, {"key": "discard", "value": "Cancel"},
            {"key": "go_shop", "value": "Go to Shop"}, {"key": "attention", "value": "Attention"},
            {"key": "warning", "value": "Warning"}, {"key": "successful", "value": "Success"}]})");
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
    }
    ~AlertPopupTest() override {
        // The driver was built on the engine, so it goes first. The scene pointer is dead once the
        // engine is gone.
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    /// An alert made as the main menu makes one: from its key, filled, shown.
    AlertPopup& Open(AlertActionType actions, Callback onShown = {}) {
        Node* node = engine->GetLayouts().Build(AlertPopup::AssetKey, *scene);
        EXPECT_NE(node, nullptr);
        AlertPopup& alert = *node->Get<AlertPopup>();
        alert.SetData(QVAlertData(
            AlertType::warning, "Leave the arena?", actions, [this] { ran.push_back("1"); },
            [this] { ran.push_back("2"); }));
        alert.Show(std::move(onShown));
        return alert;
    }
    bool Shown(std::string_view path) const { return finger->Exists(path); }

    std::unique_ptr<Engine> engine;
    // Owned by the engine, so it must not be deleted here.
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    std::vector<std::string> sounds, ran;
};

TEST_F(AlertPopupTest, ActionTypeChoosesTheButtonsTheirLabelsAndWhetherOneStandsCentred) {
    struct Case {
        AlertActionType type;
        const char* first;  // label, or null when hidden
        const char* second;
        bool centred;  // the one shown button at x 0
    };
    const Case cases[] = {
        {AlertActionType::yesno, "Yes", "No", false},
        {AlertActionType::ok, "OK", nullptr, true},
        {AlertActionType::confirm, "Confirm", nullptr, true},
        {AlertActionType::go_shop, "Go to Shop", nullptr, true},
        {AlertActionType::discard, nullptr, "Cancel", true},
        {AlertActionType::confirmdiscard, "Confirm", "Cancel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        AlertPopup& alert = Open(c.type);
        // Long enough for the drop-in to end, so texts and positions are read at rest.
        finger->Seconds(0.5f);
        EXPECT_EQ(finger->TextOf("AlertPopup/Ribbon"), "Warning");
        EXPECT_EQ(finger->TextOf("AlertPopup/Paragraph"), "Leave the arena?");
        EXPECT_EQ(alert.Btn1->IsActiveSelf(), c.first != nullptr);
        EXPECT_EQ(alert.Btn2->IsActiveSelf(), c.second != nullptr);
        if (c.first) {
            EXPECT_EQ(finger->TextOf("AlertPopup/Btn1"), c.first);
        }
        if (c.second) {
            EXPECT_EQ(finger->TextOf("AlertPopup/Btn2"), c.second);
        }
        // For discard the first label is null, so the second button is the one that must stand in
        // the centre.
        const Ref<Node>& shown = c.first ? alert.Btn1 : alert.Btn2;
        if (c.centred) {
            EXPECT_EQ(shown->Position().x, 0);
            // The lone cancel button takes the first button's height.
            EXPECT_EQ(shown->Position().y, alert.Btn1->Position().y);
        } else {
            EXPECT_LT(alert.Btn1->Position().x, 0);
            EXPECT_GT(alert.Btn2->Position().x, 0);
        }
        // The old alert is destroyed and given frames to go, so that the path AlertPopup finds the
        // next case's alert and not this one.
        alert.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(AlertPopupTest, EachButtonRunsItsOwnActionOnceThenTheAlertRisesAndIsGone) {
    for (const char* button : {"Btn1", "Btn2"}) {
        SCOPED_TRACE(button);
        // Both lists belong to the fixture and would otherwise carry the first button's entries
        // into the second round.
        ran.clear();
        sounds.clear();
        Open(AlertActionType::yesno);
        finger->Seconds(0.5f);
        const std::string path = std::string("AlertPopup/") + button;
        AlertPopup& alert = *scene->Find("AlertPopup")->Get<AlertPopup>();
        // Fetched before the tap, while the alert is sure to be there. The reference stays good
        // for the second click because the alert lives until its content has risen.
        Button& control = *(button == std::string("Btn1") ? alert.Btn1 : alert.Btn2)->Get<Button>();
        finger->Tap(path);
        // The content rises too fast for a finger to follow; a second tap that lands is handed over directly.
        finger->Frames();
        control.OnClick(PointerEvent{});
        // Two clicks have landed, but the action ran once. The sounds below likewise hold a single
        // click and a single slide out.
        EXPECT_THAT(ran, ElementsAre(button == std::string("Btn1") ? "1" : "2"));
        EXPECT_THAT(sounds, ElementsAre(SoundManager::POPUP_SLIDE_IN, SoundManager::BUTTON_CLICK,
                                        SoundManager::POPUP_SLIDE_OUT));
        finger->Seconds(0.7f);
        EXPECT_FALSE(Shown("AlertPopup"));
    }
}

TEST_F(AlertPopupTest, AButtonWithoutAnActionOnlyCloses) {
    Node* node = engine->GetLayouts().Build(AlertPopup::AssetKey, *scene);
    auto& alert = *node->Get<AlertPopup>();
    // Just the first action is passed. Tapping Btn2 must close the alert without falling back to
    // the action of Btn1.
    alert.SetData(QVAlertData(AlertType::attention, "Quit?", AlertActionType::yesno, [this] { ran.push_back("1"); }));
    alert.Show();
    finger->Seconds(0.5f);
    finger->Tap("AlertPopup/Btn2");
    finger->Seconds(0.7f);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(Shown("AlertPopup"));
}

TEST_F(AlertPopupTest, ATapDuringTheDropInStopsItAndTheContentRisesFromWhereItWas) {
    int shown = 0;
    AlertPopup& alert = Open(AlertActionType::ok, [&] { ++shown; });
    // Right after Show the content still waits above its resting place, which is y 0.
    const float parked = alert.Content->Position().y;
    EXPECT_GT(parked, 0);
    finger->Seconds(0.1f);
    const float midway = alert.Content->Position().y;
    ASSERT_LT(midway, parked);
    ASSERT_GT(midway, 0);
    // Called directly, since the content is moving and a tap by path might miss the button.
    alert.Btn1Clicked();
    finger->Seconds(0.1f);
    // Had the drop-in gone on, y would be below midway by now. Being above it shows that the rise
    // replaced the drop.
    EXPECT_GT(alert.Content->Position().y, midway);
    finger->Seconds(0.6f);
    EXPECT_THAT(ran, ElementsAre("1"));
    // The callback belongs to a finished drop-in. This one was cut short, so it must not run, not
    // even after the alert has closed.
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(Shown("AlertPopup"));
}

TEST_F(AlertPopupTest, ShowDarkensTheBackdropDropsTheContentAndThenCallsBack) {
    int shown = 0;
    AlertPopup& alert = Open(AlertActionType::ok, [&] { ++shown; });
    // Show has been called but no frame has run, so the backdrop starts fully clear and darkens to
    // 0.8 from there.
    EXPECT_EQ(alert.AlphaLayout->Opacity(), 0);
    finger->Seconds(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(alert.AlphaLayout->Opacity(), 0.8f);
    EXPECT_FLOAT_EQ(alert.Content->Position().y, 0);
}

}  // namespace
}  // namespace qv
