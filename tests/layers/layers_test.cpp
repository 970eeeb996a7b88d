/*
 * Checks the include rules first on small planted inputs with known answers, then on the real
 * source tree. The planted tests feed `IncludesOf`, `LayerViolations` and `IncludeCycles`
 * separately, so a failure there points at the rules themselves. The last test chains all three:
 * it reads the files below src/, parses their includes, judges each file by itself and then
 * searches the whole list for folders that include each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layer_rules.h"

namespace gridfront::layers {
namespace {

// Makes quoted includes only, as `angled` is false for each path; a test that needs an angled one
// writes the `Include` out itself.
std::vector<Include> Quoted(std::initializer_list<const char*> paths) {
    std::vector<Include> includes;
    for (const char* path : paths) includes.push_back({path, false});
    return includes;
}

TEST(LayerRules, IncludesAreReadFromTheTextAsWritten) {
    // Four of the seven lines count. `#include_next` passes the test for `include` but leaves
    // `_next <x.h>`, which opens with neither a quote nor an angle bracket. The last line has no
    // line feed, so text that ends in the middle of a line is covered too.
    const auto includes = IncludesOf(
        "#include \"state/a.h\"\n"
        "  #  include <SDL.h>\n"
        "// #include \"screens/not.h\"\n"
        "#include_next <x.h>\n"
        "#define X 1\n"
        "\t#include <vector>  // comment\n"
        "#include \"rules/b.h\"");
    ASSERT_EQ(includes.size(), 4u);
    EXPECT_EQ(includes[0].path, "state/a.h");
    EXPECT_FALSE(includes[0].angled);
    EXPECT_EQ(includes[1].path, "SDL.h");
    EXPECT_TRUE(includes[1].angled);
    EXPECT_EQ(includes[2].path, "vector");
    EXPECT_EQ(includes[3].path, "rules/b.h");
}

// Planted files, each with one include: what the order allows and what it refuses.
TEST(LayerRules, AnIncludeIsAllowedOnlyDownwardsOrAmongTheSubsystems) {
    struct Case {
        const char* file;
        Include include;
        bool allowed;
    };
    // A row is decided by rank unless a special rule comes first: state (1) may include platform
    // (0) but not localisation (2), while online and combat are both 4 and may include each other.
    // The src/screens/x.cpp, src/widgets/x.cpp and src/x.cpp rows are refused for the file's own
    // folder, before its include is looked at.
    const Case cases[] = {
        {"src/state/x.h", {"combat/y.h", false}, false},
        {"src/state/x.cpp", {"platform/files.h", false}, true},
        {"src/state/x.cpp", {"state/records.h", false}, true},
        {"src/state/x.cpp", {"localisation/language.h", false}, false},
        {"src/platform/files.cpp", {"state/settings.h", false}, false},
        {"src/localisation/x.cpp", {"state/settings.h", false}, true},
        {"src/localisation/x.cpp", {"rules/maps.h", false}, false},
        {"src/rules/maps.cpp", {"localisation/text.h", false}, true},
        {"src/rules/maps.cpp", {"combat/war_state.h", false}, false},
        {"src/online/x.cpp", {"combat/spy.h", false}, true},
        {"src/combat/x.cpp", {"online/neighbours.h", false}, true},
        {"src/texts/x.cpp", {"turn/y.h", false}, true},
        {"src/combat/x.cpp", {"screens/war/y.h", false}, false},
        // The player's actions sit between the subsystems and the screens.
        {"src/actions/x.cpp", {"combat/diplomacy.h", false}, true},
        {"src/actions/x.cpp", {"screens/ui/screen.h", false}, false},
        {"src/turn/x.cpp", {"actions/y.h", false}, false},
        {"src/screens/war/x.cpp", {"actions/y.h", false}, true},
        {"src/screens/ui/x.cpp", {"actions/y.h", false}, true},
        // The framework below the families; a family never includes another.
        {"src/screens/war/x.cpp", {"screens/ui/screen.h", false}, true},
        {"src/screens/war/x.cpp", {"screens/war/y.h", false}, true},
        {"src/screens/war/x.cpp", {"screens/flow/y.h", false}, false},
        {"src/screens/flow/x.h", {"screens/diplomacy/y.h", false}, false},
        {"src/screens/ui/x.cpp", {"screens/flow/y.h", false}, false},
        {"src/screens/war/x.cpp", {"combat/war_state.h", false}, true},
        {"src/screens/war/x.cpp", {"game/game_start.h", false}, false},
        {"src/screens/x.cpp", {"state/records.h", false}, false},
        {"src/game/x.cpp", {"screens/flow/y.h", false}, true},
        {"src/game/x.cpp", {"app/y.h", false}, false},
        {"src/app/main.cpp", {"game/game_start.h", false}, true},
        // The SDL back end: only it includes SDL, and only the program includes it.
        {"src/platform/sdl/x.cpp", {"SDL.h", true}, true},
        {"src/platform/sdl/x.cpp", {"fontconfig/fontconfig.h", true}, true},
        {"src/platform/sdl/x.cpp", {"platform/widgets.h", false}, true},
        {"src/platform/x.cpp", {"SDL_ttf.h", true}, false},
        {"src/state/x.cpp", {"SDL.h", true}, false},
        {"src/platform/x.cpp", {"platform/sdl/sdl_window.h", false}, false},
        {"src/game/x.cpp", {"platform/sdl/sdl_window.h", false}, false},
        {"src/app/main.cpp", {"platform/sdl/sdl_app.h", false}, true},
        // Third-party libraries stay behind the platform; JSON reaches the game only in .cpp files.
        {"src/platform/x.cpp", {"curl/curl.h", true}, true},
        {"src/online/x.cpp", {"curl/curl.h", true}, false},
        {"src/state/x.cpp", {"openssl/evp.h", true}, false},
        {"src/localisation/x.cpp", {"fribidi.h", true}, false},
        {"src/rules/x.cpp", {"pugixml.hpp", true}, false},
        {"src/online/x.h", {"nlohmann/json.hpp", true}, false},
        {"src/online/x.cpp", {"platform/json.h", false}, true},
        {"src/online/x.h", {"platform/json.h", false}, false},
        {"src/platform/x.h", {"platform/json.h", false}, true},
        {"src/state/x.cpp", {"gtest/gtest.h", true}, false},
        {"src/state/x.cpp", {"vector", true}, true},
        {"src/state/x.cpp", {"unistd.h", true}, true},
        // Own headers are written from src/; a folder outside the order has no place yet.
        {"src/combat/x.cpp", {"spy.h", false}, false},
        {"src/combat/x.cpp", {"widgets/y.h", false}, false},
        {"src/widgets/x.cpp", {"platform/files.h", false}, false},
        {"src/x.cpp", {"platform/files.h", false}, false},
    };
    for (const Case& c : cases) {
        const auto found = LayerViolations(c.file, {c.include});
        EXPECT_EQ(found.empty(), c.allowed) << c.file << " including " << c.include.path << ": "
                                            << (found.empty() ? "allowed" : found[0]);
    }
}

TEST(LayerRules, EveryRefusedIncludeOfAFileIsNamed) {
    // platform/files.h passes (0 is below 1), so two messages remain, in the order of the
    // includes. combat/y.h fails on rank, and screens/z.h has no layer, because a screens path
    // needs a second folder part before the file name.
    const auto found = LayerViolations("src/state/x.h", Quoted({"platform/files.h", "combat/y.h", "screens/z.h"}));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("src/state/x.h: \"combat/y.h\""), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("\"screens/z.h\""), std::string::npos) << found[1];
}

// Planted trees: two subsystems may include each other's folder one way, never both ways.
TEST(LayerRules, TwoSubsystemsThatIncludeEachOtherAreNamedWithBothIncludes) {
    // The edges here are turn to map, turn to combat, map to combat and combat to state, with no
    // pair in both directions. The include of map/cell_store.h from src/map stays in its own
    // folder and adds no edge.
    const std::vector<SourceFile> oneWay = {
        {"src/turn/a.cpp", Quoted({"map/cell_store.h", "combat/diplomacy.h"})},
        {"src/turn/b.cpp", Quoted({"map/map_tallies.h"})},
        {"src/map/c.cpp", Quoted({"combat/battle_land.h", "map/cell_store.h"})},
        {"src/combat/d.cpp", Quoted({"state/records.h"})},
    };
    EXPECT_TRUE(IncludeCycles(oneWay).empty());

    auto cycle = oneWay;
    cycle.push_back({"src/map/e.h", Quoted({"state/records.h", "turn/pass_turn_relations.h"})});
    const auto found = IncludeCycles(cycle);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("src/map and src/turn"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("src/map/e.h: \"turn/pass_turn_relations.h\""), std::string::npos) << found[0];
    // src/turn/b.cpp includes src/map too, but the first include seen for a pair of folders is
    // kept, so the message depends on the order of the list.
    EXPECT_NE(found[0].find("src/turn/a.cpp: \"map/cell_store.h\""), std::string::npos) << found[0];

    // However many folders stand between, only the two that include each other are named; angled
    // includes and a folder's own are no part of it.
    cycle.push_back({"src/combat/f.cpp", Quoted({"combat/x.h", "online/y.h"})});
    cycle.push_back({"src/online/g.cpp", {{"map/z.h", true}}});
    EXPECT_EQ(IncludeCycles(cycle).size(), 1u);
    // online to combat now answers the combat to online include of src/combat/f.cpp, which makes a
    // second pair beside map and turn.
    cycle.push_back({"src/online/h.cpp", Quoted({"combat/spy.h"})});
    EXPECT_EQ(IncludeCycles(cycle).size(), 2u);
}

// Returns the bytes of the file unchanged, with no line-end conversion. A file that cannot be
// opened gives an empty string, and so no includes.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Layers, EveryIncludeOfTheGameKeepsTheOrder) {
    const std::filesystem::path root = GRIDFRONT_SOURCE_DIR;
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".inl")) continue;
        // `LayerViolations` and `IncludeCycles` recognise a file by its leading `src/` and split
        // on `/`, so the path is made relative to the root and written with forward slashes on
        // every platform.
        files.push_back({entry.path().lexically_relative(root).generic_string(), IncludesOf(ReadText(entry.path()))});
    }
    // The same order on every machine, so a cycle is always named by the same includes.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.file < b.file; });
    // With an empty list both loops below would pass without having checked anything.
    EXPECT_GT(files.size(), 100u) << "src/ not found under " << root;
    // `ADD_FAILURE` does not stop the test, so one run lists all the violations found, not just
    // the first.
    for (const SourceFile& source : files)
        for (const std::string& v : LayerViolations(source.file, source.includes)) ADD_FAILURE() << v;
    // Needs the whole list at once: `LayerViolations` lets subsystems of equal rank include each
    // other, so a two-way pair shows only when the files are seen together.
    for (const std::string& v : IncludeCycles(files)) ADD_FAILURE() << v;
}

}  // namespace
}  // namespace gridfront::layers
