/*
 * Checks the sparks that appear where a reward lands, first by creating them directly for several
 * reward types, then by letting rewards fly into the battle header and a currency panel. Since a
 * burst removes itself soon after it appears, the fly-in tests sample the scene in short steps
 * instead of looking once at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "frame/NotifType.h"
#include "kit/Palette.h"
#include "menu/widgets/CurrencyPanel.h"
#include "menu/widgets/MainMenuHeader.h"
#include "menu/widgets/RewardLandingBurst.h"
#include "model/RewardsAnimData.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using QVConstants::RewardType;

class LandingBurst : public MenuFixture {
protected:
    /// Runs `seconds` of frames and gives the places of the bursts that appeared under `layer` meanwhile.
    std::vector<Vec2> BurstsSeen(Node& layer, float seconds) {
        std::vector<Vec2> seen;
        // Nodes already counted; a burst lives through several steps and must be reported once.
        std::vector<const Node*> known;
        // Steps of 0.05 s are short against the life of a burst, so 6 s means about 120 looks.
        for (float gone = 0; gone < seconds; gone += 0.05f) {
            finger->Seconds(0.05f);
            for (const auto& child : layer.Children())
                if (child->Name() == "LandingBurst" &&
                    std::find(known.begin(), known.end(), child.get()) == known.end()) {
                    known.push_back(child.get());
                    // Recorded on first sight, as the node may be gone by the next step.
                    seen.push_back(child->WorldPosition());
                }
        }
        return seen;
    }
};

TEST_F(LandingBurst, GoldForCoinsAndTrophiesBlueForGemsNoneElseAndGoneOnceItsSparksDie) {
    Node& layer = stage->Scene().AddChild("Layer");
    struct Case {
        RewardType type;
        bool burst;
        Color color;
    };
    for (const Case& c :
         {Case{RewardType::coin, true, kit::palette::Reward}, Case{RewardType::trophy, true, kit::palette::Reward},
          Case{RewardType::gem, true, kit::palette::Me}, Case{RewardType::box, false, {}},
          Case{RewardType::item, false, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Returns null for a type without a burst, such as a box or an item.
        Node* burst = RewardLandingBurst(layer, c.type, {300, 700});
        ASSERT_EQ(burst != nullptr, c.burst);
        if (!burst) continue;
        EXPECT_EQ(burst->WorldPosition(), Vec2(300, 700));
        // The sparks need a frame or two to be emitted before they can be examined.
        finger->Frames(2);
        const ParticleSystem& sparks = *burst->Get<ParticleSystem>();
        ASSERT_FALSE(sparks.Particles().empty());
        EXPECT_EQ(sparks.Settings().startColor, c.color);
        finger->Seconds(1);
        // The burst's node is gone, not just its sparks, which also leaves the layer empty for the
        // next case.
        EXPECT_TRUE(layer.Children().empty());
    }
}

TEST_F(LandingBurst, TheHeaderAndACurrencyPanelBurstWhereTheirIconsLand) {
    Open();
    MainMenuHeader& header = *Battle().Header;
    // The middle of the coin icon on screen, the point where the coins should land.
    const Vec2 coin = header.CoinImg->ToScreen(header.CoinImg->LocalRect().Center());
    Post(NotifType::UpdateHeaderWithAnim,
         RewardsAnimData({540, 1500}, {Reward(RewardType::coin, -1, 200), Reward(RewardType::box, 2, 1)},
                         QVConstants::HeaderType::main_page));
    // 6 s cover the wait and the flight of both rewards. The box flies as well but has no counter
    // here, so any burst away from the coin icon would be wrong.
    const std::vector<Vec2> bursts = BurstsSeen(header.GetNode(), 6);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(bursts.empty());
    for (const Vec2& at : bursts)
        EXPECT_LT(std::hypot(at.x - coin.x, at.y - coin.y), 1) << "only the coins land on a counter";

    // The panel gets a holder of its own, outside the menu's pages, and listens to the small
    // header's notification instead of the page header's.
    Node& holder = stage->Scene().AddChild("Holder");
    holder.SetSize({400, 200});
    CurrencyPanel& panel = BuildCurrencyPanel(holder);
    // Starts at 0 gems; the 40 posted next are what flies in.
    panel.Init("icons/gem", Reward(RewardType::gem, -1, 0), true, {}, {}, false);
    Post(NotifType::UpdateMiniHeaderWithAnim, RewardsAnimData({540, 900}, {Reward(RewardType::gem, -1, 40)}));
    EXPECT_FALSE(BurstsSeen(panel.GetNode(), 6).empty());
}

}  // namespace
}  // namespace qv::testing
