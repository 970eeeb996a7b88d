// Drawing a cell: what each overlay kind shows for each drawing owner, frames and flags, labels,
// and redraws that leave an unchanged cell as it is.
#include "localisation/language.h"
#include "localisation/test_language.h"
#include "map_fixture.h"
#include "platform/camera.h"
#include "platform/text.h"
#include "rules/flags.h"
#include "rules/resources_manager.h"
#include "state/database.h"
#include "state/save_manager.h"

using namespace gridfront;

namespace {

// Tests here hand UpdateTileVisuals an entry and a drawing owner, then read the result back from
// the tile layers. The drawing owner is passed separately from the entry's Ownership, and much of
// what is checked depends on which of the two a layer follows.
class CellDrawing : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        platform::TextRenderer::Set(&text);
        // Each country's flag is ten times its id, so the expected flag can be read off the
        // country: 20 for country 2, 40 for country 4.
        for (int id = 1; id <= 4; ++id) AddCountry(id, 10 * id);
        SetUpMap(4);
    }
    void TearDown() override {
        // The renderer is a member of the fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        platform::TextRenderer::Set(nullptr);
        MapTest::TearDown();
    }
    void AddCountry(int id, int flag) {
        TblPlayerData row;
        row.PlayerID = id;
        row.Flag = flag;
        Database::addPlayerData(row);
    }
    // A missing tile reads as an empty name, which lets the tables write "" for nothing drawn.
    std::string NameOn(const platform::TileLayer* layer) const {
        auto tile = layer->GetTile(kCell);
        return tile ? tile->name : "";
    }
    // Gives the name of the texture behind the tile. An empty result can also mean a tile without
    // a sprite, so the tables check the tile name too.
    std::string PictureOn(const platform::TileLayer* layer) const {
        auto tile = layer->GetTile(kCell);
        return tile && tile->sprite ? tile->sprite->texture->name : "";
    }
    // Entry writes the same coordinates into TileLocation; the two have to be changed together.
    static constexpr Cell kCell{3, -2, 0};
    // Requests pile up over a test. That is why the tests look at the last one or count them, and
    // why the count shows whether a label was rendered again.
    platform::RecordingTextRenderer text;
};

MapTileEntry Entry(int kind, int owner = 1) {
    MapTileEntry e;
    e.TileLocation = {3, -2, 0};
    e.OverlayID = kind;
    e.Ownership = owner;
    return e;
}
// The list holds city 1 whatever id is passed. City(1) therefore finds its name, City(4) points to
// a city that is not listed, and City(0) stands for no city.
MapTileEntry City(int cityID) {
    MapTileEntry e = Entry(1);
    e.CityID = cityID;
    e.CitiesData->push_back({.CityDesignatedID = 1, .CityName = "Alpha"});
    return e;
}
// The only row has id 2 and type 7, so Site(2) finds it and Site(3) does not.
MapTileEntry Site(int resourceID) {
    MapTileEntry e = Entry(2);
    e.ResourceID = resourceID;
    e.ResourcesData->push_back({.ResourceDesignatedID = 2, .ResourceType = 7});
    return e;
}
// Type 1 gives a land general and type 2 an admiral, both with picture number 5. The engineering
// value is the number of turns left for the kinds that dig in or lay mines.
MapTileEntry Stack(int kind, int type, int engineering = 0, std::string name = "Gen. Vale") {
    MapTileEntry e = Entry(kind);
    e.UnitsID = 1;
    e.UnitsGeneralID = 5;
    e.UnitsGeneralType = type;
    e.UnitsGeneralName = std::move(name);
    e.EngineeringIndicator = engineering;
    return e;
}

