/*
 * Builds a sample map from fixed formulas and tables, without random numbers, so the same size
 * gives the same map each time. Small helpers turn a picture, a border, a text or a plain colour
 * into a tile, and FillMap spreads these over the layers: terrain on every cell first, then three
 * countries around their capitals, and a tinted area last. Tiles are shared between cells wherever
 * they look the same; what differs from cell to cell, such as the turn of an arrow, is set on the
 * cell.
 */
#include "demo_map.h"

#include <cmath>
#include <string>

#include "platform/pictures.h"
#include "platform/text.h"

namespace demo {
namespace {
using namespace platform;

// The texture's width serves as pixels per cell, so a picture of any resolution comes out one cell
// wide before the transform scales it. A picture that can't be found gives a tile with a name but
// no sprite.
std::shared_ptr<const Tile> PictureTile(const std::string& path, Color tint = Color::White(), CellTransform t = {}) {
    auto tile = std::make_shared<Tile>();
    tile->name = path;
    if (auto texture = Pictures::Get(path))
        tile->sprite = Sprite::Whole(texture, static_cast<float>(texture->Width()));  // one cell wide
    tile->color = tint;
    tile->transform = t;
    return tile;
}

// An ownership frame: a transparent square with a border in the country's colour.
std::shared_ptr<const Tile> FrameTile(Color colour) {
    auto texture = std::make_shared<Texture>(128, 128);
    // The border is 5 pixels on each side of 128, about a 25th of the cell. Pixels inside are left
    // as the new texture has them.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (x < 5 || y < 5 || x >= 123 || y >= 123) texture->SetPixel(x, y, colour);
    auto tile = std::make_shared<Tile>();
    tile->sprite = Sprite::Whole(texture, 128);
    return tile;
}

// Renders a new texture on each call, so labels cost more than the shared tiles. The box of 250 x
// 50 pixels and the 62.5 pixels per cell belong together: change one and the label changes its
// size on the map.
std::shared_ptr<const Tile> LabelTile(const std::string& text) {
    TextStyle style;
    style.size = 30;
    style.style = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    style.color = Color::White();
    auto texture = std::make_shared<Texture>(TextRenderer::Get().RenderToTexture(text, style, 250, 50));
    auto tile = std::make_shared<Tile>();
    tile->sprite = Sprite::Whole(texture, 62.5f, 0.5f, 0.0f);  // 4 x 0.8 cells, hanging from its bottom edge
    tile->transform.offset = {0, -0.5f};
    return tile;
}

// A sum of three waves that stays within 1.15 either side of 0, as 0.45 + 0.4 + 0.3 = 1.15. At
// cell 0, 0 only the cosine counts and the height is 0.4.
float Height(int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return std::sin(fx * 0.21f) * 0.45f + std::cos(fy * 0.27f + fx * 0.05f) * 0.4f + std::sin((fx + fy) * 0.11f) * 0.3f;
}
}  // namespace

void FillMap(TileMap& map, int width, int height, bool labels) {
    map.ClearAll();
    map.grid.cellSize = {1, 1, 0};
    // The order is fixed by the thresholds below, which pick a name by its index from the lowest
    // ground to the highest.
    const char* const names[] = {"deep_sea", "sea", "beach", "plain", "plain_alt", "forest", "hills", "mountain"};
    std::shared_ptr<const Tile> terrain[8];
    for (int i = 0; i < 8; ++i) terrain[i] = PictureTile(std::string("Images/tiles/World/") + names[i]);
    auto& base = map.Layer(MapLayer::Tilemap);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float h = Height(x, y);
            // The first limit above the height wins, so the limits must rise. A height of 0.4
            // passes 0.25 and stays under 0.5, which gives 5, forest. Plains alternate like a
            // chessboard: cell 1, 0 gives 7 % 2 = 1 and the second plain, cell 1, 1 gives 10 % 2 =
            // 0 and the first.
            const int kind = h < -0.55f ? 0 : h < -0.3f ? 1 : h < -0.2f ? 2 : h < 0.25f ? 3 + (x * 7 + y * 3) % 2
                           : h < 0.5f ? 5 : h < 0.75f ? 6 : 7;
            base.SetTile({x, y, 0}, terrain[kind]);
        }
    }
    const Color colours[3] = {{220, 40, 40, 255}, {40, 90, 230, 255}, {250, 200, 30, 255}};
    std::shared_ptr<const Tile> frames[3], flags[3], cities[3];
    for (int c = 0; c < 3; ++c) {
        frames[c] = FrameTile(colours[c]);
        // Takes flags 3, 20 and 37, drawn at 0.45 of a cell and moved to the upper left corner,
        // away from the shield at the upper right.
        flags[c] = PictureTile("Images/flags/flag_" + std::to_string(c * 17 + 3), Color::White(),
                               {{-0.35f, 0.35f}, {0.45f, 0.45f}, 0});
        cities[c] = PictureTile("Images/cities/city_" + std::to_string(c + 1), Color::White(), {{}, {0.8f, 0.8f}, 0});
    }
    auto& owners = map.Layer(MapLayer::Ownership);
    auto& overlay = map.Layer(MapLayer::Overlay);
    auto& flagLayer = map.Layer(MapLayer::Flags);
    auto& text = map.Layer(MapLayer::Text);
    auto& indicators = map.Layer(MapLayer::Indicator);
    auto& tint = map.Layer(MapLayer::Color);
    const char* const sites[] = {"wood_factory", "coal_mine", "oil_field", "gold_mine", "iron_mine", "uranium_mine"};
    const auto shield = PictureTile("Images/units/icon_fortify_shield_green", Color::White(),
                                    {{0.37f, 0.37f}, {0.4f, 0.4f}, 0});
    const auto arrow = PictureTile("Images/movement/movement_arrow", Color{223, 255, 243, 255});
    const auto square = std::make_shared<Tile>();
    {
        // Four pixels at four per cell fill one cell. The alpha of 90 out of 255 lets the map show
        // through.
        auto white = std::make_shared<Texture>(4, 4, Color::White());
        square->sprite = Sprite::Whole(white, 4);
        square->color = {255, 40, 40, 90};
    }
    // Three countries, each holding a block of land with a capital, commanders and sites.
    const CellPos capitals[3] = {{width / 5, height / 3, 0}, {width / 2, height * 2 / 3, 0}, {width * 4 / 5, height / 3, 0}};
    for (int c = 0; c < 3; ++c) {
        const CellPos cap = capitals[c];
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -7; dx <= 7; ++dx) {
                const CellPos cell{cap.x + dx, cap.y + dy, 0};
                // A capital near the edge of a small map has a block reaching beyond it; no frames
                // are set out there.
                if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) continue;
                owners.SetTile(cell, frames[c]);
            }
        // The position in this list decides what the cell gets: capital, general, site, admiral.
        // The movement marks below rely on the general being at index 1.
        const CellPos items[4] = {cap, {cap.x + 4, cap.y + 3, 0}, {cap.x - 4, cap.y - 3, 0}, {cap.x + 3, cap.y - 4, 0}};
        for (int i = 0; i < 4; ++i) {
            const CellPos cell = items[i];
            std::string name;
            if (i == 0) {
                overlay.SetTile(cell, cities[c]);
                name = "Capital " + std::to_string(c + 1);
            } else if (i == 1) {
                overlay.SetTile(cell, PictureTile("Images/generals/land/general_" + std::to_string(c * 9 + 1),
                                                  Color::White(), {{}, {0.8f, 0.8f}, 0}));
                indicators.SetTile(cell, shield);
                name = "General " + std::to_string(c * 9 + 1);
            } else if (i == 2) {
                overlay.SetTile(cell, PictureTile("Images/resources/" + std::string(sites[c * 2]), Color::White(),
                                                  {{}, {0.8f, 0.8f}, 0}));
                name = sites[c * 2];
            } else {
                overlay.SetTile(cell, PictureTile("Images/generals/sea/admiral_" + std::to_string(c * 5 + 2),
                                                  Color::White(), {{}, {0.8f, 0.8f}, 0}));
                name = "Admiral " + std::to_string(c * 5 + 2);
            }
            flagLayer.SetTile(cell, flags[c]);
            // Without labels no text is rendered at all, not just hidden.
            if (labels) text.SetTile(cell, LabelTile(name));
        }
        // Movement marks around the commander, pointing away from it.
        const CellPos g = items[1];
        for (int k = 0; k < 4; ++k) {
            // The comparisons count as 0 or 1, so k = 0, 1, 2, 3 steps right, up, left and down,
            // in line with the turn of k * 90 degrees.
            const CellPos cell{g.x + (k == 0) - (k == 2), g.y + (k == 1) - (k == 3), 0};
            indicators.SetTile(cell, arrow);
            indicators.SetTransform(cell, {{}, {0.7f, 0.7f}, static_cast<float>(k * 90)});
        }
    }
    // A strike area tinted on the colour layer.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) tint.SetTile({capitals[2].x + dx - 8, capitals[2].y + dy + 8, 0}, square);
}

}  // namespace demo
