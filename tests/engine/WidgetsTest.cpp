/*
 * Checks the UI widgets from both ends: what they do with pointer and keyboard input, and which
 * vertices, colours and clips they put into a DrawList. Box() places a node with a Picture at an
 * exact rectangle, so the tests can work out expected pixels by hand. Input goes in through the
 * finger or through Engine::Feed(), and frames have to run afterwards before the result is read.
 * The drawing tests call Engine::Draw() on a list of their own and examine its contents.
 */
#include <glm/common.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/TestFonts.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct WidgetsTest : testing::Test {
    Engine engine;
    Node& screen = engine.AddScene("Main");
    UiDriver finger{engine};

    // With anchors and pivot at the lower left corner, rect.Min() is the corner itself. The
    // position is set in world coordinates, so the rectangle means the same place whether or not a
    // parent is given; without one the node goes under screen.
    Node& Box(std::string name, Rect rect, Node* parent = nullptr) {
        Node& node = (parent ? *parent : screen).AddChild(std::move(name));
        node.SetAnchors({0, 0});
        node.SetPivot({0, 0});
        node.SetSize(rect.Size());
        node.SetWorldPosition(rect.Min());
        node.Add<Picture>();
        return node;
    }
    // Feeds one event and runs frames, so the field has handled it when this returns.
    void Type(InputEvent::Kind kind, std::string text = {}) {
        engine.Feed({.kind = kind, .text = std::move(text)});
        finger.Frames();
    }
};

TEST_F(WidgetsTest, SliderFollowsPressAndDragWithinItsRange) {
    Node& bar = Box("volume", {100, 100, 400, 50});
    Node& fill = Box("fill", {0, 0, 0, 0}, &bar);
    auto& slider = bar.Add<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.fill = fill;
    std::vector<float> heard;
    slider.onValueChanged = [&](float v) { heard.push_back(v); };

    // The bar spans x 100 to 500, so 400 lies at (400 - 100) / 400 = 0.75. That is 7.5 of 10,
    // which wholeNumbers rounds to 8, and the fill becomes 0.8 * 400 = 320 wide.
    finger.TapAt({400, 125});  // three quarters along
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_FLOAT_EQ(fill.Size().x, 320);
    // The drag ends far beyond the bar's right end at 500 and is held at the maximum. Its press
    // lands on 8 again, which is no change, so the listener hears nothing for it.
    finger.DragAt({400, 125}, {900, 125});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_THAT(heard, ElementsAre(8, 10));
}

TEST_F(WidgetsTest, InputFieldTakesUtf8OnlyWhileFocused) {
    Node& box = Box("name", {100, 100, 600, 100});
    auto& field = box.Add<InputField>();
    // The limit counts characters, not bytes: the six of "Çağrı<" take nine bytes.
    field.characterLimit = 6;
    std::vector<std::string> submitted;
    field.onSubmit = [&](const std::string& v) { submitted.push_back(v); };

    Type(InputEvent::Kind::Text, "x");
    EXPECT_EQ(field.Value(), "");
    finger.Tap("name");
    EXPECT_TRUE(field.IsFocused());
    Type(InputEvent::Kind::Text, "Çağ");
    // Three characters are in the field, so three more fit: of the cleaned paste "rı<b>" the first
    // three are kept and "b>" is cut off.
    Type(InputEvent::Kind::Paste, "r\xC4\xB1\n\xFF<b>");  // a line break and a broken byte are dropped
    EXPECT_EQ(field.Value(), "Çağrı<");
    // The two presses remove "<" and then "ı", whose two bytes have to go together.
    Type(InputEvent::Kind::Backspace);
    Type(InputEvent::Kind::Backspace);
    EXPECT_EQ(field.Value(), "Çağr");
    Type(InputEvent::Kind::Enter);
    EXPECT_THAT(submitted, ElementsAre("Çağr"));
    EXPECT_FALSE(field.IsFocused());

    finger.Tap("name");
    finger.TapAt({900, 900});  // a press elsewhere takes the focus away
    EXPECT_FALSE(field.IsFocused());
}