TEST_F(CellDrawing, EachOverlayKindShowsItsPictureLabelAndBadgeForItsDrawingOwner) {
    const std::string general = "Images/generals/land/general_5", admiral = "Images/generals/sea/admiral_5";
    // Picture and wording are asked from the same source the game uses, so a changed resource name
    // does not break the table.
    const std::string gold = ResourcesManager::GetFactoryResourceSprite(7);
    const std::string goldName = ResourcesManager::GetFactoryResourceText(7);
    struct Case {
        const char* what;
        MapTileEntry entry;
        // The owner the cell is drawn for. It may differ from the entry's: the city drawn for
        // country 3 belongs to country 1 and still shows city_3.
        int owner;
        const char* tile;  // "" none
        std::string picture;
        std::string label;
        // The badge's number, or 0 where none is expected. For digging in and laying mines it
        // changes when the turns left reach 0, and a negative count shows no badge.
        int badge;
    };
    const Case cases[] = {
        {"nothing", Entry(0), 1, "", "", "", 0},
        {"city of the human", City(1), 1, "ScaledCityTile", "Images/cities/city_1", "Alpha", 0},
        {"city drawn for country 3", City(1), 3, "ScaledCityTile", "Images/cities/city_3", "Alpha", 0},
        {"city without its entry", City(4), 1, "ScaledCityTile", "Images/cities/city_1", "", 0},
        {"city id 0", City(0), 1, "", "", "", 0},
        {"site", Site(2), 1, "ScaledResourceTile", gold, goldName, 0},
        {"site without its entry", Site(3), 1, "", "", "", 0},
        {"general", Stack(3, 1), 1, "ScaledUnitTile", general, "Gen. Vale", 0},
        {"admiral", Stack(3, 2), 2, "ScaledUnitTile", admiral, "Gen. Vale", 0},
        {"commander without a name", Stack(3, 1, 0, ""), 1, "ScaledUnitTile", general, "", 0},
        {"commander of another type", Stack(3, 3), 1, "", "", "", 0},
        {"human's land mine", Entry(4), 1, "ScaledMineOverlayTile", "Images/units/icon_land_mine", "", 0},
        {"foreign land mine not revealed", Entry(4, 2), 2, "", "", "", 0},
        {"land mine drawn for owner 0", Entry(4), 0, "", "", "", 0},
        {"fortified", Entry(5), 2, "ScaledFortifiedTile", "Images/units/icon_fortify_shield", "", 0},
        {"fortifying, 2 turns left", Stack(6, 1, 2), 1, "ScaledUnitTile", general, "Gen. Vale", 14},
        {"fortifying, done", Stack(6, 1, 0), 1, "ScaledUnitTile", general, "Gen. Vale", 13},
        {"fortifying, negative", Stack(6, 1, -1), 1, "ScaledUnitTile", general, "Gen. Vale", 0},
        {"computer fortifying", Stack(6, 1, 2), 2, "ScaledUnitTile", general, "Gen. Vale", 0},
        {"admiral on kind 6", Stack(6, 2, 2), 1, "", "", "", 0},
        {"laying land mines", Stack(7, 1, 2), 1, "ScaledUnitTile", general, "Gen. Vale", 2},
        {"land mines laid", Stack(7, 1, 0), 1, "ScaledUnitTile", general, "Gen. Vale", 3},
        {"army in a land mine", Stack(8, 1), 1, "ScaledUnitTile", general, "Gen. Vale", 16},
        {"human's sea mine", Entry(9), 1, "ScaledSeaMineOverlayTile", "Images/units/icon_sea_mine", "", 0},
        {"laying sea mines", Stack(10, 2, 1), 1, "ScaledUnitTile", admiral, "Gen. Vale", 20},
        {"sea mines laid", Stack(10, 2, 0), 1, "ScaledUnitTile", admiral, "Gen. Vale", 19},
        {"sea mines, negative", Stack(10, 2, -1), 1, "ScaledUnitTile", admiral, "Gen. Vale", 0},
        {"general on kind 10", Stack(10, 1, 1), 1, "", "", "", 0},
        {"fleet in a sea mine", Stack(11, 2), 1, "ScaledUnitTile", admiral, "Gen. Vale", 18},
        {"kind 12", Entry(12), 1, "", "", "", 0},
    };
    MapManager& m = Map();
    for (const Case& c : cases) {
        // All cases are drawn on one cell with no clearing between them, so a row that expects
        // nothing also proves that the picture, label and badge of the row before were removed.
        m.UpdateTileVisuals(kCell, c.entry, c.owner);
        EXPECT_EQ(NameOn(m.overlayTilemap), c.tile) << c.what;
        EXPECT_EQ(PictureOn(m.overlayTilemap), c.picture) << c.what;
        EXPECT_EQ(NameOn(m.textTilemap), c.label) << c.what;
        // The name encodes badge and owner: badge 14 drawn for owner 1 gives 100000 + 14000 + 1,
        // IndicatorTile_114001.
        const std::string badge = c.badge ? "IndicatorTile_" + std::to_string(100000 + 1000 * c.badge + c.owner) : "";
        EXPECT_EQ(NameOn(m.indicatorTilemap), badge) << c.what;
        if (auto overlay = m.overlayTilemap->GetTile(kCell)) {
            // Mines and the shield are drawn at 0.7 and everything else at 0.8. Searching for
            // "Mine" catches both the land and the sea tile name.
            const float scale = std::string(c.tile).find("Mine") != std::string::npos ||
                                std::string(c.tile) == "ScaledFortifiedTile" ? 0.7f : 0.8f;
            EXPECT_FLOAT_EQ(m.overlayTilemap->GetTransform(kCell).scale.x, scale) << c.what;
        }
    }
}

