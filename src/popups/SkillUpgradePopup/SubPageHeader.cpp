/*
 * Draws a page's top bar with the player's balances and turns presses on it into a tooltip and a
 * menu jump. UpdateUI either writes the numbers at once or counts them one after another, starting
 * from the values remembered from the last run; Count stores the new value when its animation is
 * done. Presses run through Go, which can close the owning screen by CloseOwner before the jump.
 */
#include "popups/SkillUpgradePopup/SubPageHeader.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVScreenScaler.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/MenuTexts.h"
#include "model/QVProfile.h"

namespace qv {
namespace {

using kit::Localized;
using QVConstants::NotifType;

}  // namespace

// Trophies and skill points share one place in the bar, so showing one means hiding the other.
// spActive tells UpdateUI that the points are in view and worth counting.
void SubPageHeader::EnableSkillPoints() {
    TrophyPanel->SetActive(false);
    SpPanel->SetActive(true);
    spActive = true;
}

void SubPageHeader::UpdateUI(const QVProfile& p, bool animate) {
    using QVConstants::FormatGameCurrency;
    if (!animate) {
        NicknameText->SetText(menu::Initial(p.Nickname));
        TrophyText->SetText(std::to_string(p.Trophy));
        GemText->SetText(FormatGameCurrency(p.Gem));
        CoinText->SetText(FormatGameCurrency(p.Coin));
        SpText->SetText(FormatGameCurrency(p.SkillPoints));
        // These are the starting points of the next animated run; without them it would count from
        // outdated numbers.
        trophy = p.Trophy, gem = p.Gem, coin = p.Coin, sp = p.SkillPoints;
        return;
    }
    // Copied because the later steps run from callbacks, when p may no longer be valid. The steps
    // are nested so that they follow one another: trophies, gems, coins, points.
    const int newGem = p.Gem, newCoin = p.Coin, newSp = p.SkillPoints;
    Count(TrophyText, trophy, p.Trophy, [this, newGem, newCoin, newSp] {
        Count(GemText, gem, newGem, [this, newCoin, newSp] {
            Count(CoinText, coin, newCoin, [this, newSp] {
                // While the points are hidden, their number is set without an animation.
                if (spActive)
                    Count(SpText, sp, newSp, {});
                else
                    sp = newSp, SpText->SetText(QVConstants::FormatGameCurrency(sp));
            });
        });
    });
}

void SubPageHeader::Count(const Ref<Text>& text, int& shown, int to, std::function<void()> next) {
    const Ref<SubPageHeader> alive(this);
    ExtensionMethods::AnimateTextValue(*text, shown, to, true, Color::White, [alive, text, &shown, to, next] {
        // shown refers to a member of this header, so nothing may be written once the header is
        // gone. The test therefore comes first, and it also ends the chain.
        if (alive.IsNull()) return;
        shown = to;
        text->SetText(QVConstants::FormatGameCurrency(to));
        if (next) next();
    });
}

void SubPageHeader::Go(const char* title, const char* body, const Ref<Text>& anchor, int navigation, bool leave) {
    NotificationCenter::Post(this, NotifType::ShowToolTip,
                             TooltipData{Localized(title), Localized(body), Ref<Node>(&anchor->GetNode()), 450});
    // The tooltip goes out before the owner closes, and the jump comes last, when the owner has
    // already been told to close.
    if (leave && CloseOwner) CloseOwner();
    NotificationCenter::Post(this, NotifType::NavigateToMenu, std::vector<int>{navigation});
}

void SubPageHeader::GemClicked() {
    Go("tt_gem_title", "tt_gem_desc", GemText, static_cast<int>(QVConstants::NavigationType::shop_gem_section), true);
}

void SubPageHeader::CoinClicked() {
    Go("tt_coin_title", "tt_coin_desc", CoinText, static_cast<int>(QVConstants::NavigationType::shop_coin_section),
       true);
}

void SubPageHeader::ProfileClicked() {
    // The inventory lies behind the screen, which stays open over it.
    Go("tt_profile_title", "tt_profile_desc", TrophyText, static_cast<int>(QVConstants::NavigationType::inventory_page),
       false);
}

SubPageHeader& BuildSubPageHeader(Node& parent) {
    Node& node = parent.AddChild("Header");
    node.SetSize({1080, 140}).SetAnchors({0.5f, 1}).SetPivot({0.5f, 1}).SetPosition({0, 0});
    Picture& bar = *QVScreenScaler::UnderNotch(kit::Icon(node, "ui/header_bar").GetNode()).Get<Picture>();
    bar.preserveAspect = false;
    bar.SetTakesPointer(true);
    kit::Piece avatar = kit::Icon(node, "ui/avatar_blue", {110, 110}).Name("Profile").Left(25);
    Ref<Text> initial = kit::Label(avatar, "", kit::TextRole::Title).Size({100, 100});
    kit::Piece trophies = kit::Amount(node, "icons/trophy", "", 210).Name("Trophy").At({-140, 0});
    kit::Piece points = kit::Amount(node, "icons/skill_point", "", 210).Name("Sp").At({-140, 0}).Active(false);
    kit::Piece gems = kit::Amount(node, "icons/gem", "", 210).Name("Gem").At({130, 0});
    kit::Piece coins = kit::Amount(node, "icons/coin", "", 250).Name("Coin").At({400, 0});
    auto& header = node.Add<SubPageHeader>();
    header.NicknameText = initial;
    // One piece serves twice: as the node to show or hide and as the text to write the number
    // into.
    header.TrophyPanel = trophies;
    header.SpPanel = points;
    header.TrophyText = trophies;
    header.SpText = points;
    header.GemText = gems;
    header.CoinText = coins;
    gems.GetNode().Add<Button>().OnClick(header, &SubPageHeader::GemClicked);
    coins.GetNode().Add<Button>().OnClick(header, &SubPageHeader::CoinClicked);
    avatar.GetNode().Get<Picture>()->SetTakesPointer(true);
    avatar.GetNode().Add<Button>().OnClick(header, &SubPageHeader::ProfileClicked);
    return header;
}

}  // namespace qv
