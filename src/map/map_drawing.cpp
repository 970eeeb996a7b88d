// Drawing a cell: what each overlay kind shows for its drawing owner, the ownership frames, the
// flag and indicator badges and the name labels, and the caches that keep them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "localisation/language.h"
#include "map/map_manager.h"
#include "platform/camera.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "rules/cities.h"
#include "rules/flags.h"
#include "rules/generals.h"
#include "rules/indicators.h"
#include "rules/maps.h"
#include "rules/resources_manager.h"
#include "state/numbers.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
using platform::Color;
using platform::MapLayer;
using platform::TileLayer;

// The label box in texture pixels: at 100 pixels per unit it covers 2.5 by 0.5 world units.
// LabelTile and ShowLegibleLabels must go on using the same kLabelPixelsPerUnit, or the legibility
// test would not match the size drawn.
constexpr int kLabelWidth = 250;
constexpr int kLabelHeight = 50;
constexpr float kLabelPixelsPerUnit = 100;
constexpr float kPortraitScale = 0.8f;
constexpr float kMarkScale = 0.7f;
// Badge pictures are drawn two cells wide, so the badge scales give 0.4 and 0.3 of a cell.
constexpr float kBadgeCells = 2;

// What the overlay, text and indicator layers show for one cell.
struct CellDrawing {
    std::string tileName;  // empty: no overlay tile
    std::string picture;
    float scale = 1;
    std::string label;
    int labelType = 0;  // 0 none, 1 city, 2 site, 3 commander
    int indicator = 0;  // 0 none
};

// The badge of an engineering counter: one picture while work goes on, another once it is done.
int EngineeringBadge(int counter, int working, int done) { return counter > 0 ? working : counter == 0 ? done : 0; }

CellDrawing Portrait(const MapTileEntry& e, int type) {
    CellDrawing d;
    d.tileName = "ScaledUnitTile";
    d.picture = type == 2 ? Generals::GetAdmiralSprite(e.UnitsGeneralID) : Generals::GetGeneralSprite(e.UnitsGeneralID);
    d.scale = kPortraitScale;
    if (!e.UnitsGeneralName.empty()) d.label = e.UnitsGeneralName, d.labelType = 3;
    return d;
}

// Turns a cell entry into what its layers show, without touching a layer. A case that leaves early
// returns an empty tileName, which UpdateTileVisuals turns into a cleared overlay. `owner` picks
// the city picture and decides whether a badge stays; the rest comes from the entry and mineShown.
CellDrawing Drawing(const MapTileEntry& e, int owner, bool mineShown) {
    const bool stack = e.UnitsID > 0;
    const bool general = stack && e.UnitsGeneralType == 1, admiral = stack && e.UnitsGeneralType == 2;
    CellDrawing d;
    switch (e.OverlayID) {
        case 1:
            if (e.CityID <= 0) break;
            d.tileName = "ScaledCityTile", d.picture = Cities::GetCitySprite(owner), d.scale = kPortraitScale;
            // The picture is already set, so a city ID without a matching record still shows its
            // picture, just without a name. The site case below sets its tile inside the loop and
            // shows nothing without a match.
            for (const auto& city : Items(e.CitiesData))
                if (city.CityDesignatedID == e.CityID) {
                    d.label = city.CityName, d.labelType = 1;
                    break;
                }
            break;
        case 2:
            if (e.ResourceID <= 0) break;
            for (const auto& site : Items(e.ResourcesData))
                if (site.ResourceDesignatedID == e.ResourceID) {
                    d.tileName = "ScaledResourceTile";
                    d.picture = ResourcesManager::GetFactoryResourceSprite(site.ResourceType);
                    d.scale = kPortraitScale;
                    d.label = ResourcesManager::GetFactoryResourceText(site.ResourceType), d.labelType = 2;
                    break;
                }
            break;
        case 3:
            if (general || admiral) d = Portrait(e, e.UnitsGeneralType);
            break;
        case 4:
        case 9:
            if (!mineShown) break;
            d.tileName = e.OverlayID == 4 ? "ScaledMineOverlayTile" : "ScaledSeaMineOverlayTile";
            d.picture = Indicators::GetIndicatorsSprite(e.OverlayID == 4 ? 1 : 17);
            d.scale = kMarkScale;
            break;
        case 5:
            d.tileName = "ScaledFortifiedTile", d.picture = Indicators::GetIndicatorsSprite(12), d.scale = kMarkScale;
            break;
        case 6:
        case 7:
        case 8:
            if (!general) break;
            d = Portrait(e, 1);
            // Overlay 6 with a counter of 3 gets badge 14, with 0 badge 13, and with a negative
            // counter none. Overlay 8 ignores the counter. This must follow the Portrait call,
            // which replaces the whole of d.
            d.indicator = e.OverlayID == 6   ? EngineeringBadge(e.EngineeringIndicator, 14, 13)
                          : e.OverlayID == 7 ? EngineeringBadge(e.EngineeringIndicator, 2, 3)
                                             : 16;
            break;
        case 10:
        case 11:
            if (!admiral) break;
            d = Portrait(e, 2);
            d.indicator = e.OverlayID == 10 ? EngineeringBadge(e.EngineeringIndicator, 20, 19) : 18;
            break;
        default: break;
    }
    // Badges belong to the human's own stacks only.
    if (owner != 1) d.indicator = 0;
    return d;
}

