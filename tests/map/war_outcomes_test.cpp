// What every war action does to the cell it struck: a stack left with nothing leaves the map,
// whatever struck it; a stack with something left stays and is written to the map record.
#include "map/war_outcomes.h"

#include "map/map_fixture.h"

namespace gridfront::maptest {
namespace {

class StruckCell : public MapTest {};

TEST_F(StruckCell, AStackWithNothingLeftLeavesTheMapAndTheCityItStoodInStays) {
    const struct {
        std::vector<UnitsDataEntry> left;
        bool stays;
    } cases[] = {{{}, false}, {{{1, 2, unit::Troops, 0}, {2, 2, unit::Tanks, 0}}, false}, {{{1, 2, unit::Tanks, 1}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.size());
        Fresh();
        CurrentRecord();
        const TilePtr cell = testsupport::OnStore(S(), testsupport::NewCell({2, 2, 0}, 2), true);
        CitiesDataEntry city;
        city.CityDesignatedID = 1;
        city.CityOwnership = 2;
        testsupport::PutCity(*cell, city);
        testsupport::PutStack(*cell, {.owner = 2, .id = 5, .units = Units(c.left)});
        WarOutcomes::WriteStruckCell(Map(), cell);
        EXPECT_EQ(cell->UnitsID >= 1, c.stays);
        EXPECT_EQ(cell->CityID, 1);
        EXPECT_EQ(cell->OverlayID, c.stays ? 3 : 1);
        EXPECT_EQ(S().currentMapData->TileDataByKey.find(Cell{2, 2, 0})->get(), cell.get());
    }
}

}  // namespace
}  // namespace gridfront::maptest
