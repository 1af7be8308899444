/*
 * Draws a contact sheet of the sprites named in the sprite index, each icon in a well with its
 * shortened name beneath and the total at the top. SpriteNames reads the index, and its order is
 * the order on the sheet. BuildArtSheet works out the row height from the number of names before
 * it places anything.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

// Twelve cells of 90 points make the 1080 points of the screen's width, so change Columns and Cell
// together.
constexpr int Columns = 12;
constexpr float Cell = 90;
constexpr float Top = 40;

std::vector<std::string> SpriteNames() {
    std::ifstream file(Resources::PathOf("sprites/index.json"));
    // With exceptions off, a missing or malformed file gives a discarded value, which fails the
    // array test below and leaves the sheet empty.
    const Json index = Json::parse(file, nullptr, false);
    std::vector<std::string> names;
    if (!index.is_array()) {
        Log::Error("The sprite index cannot be read");
        return names;
    }
    for (const auto& entry : index) names.push_back(entry.value("name", ""));
    return names;
}

/// The name without its group, but with the arena's number where three arenas share names.
std::string ShortName(std::string_view name) {
    // "arena2/floor" gives "2:floor". Without a slash, npos + 1 wraps to 0, so rest is the whole
    // name.
    const auto slash = name.find('/');
    const std::string_view group = name.substr(0, slash), rest = name.substr(slash + 1);
    if (group.starts_with("arena")) return fmt::format("{}:{}", group.substr(5), rest);
    return std::string(rest);
}

}  // namespace

void BuildArtSheet(Node& s) {
    s.AddChild("Ground").Stretch().Add<Picture>().SetColor(kit::palette::Plum);
    const auto names = SpriteNames();
    // Rounds up: 25 names give (25 + 11) / 12 = 3 rows.
    const int rows = (static_cast<int>(names.size()) + Columns - 1) / Columns;
    // Rows shrink below 96 points when the height runs short; counting at least one row avoids
    // dividing by zero on an empty index.
    const float rowHeight = std::min(96.0f, (s.Size().y - Top - 10) / static_cast<float>(std::max(rows, 1)));
    TextStyle label = kit::Style(kit::TextRole::Caption, kit::palette::TextSecondary);
    label.size = 13;
    label.minSize = 5;
    label.shrinkToFit = true;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const float x = (i % Columns) * Cell, y = Top + (i / Columns) * rowHeight;
        Place(kit::Well(s, {Cell - 4, rowHeight - 4}), x + 2, y + 2);
        Place(kit::Icon(s, names[i], {Cell - 14, rowHeight - 24}), x + 7, y + 4);
        const std::string& name = names[i];
        Node& text = s.AddChild("Name");
        text.SetSize({Cell - 6, 16});
        text.Add<Text>(ShortName(name), label);
        Place(kit::Piece(text), x + 3, y + rowHeight - 20);
    }
    Label(s, std::to_string(names.size()) + " sprites", kit::TextRole::Caption, kit::palette::RimLight)
        .Size({600, 36})
        .Top(4);
}

}  // namespace qv::tour
