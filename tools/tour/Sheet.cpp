#include "tools/tour/Sheet.h"

#include <algorithm>

#include "engine/render/Window.h"
#include "frame/QVScreenScaler.h"
#include "menu/widgets/Place.h"

namespace qv::tour {

// Takes x and y of the piece's top left corner, y downwards, and gives its centre measured from
// the parent's middle, y upwards. A 360 by 360 icon at 360, 720 in a 1080 by 1920 parent, with a
// column of 1080, lands at 0, 60. The piece needs its parent and final size beforehand, as both
// are read here.
kit::Piece Place(kit::Piece piece, float x, float y) {
    Node& node = piece.GetNode();
    const Vec2 size = node.Size();
    const Vec2 screen = node.Parent()->Size();
    return piece.At({x + size.x / 2 - menu::DesignColumn(screen.x) / 2, screen.y / 2 - y - size.y / 2});
}

void Caption(Node& screen, std::string text, float x, float y, float width) {
    TextStyle style = kit::Style(kit::TextRole::Caption, kit::palette::RimLight);
    style.align = HAlign::Left;
    style.upperCase = true;
    style.weight = FontWeight::ExtraBold;
    Node& label = screen.AddChild("Caption");
    label.SetSize({width, 36});
    label.Add<Text>(std::move(text), style);
    Place(kit::Piece(label), x, y);
    Node& rule = screen.AddChild("Rule");
    rule.SetSize({width, 2});
    rule.Add<Picture>().SetColor(kit::palette::RimLight.WithAlpha(0.25f));
    // The label is 36 high, so the rule starts 4 below it and the whole caption ends at y + 42.
    Place(kit::Piece(rule), x, y + 40);
}

namespace {

std::string& ChosenLanguage() {
    static std::string language = "en";
    return language;
}

Vec2& ChosenScreen() {
    static Vec2 size{1080, 1920};
    return size;
}

bool& Notched() {
    static bool notch = false;
    return notch;
}

}  // namespace

const std::string& Language() {
    return ChosenLanguage();
}

void SetLanguage(std::string language) {
    ChosenLanguage() = std::move(language);
}

std::string InLanguage(std::string english, std::string turkish) {
    // Any language other than "tr" gets the English text.
    return Language() == "tr" ? std::move(turkish) : std::move(english);
}

std::string StorePrice(std::string price) {
    // Changes every dot, so "4.99" becomes "4,99"; a dot between thousands would turn as well.
    if (Language() == "tr") std::replace(price.begin(), price.end(), '.', ',');
    return price;
}

Vec2 Screen() {
    return ChosenScreen();
}

void SetScreen(Vec2 size) {
    ChosenScreen() = size;
}

void SetNotch(bool notch) {
    Notched() = notch;
}

Rect SafeArea() {
    // In the logical screen's pixels, which are the window's only on a screen of the design's width.
    const Vec2 screen = LogicalScreen(Screen());
    if (!Notched()) return {0, 0, screen.x, screen.y};
    const float scale = screen.x / 1080;
    const float top = 132 * scale, bottom = 102 * scale;
    // The origin is at the bottom, so y is the lower inset. With a notch, a logical screen of 1080
    // by 1920 gives 0, 102, 1080, 1686.
    return {0, bottom, screen.x, screen.y - top - bottom};
}

void Backdrop(Node& screen) {
    kit::Backdrop(screen, "backgrounds/space");
}

void MenuBehind(Node& screen) {
    Backdrop(screen);
    // As the menu stands: in the safe area.
    Node& s = QVScreenScaler::SafePanel(screen, "Menu");
    Node& header = Place(kit::Piece(s.AddChild("Header").SetSize({1080, 140})), 0, 0);
    // The bar is stretched to its node's shape, whatever the picture's own proportions.
    QVScreenScaler::UnderNotch(kit::Icon(header, "ui/header_bar").GetNode()).Get<Picture>()->preserveAspect = false;
    Place(kit::Amount(header, "icons/trophy", "1284", 210), 220, 36);
    Place(kit::Amount(header, "icons/gem", "360", 210), 480, 36);
    Place(kit::Amount(header, "icons/coin", InLanguage("12.4K", "12,4K"), 250), 780, 36);
    Place(kit::Label(s, InLanguage("Nebula Dome", "Bulutsu Kubbesi"), kit::TextRole::Title).Size({800, 100}), 140, 330);
    Place(kit::Glow(s, 700, kit::palette::Nebula), 190, 560);
    Place(kit::Icon(s, "icons/trophy_large", {360, 360}), 360, 720);
    Place(kit::Button(s, kit::Go, InLanguage("Battle", "Savaş")).Size({640, 172}), 220, 1506);
}

}  // namespace qv::tour
