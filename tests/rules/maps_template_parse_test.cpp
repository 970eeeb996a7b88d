/*
 * Feeds JSON texts to the map template parser and the starting positions parser and checks what
 * comes out, or that nothing does. A template's tile numbers are matched to its tile sets, which
 * are either embedded or fetched through a reader callback that each test supplies, so no test
 * here needs files on disk. Refusal is an empty result and not an exception. Tests that expect a
 * refusal also parse an acceptable text of the same shape, which shows that the rejected detail is
 * the cause.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "rules/maps_placements.h"
#include "rules/maps_template.h"

namespace gridfront {
namespace {

// A 3 x 2 map whose embedded tile set has land (1), sea (2) and a cliff (3).
const char* kSmall = R"({
  "width": 3, "height": 2, "tilewidth": 32, "tileheight": 32,
  "properties": [{"name": "originX", "type": "int", "value": -1}, {"name": "originY", "type": "int", "value": 5}],
  "layers": [{"name": "Other", "type": "objectgroup"},
             {"name": "TilemapLayer", "type": "tilelayer", "width": 3, "height": 2, "data": [1, 2, 3, 0, 2147483650, 1]}],
  "tilesets": [{"firstgid": 1, "tilecount": 3, "tiles": [
      {"id": 1, "properties": [{"name": "sea", "type": "bool", "value": true}]},
      {"id": 2, "properties": [{"name": "walkable", "type": "bool", "value": false},
                               {"name": "picture", "type": "string", "value": "Images/tiles/World/mountain"}]}]}]
})";

TEST(MapTemplateParse, CellsFollowTheOriginAndTileProperties) {
    // The tile set is embedded, so the reader is not needed and may return nothing.
    auto m = ParseMapTemplate("small", kSmall, [](std::string_view) { return std::nullopt; });
    ASSERT_TRUE(m.has_value());
    // Every position gets a cell, including the one whose tile number is 0.
    ASSERT_EQ(m->cells.size(), 6u);
    // column c, row r is (originX + c, originY - r)
    EXPECT_EQ(m->At(-1, 5)->cell, (Cell{-1, 5, 0}));
    // Column 2, row 1 of the grid: -1 + 2 = 1 and 5 - 1 = 4. Rows run downwards in the file while
    // y decreases.
    EXPECT_EQ(m->At(1, 4)->cell, (Cell{1, 4, 0}));
    // One step past the edge in each direction: x = 2 would be column 3 and y = 3 would be row 2.
    // Both give null, so callers must check before using the result.
    EXPECT_EQ(m->At(2, 5), nullptr);
    EXPECT_EQ(m->At(-1, 3), nullptr);
    const auto* land = m->At(-1, 5);
    // Tile number 1 is the tile with id 0, which the tile set does not list. Tiles without
    // properties are walkable and not sea.
    EXPECT_TRUE(land->hasTile && land->walkable && !land->sea);
    // A tile's id is its number minus firstgid, so number 2 leads to id 1, the sea tile.
    EXPECT_TRUE(m->At(0, 5)->sea);
    EXPECT_FALSE(m->At(1, 5)->walkable);
    EXPECT_EQ(m->At(1, 5)->picture, "Images/tiles/World/mountain");
    // Tile number 0 means an empty position. The entry after it, 2147483650, is 2^31 + 2: the top
    // bit is the Tiled format's flip flag, and tile number 2 remains once it is removed.
    EXPECT_FALSE(m->At(-1, 4)->hasTile);
    // a flipped tile is still the sea tile
    EXPECT_TRUE(m->At(0, 4)->sea);
}

TEST(MapTemplateParse, ExternalTilesetIsReadBySource) {
    std::string text = R"({"width": 1, "height": 1,
      "properties": [{"name": "originX", "type": "int", "value": 0}, {"name": "originY", "type": "int", "value": 0}],
      "layers": [{"name": "TilemapLayer", "type": "tilelayer", "width": 1, "height": 1, "data": [8]}],
      "tilesets": [{"firstgid": 7, "source": "tilesets/Sea.tsj"}]})";
    std::string asked;
    // The reader receives the source text exactly as written in the template. Tile number 8 with
    // firstgid 7 gives id 1, the sea tile in the text returned here.
    auto m = ParseMapTemplate("one", text, [&](std::string_view source) -> std::optional<std::string> {
        asked = std::string(source);
        return R"({"tilecount": 2, "tiles": [{"id": 1, "properties": [{"name": "sea", "value": true}]}]})";
    });
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(asked, "tilesets/Sea.tsj");
    EXPECT_TRUE(m->cells[0].sea);
}

// 30,000 tile sets of 4,096 tiles each once took gigabytes, and as many references to one tile set
// file read and parsed it 30,000 times.
TEST(MapTemplateParse, LongTileSetListIsRefusedBeforeItIsRead) {
    // Refusals are logged, so the test silences the log. The variable holds what SetSink returned,
    // and that is handed back at the end to restore logging for later tests.
    const auto quiet = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    // Builds a valid one-cell map that repeats the same tile set count times, so the length of the
    // list is all that differs between the accepted and the refused text.
    const auto withSets = [](int count, const std::string& set) {
        std::string text = R"({"width": 1, "height": 1,
          "properties": [{"name": "originX", "value": 0}, {"name": "originY", "value": 0}],
          "layers": [{"name": "TilemapLayer", "type": "tilelayer", "width": 1, "height": 1, "data": [1]}],
          "tilesets": [)";
        for (int i = 0; i < count; ++i) text += (i ? ", " : "") + set;
        return text + "]}";
    };
    // The limit has to hold for embedded sets and for references to a file, since either kind can
    // make a short text expensive to load.
    for (const auto& set : {std::string(R"({"firstgid": 1, "tilecount": 4096})"),
                            std::string(R"({"firstgid": 1, "source": "tilesets/World.tsj"})")}) {
        SCOPED_TRACE(set);
        int reads = 0;
        const TilesetReader reader = [&](std::string_view) -> std::optional<std::string> {
            ++reads;
            return R"({"tilecount": 4096})";
        };
        // Sixteen sets are the most that pass, even though they all start at the same firstgid.
        EXPECT_TRUE(ParseMapTemplate("sixteen", withSets(16, set), reader).has_value());
        // The accepted parse may have called the reader, so the count has to start again.
        reads = 0;
        EXPECT_FALSE(ParseMapTemplate("seventeen", withSets(17, set), reader).has_value());
        // No reads at all means that the length is checked before the first tile set is fetched,
        // not after sixteen have been.
        EXPECT_EQ(reads, 0);
    }
    platform::Log::SetSink(quiet);
}

TEST(MapTemplateParse, UnusableTextsGiveNothing) {
    const auto quiet = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    // These three fragments are the correct parts. Most rows below join them and spoil one thing,
    // so a row shows only its own mistake.
    const std::string origin = R"("properties": [{"name": "originX", "value": 0}, {"name": "originY", "value": 0}])";
    const std::string layer = R"("layers": [{"name": "TilemapLayer", "type": "tilelayer", "width": 1, "height": 1, )";
    const std::string ok = R"("tilesets": [{"firstgid": 1, "tilecount": 1}])";
    // After the broken or incomplete texts, the rows cover in turn: zero width, no origin, two
    // tiles for one cell, a tile that is text, a tile number past the end of the set, a negative
    // one, a set without firstgid, a set the reader cannot supply, properties that are not a list,
    // and a layer whose name is a number.
    const std::vector<std::string> bad = {
        "",
        "[1, 2]",
        R"({"width": 1})",
        R"({"width": 1, "height": 1, "layers": []})",
        "{\"width\": 0, \"height\": 1, " + origin + ", " + layer + "\"data\": []}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + layer + "\"data\": [1]}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + origin + ", " + layer + "\"data\": [1, 1]}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + origin + ", " + layer + "\"data\": [\"x\"]}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + origin + ", " + layer + "\"data\": [2]}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + origin + ", " + layer + "\"data\": [-1]}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + origin + ", " + layer +
            "\"data\": [1]}], \"tilesets\": [{\"source\": \"x\"}]}",
        "{\"width\": 1, \"height\": 1, " + origin + ", " + layer +
            "\"data\": [1]}], \"tilesets\": [{\"firstgid\": 1, \"source\": \"missing.tsj\"}]}",
        "{\"width\": 1, \"height\": 1, \"properties\": 5, " + layer + "\"data\": [1]}], " + ok + "}",
        "{\"width\": 1, \"height\": 1, " + origin + ", \"layers\": [{\"name\": 3, \"type\": \"tilelayer\"}], " + ok +
            "}",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        // The reader returns nothing for every request, and that is what makes the row with an
        // external tile set fail.
        EXPECT_FALSE(ParseMapTemplate("bad", text, [](std::string_view) { return std::nullopt; }).has_value());
    }
    // the last form made good parses, so the table above fails for the reason it names
    EXPECT_TRUE(ParseMapTemplate(
                    "good", "{\"width\": 1, \"height\": 1, " + origin + ", " + layer + "\"data\": [1]}], " + ok + "}",
                    [](std::string_view) { return std::nullopt; })
                    .has_value());
    platform::Log::SetSink(quiet);
}

}  // namespace
}  // namespace gridfront

namespace gridfront {
namespace {

// Numbers too large for the game are refused, never narrowed to a small or negative value that
// would pass the range checks (18446744073709551615 is -1 in 64 bits, 4294967314 is 18 in 32).
TEST(StartingPositionsParse, NumbersTooLargeAreRefusedNotNarrowed) {
    // Builds a full starting positions text in which only the site's cell and its range of kinds
    // vary.
    const auto entry = [](const std::string& siteCell, const std::string& kinds) {
        return R"({"maps":[{"map":3,"countries":[{"country":1,"city":[0,0],"commanders":[]}],"sites":[{"cell":)" +
               siteCell + R"(,"owner":1,"kinds":)" + kinds + "}]}]}";
    };
    // The same text with ordinary numbers must parse, negative coordinate included, or the
    // refusals below would prove nothing.
    const auto good = ParseStartingPositions(3, entry("[2,-1]", "[1,18]"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->sites.at(0).cell, (Cell{2, -1, 0}));
    EXPECT_EQ(good->sites.at(0).kindMax, 18);
    // Each row puts one oversized number in a different place: x, y, the upper kind and the lower
    // kind. 4294967295 would become -1 when cut to 32 bits, and 4294967314 would become 18,
    // exactly the upper kind that the good text uses.
    for (const auto& [cell, kinds] : std::vector<std::pair<std::string, std::string>>{
             {"[18446744073709551615,0]", "[1,18]"}, {"[0,4294967295]", "[1,18]"}, {"[1,1]", "[1,4294967314]"},
             {"[1,1]", "[18446744073709551615,2]"}}) {
        SCOPED_TRACE(cell + " " + kinds);
        EXPECT_FALSE(ParseStartingPositions(3, entry(cell, kinds)));
    }
}

}  // namespace
}  // namespace gridfront