TEST_F(CellDrawing, AForeignMineShowsOnceTheHumanHasSeenIt) {
    MapManager& m = Map();
    m.UpdateTileVisuals(kCell, Entry(9, 2), 2);
    EXPECT_FALSE(m.overlayTilemap->HasTile(kCell));
    (*m.revealedMinesData)[1][2].insert(kCell);
    // Adding the cell to the set draws nothing by itself, so the mine appears with this redraw.
    // The set is found by viewer and then by the mine's owner, here 1 and 2.
    m.UpdateTileVisuals(kCell, Entry(9, 2), 2);
    EXPECT_EQ(NameOn(m.overlayTilemap), "ScaledSeaMineOverlayTile");
    // The same cell drawn for owner 3 must hide the mine again, which also takes away the tile
    // from the previous draw.
    m.UpdateTileVisuals(kCell, Entry(9, 3), 3);
    EXPECT_FALSE(m.overlayTilemap->HasTile(kCell)) << "seen for owner 2 only";
}

TEST_F(CellDrawing, FramesFollowTheCellsOwnerAndFlagsOnlyCellsWithAStackCitySiteOrNone) {
    MapManager& m = Map();
    MapTileEntry unowned = Stack(3, 1);
    // The cell has no owner although it is drawn for country 2. A frame or flag taken from the
    // drawing owner would show up here.
    unowned.Ownership = 0;
    m.UpdateTileVisuals(kCell, unowned, 2);
    EXPECT_FALSE(m.ownershipTilemap->HasTile(kCell));
    EXPECT_FALSE(m.flagsTilemap->HasTile(kCell));

    MapTileEntry city = City(1);
    city.Ownership = 4;
    m.UpdateTileVisuals(kCell, city, 4);
    // Compares the tiles themselves, not their names: the cell has to use the map's prepared frame
    // tile for country 4.
    EXPECT_EQ(m.ownershipTilemap->GetTile(kCell), m.ownershipFrameTiles.at(4));
    EXPECT_EQ(NameOn(m.flagsTilemap), "IndicatorTile_900004");
    EXPECT_EQ(PictureOn(m.flagsTilemap), Flags::flagImage(40));
    EXPECT_EQ(State().ZZ.PlayerID, 4) << "the first badge of a country loads it into ZZ";
    const auto transform = m.flagsTilemap->GetTransform(kCell);
    // The flag is shrunk to a fifth and moved towards the upper left corner of the cell.
    EXPECT_FLOAT_EQ(transform.offset.x, -0.35f);
    EXPECT_FLOAT_EQ(transform.offset.y, 0.35f);
    EXPECT_FLOAT_EQ(transform.scale.x, 0.2f);

    // An owned cell whose city id is 0 keeps its frame but loses the flag drawn for the city just
    // before, since there is nothing on it to flag.
    MapTileEntry emptyCity = City(0);
    emptyCity.Ownership = 3;
    m.UpdateTileVisuals(kCell, emptyCity, 3);
    EXPECT_FALSE(m.overlayTilemap->HasTile(kCell));
    EXPECT_EQ(m.ownershipTilemap->GetTile(kCell), m.ownershipFrameTiles.at(3));
    EXPECT_FALSE(m.flagsTilemap->HasTile(kCell));
    // Put there by hand so that the redraw has something to clear.
    m.colorTilemap->SetTile(kCell, m.seaTileVisualFeedbackTile);
    m.UpdateTileVisuals(kCell, Entry(0, 0), 0);
    EXPECT_FALSE(m.ownershipTilemap->HasTile(kCell));
    EXPECT_FALSE(m.colorTilemap->HasTile(kCell)) << "a redraw clears the colour layer";
}