TEST(TypedText, BrokenInputNeverPassesThrough) {
    // Overlong, surrogate and out-of-range sequences and the tab vanish without a replacement
    // character. The literal is split because a hex escape would otherwise swallow a following
    // letter such as b or c as one more digit.
    EXPECT_EQ(Utf8::Typable("a\xC0\xAF"
                            "b\xED\xA0\x80"
                            "c\xF4\x90\x80\x80"
                            "d\te"),
              "abcde");
    EXPECT_EQ(Utf8::Length("Çağrı"), 5u);
    EXPECT_EQ(Utf8::Prefix("Çağrı", 2), "Ça");
    // One character of three bytes, so removing a single byte would leave a broken string.
    std::string text = "₺";
    Utf8::PopBack(text);
    EXPECT_EQ(text, "");
}

TEST_F(WidgetsTest, ButtonShowsPressedAndDisabledLooks) {
    Node& node = Box("ok", {0, 0, 200, 100});
    auto& button = node.Add<Button>();
    int clicks = 0;
    button.OnClick([&] { ++clicks; });
    engine.Feed({.kind = InputEvent::Kind::PointerDown, .position = {50, 50}});
    finger.Frames();
    EXPECT_TRUE(button.IsPressed());
    engine.Feed({.kind = InputEvent::Kind::PointerUp, .position = {50, 50}});
    finger.Frames();
    EXPECT_FALSE(button.IsPressed());
    // Tapping a disabled button does not throw; the click is just not delivered, so the count
    // stays at the one from the press and release above.
    button.SetInteractable(false);
    finger.Tap("ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, DrawingPassesOpacityDownAndClips) {
    Node& panel = Box("panel", {0, 0, 500, 500});
    panel.SetOpacity(0.5f);
    panel.Add<ClipRect>();
    Node& child = Box("child", {100, 100, 100, 100}, &panel);
    child.Get<Picture>()->SetColor(Color::Hex(0xff0000));
    Box("hidden", {0, 0, 50, 50}, &panel).SetActive(false);

    DrawList list;
    engine.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 8u);  // two quads; the inactive node draws nothing
    // Each quad takes four vertices and the parent is drawn first, so index 4 is the child's
    // first. Its colour carries the panel's opacity of 0.5 although the child's own was not
    // touched.
    const std::uint32_t childColor = list.Vertices()[4].rgba;
    EXPECT_EQ(childColor, PackColor(Color::Hex(0xff0000), 0.5f));
    ASSERT_FALSE(list.Commands().empty());
    const auto clip = list.Commands().back().clip;
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, (Rect{0, 0, 500, 500}));
}

TEST_F(WidgetsTest, FilledPictureDrawsItsShareAndTweensIt) {
    Node& bar = Box("power", {0, 0, 200, 100});
    auto& picture = *bar.Get<Picture>();
    picture.kind = Picture::Kind::Filled;
    picture.SetFillAmount(0);
    Animate(picture).Fill(0.5f, 0.1s);
    finger.Seconds(0.1f);
    EXPECT_FLOAT_EQ(picture.FillAmount(), 0.5f);
    DrawList list;
    engine.Draw(list);
    float right = 0;
    for (const Vertex& v : list.Vertices()) right = std::max(right, v.position.x);
    // Half of a 200 wide bar ends at x = 100.
    EXPECT_FLOAT_EQ(right, 100);

    // A tall icon in a wide slot keeps its shape, centred.
    const Sprite tall{.size = {50, 100}};
    picture.SetSprite(&tall).kind = Picture::Kind::Simple;
    picture.preserveAspect = true;
    // The list still holds the vertices of the first drawing, which would widen the measured
    // range.
    list.Clear();
    engine.Draw(list);
    float left = 1e9f;
    right = 0;
    for (const Vertex& v : list.Vertices()) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    // At full height the 50x100 sprite is 50 wide, so (200 - 50) / 2 = 75 is left free on either
    // side.
    EXPECT_FLOAT_EQ(left, 75);
    EXPECT_FLOAT_EQ(right, 125);
}

