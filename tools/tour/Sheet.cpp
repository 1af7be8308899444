#include "tools/tour/Sheet.h"

namespace qv::tour {

kit::Piece Place(kit::Piece piece, float x, float y) {
    Node& node = piece.GetNode();
    const Vec2 size = node.Size();
    const Vec2 screen = node.Parent()->Size();
    return piece.At({x + size.x / 2 - screen.x / 2, screen.y / 2 - y - size.y / 2});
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
    Place(kit::Piece(rule), x, y + 40);
}

namespace {

std::string& ChosenLanguage() {
    static std::string language = "en";
    return language;
}

}  // namespace

const std::string& Language() {
    return ChosenLanguage();
}

void SetLanguage(std::string language) {
    ChosenLanguage() = std::move(language);
}

void Backdrop(Node& screen) {
    kit::Icon(screen, "backgrounds/space", screen.Size()).GetNode().Get<Picture>()->preserveAspect = false;
}

}  // namespace qv::tour
