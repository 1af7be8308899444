#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "menu/widgets/RewardsInFlight.h"

namespace qv {

class Node;
class QVProfile;
class Text;

/// The bar across the top of each main page: the profile button with the nickname's initial, and the trophy, gem
/// and coin counts. The counts remember what they show, so an animated refresh counts up from there. Tapping gems
/// or coins explains them and opens their shop section; tapping the profile opens the profile. Main thread only.
class MainMenuHeader : public QVBaseBehaviour {
public:
    Ref<Text> NicknameText, TrophyText, GemText, CoinText;
    Ref<Node> TrophyImg, GemImg, CoinImg, AnimPanel;

    void SetHeaderType(QVConstants::HeaderType type) { headerType = type; }
    QVConstants::HeaderType HeaderType() const { return headerType; }

    /// Shows `p`'s values, less what still flies in: at once, or counting trophies, then gems, then coins up from
    /// what is shown.
    void UpdateUI(const QVProfile& p, bool animate);
    void GemClicked();
    void CoinClicked();
    virtual void ProfileClicked();

    /// The values shown now.
    int Trophy() const { return trophy; }
    int Gem() const { return gem; }
    int Coin() const { return coin; }

    void Awake() override;

    /// The fly-in of one reward: `count` icons copied from `image` burst out after `delay` and fly into it;
    /// `onTouch` runs when the first lands and `onComplete` when the last has.
    void RewardAnim(QVConstants::RewardType type, const Ref<Node>& image, int count, float delay, Callback onTouch,
                    Callback onComplete);
    bool AnimLayoutOpen() const { return animLayoutOpen; }

protected:
    /// Whether a fly-in meant for `type` plays here; one for another header only refreshes the counts.
    virtual bool PlaysFlyIn(QVConstants::HeaderType type) const;
    /// After the last icon of a fly-in has landed and the panel has gone.
    virtual void FlyInEnded();

private:
    void AnimImg(QVConstants::RewardType type, const Ref<Node>& icon, float delay, Vec2 start, Vec2 target,
                 Callback callback);
    void UpdateHeaderWithAnim(const Notification& notification);
    void AnnouncementsReceived(const Notification& notification);

    QVConstants::HeaderType headerType = QVConstants::HeaderType::none;
    int trophy = 0, gem = 0, coin = 0;
    RewardsInFlight inFlight;
    bool animLayoutOpen = false;
};

/// The trophy, gem and coin wells of a header `node`, their tops `top` below its top edge, and the panel the
/// fly-in icons cross.
void BuildHeaderCounts(Node& node, MainMenuHeader& header, float top);
/// The header's look, built under `parent` along its top edge.
MainMenuHeader& BuildMainMenuHeader(Node& parent, QVConstants::HeaderType type);

}  // namespace qv