TEST_F(WidgetsTest, PictureShiftsItsPictureWithinItsOwnPartOfTheAtlas) {
    Node& back = Box("back", {0, 0, 100, 100});
    auto& picture = *back.Get<Picture>();
    const Sprite space{.uv = {0.25f, 0.5f, 0.5f, 0.25f}, .size = {100, 100}};
    picture.SetSprite(&space);
    picture.uvOffset = {0.1f, 0.05f};
    DrawList list;
    engine.Draw(list);
    ASSERT_FALSE(list.Vertices().empty());
    // Starts inside out, so the first vertex sets both bounds.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vertex& v : list.Vertices()) {
        low = glm::min(low, v.uv);
        high = glm::max(high, v.uv);
    }
    // Wrapped around inside the sprite's part, in four pieces; the atlas's neighbours never show.
    EXPECT_EQ(list.Vertices().size(), 16u);
    // The sprite's part runs from 0.25 to 0.25 + 0.5 in u and from 0.5 to 0.5 + 0.25 in v. A shift
    // along both axes puts one seam in each, hence two by two quads of four vertices.
    EXPECT_FLOAT_EQ(low.x, 0.25f);
    EXPECT_FLOAT_EQ(low.y, 0.5f);
    EXPECT_FLOAT_EQ(high.x, 0.75f);
    EXPECT_FLOAT_EQ(high.y, 0.75f);
    // The sprite itself stays as it is for every other picture that shows it.
    EXPECT_FLOAT_EQ(space.uv.x, 0.25f);
}

TEST_F(WidgetsTest, LabelsFitTheirTextAndWrapAtTheirLimit) {
    UseTestFonts();
    Node& node = screen.AddChild("label");
    auto& label = node.Add<Text>("A tooltip text that runs on for rather longer than one line", TextStyle{.size = 30});
    node.Add<FitToContent>();
    finger.Frames();
    const Vec2 natural = node.Size();
    // The unwrapped text has to be wider than 300, or the limit set below would not force a second
    // line.
    EXPECT_GT(natural.x, 300);
    EXPECT_EQ(natural, label.Layout().preferredSize);

    label.SetMaxWidth(300);
    finger.Frames();
    EXPECT_FLOAT_EQ(node.Size().x, 300);
    EXPECT_GT(label.Layout().lineCount, 1);
    EXPECT_FALSE(label.Layout().overflowed);

    // What a player types is shown as typed, tags and all.
    Node& box = Box("field", {0, 0, 600, 80});
    auto& field = box.Add<InputField>();
    field.text = box.AddChild("shown").Add<Text>("", TextStyle{.size = 30});
    field.SetValue("<b>bold</b>");
    // The field switches markup off on the text it is given, so the tags stay visible.
    EXPECT_FALSE(field.text->Style().markup);
    EXPECT_EQ(field.text->GetText(), "<b>bold</b>");

    Node& caret = box.AddChild("caret");
    field.caret = caret;
    field.text->GetNode().Stretch();
    finger.Tap("field");
    EXPECT_TRUE(caret.IsActiveSelf());
    const float before = caret.WorldPosition().x;
    Type(InputEvent::Kind::Text, "www");
    EXPECT_GT(caret.WorldPosition().x, before);
    // Long enough after the last key for the caret to be in the hidden part of its blink.
    finger.Seconds(0.6f);
    EXPECT_FALSE(caret.IsActiveSelf());  // blinking
    finger.TapAt({900, 900});
    finger.Seconds(0.6f);
    EXPECT_FALSE(caret.IsActiveSelf());
}

}  // namespace
}  // namespace qv