std::uint32_t Packed(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// A badge tile: the picture moved into a corner of the cell and shrunk.
std::shared_ptr<platform::Tile> Badge(const std::string& picture, int key, float dx, float dy, float scale,
                                      platform::Vec3 cell) {
    auto texture = platform::Pictures::Get(picture);
    if (!texture) return nullptr;
    auto tile = std::make_shared<platform::Tile>();
    tile->name = "IndicatorTile_" + std::to_string(key);
    // A texture 256 pixels wide on cells 1 unit wide gets 256 / (2 * 1) = 128 pixels per unit and
    // so spans 2 units; the flag scale of 0.2 then brings it to 0.4 of a cell.
    tile->sprite = platform::Sprite::Whole(texture, static_cast<float>(texture->Width()) / (kBadgeCells * cell.x));
    tile->transform = {{dx * cell.x, dy * cell.y}, {scale, scale}, 0};
    return tile;
}
}  // namespace

// A null tile clears the cell, and a null layer is skipped, so callers can pass on whatever they
// have without testing it first.
void MapManager::PutTile(TileLayer* layer, const Cell& cell, const TilePtrConst& tile) {
    if (!layer) return;
    const platform::CellContent* held = layer->Find(cell);
    if (!tile) {
        if (held) layer->SetTile(cell, nullptr);
        return;
    }
    // A cell already showing this tile as it was set stays as it is.
    if (held && held->tile == tile && held->color == tile->color && held->transform == tile->transform) return;
    layer->SetTile(cell, tile);
}

// The entry says what is on the cell, `ownership` for whom it is drawn. The tiles are worked out
// first, then the upper layers are written; a tile left null clears its layer, so nothing of an
// earlier state stays behind.
void MapManager::UpdateTileVisuals(const Cell& position, const MapTileEntry& tileEntry, int ownership) {
    const int kind = tileEntry.OverlayID;
    // Mines drawn for owner 1 always show; those of owners 2 and up only where the table lists the
    // cell as revealed to player 1. The lookups use find, so drawing adds no rows to the table.
    bool mineShown = ownership == 1;
    if ((kind == 4 || kind == 9) && ownership >= 2 && revealedMinesData) {
        if (const auto* byOwner = revealedMinesData->find(1))
            if (const auto* cells = byOwner->find(ownership)) mineShown = cells->contains(position);
    }
    const CellDrawing d = Drawing(tileEntry, ownership, mineShown);

    TilePtrConst overlay, label, frame, flag, badge;
    if (!d.tileName.empty() && !d.picture.empty()) overlay = PictureTile(d.tileName, d.picture, d.scale);
    if (d.labelType != 0 && textTilemap) label = LabelTile(d.label, d.labelType);
    // The entry's own Ownership decides whether there can be a frame and a flag at all, while the
    // drawing owner picks which. A cell without a stack, city or site gets no flag.
    if (tileEntry.Ownership > 0) {
        if (ownership != 0)
            if (auto it = ownershipFrameTiles.find(ownership); it != ownershipFrameTiles.end()) frame = it->second;
        if (tileEntry.UnitsID > 0 || tileEntry.CityID > 0 || tileEntry.ResourceID > 0)
            flag = GetOrCreateFlagTile(ownership);
    }
    if (d.indicator != 0 && indicatorTilemap) badge = GetOrCreateIndicatorTile(d.indicator, ownership);

    PutTile(overlayTilemap, position, overlay);
    PutTile(ownershipTilemap, position, frame);
    PutTile(flagsTilemap, position, flag);
    PutTile(textTilemap, position, label);
    PutTile(indicatorTilemap, position, badge);
    PutTile(colorTilemap, position, nullptr);
}

