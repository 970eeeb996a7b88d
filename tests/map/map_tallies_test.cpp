/*
 * Checks the functions that count what each country holds by walking the live cell store. The
 * fixture helpers put a city, site or stack on a cell and hand back that live cell, so a test can
 * alter it and count again. Most tests give the cell, the record on it and the stack different
 * owners, to pin down which owner a count goes by. The last two cover TallyPass, whose counts
 * serve the loads made by getPlayerDataY while a pass is alive.
 */
#include "map/map_tallies.h"

#include "state/kinds.h"

#include "map_fixture.h"

namespace gridfront::maptest {
namespace {

class TalliesTest : public MapTest {
protected:
    TilePtr City(const Cell& c, int owner, int level, bool main = false) {
        AddCityToTile(S(), c, c.x + 100, owner, "C", level, 100, 10, 5, 3, 3, main, 0, 1, 0);
        return GetTileInfo(S(), c);
    }
    TilePtr Site(const Cell& c, int owner, int type, int level) {
        AddResourceToTile(S(), c, c.x + 200, owner, type, level, 1000, 100, 50, 25, "");
        return GetTileInfo(S(), c);
    }
    // Type 1 makes a general's army and type 2 an admiral's fleet.
    TilePtr Stack(const Cell& c, int owner, int type, std::vector<UnitsDataEntry> units) {
        AddUnitsToTile(S(), c, 1, owner, 9, type, "G", 0, 0, nullptr, 0, 3, 0, 1, Units(std::move(units)), false, 0,
                       0, 0, "", 0, 0, nullptr, 0, 0, 0, 0, nullptr, 0);
        return GetTileInfo(S(), c);
    }
};

TEST_F(TalliesTest, AnEmptyStoreCountsNothing) {
    EXPECT_EQ(CountPlayerLandOwn(S(), 1), 0);
    EXPECT_EQ(CountPlayerCities(S(), 1), (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(IsPlayerActive(S(), 1));
    EXPECT_EQ(GetPlayerFactoryStats(S(), 2)[0], 0);
    // The last argument is a starting total, so with no fleets it comes back unchanged.
    EXPECT_EQ(GetTotalTransportShips(S(), 1, 40), 40);
}

TEST_F(TalliesTest, LandAndStacksCountForTheCellsOwnerOrTheStacksOwner) {
    SetOwnershipOfTile(S(), {0, 0, 0}, 2);
    Stack({0, 0, 0}, 3, 1, {{1, 3, 1, 100}});
    Stack({1, 0, 0}, 3, 2, {{2, 3, 11, 30}, {3, 3, 12, 5}});
    SetOwnershipOfTile(S(), {2, 0, 0}, 2);
    EXPECT_EQ(CountPlayerLandOwn(S(), 2), 2);
    EXPECT_EQ(CountPlayerLandOwn(S(), 3), 1) << "the fleet's unowned cell went to its first group";
    // GetPlayerUnits goes by the cell's owner: country 3's army stands on country 2's land and is
    // listed for 2. The commander counts below go by the stack's owner, so 2 has none and 3 has
    // both.
    EXPECT_EQ(GetPlayerUnits(S(), 2).size(), 1u);
    EXPECT_EQ(CountPlayerGenerals(S(), 2), 0);
    EXPECT_EQ(CountPlayerGenerals(S(), 3), 2);
    EXPECT_EQ(TotalPlayerGenerals(S(), 3), 1);
    EXPECT_EQ(TotalPlayerAdmirals(S(), 3), 1);
    EXPECT_EQ(GetPlayerTiles(S(), 2).size(), 2u);
    EXPECT_EQ(GetPlayerOwnership(S(), 2).size(), 2u);
    EXPECT_EQ(CountLandOwnOfAll(S())[2], 2);
    EXPECT_EQ(CountLandOwnOfAll(S())[3], 1);
}

TEST_F(TalliesTest, CitiesCountTheirIncomeByLevel) {
    City({0, 0, 0}, 1, 3);
    City({1, 0, 0}, 1, 10);
    City({2, 0, 0}, 2, 5);
    GetTileInfo(S(), {3, 0, 0});
    SetOwnershipOfTile(S(), {3, 0, 0}, 1);
    GetTileInfo(S(), {3, 0, 0})->CityID = 77;  // no matching record: counted, no income
    // The pair is cities, then income. Cells 0, 1 and 3 are counted, but the income is that of
    // levels 3 and 10 alone.
    EXPECT_EQ(CountPlayerCities(S(), 1), (std::array<int, 2>{3, 25'350'000}));
}

TEST_F(TalliesTest, FactoryStatsCountTheSiteRecordsOwnOwner) {
    Site({0, 0, 0}, 2, 7, 4);
    Site({1, 0, 0}, 2, 7, 4);
    Site({2, 0, 0}, 2, 2, 2);
    Site({3, 0, 0}, 2, 19, 1);                      // a kind out of range counts only in [0]
    Site({4, 0, 0}, 3, 1, 1)->Ownership = 2;        // the cell's owner does not count
    S().Z.Factories[7] = 6;
    S().X.Factories[7] = 9;
    const auto stats = GetPlayerFactoryStats(S(), 2);
    // The result is laid out in blocks 18 apart: for kind k, the sites are at k, their summed
    // levels at 18 + k and the factories at 36 + k. Two level 4 sites of kind 7 give 2 at [7] and
    // 8 at [25]. Kind 19, if not held back, would land on kind 1's level total.
    EXPECT_EQ(stats[0], 4);
    EXPECT_EQ(stats[7], 2);
    EXPECT_EQ(stats[2], 1);
    EXPECT_EQ(stats[25], 8);
    EXPECT_EQ(stats[20], 2);
    EXPECT_EQ(stats[1], 0);
    EXPECT_EQ(stats[43], 6) << "the Z copy's factories for a computer country";
    EXPECT_EQ(GetPlayerFactoryStats(S(), 1)[43], 9);
    // These two go by the cell's owner, so country 3's site on cell 4 is the fifth.
    EXPECT_EQ(CountPlayerResources(S(), 2), 5);
    EXPECT_EQ(GetPlayerResources(S(), 2).size(), 5u);
}

TEST_F(TalliesTest, OnlyTheMainCityKeepsACountryActive) {
    City({0, 0, 0}, 2, 3, true);
    Stack({1, 0, 0}, 3, 1, {{1, 3, 1, 100}});
    EXPECT_TRUE(IsPlayerActive(S(), 2));
    EXPECT_FALSE(IsPlayerActive(S(), 3));
    EXPECT_GT(CountPlayerLandOwn(S(), 3), 0);
    // Only the flag changes here; the city and its land stay with country 2.
    GetTileInfo(S(), {0, 0, 0})->CitiesData->front().CityMain = false;  // captured
    EXPECT_FALSE(IsPlayerActive(S(), 2));
}

TEST_F(TalliesTest, OnlyFleetsCountTowardsTheTransportShips) {
    Stack({0, 0, 0}, 1, 2, {{1, 1, 11, 30}, {2, 1, 12, 5}});
    Stack({1, 0, 0}, 1, 1, {{3, 1, 11, 10}});
    GetTileInfo(S(), {0, 0, 0})->LoadedUnitData->push_back({4, 1, 11, 50});
    // The 40 passed in plus the fleet's 30 of type 11. Its 5 of type 12, the army's 10 and the 50
    // loaded aboard add nothing.
    EXPECT_EQ(GetTotalTransportShips(S(), 1, 40), 70);
}

TEST_F(TalliesTest, TechnologiesAreCountedFromTheSavedRow) {
    TblPlayerData row;
    row.PlayerID = 4;
    // Technology numbers start at 1 and their values at index 23, hence the - 1. The value 3 still
    // counts as one technology.
    row.PlayerData[23 + tech::SafeBank - 1] = 3;
    Database::addPlayerData(row);
    EXPECT_EQ(CountPlayerTechnologies(S(), 4), 1);
    // The count loads the country into ZZ, replacing whatever that copy held.
    EXPECT_EQ(S().ZZ.PlayerID, 4);
}

TEST_F(TalliesTest, OnePassGivesEveryCountryTheSameActivityAndPowerAsAWalkEach) {
    for (int id = 1; id <= 4; ++id) {
        TblPlayerData row;
        row.PlayerID = id;
        row.PlayerData[0] = 1000 * id;
        Database::addPlayerData(row);
    }
    City({0, 0, 0}, 1, 3, true);
    City({1, 0, 0}, 3, 7, true);
    City({2, 0, 0}, 3, 2);
    Site({3, 0, 0}, 2, 5, 3);
    Site({3, 0, 0}, 4, 6, 2);
    Stack({4, 0, 0}, 2, 2, {{1, 2, 12, 40}})->LoadedUnitData->push_back({2, 2, 1, 3000});
    // Country 4's army stands on country 3's city cell, so the pass must credit the two
    // separately.
    Stack({1, 0, 0}, 4, 1, {{3, 4, 3, 77}});

    // Taken before the pass exists, because loads made during it would use its counts and the
    // comparison would prove nothing.
    std::vector<int> walked;
    for (int id = 1; id <= 4; ++id) {
        S().getPlayerDataY(id);
        walked.push_back(S().Y.totalPower);
    }
    const TallyPass pass(S());
    // The range runs past the four saved countries at both ends, so ids without a row must agree
    // too.
    for (int id = 0; id <= 13; ++id) EXPECT_EQ(pass.IsPlayerActive(id), IsPlayerActive(S(), id)) << id;
    for (int id = 1; id <= 4; ++id) {
        S().getPlayerDataY(id);
        EXPECT_EQ(S().Y.totalPower, walked[static_cast<std::size_t>(id - 1)]) << id;
    }
}

TEST_F(TalliesTest, APassInsideAnotherTakesItsCountsAndTheMapIsWalkedAgainOnceBothEnd) {
    TblPlayerData row;
    row.PlayerID = 2;
    Database::addPlayerData(row);
    City({0, 0, 0}, 2, 1, true);
    const auto power = [this] {
        S().getPlayerDataY(2);
        return S().Y.totalPower;
    };
    const int before = power();
    {
        const TallyPass outer(S());
        // A change no stretch may make, here only to show which count a load reads.
        Stack({1, 0, 0}, 2, 1, {{3, 2, 3, 100}});
        {
            // Had the inner pass walked the map itself, the new stack would raise the power above
            // its earlier value.
            const TallyPass inner(S());
            EXPECT_EQ(power(), before);
            EXPECT_TRUE(inner.IsPlayerActive(2));
        }
        EXPECT_EQ(power(), before);  // the outer count still holds
    }
    // With both passes gone the load walks the map again and finds the 100 added units.
    EXPECT_GT(power(), before);
}

}  // namespace
}  // namespace gridfront::maptest