TEST_F(CellDrawing, ASecondGameShowsTheFlagsOfTheNewGame) {
    MapManager& m = Map();
    MapTileEntry city = City(1);
    city.Ownership = 2;
    m.UpdateTileVisuals(kCell, city, 2);
    EXPECT_EQ(PictureOn(m.flagsTilemap), Flags::flagImage(20));
    // Changes the country's row in place. A flag tile kept from the first game would go on showing
    // flag 20 after the map is set up again.
    Database::findPlayerData(2)->Flag = 77;
    SetUpMap(4);
    m.UpdateTileVisuals(kCell, city, 2);
    EXPECT_EQ(PictureOn(m.flagsTilemap), Flags::flagImage(77));
}

TEST_F(CellDrawing, ALabelIsRenderedOncePerTextAndARedrawOfAnUnchangedCellKeepsItsTiles) {
    MapManager& m = Map();
    const MapTileEntry general = Stack(3, 1);
    m.UpdateTileVisuals(kCell, general, 1);
    // Another cell with the same name: the label already rendered has to serve both.
    m.UpdateTileVisuals({4, -2, 0}, general, 1);
    ASSERT_EQ(text.requests.size(), 1u) << "one texture for the same name";
    const auto& request = text.requests[0];
    EXPECT_EQ(request.width, 250);
    EXPECT_EQ(request.height, 50);
    EXPECT_EQ(request.style.size, 32);
    EXPECT_EQ(request.style.style, platform::FontStyle::Bold);
    EXPECT_EQ(request.style.alignment, platform::TextAnchor::MiddleCenter);
    EXPECT_EQ(request.style.color, platform::Color::White()) << "map 4 writes its names in white";
    const auto label = m.textTilemap->GetTile(kCell);
    ASSERT_TRUE(label);
    // The texture is 250 pixels wide, so 2.5 means 100 pixels to a cell.
    EXPECT_FLOAT_EQ(label->sprite->WorldWidth(), 2.5f);
    // A pivot at the bottom of the sprite together with an offset of minus half a cell puts the
    // text's lower edge on the cell's.
    EXPECT_FLOAT_EQ(label->sprite->pivotY, 0.0f);
    EXPECT_FLOAT_EQ(m.textTilemap->GetTransform(kCell).offset.y, -0.5f) << "its bottom on the cell's bottom edge";

    const auto overlay = m.overlayTilemap->GetTile(kCell);
    // A tint applied from outside. The redraw has to undo it even though it keeps the tile, so
    // keeping a tile may not mean skipping the cell.
    m.overlayTilemap->SetColor(kCell, platform::Color::Black());
    m.UpdateTileVisuals(kCell, general, 1);
    EXPECT_EQ(m.overlayTilemap->GetTile(kCell), overlay);
    EXPECT_EQ(m.textTilemap->GetTile(kCell), label);
    EXPECT_EQ(m.overlayTilemap->GetColor(kCell), platform::Color::White()) << "the redraw undoes a tint";
    EXPECT_EQ(text.requests.size(), 1u);

    MapTileEntry renamed = general;
    // A new name needs a new texture, hence the second request; the old label must not stay on the
    // cell.
    renamed.UnitsGeneralName = "Gen. Ash";
    m.UpdateTileVisuals(kCell, renamed, 1);
    EXPECT_EQ(NameOn(m.textTilemap), "Gen. Ash");
    EXPECT_EQ(text.requests.size(), 2u);
}