// Owner 0 clears the frame. An owner without a frame tile leaves the cell's present frame as it
// is, whereas UpdateTileVisuals clears it in that case.
void MapManager::SetOwnershipFrame(const Cell& cell, int ownership) {
    if (!ownershipTilemap) return;
    if (ownership == 0) return PutTile(ownershipTilemap, cell, nullptr);
    if (auto it = ownershipFrameTiles.find(ownership); it != ownershipFrameTiles.end())
        PutTile(ownershipTilemap, cell, it->second);
}

// Flags and indicator badges share flagIndicatorTiles. Owner 3's flag has key 900003, badge 14 for
// owner 3 has 100000 + 14000 + 3 = 114003; the two ranges stay apart while owner ids are 0 to 999
// and badge ids 0 to 799.
MapManager::TilePtrConst MapManager::GetOrCreateFlagTile(int ownershipID) {
    const int key = ownershipID + 900000;
    if (auto it = flagIndicatorTiles.find(key); it != flagIndicatorTiles.end()) return it->second;
    if (!flagsTilemap) return nullptr;
    // The next line reads the flag from state_.ZZ, so this call for the owner has to come first. A
    // cached tile returns above without getting here.
    state_.getPlayerDataZZ(ownershipID);
    auto tile = Badge(Flags::flagImage(state_.ZZ.PlayerFlag), key, -0.35f, 0.35f, 0.2f, grid->cellSize);
    if (tile) flagIndicatorTiles[key] = tile;
    return tile;
}

MapManager::TilePtrConst MapManager::GetOrCreateIndicatorTile(int indicatorID, int ownershipID) {
    const int key = 100000 + 1000 * indicatorID + ownershipID;
    if (auto it = flagIndicatorTiles.find(key); it != flagIndicatorTiles.end()) return it->second;
    if (!indicatorTilemap) return nullptr;
    auto tile = Badge(Indicators::GetIndicatorsSprite(indicatorID), key, 0.37f, 0.37f, 0.15f, grid->cellSize);
    if (tile) flagIndicatorTiles[key] = tile;
    return tile;
}

// Tiles are cached by name and picture; the scale is not in the key, so the first request for a
// pair fixes it, and the callers here use one scale per tile name. Sharing one tile object also
// lets PutTile recognise an unchanged cell by comparing pointers.
MapManager::TilePtrConst MapManager::PictureTile(const std::string& name, const std::string& picture, float scale) {
    std::string key = name + '|' + picture;
    if (auto it = pictureTiles_.find(key); it != pictureTiles_.end()) return it->second;
    TilePtrConst made;
    if (auto texture = platform::Pictures::Get(picture)) {
        auto tile = std::make_shared<platform::Tile>();
        tile->name = name;
        // One cell wide at scale 1.
        tile->sprite = platform::Sprite::Whole(texture, static_cast<float>(texture->Width()) / grid->cellSize.x);
        tile->transform.scale = {scale, scale};
        made = std::move(tile);
    }
    // A failed lookup is stored too, as null, so a missing picture is asked for just once. Badges
    // are cached only when made and are tried again.
    pictureTiles_.emplace(std::move(key), made);
    return made;
}

// This and the getters below use the same names, pictures and scales as Drawing, so they share its
// cached tiles. Change both sides together: with differing scales, whichever asked first would
// decide the size.
MapManager::TilePtrConst MapManager::GetCityTile(int cityOwnership) {
    return PictureTile("ScaledCityTile", Cities::GetCitySprite(cityOwnership), kPortraitScale);
}
MapManager::TilePtrConst MapManager::GetResourceTile(int resourceType) {
    return PictureTile("ScaledResourceTile", ResourcesManager::GetFactoryResourceSprite(resourceType), kPortraitScale);
}
MapManager::TilePtrConst MapManager::GetUnitTile(int generalID, int generalType) {
    return PictureTile("ScaledUnitTile",
                       generalType == 2 ? Generals::GetAdmiralSprite(generalID) : Generals::GetGeneralSprite(generalID),
                       kPortraitScale);
}
MapManager::TilePtrConst MapManager::GetMineTile() {
    return PictureTile("ScaledMineOverlayTile", Indicators::GetIndicatorsSprite(1), kMarkScale);
}
MapManager::TilePtrConst MapManager::GetSeaMineTile() {
    return PictureTile("ScaledSeaMineOverlayTile", Indicators::GetIndicatorsSprite(17), kMarkScale);
}
MapManager::TilePtrConst MapManager::GetFortifiedTile() {
    return PictureTile("ScaledFortifiedTile", Indicators::GetIndicatorsSprite(12), kMarkScale);
}

