/*
 * Checks that a label component writes its key's text into the Text on the same node, cased by the
 * current culture. Table sets the language and loads two entries; Shown then builds a node and
 * runs a frame so that the label can start.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "frame/LocalizeTextTMP.h"
#include "frame/QVLocalizationManager.h"
#include "tests/frame/FrameFixture.h"

namespace qv {
namespace {

using QVConstants::TextMod;

class LocalizedTextTest : public testing::FrameTest {
protected:
    Node& scene = engine->AddScene("Main");

    template <class Label>
    Text& Shown(std::string key, TextMod mod) {
        Node& node = scene.AddChild(key);
        Text& text = node.Add<Text>();
        // The Text is added first, for the label to find. The key may be moved now that the node
        // has been named with it.
        node.Add<Label>(std::move(key), mod);
        Frames();
        return text;
    }

    void Table(std::string_view language) {
        QVLocalizationManager& texts = *QVLocalizationManager::Instance();
        texts.WakeUp(language);
        texts.Load(R"({"items": [{"key": "won", "value": "İyi iş, kazandın"}, {"key": "big", "value": "IŞIK"}]})");
    }
};

TEST_F(LocalizedTextTest, ShowsItsKeysTextCasedInThePlayersCulture) {
    Table("tr_TR");
    EXPECT_EQ(Shown<LocalizedText>("won", TextMod::none).GetText(), "İyi iş, kazandın");
    EXPECT_EQ(Shown<LocalizedText>("won", TextMod::upper).GetText(), "İYİ İŞ, KAZANDIN");
    EXPECT_EQ(Shown<LocalizeTextTMP>("big", TextMod::lower).GetText(), "ışık");
    // The fallback for an unknown key is cased like other text, hence the dotted İ in Turkish.
    EXPECT_EQ(Shown<LocalizeTextTMP>("nowhere", TextMod::upper).GetText(), "MİSSİNG");

    Table("en_US");
    EXPECT_EQ(Shown<LocalizedText>("won", TextMod::upper).GetText(), "İYI IŞ, KAZANDIN");
    EXPECT_EQ(Shown<LocalizedText>("big", TextMod::lower).GetText(), "işik");
}

TEST_F(LocalizedTextTest, ALabelThatStartsBeforeTheTableShowsMissing) {
    // No Table call came before, and the fixture has reset the services, so the key is unknown.
    EXPECT_EQ(Shown<LocalizedText>("won", TextMod::none).GetText(), "missing");
    Node& bare = scene.AddChild("Bare");
    bare.Add<LocalizedText>("won");
    Frames();
    // Without a Text on its node the label neither creates one nor fails.
    EXPECT_EQ(bare.Get<Text>(), nullptr);
}

}  // namespace
}  // namespace qv