TEST_F(CellDrawing, LabelsTakeTheFontOfTheLanguageAndTheMapsTextColour) {
    struct Case {
        int language;
        const char* font;
        bool rightToLeft;
    };
    const Case cases[] = {
        {1, "Fonts/NotoSans-Regular", false},          {2, "Fonts/NotoSansArabic-Regular", true},
        {18, "Fonts/NotoSansArabic-Regular", true},    {22, "Fonts/NotoSansArabic-Regular", true},
        {3, "Fonts/NotoSansHebrew-Regular", true},     {16, "Fonts/NotoSansBengali-Regular", false},
        {23, "Fonts/NotoSansGeorgian-Regular", false}, {35, "Fonts/NotoSansThai-Regular", false},
        {37, "Fonts/NotoSans-Regular", false},
    };
    MapManager& m = Map();
    for (const Case& c : cases) {
        SaveManager::PlayerSettings().langID = c.language;
        // The language number makes each name different. A repeated name could be served from a
        // label already rendered, and no request in the new language's font would be seen.
        m.UpdateTileVisuals(kCell, Stack(3, 1, 0, "General " + std::to_string(c.language)), 1);
        ASSERT_FALSE(text.requests.empty());
        const auto& style = text.requests.back().style;
        EXPECT_EQ(style.font.path, c.font) << c.language;
        EXPECT_EQ(style.size, 32) << "a short name keeps the one starting size in every language: " << c.language;
        EXPECT_EQ(style.rightToLeft, c.rightToLeft) << c.language;
    }
    // The map id is changed without setting the map up again, and the next new label must already
    // follow it.
    State().currentMapID = 6;
    m.UpdateTileVisuals(kCell, Stack(3, 1, 0, "Dark"), 1);
    EXPECT_EQ(text.requests.back().style.color, platform::Color::Black()) << "map 6 writes its names in black";
}

TEST_F(CellDrawing, ASiteNameIsPreparedForItsReadingDirectionAndACityNameIsDrawnAsStored) {
    const std::string hebrew = "\u05D6\u05D4\u05D1";  // "gold"
    const ScopedTestLanguage wording{{ResourcesManager::GetFactoryResourceTextId(7), hebrew}};
    // The language is a global that outlives the test, so its value is kept here and put back at
    // the end.
    const int previous = Language::GlobalLanguageVariable;
    Language::GlobalLanguageVariable = 3;
    MapManager& m = Map();
    m.UpdateTileVisuals(kCell, Site(2), 1);
    const std::string prepared = Language::checkLanguageDirection(3, hebrew);
    // If the preparation left this word unchanged, the comparison below would pass for raw text
    // too and prove nothing.
    ASSERT_NE(prepared, hebrew);
    EXPECT_EQ(NameOn(m.textTilemap), prepared);

    MapTileEntry city = City(1);
    // The same word as a city name must come out exactly as stored, without the preparation the
    // site name gets.
    city.CitiesData->front().CityName = hebrew;
    m.UpdateTileVisuals(kCell, city, 1);
    EXPECT_EQ(NameOn(m.textTilemap), hebrew);
    Language::GlobalLanguageVariable = previous;
}

}  // namespace

