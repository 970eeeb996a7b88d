#include "layer_rules.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace gridfront::layers {
namespace {

// Folders of src/ from the bottom up. A folder may include those of a lower rank and itself; the
// game subsystems share one rank because they call one another. The screens' folders are their
// framework, below the families, and one folder per family: a family includes the framework and
// itself, never another family (screens hand over through the screen requests and `Screens`).
struct Layer {
    std::string_view folder;
    int rank;
};
constexpr int kSubsystems = 4;
constexpr int kScreenFamilies = 7;
constexpr std::array kLayers = {
    Layer{"platform", 0},
    Layer{"state", 1},
    Layer{"localisation", 2},
    Layer{"rules", 3},
    Layer{"online", kSubsystems},
    Layer{"map", kSubsystems},
    Layer{"combat", kSubsystems},
    Layer{"scenarios", kSubsystems},
    Layer{"turn", kSubsystems},
    Layer{"texts", kSubsystems},
    Layer{"actions", 5},
    Layer{"screens/ui", 6},
    Layer{"screens/flow", kScreenFamilies},
    Layer{"screens/units", kScreenFamilies},
    Layer{"screens/war", kScreenFamilies},
    Layer{"screens/cities", kScreenFamilies},
    Layer{"screens/economy", kScreenFamilies},
    Layer{"screens/diplomacy", kScreenFamilies},
    Layer{"game", 8},
    Layer{"app", 9},
};

// The layer of a path inside src/ ("combat/spy.h", "screens/war/x.h"), or nothing for a folder
// outside the order.
std::optional<Layer> LayerOf(std::string_view path) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    // The screens' folders are named by their first two parts.
    if (path.substr(0, slash) == "screens") {
        slash = path.find('/', slash + 1);
        if (slash == std::string_view::npos) return std::nullopt;
    }
    const std::string_view folder = path.substr(0, slash);
    for (const Layer& layer : kLayers) {
        if (layer.folder == folder) return layer;
    }
    return std::nullopt;
}

// The SDL back end is the one part of the platform that only the program itself may include:
// gridfront_core, and everything in it, links no SDL.
bool IsSdlBackEnd(std::string_view path) { return path.starts_with("platform/sdl/"); }

// Third-party headers that stay behind the platform, and those that belong to the SDL back end.
constexpr std::array kPlatformOnly = {"curl/", "openssl/", "pugixml", "fribidi", "nlohmann/"};
constexpr std::array kSdlOnly = {"SDL", "fontconfig/"};
// Test and benchmark libraries, which the game never links.
constexpr std::array kNeverInGame = {"gtest/", "gmock/", "benchmark/", "httplib"};

template <std::size_t N>
bool StartsWithAny(std::string_view path, const std::array<const char*, N>& starts) {
    for (const char* start : starts) {
        if (path.starts_with(start)) return true;
    }
    return false;
}

bool IsHeader(std::string_view file) {
    return file.ends_with(".h") || file.ends_with(".hpp") || file.ends_with(".inl");
}

std::string Quoted(const Include& include) {
    return include.angled ? "<" + include.path + ">" : "\"" + include.path + "\"";
}

}  // namespace

std::vector<Include> IncludesOf(std::string_view text) {
    std::vector<Include> includes;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const auto skipSpace = [&line] {
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        };
        skipSpace();
        if (!line.starts_with("#")) continue;
        line.remove_prefix(1);
        skipSpace();
        if (!line.starts_with("include")) continue;
        line.remove_prefix(7);
        skipSpace();
        if (line.empty() || (line.front() != '"' && line.front() != '<')) continue;
        const char close = line.front() == '"' ? '"' : '>';
        const auto last = line.find(close, 1);
        if (last == std::string_view::npos) continue;
        includes.push_back({std::string(line.substr(1, last - 1)), close == '>'});
    }
    return includes;
}

std::vector<std::string> LayerViolations(std::string_view file, const std::vector<Include>& includes) {
    std::vector<std::string> found;
    const std::string prefix = std::string(file) + ": ";
    if (!file.starts_with("src/")) return {prefix + "not a file of src/"};
    const std::string_view own = file.substr(4);
    const auto layer = LayerOf(own);
    if (!layer) return {prefix + "its folder has no place in the layer order"};
    const bool inSdlBackEnd = IsSdlBackEnd(own);
    const bool isProgram = layer->folder == "app";

    for (const Include& include : includes) {
        const std::string what = prefix + Quoted(include) + " ";
        if (include.angled) {
            if (StartsWithAny(include.path, kNeverInGame)) {
                found.push_back(what + "is a test or benchmark library");
            } else if (StartsWithAny(include.path, kSdlOnly) && !inSdlBackEnd) {
                found.push_back(what + "belongs to the SDL back end (src/platform/sdl/)");
            } else if (StartsWithAny(include.path, kPlatformOnly) && layer->folder != "platform") {
                found.push_back(what + "is a third-party header that stays behind the platform");
            }
            continue;
        }
        const auto target = LayerOf(include.path);
        if (!target) {
            found.push_back(what + "is not written from src/ or names a folder outside the layer order");
            continue;
        }
        if (IsSdlBackEnd(include.path) && !inSdlBackEnd && !isProgram) {
            found.push_back(what + "is the SDL back end, which only src/app includes");
            continue;
        }
        // The JSON library's types may not leak through a game header into everything that includes it.
        if (include.path == "platform/json.h" && layer->folder != "platform" && IsHeader(own)) {
            found.push_back(what + "shows the JSON library in a header; include it in the .cpp file");
            continue;
        }
        const bool allowed = target->folder == layer->folder || target->rank < layer->rank ||
                             (target->rank == kSubsystems && layer->rank == kSubsystems);
        if (!allowed && target->rank == kScreenFamilies && layer->rank == kScreenFamilies) {
            found.push_back(what + "is another family's screen; open it through the screen table and hand over "
                                   "through the screen requests");
            continue;
        }
        if (!allowed) {
            found.push_back(what + "is from src/" + std::string(target->folder) + ", which src/" +
                            std::string(layer->folder) + " may not include");
        }
    }
    return found;
}

std::vector<std::string> IncludeCycles(const std::vector<SourceFile>& files) {
    // The first include seen from each folder into each other folder, in the order of the files.
    std::map<std::pair<std::string_view, std::string_view>, std::string> firstInclude;
    for (const SourceFile& source : files) {
        if (!std::string_view(source.file).starts_with("src/")) continue;
        const auto from = LayerOf(std::string_view(source.file).substr(4));
        if (!from) continue;
        for (const Include& include : source.includes) {
            if (include.angled) continue;
            const auto to = LayerOf(include.path);
            if (!to || to->folder == from->folder) continue;
            firstInclude.try_emplace({from->folder, to->folder}, source.file + ": " + Quoted(include));
        }
    }
    std::vector<std::string> found;
    for (const auto& [pair, include] : firstInclude) {
        const auto& [from, to] = pair;
        if (from > to) continue;  // each two folders once
        const auto back = firstInclude.find({to, from});
        if (back == firstInclude.end()) continue;
        found.push_back("src/" + std::string(from) + " and src/" + std::string(to) + " include each other: " +
                        include + " and " + back->second);
    }
    return found;
}

}  // namespace gridfront::layers
