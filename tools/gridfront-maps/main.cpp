// gridfront-maps: draws each map template to <out>/<map name>.png (default folder map-previews):
// terrain, sea and impassable cells, and the starting positions: main cities (red squares),
// generals (white), admirals (yellow), resource sites (purple), mines (black) and owned cells
// (framed in the country's colour).
//   gridfront-maps [--out DIR] [--cell PIXELS] [MAP NUMBER...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/maps.h"
#include "rules/maps_placements.h"
#include "rules/maps_template.h"

namespace {

using gridfront::Cell;

struct Rgb {
    Uint8 r, g, b;
};

// The terrain colours, by the last part of the tile's picture path.
Rgb TerrainColour(const std::string& picture, const std::string& category) {
    // A path with no slash is taken whole as the tile name; "tiles/x/river" gives "river".
    const auto slash = picture.rfind('/');
    const std::string tile = slash == std::string::npos ? picture : picture.substr(slash + 1);
    // A category other than these three leaves all the flags false, so each chain below ends in
    // its last colour.
    const bool snow = category == "Snowfield", ash = category == "Volcano", sand = category == "Desert";
    if (tile == "sea") return {66, 128, 200};
    if (tile == "deep_sea") return {34, 78, 160};
    if (tile == "river") return ash ? Rgb{214, 88, 30} : Rgb{84, 150, 214};
    if (tile == "mountain") return ash ? Rgb{46, 36, 36} : Rgb{110, 100, 94};
    if (tile == "hills") return snow ? Rgb{196, 204, 214} : ash ? Rgb{120, 96, 84} : Rgb{156, 146, 92};
    if (tile == "forest") return snow ? Rgb{120, 150, 140} : ash ? Rgb{70, 84, 62} : Rgb{46, 112, 56};
    if (tile == "beach") return snow ? Rgb{206, 214, 220} : Rgb{226, 212, 152};
    if (tile == "plain_alt")
        return snow ? Rgb{216, 226, 236} : ash ? Rgb{102, 86, 80} : sand ? Rgb{232, 208, 156} : Rgb{138, 182, 96};
    // Plain ground, and also the fallback for a tile name not matched above.
    return snow ? Rgb{232, 238, 244} : ash ? Rgb{88, 74, 70} : sand ? Rgb{222, 196, 140} : Rgb{118, 168, 82};
}

// Owns one SDL surface and frees it in the destructor. Copying is deleted because two copies would
// free the same surface twice.
class Canvas {
public:
    // Creation can fail and leave a null surface, and Fill reads the surface's format, so check
    // ok() before drawing.
    Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
    ~Canvas() { SDL_FreeSurface(surface_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    bool ok() const { return surface_ != nullptr; }
    void Fill(int x, int y, int w, int h, Rgb c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(surface_, &r, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
    }
    // Four bars of thickness t laid inside the rectangle, so a frame never spills into the
    // neighbouring cell while t is no larger than the cell.
    void Frame(int x, int y, int w, int h, int t, Rgb c) {
        Fill(x, y, w, t, c);
        Fill(x, y + h - t, w, t, c);
        Fill(x, y, t, h, c);
        Fill(x + w - t, y, t, h, c);
    }
    bool Save(const std::string& path) { return IMG_SavePNG(surface_, path.c_str()) == 0; }

private:
    SDL_Surface* surface_;
};

// Paints in layers, later ones covering earlier ones: terrain, then each country's frames and
// marks, then the resource sites. Returns false when the map data cannot be read, the surface
// cannot be made or the PNG cannot be written.
bool Render(int map, const std::filesystem::path& out, int s) {
    const std::string name = gridfront::Maps::selectedMapName(map);
    auto t = gridfront::LoadMapTemplate(name);
    auto start = gridfront::LoadStartingPositions(map);
    if (!t || !start) {
        std::fprintf(stderr, "%s: cannot read the template or its starting positions\n", name.c_str());
        return false;
    }
    Canvas canvas(t->width * s, t->height * s);
    if (!canvas.ok()) return false;
    const std::string category = gridfront::Maps::getTileCategoryByMapName(name);
    // Map y grows upwards while picture y grows downwards, hence the swapped subtraction in py.
    // With originY 10 and 16-pixel cells, a cell at y 7 starts at pixel row 48.
    const auto px = [&](const Cell& c) { return (c.x - t->originX) * s; };
    const auto py = [&](const Cell& c) { return (t->originY - c.y) * s; };
    for (const auto& cell : t->cells) {
        const Rgb base = cell.hasTile ? TerrainColour(cell.picture, category) : Rgb{0, 0, 0};
        canvas.Fill(px(cell.cell), py(cell.cell), s, s, base);
        // impassable cells carry a dark cross-hatch so they read apart from any terrain colour
        if (cell.hasTile && !cell.walkable)
            for (int i = 0; i < s; i += 4) canvas.Fill(px(cell.cell) + i, py(cell.cell) + i, 2, 2, Rgb{20, 20, 20});
    }
    // A centred square that leaves a border of inset pixels. For the city at s = 16 the inset is
    // 16 / 5 = 3, giving a 10-pixel square inside the 2-pixel frame.
    const auto mark = [&](const Cell& c, int inset, Rgb colour) {
        canvas.Fill(px(c) + inset, py(c) + inset, s - 2 * inset, s - 2 * inset, colour);
    };
    for (const auto& country : start->countries) {
        const auto own = gridfront::Maps::getOwnershipColorByColor(map, country.country);
        // Channels are scaled by 255 and truncated, so 0.5 becomes 127.
        const Rgb colour{static_cast<Uint8>(own.r * 255), static_cast<Uint8>(own.g * 255),
                         static_cast<Uint8>(own.b * 255)};
        for (const auto& c : country.owned) canvas.Frame(px(c), py(c), s, s, 2, colour);
        // The city gets its own frame, so it is outlined even if the owned list does not name its
        // cell.
        canvas.Frame(px(country.city), py(country.city), s, s, 2, colour);
        mark(country.city, s / 5, Rgb{220, 30, 30});
        for (const auto& c : country.mines) mark(c, s / 4, Rgb{0, 0, 0});
        for (const auto& cm : country.commanders) {
            canvas.Frame(px(cm.cell), py(cm.cell), s, s, 2, colour);
            mark(cm.cell, s / 4, cm.generalType == 2 ? Rgb{250, 230, 0} : Rgb{250, 250, 250});
        }
    }
    // Drawn last with the largest inset, so a mark beneath still shows. At s = 16 the site is 6
    // pixels wide over an 8-pixel mine.
    for (const auto& site : start->sites) mark(site.cell, s / 3, Rgb{150, 0, 180});
    const auto file = out / (name + ".png");
    if (!canvas.Save(file.string())) {
        std::fprintf(stderr, "%s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "map-previews";
    int cell = 16;
    std::vector<int> maps;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--cell" && i + 1 < argc) {
            // Clamped to 4..64 pixels; text that is not a number reads as 0 and so becomes 4.
            cell = std::max(4, std::min(64, std::atoi(argv[++i])));
        } else if (arg.find_first_not_of("0123456789") == std::string::npos && !arg.empty()) {
            // Digits only, so "-3" ends in the usage message, as does a switch left without its
            // value.
            maps.push_back(std::atoi(arg.c_str()));
        } else {
            std::fprintf(stderr, "usage: gridfront-maps [--out DIR] [--cell PIXELS] [MAP NUMBER...]\n");
            return 2;
        }
    }
    if (maps.empty())
        for (int m = 1; m <= gridfront::kMaps; ++m) maps.push_back(m);
    std::error_code ec;
    // An existing folder is no error here. One that cannot be created shows up later as a failed
    // save.
    std::filesystem::create_directories(out, ec);
    bool ok = true;
    for (int m : maps) {
        if (gridfront::Maps::selectedMapName(m).empty()) {
            std::fprintf(stderr, "no map %d\n", m);
            ok = false;
            continue;
        }
        // Render stands on the left of && so that one failed map does not stop the later ones from
        // being drawn.
        ok = Render(m, out, cell) && ok;
    }
    return ok ? 0 : 1;
}
