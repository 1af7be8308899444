#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/SpriteStore.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "model/TutorialData.h"
#include "tests/common/TempDir.h"
#include "tests/support/OffscreenStage.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialShade.h"

namespace qv::testing {
namespace {

using QVConstants::TutorialActionType;
using QVConstants::TutorialMaskType;

/// One overlay at a time over a white screen, in a window that shows nowhere, with counts of its handlers' calls.
class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        stage = OffscreenStage::Open({1080, 1920}, &error);
        ASSERT_TRUE(stage) << error;
        QVLocalizationManager::Instance()->WakeUp("en");
        GetLayouts().Register(TutorialPopup::AssetKey, BuildTutorialPopup);
        Node& white = stage->Scene().AddChild("White");
        white.Stretch();
        white.Add<Picture>().SetColor(Color::White);
        container = &stage->Scene().AddChild("Container");
        container->Stretch();
        finger = std::make_unique<UiDriver>(stage->GetEngine());
    }
    void TearDown() override {
        finger.reset();
        stage.reset();
    }

    /// A step with every handler counted.
    TutorialData Step(TutorialActionType action, TutorialMaskType mask = TutorialMaskType::none) {
        TutorialData data;
        data.Message = "TRACE THE LINE";
        data.ActionType = action;
        data.MaskType = mask;
        data.OnActDone = [this] { ++done; };
        data.OnFail = [this] { ++failed; };
        return data;
    }
    TutorialPopup& Show(TutorialData data, float settle = 1.5f) {
        Node* node = GetLayouts().Build(TutorialPopup::AssetKey, *container);
        auto& popup = *node->Get<TutorialPopup>();
        popup.SetData(std::move(data));
        finger->Seconds(settle);
        return popup;
    }
    /// A point of the overlay's coordinates (origin at the screen's centre) on the screen.
    Vec2 At(Vec2 overlay) const { return container->ToScreen(overlay); }
    bool Gone() const { return container->Children().empty(); }

    /// The grey level the last frame shows at a point of the overlay's coordinates.
    int Grey(Vec2 overlay) {
        const auto path = dir.Path() / "overlay.png";
        EXPECT_TRUE(stage->Shoot(path));
        const auto shot = ReadImage(path);
        if (!shot) return -1;
        const Vec2 p = At(overlay);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return shot->Row(shot->height - 1 - y)[x * 4 + 1];
    }

    TempDir dir;
    std::unique_ptr<OffscreenStage> stage;
    std::unique_ptr<UiDriver> finger;
    Node* container = nullptr;
    int done = 0, failed = 0;
};

// The dim layer leaves the target as it is: a rectangle, or the very outline of the target's sprite.
TEST_F(Overlay, TheHighlightIsAWindowInTheDimLayer) {
    TutorialData rect = Step(TutorialActionType::none, TutorialMaskType::rect);
    rect.MaskPos = {200, -500};
    rect.MaskSize = {300, 120};
    Show(std::move(rect));
    EXPECT_EQ(Grey({200, -500}), 255);
    EXPECT_EQ(Grey({200 + 100, -500 + 30}), 255);
    EXPECT_NEAR(Grey({-200, -500}), 77, 3) << "dimmed to 0.7 black beside the window";
    EXPECT_NEAR(Grey({-400, 700}), 77, 3);
    finger->TapAt(At({0, 0}));
    finger->Seconds(0.5f);
    ASSERT_TRUE(Gone());

    // A button's sprite: its face shows, the transparent corner of its rectangle stays dim.
    TutorialData shaped = Step(TutorialActionType::none, TutorialMaskType::sprite);
    shaped.MaskSprite = SpriteStore::Instance().Find("ui/button_green");
    shaped.MaskPos = {0, -600};
    shaped.MaskSize = {640, 172};
    Show(std::move(shaped));
    EXPECT_EQ(Grey({0, -600}), 255);
    EXPECT_NEAR(Grey({-319, -600 + 85}), 77, 6);
}