// Colours a band of frameThickness pixels along the four edges and writes nothing inside it. With
// 0 no pixel is set; from 64 on the bands meet and the whole 128 by 128 square is coloured.
MapManager::TilePtrConst MapManager::CreateFrameTile(Color colour, int frameThickness) {
    constexpr int kSide = 128;
    auto texture = std::make_shared<platform::Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (x < frameThickness || y < frameThickness || x >= kSide - frameThickness || y >= kSide - frameThickness)
                texture->SetPixel(x, y, colour);
    auto tile = std::make_shared<platform::Tile>();
    tile->name = "OwnershipFrame";
    auto sprite = platform::Sprite::Whole(texture, 100);
    sprite->name = "OwnershipFrame";
    tile->sprite = std::move(sprite);
    return tile;
}

// Resamples a tile so that its picture fills one cell of the layer, each axis on its own, so the
// proportions may change. The source tile stays untouched, and its transform is not carried over.
MapManager::TilePtrConst MapManager::CreateScaledTile(const TilePtrConst& tile, const TileLayer* layer) {
    if (!tile || !layer || !tile->sprite || !tile->sprite->texture) return nullptr;
    const platform::Sprite& source = *tile->sprite;
    const platform::Texture& texture = *source.texture;
    const platform::Vec3 cell = layer->GetGrid().cellSize;
    // The sprite's whole rectangle is its texture rectangle.
    const platform::RectF rect = source.rect;
    // The rectangle's width cancels out, leaving cell width times pixels per unit: 256 pixels at
    // 100 per unit on a cell of 1 give 256 * 1 / 2.56 = 100 pixels, which at the same 100 per unit
    // is one cell.
    const int width = static_cast<int>(RoundHalfEven(rect.width * cell.x / (rect.width / source.pixelsPerUnit)));
    const int height = static_cast<int>(RoundHalfEven(rect.height * cell.y / (rect.height / source.pixelsPerUnit)));
    if (width <= 0 || height <= 0 || texture.Empty()) return nullptr;
    auto scaled = std::make_shared<platform::Texture>(width, height);
    scaled->filter = texture.filter;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            const float u = (rect.x + static_cast<float>(j) / static_cast<float>(width) * rect.width) /
                            static_cast<float>(texture.Width());
            const float v = (rect.y + static_cast<float>(i) / static_cast<float>(height) * rect.height) /
                            static_cast<float>(texture.Height());
            scaled->SetPixel(j, i, texture.SampleBilinear(u, v));
        }
    auto sprite = platform::Sprite::Whole(scaled, source.pixelsPerUnit);
    sprite->name = source.name + "_Scaled";
    auto made = std::make_shared<platform::Tile>();
    made->name = tile->name + "_Scaled";
    made->sprite = std::move(sprite);
    made->color = tile->color;
    return made;
}

// CreateTextTexture returns one texture per key, so its address can serve as a key here. A city
// and a commander of the same name share the texture but need separate tiles, because labelPlaces_
// finds a label's type by its tile. The raw pointers stay valid while labelTextures_ and
// labelTiles_ hold their objects.
MapManager::TilePtrConst MapManager::LabelTile(const std::string& text, int type) {
    auto texture = CreateTextTexture(text, kLabelWidth, kLabelHeight, type);
    if (!texture) return nullptr;
    if (auto it = labelTiles_.find({texture.get(), type}); it != labelTiles_.end()) return it->second;
    auto tile = std::make_shared<platform::Tile>();
    tile->name = texture->name;
    // The pivot is the bottom centre of the texture; with the offset of half a cell down, the
    // label stands on the cell's lower edge when the layer's anchor is the cell centre.
    tile->sprite = platform::Sprite::Whole(texture, kLabelPixelsPerUnit, 0.5f, 0.0f);
    tile->transform.offset = {0, -grid->cellSize.y / 2};
    labelTiles_.emplace(std::pair{texture.get(), type}, tile);
    if (auto fit = labelFits_.find(texture.get()); fit != labelFits_.end()) labelPlaces_[tile.get()] = {fit->second, type};
    return tile;
}

