#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "server/Catalogue.h"
#include "server/Server.h"

namespace qv {
namespace {

std::set<std::string> KeysOf(std::string_view table) {
    std::set<std::string> keys;
    const Json document = Json::parse(Resources::LoadText(table).value_or(R"({"items": []})"));
    for (const Json& item : document.at("items")) keys.insert(item.at("key").get<std::string>());
    return keys;
}

// A box's title is a text key of the game's own tables: one the tables lack would show as "missing" on every box
// details screen and tooltip.
TEST(CatalogueTexts, EveryBoxTheServerOffersIsTitledInBothLanguages) {
    const server::Catalogue catalogue(server::DefaultCatalogueDir());
    const std::set<std::string> english = KeysOf("lng_en"), turkish = KeysOf("lng_tr");
    ASSERT_FALSE(catalogue.Boxes().empty());
    for (const auto& box : catalogue.Boxes()) {
        const std::string title = box.at("title").get<std::string>();
        EXPECT_TRUE(english.contains(title)) << title;
        EXPECT_TRUE(turkish.contains(title)) << title;
    }
}

}  // namespace
}  // namespace qv