// A drag counts from within 100 of its start to within 100 of its end; a tap counts only within 50 of both.
TEST_F(Overlay, ADragStepTakesTheDragItShowsAndFlashesAtAnythingElse) {
    struct Case {
        const char* what;
        Vec2 from, to;
        bool tap;
        int done, failed;
    };
    const Vec2 p1{-200, -400}, p2{150, -350};
    const Case cases[] = {
        {"the drag shown", p1, p2, false, 1, 0},
        {"ending 90 short of the end", p1, p2 - Vec2{90, 0}, false, 1, 0},
        {"starting far from the start", p1 + Vec2{0, 200}, p2, false, 0, 1},
        {"ending far from the end", p1, p2 + Vec2{0, 300}, false, 0, 1},
        {"a tap on the start", p1, p1, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        done = failed = 0;
        TutorialData data = Step(TutorialActionType::drag, TutorialMaskType::rect);
        data.ActPoint1 = p1;
        data.ActPoint2 = p2;
        data.MaskPos = (p1 + p2) / 2.0f;
        data.MaskSize = {600, 200};
        std::vector<Vec2> moves;
        data.OnAct = [&moves](Vec2 finger) { moves.push_back(finger); };
        TutorialPopup& popup = Show(std::move(data));
        ASSERT_TRUE(popup.IsInteractable());
        if (c.tap) {
            finger->TapAt(At(c.from));
        } else {
            finger->DragAt(At(c.from), At(c.to), 6);
        }
        finger->Seconds(0.5f);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(Gone(), c.done == 1);
        if (!c.tap && c.failed == 0) {
            EXPECT_FALSE(moves.empty()) << "the drag was not followed";
        }
        if (!Gone()) {
            EXPECT_NEAR(popup.BackLayout->GetColor().a, TutorialPopup::FailedDimAlpha, 0.01f) << "no fail flash";
            container->Children().front()->Destroy();
            finger->Frames();
        }
    }
    // Points close together: a tap within 50 of both is the drag.
    done = failed = 0;
    TutorialData near = Step(TutorialActionType::drag);
    near.ActPoint1 = {0, -300};
    near.ActPoint2 = {40, -300};
    Show(std::move(near));
    finger->TapAt(At({20, -300}));
    finger->Seconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(Overlay, AClickStepTakesOnlyATapInsideTheHighlight) {
    TutorialData data = Step(TutorialActionType::click, TutorialMaskType::rect);
    data.MaskPos = {0, -600};
    data.MaskSize = {400, 150};
    Show(std::move(data));
    finger->TapAt(At({0, 300}));
    finger->Seconds(0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 0) << "a tap beside the highlight is no failure";
    finger->TapAt(At({150, -620}));
    finger->Seconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Gone());
}

// The timer closes a message by itself; taps go through to what lies below and the step ends once, whatever comes.
TEST_F(Overlay, ATimedMessageClosesByItselfAndEveryStepEndsOnce) {
    TutorialData timed = Step(TutorialActionType::time);
    timed.OnSkip = [this] { ++done; };
    TutorialPopup& popup = Show(std::move(timed), 1);
    EXPECT_FALSE(popup.BackLayout->TakesPointer());
    EXPECT_EQ(popup.BackLayout->GetColor().a, 0) << "a timed message leaves the match undimmed";
    finger->Seconds(2.8f);
    EXPECT_EQ(done, 0);
    finger->Tap("SkipBtn");
    finger->Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Gone());

    // A tap, then the skip button while the overlay fades: one end.
    done = 0;
    TutorialData tapped = Step(TutorialActionType::none);
    tapped.OnSkip = [this] { ++done; };
    TutorialPopup& second = Show(std::move(tapped));
    finger->TapAt(At({0, 0}));
    second.SkipClicked();
    finger->Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Gone());
}

}  // namespace
}  // namespace qv::testing
