#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace qv {
namespace {

Json LoadIndex() {
    std::ifstream file(Resources::PathOf("sprites/index.json"));
    if (!file) return Json::array();
    return Json::parse(file);
}

// Width and height from a PNG's header, or zeros when the file is not a PNG.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    auto be = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | head[at + 3];
    };
    return {be(16), be(20)};
}

TEST(Sprites, EveryEntryHasItsFileAtTheStatedShape) {
    const Json index = LoadIndex();
    ASSERT_GT(index.size(), 0u);
    std::set<std::string> names;
    for (const auto& e : index) {
        const std::string name = e.at("name");
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        EXPECT_EQ(name.substr(0, name.find('/')), e.at("group").get<std::string>());
        EXPECT_EQ(e.at("file").get<std::string>(), name + ".png");

        const double w = e.at("width"), h = e.at("height");
        const auto [pw, ph] = PngSize(Resources::PathOf("sprites/" + e.at("file").get<std::string>()));
        ASSERT_GT(pw, 0) << "no PNG";
        // Rounding to whole pixels moves the ratio by at most a pixel on either side.
        EXPECT_NEAR(double(pw) / ph, w / h, (w / h) * (1.0 / pw + 1.0 / ph) + 1e-6);

        const auto& b = e.at("border");
        ASSERT_EQ(b.size(), 4u);
        EXPECT_LE(b[0].get<double>() + b[2].get<double>(), w);
        EXPECT_LE(b[1].get<double>() + b[3].get<double>(), h);
        for (const auto& p : e.at("pivot")) {
            EXPECT_GE(p.get<double>(), 0.0);
            EXPECT_LE(p.get<double>(), 1.0);
        }
    }
}

}  // namespace
}  // namespace qv