void MapManager::SetTileText(const Cell& position, const std::string& text, int type) {
    if (textTilemap) PutTile(textTilemap, position, LabelTile(text, type));
}

namespace {

// The words of a text and the first n of them again with "…" after them.
std::vector<std::string> Words(const std::string& text) {
    // Only the plain space separates. Runs of spaces give no empty words, and where no further
    // space is found the word ends with the text.
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        if (space > at) words.push_back(text.substr(at, space - at));
        at = space + 1;
    }
    return words;
}
std::string Shortened(const std::vector<std::string>& words, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n && i < words.size(); ++i) out += (i ? " " : "") + words[i];
    return out + "\u2026";
}

struct FittedText {
    std::string shown;
    float size = 0;
    platform::TextMeasure measure;
};

// The largest size, from the language's own down to the smallest label size, at which the text
// shows whole in the box (wrapped at word ends). Failing that, at the smallest size, as many words
// from the start as fit with "…" after them; a first word too long even for that shrinks further,
// so no word is ever cut. `prepare` puts a text in its reading direction.
template <class Prepare>
FittedText FitLabel(const std::string& text, platform::TextStyle style, int width, int height, float minSize,
                    Prepare&& prepare) {
    platform::ITextRenderer& renderer = platform::TextRenderer::Get();
    const auto attempt = [&](const std::string& candidate, float size) {
        style.size = size;
        FittedText f{prepare(candidate), size, {}};
        f.measure = renderer.Measure(f.shown, style, width, height);
        return f;
    };
    const float largest = style.size;
    for (float size = largest; size >= minSize; size -= 1)
        if (FittedText f = attempt(text, size); f.measure.fits) return f;
    const std::vector<std::string> words = Words(text);
    // The full text has already failed, so the search starts one word short: four words try three,
    // two, then one. With fewer than two words n starts at 0 and the loop is skipped, which also
    // keeps the unsigned n from wrapping.
    for (std::size_t n = words.size() > 0 ? words.size() - 1 : 0; n >= 1; --n)
        if (FittedText f = attempt(Shortened(words, n), minSize); f.measure.fits) return f;
    const std::string first = words.size() > 1 ? Shortened(words, 1) : text;
    FittedText f = attempt(first, minSize);
    // From a smallest size of 20 this tries 19 down to 1. The last attempt is returned even if it
    // does not fit, so a caller cannot take measure.fits for granted.
    for (float size = minSize - 1; size >= 1 && !f.measure.fits; size -= 1) f = attempt(first, size);
    return f;
}

}  // namespace

std::shared_ptr<const platform::Texture> MapManager::CreateTextTexture(const std::string& text, int width, int height,
                                                                       int type) {
    const int language = SaveManager::PlayerSettings().langID;
    // Every language starts from the same size and fits its names to the box by the same rule, so
    // a name reads as large in Arabic as in English wherever it fits.
    std::string font = "Fonts/NotoSans-Regular";
    const float size = 32;
    const bool rightToLeft = language == 2 || language == 3 || language == 18 || language == 22;
    if (language == 2 || language == 18 || language == 22) font = "Fonts/NotoSansArabic-Regular";
    else if (language == 3) font = "Fonts/NotoSansHebrew-Regular";
    else if (language == 16) font = "Fonts/NotoSansBengali-Regular";
    else if (language == 23) font = "Fonts/NotoSansGeorgian-Regular";
    else if (language == 35) font = "Fonts/NotoSansThai-Regular";
    std::string colourText = Maps::getTileTextColor(state_.currentMapID);
    if (!colourText.empty() && colourText.front() != '#') colourText.insert(colourText.begin(), '#');
    const Color colour = platform::ParseHtmlColor(colourText).value_or(Color::Black());

    // Type 2 has its own prefix because only its text goes through checkLanguageDirection; types 1
    // and 3 share textures. The size in the key is the starting 32, not the fitted one, and the
    // box is left out, so requests for the same text must use one box size.
    LabelKey key{(type == 2 ? "2:" : "1:") + text, font, size, Packed(colour)};
    if (auto it = labelTextures_.find(key); it != labelTextures_.end()) return it->second;
    platform::TextStyle style;
    style.font = platform::Fonts::Load(font).value_or(platform::Fonts::Default());
    style.size = size;
    style.color = colour;
    style.style = platform::FontStyle::Bold;
    style.alignment = platform::TextAnchor::MiddleCenter;
    style.wrap = true;
    style.rightToLeft = rightToLeft;
    // A shortened site name is put in its reading direction after the cut, so the words kept are
    // the first ones read.
    const FittedText fitted = FitLabel(text, style, width, height, kLabelMinSize, [&](const std::string& t) {
        return type == 2 ? Language::checkLanguageDirection(Language::GlobalLanguageVariable, t) : t;
    });
    style.size = fitted.size;
    auto texture = std::make_shared<platform::Texture>(
        platform::TextRenderer::Get().RenderToTexture(fitted.shown, style, width, height));
    texture->filter = platform::FilterMode::Bilinear;
    texture->name = fitted.shown;
    labelFits_[texture.get()] = {fitted.measure.ink, fitted.size};
    labelTextures_.emplace(std::move(key), texture);
    return texture;
}

