/*
 * Checks pictures that are painted from nothing but their asset path, the lookup that prefers a
 * PNG file over the painter, and the colour parsing and sampling of textures. Legibility and
 * likeness are judged by numbers: each picture is shrunk to 32 x 32 and its bytes are compared
 * with their own average and with the other pictures of its family. Contrast and Mean rely on four
 * bytes a pixel, in the order red, green, blue, alpha. The resource root and the picture decoder
 * are process-wide, so the test that changes them resets both before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/painter.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "support/temp_dir.h"

namespace {
using namespace platform;

// Both ends are included: first 1 and last 32 give 32 paths.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// The picture as the game shows it at its smallest: 32 x 32.
Texture Small(const std::string& path) {
    // A path that cannot be painted is reported, but a blank texture is still returned, so the
    // caller's list stays in step with its paths.
    auto painted = Painter::Paint(path);
    EXPECT_TRUE(painted.has_value()) << path;
    return painted ? painted->Resized(32, 32) : Texture(32, 32);
}

// Mean distance per byte, from 0 for equal pictures to 255, with alpha counted like a colour. Both
// textures must have the same size, because the index runs over the first one and is used on both.
// If one channel in four differs by 8 everywhere, the result is 2.
float Difference(const Texture& a, const Texture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i)
        sum += std::abs(static_cast<int>(a.Pixels()[i]) - static_cast<int>(b.Pixels()[i]));
    return static_cast<float>(sum / static_cast<double>(a.Pixels().size()));
}

// Mean difference from the picture's own average colour: a flat blob scores near 0.
float Contrast(const Texture& t) {
    // One average for each channel. Mixing the channels would make an even but strongly coloured
    // picture look full of contrast.
    double mean[4] = {0, 0, 0, 0};
    const auto& p = t.Pixels();
    for (std::size_t i = 0; i < p.size(); ++i) mean[i % 4] += p[i];
    // There is one byte of each channel per pixel, so the divisor is the number of pixels: 4096
    // bytes at 32 x 32 make 1024.
    for (double& m : mean) m /= static_cast<double>(p.size() / 4);
    double sum = 0;
    // For a picture half black and half white, fully opaque, the colour averages are 127.5 and
    // each colour byte is 127.5 away, while alpha adds 0. The score is 3 * 127.5 / 4 = 95.6.
    for (std::size_t i = 0; i < p.size(); ++i) sum += std::abs(p[i] - mean[i % 4]);
    return static_cast<float>(sum / static_cast<double>(p.size()));
}

// Pictures that appear side by side and so must be told apart. They are compared within their
// family and not across families.
struct Family {
    const char* name;
    std::vector<std::string> paths;
    bool figure = true;  // a symbol on its own, unlike ground that must join its neighbours evenly
};

// Lists the paths to be judged. A new picture is covered by these checks only once it is added
// here.
std::vector<Family> Families() {
    std::vector<std::string> flags = Numbered("Images/flags/flag_", 1, 100);
    // This number lies outside the run from 1 to 100 and brings the flags to 101.
    flags.push_back("Images/flags/flag_1000");
    // Four categories of eight tiles make 32 paths. They are compared across categories too, so
    // the plain of one land must differ from that of the next.
    std::vector<std::string> terrain;
    for (const char* category : {"World", "Desert", "Snowfield", "Volcano"})
        for (const char* tile : {"plain", "plain_alt", "forest", "hills", "beach", "mountain", "sea", "deep_sea"})
            terrain.push_back(std::string("Images/tiles/") + category + "/" + tile);
    // Families that give no third value keep the default and have their contrast checked. Terrain
    // turns it off, since an even stretch of ground could rightly score close to 0.
    return {
        {"flags", flags},
        {"generals", Numbered("Images/generals/land/general_", 1, 100)},
        {"admirals", Numbered("Images/generals/sea/admiral_", 1, 100)},
        {"cities", Numbered("Images/cities/city_", 1, 32)},
        {"achievements", Numbered("Images/achievements/achievement", 1, 30)},
        {"indicators",
         {"Images/units/icon_land_mine", "Images/units/icon_land_mine_red", "Images/units/icon_land_mine_green",
          "Images/icons/icon_active_green", "Images/icons/icon_active_red", "Images/icons/icon_greendot",
          "Images/icons/icon_orangedot", "Images/icons/icon_reddot", "Images/icons/icon_enter",
          "Images/icons/main_select_green", "Images/icons/icon_money_plus", "Images/units/icon_fortify_shield",
          "Images/units/icon_fortify_shield_green", "Images/units/icon_fortify_shield_red",
          "Images/units/icon_fortify_shield_activated", "Images/units/icon_land_mine_explode",
          "Images/units/icon_sea_mine", "Images/units/icon_sea_mine_explode", "Images/units/icon_sea_mine_green",
          "Images/units/icon_sea_mine_red"}},
        {"relations",
         {"Images/diplomacy/relations_level_state_of_war", "Images/diplomacy/relations_level_hostile",
          "Images/diplomacy/relations_level_tense", "Images/diplomacy/relations_level_strained",
          "Images/diplomacy/relations_level_neutral", "Images/diplomacy/relations_level_cordial",
          "Images/diplomacy/relations_level_cooperative", "Images/diplomacy/relations_level_friendly",
          "Images/diplomacy/relations_level_partner", "Images/diplomacy/relations_level_allies"}},
        {"sites", {"Images/resources/wood_factory", "Images/resources/coal_mine", "Images/resources/oil_field",
                   "Images/resources/gold_mine", "Images/resources/uranium_mine", "Images/resources/fish_farm"}},
        {"units", {"Images/units/unit_troops", "Images/units/unit_apc", "Images/units/unit_tanks",
                   "Images/units/unit_artillery", "Images/units/unit_antiair", "Images/units/unit_battleships",
                   "Images/units/unit_submarines", "Images/units/unit_bombers", "Images/units/unit_helicopters",
                   "Images/units/unit_drones", "Images/units/unit_ballistic_missiles", "Images/units/unit_interceptors",
                   "Images/units/unit_transport_ships", "Images/units/unit_aircraft_carriers"}},
        {"markers", {"Images/movement/movement_arrow", "Images/movement/join_forces_arrow",
                     "Images/movement/war_action", "Images/units/icon_target"}},
        {"spy", {"Images/spy/spyicon", "Images/spy/spy_steal_money", "Images/spy/spy_rig_elections",
                 "Images/spy/spy_frame_other_country", "Images/spy/spy1", "Images/spy/spy2"}},
        {"war", {"Images/war/war_mission", "Images/war/war_commando_attack", "Images/war/war_stealth_attack",
                 "Images/war/war1", "Images/war/war2"}},
        {"maps", {"Images/maps/1_XS_TutorialMap", "Images/maps/8_XS_InfernoSiege", "Images/maps/12_XS_DesertStorm",
                  "Images/maps/23_L_TreacherousSea"}},
        {"terrain", terrain, false},
    };
}

TEST(Painter, DrawsEveryFamilyLegiblyAndDistinctly) {
    for (const Family& family : Families()) {
        // Filled in the order of the paths, so that one index names both a picture and its path in
        // the messages below.
        std::vector<Texture> small;
        for (const auto& path : family.paths) {
            small.push_back(Small(path));
            if (family.figure) {
                // The threshold is 6 out of 255 on average, measured after shrinking, so detail
                // that vanishes at the small size does not help.
                EXPECT_GT(Contrast(small.back()), 6.0f) << path << " is a flat blob at 32 pixels";
            }
        }
        // The inner loop starts after the outer index, so each pair is compared once and no
        // picture with itself. The 101 flags make 101 * 100 / 2 = 5050 pairs.
        for (std::size_t i = 0; i < small.size(); ++i)
            for (std::size_t j = i + 1; j < small.size(); ++j)
                EXPECT_GT(Difference(small[i], small[j]), 2.0f)
                    << family.name << ": " << family.paths[i] << " looks like " << family.paths[j];
    }
}

// Painting may depend on the path and on nothing else, neither chance nor what was painted before.
// An unknown name under "Images/" still gets a visible picture, so a missing drawing does not
// leave a gap on the screen.
TEST(Painter, IsAFunctionOfThePath) {
    for (const char* path : {"Images/flags/flag_17", "Images/generals/sea/admiral_44", "Images/tiles/Volcano/mountain",
                             "Images/somewhere/unknown_thing"}) {
        // Painted twice on purpose, straight through the painter, so no stored picture can make
        // the two equal.
        auto a = Painter::Paint(path), b = Painter::Paint(path);
        ASSERT_TRUE(a && b) << path;
        EXPECT_EQ(a->Pixels(), b->Pixels()) << path;
        EXPECT_TRUE(a->HasVisiblePixels()) << path;
    }
    // Refused are an empty path, a path outside "Images/" and the bare folder with no name after
    // it.
    EXPECT_FALSE(Painter::Paint(""));
    EXPECT_FALSE(Painter::Paint("Music/game_start"));
    EXPECT_FALSE(Painter::Paint("Images/"));
}

// Average colour of the whole picture. The casts drop the fraction, so alpha comes out as 255 only
// if every pixel is fully opaque: a single weaker one pulls the average below 255 and the result
// to 254 or less.
Color Mean(const Texture& t) {
    double sum[4] = {0, 0, 0, 0};
    const auto& p = t.Pixels();
    for (std::size_t i = 0; i < p.size(); ++i) sum[i % 4] += p[i];
    const double n = static_cast<double>(p.size() / 4);
    return {static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
            static_cast<std::uint8_t>(sum[2] / n), static_cast<std::uint8_t>(sum[3] / n)};
}

TEST(Painter, TerrainHasTheColoursOfItsLand) {
    // The rule is a plain function pointer, which the lambdas in the table convert to because they
    // capture nothing.
    struct Case {
        const char* path;
        bool (*looks)(Color);
        const char* what;
    };
    // The rules are loose on purpose of telling lands apart and leave the exact shade open. An
    // average of (200, 170, 120) passes as sand, since 200 > 180 and 200 > 120 + 60. Such sums are
    // worked out in int and do not wrap at 255.
    const Case cases[] = {
        {"Images/tiles/World/plain", [](Color c) { return c.g > c.r && c.g > c.b; }, "green"},
        {"Images/tiles/Desert/plain", [](Color c) { return c.r > 180 && c.r > c.b + 60; }, "sand"},
        {"Images/tiles/Snowfield/plain", [](Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }, "white"},
        {"Images/tiles/Volcano/plain", [](Color c) { return c.r < 120 && c.g < 120; }, "ash"},
        {"Images/tiles/World/sea", [](Color c) { return c.b > c.r + 60; }, "water"},
        {"Images/tiles/Volcano/deep_sea", [](Color c) { return c.b > c.r; }, "water"},
        {"Images/tiles/Snowfield/mountain", [](Color c) { return c.b > 180; }, "ice"},
    };
    for (const Case& c : cases) {
        auto tile = Painter::Paint(c.path);
        // Ends the test at the first missing tile, because the next step reads through the result.
        ASSERT_TRUE(tile) << c.path;
        const Color mean = Mean(*tile);
        // Ground with see-through spots would let whatever lies behind it show between the cells.
        EXPECT_EQ(mean.a, 255) << c.path << " must cover its whole cell";
        EXPECT_TRUE(c.looks(mean)) << c.path << " should look like " << c.what;
    }
}

TEST(Pictures, APngUnderAssetsReplacesThePaintedPicture) {
    testsupport::TempDir dir;
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(dir.Path());
    std::filesystem::create_directories(dir / "Images/flags");
    // The content does not matter: the decoder set below ignores it, and the file only has to
    // exist under the root.
    testsupport::WriteFile(dir / "Images/flags/flag_4.png", "not really a png");
    std::vector<std::string> decoded;
    // Stands in for a real PNG decoder and notes each file it is handed. It refers to the local
    // list, so it must be replaced before the test returns.
    Pictures::SetDecoder([&](const std::string& file) -> std::optional<Texture> {
        decoded.push_back(file);
        // 3 x 2 is unlike the painter's square size, so the width alone tells which way a picture
        // came.
        return Texture(3, 2, Color::White());
    });
    auto fromFile = Pictures::Get("Images/flags/flag_4");
    // There is no file for this one, so it goes to the painter and adds nothing to the decoder's
    // list.
    auto painted = Pictures::Get("Images/flags/flag_5");
    ASSERT_TRUE(fromFile && painted);
    EXPECT_EQ(fromFile->Width(), 3);
    EXPECT_EQ(painted->Width(), Painter::kSize);
    // The very same picture has to come back, not an equal one, and the count below shows that the
    // second call did not decode again.
    EXPECT_EQ(Pictures::Get("Images/flags/flag_4"), fromFile);  // made once
    EXPECT_EQ(decoded.size(), 1u);
    EXPECT_EQ(Pictures::Get("Sounds/none"), nullptr);
    auto sprite = Pictures::GetSprite("Images/flags/flag_5");
    ASSERT_TRUE(sprite);
    // A sprite takes 100 pixels for one unit of world width.
    EXPECT_FLOAT_EQ(sprite->WorldWidth(), Painter::kSize / 100.0f);

    // A file the decoder cannot read falls back to the painter.
    Pictures::SetDecoder([](const std::string&) -> std::optional<Texture> { return std::nullopt; });
    // This path was already answered with the 3 x 2 picture. For the painter's size to appear now,
    // changing the decoder has to drop the stored pictures.
    EXPECT_EQ(Pictures::Get("Images/flags/flag_4")->Width(), Painter::kSize);
    Pictures::SetDecoder(nullptr);
    Resources::SetRoot(oldRoot);
}

TEST(Textures, ParseHtmlColours) {
    struct Case {
        const char* text;
        std::optional<Color> colour;
    };
    // The leading # may be left out. Six digits give an opaque colour, eight carry alpha in the
    // last two, and three are accepted as a short form. Any other length, digits that are not
    // hexadecimal and colour names give no value.
    const Case cases[] = {{"#13981f", Color{0x13, 0x98, 0x1f, 255}}, {"ffffff", Color::White()},
                          {"#000", Color::Black()},                 {"#11223344", Color{0x11, 0x22, 0x33, 0x44}},
                          {"", std::nullopt},                       {"#12345", std::nullopt},
                          {"#gg0000", std::nullopt},                {"red", std::nullopt}};
    // The comparison is between optionals, so it covers both a wrong colour and a value where none
    // is expected.
    for (const Case& c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.colour) << c.text;
}

TEST(Textures, SampleBilinearlyBetweenPixels) {
    Texture t(2, 1);
    t.SetPixel(0, 0, {0, 0, 0, 255});
    t.SetPixel(1, 0, {200, 100, 50, 255});
    // Coordinates run from 0 to 1 across the texture. With two pixels, the centre of the first
    // lies at 0.5 / 2 = 0.25, where no neighbour is mixed in.
    EXPECT_EQ(t.SampleBilinear(0.25f, 0.5f), (Color{0, 0, 0, 255}));       // a pixel's centre
    // 0.5 * 2 - 0.5 = 0.5 lies midway between the two centres, so each channel is the mean of both
    // pixels, such as (0 + 200) / 2 = 100.
    EXPECT_EQ(t.SampleBilinear(0.5f, 0.5f), (Color{100, 50, 25, 255}));    // half way
    EXPECT_EQ(t.SampleBilinear(1.5f, 0.5f), (Color{200, 100, 50, 255}));   // clamped at the edge
    const Texture wide = t.Resized(4, 1);
    // The centre of the first of four pixels falls at 0.125, before the first source centre at
    // 0.25. It is clamped and keeps the pure edge colour, as does the last one at 0.875.
    EXPECT_EQ(wide.GetPixel(0, 0), (Color{0, 0, 0, 255}));
    EXPECT_EQ(wide.GetPixel(3, 0), (Color{200, 100, 50, 255}));
    // A copy gets an id of its own, so an equal id cannot be used to find textures with equal
    // pixels.
    EXPECT_NE(Texture(t).Id(), t.Id());
}

}  // namespace