namespace {

// The headless renderer measures a glyph as 0.6 of the size and a line as 1.2 of it, in the label's
// 250 x 50 box.
TEST_F(CellDrawing, ANameShrinksThenWrapsThenLosesWholeWordsToFitItsBox) {
    struct Case {
        const char* name;
        const char* shown;
        float size;
    };
    // With 0.6 of the size per glyph, 15 characters take 243 pixels at size 27 and 252 at 28, so
    // 27 is the largest that fits in 250. The 21-character name needs 252 even at 20 and wraps;
    // two lines of 24 are 48 high and fit in 50. The 34-letter word cannot wrap and shrinks to 12,
    // where it is 244.8 wide.
    const Case cases[] = {
        {"Dunmorra", "Dunmorra", 32},
        {"Aluminium Works", "Aluminium Works", 27},              // one line at the size that holds it
        {"Quirin Ktetanium Mine", "Quirin Ktetanium Mine", 20},  // two lines at the smallest size
        {"Northern Strategic Petroleum Reserve Complex", "Northern Strategic Petroleum Reserve\u2026", 20},
        {"Supercalifragilisticexpialidocious", "Supercalifragilisticexpialidocious", 12},  // one word: smaller still
    };
    MapManager& m = Map();
    for (const Case& c : cases) {
        m.UpdateTileVisuals(kCell, Stack(3, 1, 0, c.name), 1);
        ASSERT_FALSE(text.requests.empty());
        const auto& drawn = text.requests.back();
        EXPECT_EQ(drawn.text, c.shown) << c.name;
        EXPECT_EQ(drawn.style.size, c.size) << c.name;
        // Asks the renderer itself whether the final text fits, so the expected sizes are checked
        // against the measure and not only against the table.
        EXPECT_TRUE(text.Measure(drawn.text, drawn.style, drawn.width, drawn.height).fits) << c.name;
    }
}

TEST_F(CellDrawing, NamesTooSmallToReadOrOverAnotherAreHidden) {
    MapManager& m = Map();
    // A city and two commanders a cell and three cells to its right, their names more than two
    // cells wide; a commander far off whose long name is drawn at the smallest size.
    const Cell city{0, 0, 0}, beside{1, 0, 0}, next{3, 0, 0}, far{10, 5, 0};
    // The commanders are drawn before the city, so the city's precedence cannot come from the
    // order of drawing.
    m.UpdateTileVisuals(beside, Stack(3, 1, 0, "Commander Avalon"), 1);
    m.UpdateTileVisuals(next, Stack(3, 1, 0, "Commander Brandt"), 1);
    MapTileEntry c = City(1);
    c.CitiesData->front().CityName = "Port Aldermoor";
    m.UpdateTileVisuals(city, c, 1);
    m.UpdateTileVisuals(far, Stack(3, 1, 0, "Quirin Ktetanium Mine"), 1);
    // A hidden name keeps its tile and is made fully transparent, so it can be shown again without
    // being rendered anew.
    const auto shown = [&](const Cell& cell) { return m.textTilemap->GetColor(cell).a != 0; };

    platform::Camera camera;
    camera.pixelWidth = 1280, camera.pixelHeight = 800;
    struct Zoom {
        float pixelsPerCell;
        bool names, smallest;
    };
    // 32-pixel names read from 31.25 screen pixels a cell, the 20-pixel ones from 50.
    for (const Zoom z : {Zoom{30, false, false}, Zoom{40, true, false}, Zoom{60, true, true}, Zoom{20, false, false}}) {
        // The orthographic size is half the height of the view in cells. For 40 pixels a cell it
        // is 800 / 40 / 2 = 10, a view 20 cells high.
        camera.orthographicSize = 800 / z.pixelsPerCell / 2;
        // Names are judged afresh at every zoom. Both limits above come to 10 screen pixels: 0.32
        // of a cell at 31.25 and 0.20 at 50. The last step zooms out to 20, so names that were
        // showing have to vanish again.
        m.ShowLegibleLabels(camera);
        EXPECT_EQ(shown(city), z.names) << z.pixelsPerCell;
        EXPECT_FALSE(shown(beside)) << "the city's name comes first";
        // The city's name reaches about 1.2 cells to the right and this one starts at about 3 -
        // 1.25 = 1.75, so they do not touch. The name hidden between them would overlap both, but
        // must not block this one.
        EXPECT_EQ(shown(next), z.names) << "clear of the city's name: " << z.pixelsPerCell;
        EXPECT_EQ(shown(far), z.smallest) << z.pixelsPerCell;
    }
    // The city gone, the first commander's name shows and hides the second one's.
    m.UpdateTileVisuals(city, Entry(0, 0), 0);
    // Size 10 is again 40 pixels a cell, where names of this length are large enough to read, so
    // what is hidden now is hidden by overlap.
    camera.orthographicSize = 10;
    m.ShowLegibleLabels(camera);
    // This name now runs from about -0.25 to 2.25 and the next one starts at 1.75, so only one of
    // the two can show.
    EXPECT_TRUE(shown(beside));
    EXPECT_FALSE(shown(next));
}

}  // namespace