// Works in two passes: the first hides labels too small on screen and finds the inked box of the
// rest, the second shows those by rank as long as they keep clear of the ones already shown. Tiles
// stay on the layer and only their alpha changes, so a later call can bring them back.
void MapManager::ShowLegibleLabels(const platform::Camera& camera) {
    if (!textTilemap) return;
    // At 50 screen pixels per unit a label pixel covers 0.5 of a screen pixel: a name drawn at
    // size 32 gets 16 and can show, one shrunk to 19 gets 9.5 and falls below the limit of 10.
    const float screenPixelsPerLabelPixel = camera.PixelsPerUnit() / kLabelPixelsPerUnit;
    const auto rank = [](int type) { return type == 1 ? 0 : type == 3 ? 1 : 2; };
    struct Candidate {
        Cell cell;
        platform::RectF box;  // world units, x, y the lower left corner
        int rank;
    };
    std::vector<Candidate> candidates;
    const platform::Grid& g = textTilemap->GetGrid();
    const auto show = [&](const Cell& cell, bool shown) {
        const auto tile = textTilemap->GetTile(cell);
        const Color wanted = shown ? tile->color : tile->color.WithAlpha(0);
        if (textTilemap->GetColor(cell) != wanted) textTilemap->SetColor(cell, wanted);
    };
    for (const auto& [cell, content] : textTilemap->AllCells()) {
        if (!content.tile || !content.tile->sprite) continue;
        const auto place = labelPlaces_.find(content.tile.get());
        if (place == labelPlaces_.end()) continue;
        const LabelFit& fit = place->second.fit;
        if (fit.size * screenPixelsPerLabelPixel < kLegibleLabelPixels || fit.ink.width <= 0) {
            show(cell, false);
            continue;
        }
        const platform::Sprite& sprite = *content.tile->sprite;
        const platform::Vec3 corner = textTilemap->CellToWorld(cell);
        const float pivotX = corner.x + textTilemap->tileAnchor.x * g.cellSize.x + content.transform.offset.x;
        const float pivotY = corner.y + textTilemap->tileAnchor.y * g.cellSize.y + content.transform.offset.y;
        const float unit = 1 / sprite.pixelsPerUnit;
        // The box covers the ink, not the whole texture, so the blank margin of a short name
        // blocks no neighbour. Ink rows count down from the top: with ink.y 10 and height 30 the
        // lower edge lies 40 pixels, or 0.4 units, below top.
        const float left = pivotX - sprite.pivotX * sprite.WorldWidth();
        const float top = pivotY + (1 - sprite.pivotY) * sprite.WorldHeight();
        candidates.push_back({cell,
                              {left + fit.ink.x * unit, top - (fit.ink.y + fit.ink.height) * unit, fit.ink.width * unit,
                               fit.ink.height * unit},
                              rank(place->second.type)});
    }
    // A stable sort keeps the layer's cell order among labels of equal rank, so the earlier cell
    // wins a clash.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    // Two names that touch read as one: a tenth of a cell stays free between them.
    const float gap = 0.1f * g.cellSize.x;
    // Only shown boxes are tested against. If A comes first and touches B, and B touches C but A
    // is clear of C, then B is hidden and C still shows.
    std::vector<platform::RectF> shown;
    for (const Candidate& c : candidates) {
        const platform::RectF& r = c.box;
        const bool overlaps = std::any_of(shown.begin(), shown.end(), [&](const platform::RectF& o) {
            return r.x < o.x + o.width + gap && o.x < r.x + r.width + gap && r.y < o.y + o.height + gap &&
                   o.y < r.y + r.height + gap;
        });
        show(c.cell, !overlaps);
        if (!overlaps) shown.push_back(r);
    }
}

}  // namespace gridfront
