/*
 * Builds the carousel's node tree in code and stores the nodes that change later in the fields of
 * the components that drive them. BuildArenaSelectPanel calls Card three times, and each card
 * takes its field and its lock from Field and Lock. Gameplay then hangs one view inside the middle
 * card's field, so the cards have to exist before it. Nothing is kept here between calls: the
 * panel that is returned holds the references.
 */
#include "menu/ArenaSelect/ArenaSelectPanel.layout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "menu/ArenaSelect/ArenaGameplayAnim.h"
#include "menu/ArenaSelect/ArenaSelectItem.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/widgets/Place.h"

namespace qv {
namespace {

using menu::Place;
using menu::PlaceCentre;

// The card's art reaches past its field with lights and crystals; the field sits a little above its middle.
constexpr Vec2 CardSize{560, 885};
constexpr float FieldWidth = 354;
constexpr float FieldRise = 31;
constexpr float CardsY = 890;

/// The card's field, in the mini match's own units: 638 by 799, origin at the lower left.
Node& Field(Node& card) {
    Node& field = card.AddChild("Field");
    field.SetSize(ArenaGameplayAnim::DefaultSize).SetPosition({0, FieldRise});
    // 354 over 638 is a scale of about 0.555, so the field covers about 354 by 443 units of the
    // card while its children go on using match units.
    field.SetScale(FieldWidth / ArenaGameplayAnim::DefaultSize.x);
    return field;
}

/// A picture placed by its centre in field units.
Ref<Node> InField(Node& parent, const char* name, std::string_view sprite, Vec2 size) {
    Node& node = kit::Icon(parent, sprite, size).Name(name);
    // Anchored at the parent's lower left corner, where the field has its origin, so a position in
    // match units needs no offset.
    node.SetAnchors({0, 0}, {0, 0}).SetPivot({0.5f, 0.5f});
    // The sprite fills exactly the size given, so an obstacle is 150 by 40 whatever the
    // proportions of its art.
    node.Get<Picture>()->preserveAspect = false;
    return Ref<Node>(&node);
}

// Builds the cover as one subtree of the card, so that showing or hiding its node takes the veil,
// the lock and the trophy count with it.
ArenaSelectLockedPanel& Lock(Node& card) {
    Node& cover = card.AddChild("LockedPanel");
    cover.SetSize(CardSize);
    auto& lock = cover.Add<ArenaSelectLockedPanel>();
    // A veil of night over the locked arena's picture.
    kit::Panel(cover, {FieldWidth + 30, 470}, kit::Look::Done).At({0, FieldRise}).Opacity(0.85f);
    Node& container = cover.AddChild("LockContainer");
    container.SetPosition({0, 70});
    lock.LockContainer = Ref<Node>(&container);
    lock.LockRt = kit::Icon(container, "icons/symbol_lock", {170, 170}).Name("Lock");
    auto need = kit::Amount(cover, "icons/trophy", "0", 230).Name("RequiredTrophy").At({10, -80});
    lock.RequiredTrophyPanel = need;
    lock.TrophyText = need;
    return lock;
}

ArenaSelectItem& Card(Node& cards, int index) {
    Node& card = cards.AddChild("Card" + std::to_string(index));
    card.SetSize(CardSize);
    auto& item = card.Add<ArenaSelectItem>();
    Node& content = card.AddChild("Content");
    content.SetSize(CardSize);
    item.Content = Ref<Node>(&content);
    item.Arena = kit::Icon(content, "arena1/card", CardSize).Name("Arena");
    Node& field = Field(content);
    item.Field = Ref<Node>(&field);
    // The tuples hold pointers to the item's own members, so the loop fills the item itself. Both
    // groups get two obstacles that start with the same arena 1 art and are given no position
    // here.
    for (auto [group, images, name] :
         {std::tuple{&item.Arena2Obstacles, &item.Arena2ObstacleImages, "Arena2Obstacles"},
          std::tuple{&item.Arena3Obstacles, &item.Arena3ObstacleImages, "Arena3Obstacles"}}) {
        Node& holder = field.AddChild(name);
        holder.Stretch();
        *group = Ref<Node>(&holder);
        for (int i = 0; i < 2; ++i) images->push_back(InField(holder, "Obstacle", "arena1/card_obstacle", {150, 40}));
    }
    item.LockedPanel = Ref<ArenaSelectLockedPanel>(&Lock(content));
    return item;
}

ArenaGameplayAnim& Gameplay(Node& parent) {
    Node& view = parent.AddChild("GamePlayAnim");
    // Stretched over the field, the view shares its origin and units, which the lower left anchors
    // of the light, the bars and the ball rely on.
    view.Stretch();
    auto& anim = view.Add<ArenaGameplayAnim>();
    anim.BallSprites = {"arena1/card_ball", "arena2/card_ball", "arena3/card_ball"};
    auto light = kit::Glow(view, 220, kit::palette::Me).Name("BallLight");
    light.GetNode().SetAnchors({0, 0}, {0, 0});
    anim.BallLight = Ref<Picture>(light.GetNode().Get<Picture>());
    for (auto [ref, name] : {std::pair{&anim.P1Skin, "P1Skin"}, std::pair{&anim.P2Skin, "P2Skin"}}) {
        Node& bar = view.AddChild(name);
        bar.SetAnchors({0, 0}, {0, 0}).SetSize({10, 10});
        *ref = Ref<UISkinView>(&bar.Add<UISkinView>());
    }
    anim.Ball = InField(view, "Ball", "arena1/card_ball", {100, 100});
    return anim;
}

}  // namespace

ArenaSelectPanel& BuildArenaSelectPanel(Node& page) {
    PlaceCentre(kit::Glow(page, 1100, kit::palette::Nebula), 540, 860);
    Node& holder = page.AddChild("ArenaSelectPanel");
    holder.SetSize({page.Size().x, 1000});
    PlaceCentre(kit::Piece(holder), 540, CardsY);
    // The whole band takes the finger, also between the cards.
    holder.Add<Picture>().SetColor(Color::White.WithAlpha(0));
    auto& panel = holder.Add<ArenaSelectPanel>();

    panel.Title = PlaceCentre(kit::Label(page, "", kit::TextRole::Title).Name("ArenaTitle").Size({900, 90}), 540, 380);
    panel.SubTitle = PlaceCentre(
        kit::Label(page, "", kit::TextRole::Caption, kit::palette::TextSecondary).Name("ArenaSubTitle").Size({900, 40}),
        540, 450);

    Node& cards = holder.AddChild("Cards");
    for (int i = 0; i < 3; ++i) panel.Items[static_cast<std::size_t>(i)] = Ref<ArenaSelectItem>(&Card(cards, i));
    // Card 1 is the one the panel starts with in the middle, as its middleIndex begins at 1; a
    // different start there needs a different index here.
    panel.GamePlayAnim = Ref<ArenaGameplayAnim>(&Gameplay(*panel.Items[1]->Field));

    Node& fee = kit::Well(page, {380, 76}, true).Name("BetPanel");
    // 350 plus half the width of 380 is 540, the centre line that the title and the cards also
    // use.
    Place(kit::Piece(fee), 350, 1404);
    panel.BetPanel = Ref<Node>(&fee);
    panel.BetTitleText =
        kit::Label(fee, "", kit::TextRole::Caption, kit::palette::TextSecondary).Size({190, 40}).At({-80, 0});
    kit::Icon(fee, "icons/coin", {60, 60}).At({56, 0});
    panel.BetText = kit::Label(fee, "", kit::TextRole::Value).Size({110, 50}).At({130, 0});

    auto info = kit::IconButton(page, kit::Violet, "icons/symbol_info").Name("ArenaInfo").Size({96, 96});
    PlaceCentre(info, 830, 560).OnClick(panel, &ArenaSelectPanel::InfoClicked);
    return panel;
}

}  // namespace qv
