// Working copies, relation copies, news and war records of the central state object.
#include <gtest/gtest.h>

#include "state/database.h"
#include "state_fixture.h"

using namespace gridfront;

class CentralState : public statetest::StateTest {
protected:
    // Value i of country id is 1000 * id + i, so country 2 holds 2000 to 2082. Every position has
    // its own number, and a field read from the wrong place, or from another country, shows at
    // once.
    void AddCountry(int id) {
        TblPlayerData row;
        row.PlayerID = id;
        row.CountryName = "C" + std::to_string(id);
        row.GameDifficulty = 2;
        for (int i = 0; i < kPlayerDataValues; ++i) row.PlayerData[i] = 1000 * id + i;
        Database::addPlayerData(row);
    }
};

TEST_F(CentralState, TheEightyThreeValuesUnpackIntoTheirNamedFieldsAndBack) {
    AddCountry(2);
    zh->getPlayerDataZ(2);
    const int base = 2000;
    EXPECT_EQ(zh->Z.Money, base + 0);
    EXPECT_EQ(zh->Z.warFactoriesHalted, base + 6);
    EXPECT_EQ(zh->Z.Troops, base + 7);
    EXPECT_EQ(zh->Z.Interceptors, base + 15);
    EXPECT_EQ(zh->Z.Battleships, base + 17) << "battleships come before transport ships";
    EXPECT_EQ(zh->Z.TransportShips, base + 18);
    EXPECT_EQ(zh->Z.AircraftCarriers, base + 19);
    EXPECT_EQ(zh->Z.AntiBallisticMissiles, base + 22);
    // By unit type the stocks are reached in type order all the same.
    EXPECT_EQ(zh->Z.UnitStock(11), &zh->Z.TransportShips);
    // Type 12 reaches the battleships although they are stored at 17, ahead of the transport ships
    // at 18. Code that goes by unit type must use UnitStock and not count positions in the array.
    EXPECT_EQ(zh->Z.UnitStock(12), &zh->Z.Battleships);
    EXPECT_EQ(zh->Z.UnitStock(16), &zh->Z.AntiBallisticMissiles);
    EXPECT_EQ(zh->Z.TechMilitaryIndustry, base + 23);
    EXPECT_EQ(zh->Z.TechSatellite, base + 46);
    // Resources fill the 18 places 47 to 64 and factories the 18 places 65 to 82, both in resource
    // order, which brings the total to 83.
    EXPECT_EQ(zh->Z.Resources[Wood], base + 47);
    EXPECT_EQ(zh->Z.Resources[Silicon], base + 64);
    EXPECT_EQ(zh->Z.Factories[Wood], base + 65);
    EXPECT_EQ(zh->Z.Factories[Silicon], base + 82);
    // Unit kinds map to their technology; ids differ from unit types from transport ships on.
    EXPECT_EQ(zh->getTechnologyByUnitPlayerZ(11), zh->Z.TechTransportShips);
    EXPECT_EQ(zh->getTechnologyByUnitPlayerZ(13), zh->Z.TechAircraftCarriers);
    EXPECT_EQ(zh->getTechnologyByUnitPlayerZ(14), zh->Z.TechSubmarines);
    EXPECT_EQ(zh->getTechnologyByUnitPlayerZ(15), 0);
    // Packing has to give back the whole stored array, which also covers the places not checked by
    // name above.
    EXPECT_EQ(zh->Z.Pack(), Database::findPlayerData(2)->PlayerData);
    EXPECT_GT(zh->Z.totalPower, 0);
}

TEST_F(CentralState, AMissingCountryGivesAClearedCopyAndIsNeverWritten) {
    AddCountry(2);
    // Loads a real country first, so the empty fields below prove that a failed lookup clears the
    // copy.
    zh->getPlayerDataY(2);
    for (int id : {0, 5, -1}) {
        zh->getPlayerDataY(id);
        EXPECT_EQ(zh->Y.PlayerID, 0);
        EXPECT_EQ(zh->Y.GameDifficulty, 0);
        EXPECT_TRUE(zh->Y.CountryName.empty());
        EXPECT_EQ(zh->Y.Money, 0);
        // A change to the cleared copy must be lost on update: no row is added for the missing id,
        // and country 2 keeps its 2000.
        zh->Y.Money = 5;
        zh->updatePlayerDataY();
    }
    EXPECT_EQ(SaveManager::game().tblPlayerData.size(), 1u);
    EXPECT_EQ(Database::findPlayerData(2)->PlayerData[0], 2000);
}

TEST_F(CentralState, RelationCopiesHoldOneEntryPerCountryAndReadAsLevelZeroWithoutARow) {
    // Entries are indexed by country id and place 0 belongs to no country, so a game of 4
    // countries needs 5 entries. This row has 3.
    Database::addCountryRelationsData({1, {0, 100, 3}});  // shorter than the game
    zh->getCountryRelationsDataY(1, 4);
    EXPECT_EQ(zh->Y.countryRelationsID, (std::vector<int>{0, 100, 3, 0, 0})) << "missing entries count as 0";
    // The stored array is kept beside the filled-up one at its own length, so it can be written
    // back unchanged.
    EXPECT_EQ(zh->Y.countryRelationsData, (std::vector<int>{0, 100, 3}));
    // Country 9 has no row: the stored array is absent, while the levels are still there as five
    // zeros and can be indexed.
    zh->getCountryRelationsDataY(9, 4);
    EXPECT_FALSE(zh->Y.countryRelationsData);
    EXPECT_EQ(zh->Y.countryRelationsID, (std::vector<int>(5, 0))) << "never the previous country's levels";

    zh->getCountryRelationsDataY(1, 2);
    // Edits only the level list; countryRelationsData still holds the loaded array.
    zh->Y.countryRelationsID[2] = 10;
    zh->updateCountryRelationsY(0, 1);  // writes the stored array as loaded
    EXPECT_EQ(SaveManager::game().tblCountryRelations[0].CountryRelationsCountryData, (std::vector<int>{0, 100, 3}));
    // A first argument of 1 writes the edited levels, where 0 wrote the loaded array and dropped
    // the edit. The diplomacy copy then matches what was written.
    zh->updateCountryRelationsY(1, 1);
    EXPECT_EQ(SaveManager::game().tblCountryRelations[0].CountryRelationsCountryData, (std::vector<int>{0, 100, 10}));
    EXPECT_EQ(zh->Y.countryRelationsDataDiplomacy, (std::vector<int>{0, 100, 10}));
    zh->updateCountryRelationsY(1, 0);  // no player: nothing written
    EXPECT_EQ(SaveManager::game().tblCountryRelations.size(), 1u);
}

TEST_F(CentralState, PactCopiesCountTheirPartners) {
    // Countries 2 and 4 have a value other than 0, so there are two partners; the 2 stands for one
    // partner, not two. Read for a game of 2 countries, only country 2 is left.
    Database::addRelationsNoSpyOffersData({1, {0, 0, 1, 0, 2}});
    zh->getRelationsNoSpyOffersDataX(1, 4);
    EXPECT_EQ(zh->X.totalNoSpyPartners, 2);
    zh->getRelationsNoSpyOffersDataX(1, 2);
    EXPECT_EQ(zh->X.totalNoSpyPartners, 1) << "only the countries of the game count";
    zh->getRelationsNoSpyOffersDataX(3, 4);
    EXPECT_EQ(zh->X.totalNoSpyPartners, 0);
    EXPECT_EQ(zh->X.relationsNoSpyOffersID, (std::vector<int>(5, 0))) << "never the previous country's pacts";
}

// Gives a sample of fields from both ends and the middle of the war array a number of their own,
// packs them, stores them as news and reads them back.
TEST_F(CentralState, WarDataPacksEveryFieldAtItsPlaceAndUnpacksFromANewsRow) {
    zh->warSelectedMission = 104;
    // The reset keeps the selected mission, which the next line checks.
    zh->resetWarParameters();
    EXPECT_EQ(zh->warSelectedMission, 104);
    using Field = int& (*)(Zorv_Handler&);
    const struct {
        // Some fields are reached through an accessor function and others are plain members.
        // Lambdas without captures convert to one function pointer type, so a single table serves
        // both for writing and for reading.
        Field field;
        int index;
    } places[] = {
        {[](Zorv_Handler& h) -> int& { return h.wTroopsAttackerLost(); }, 0},
        {[](Zorv_Handler& h) -> int& { return h.wTroopsDefenderLost(); }, 1},
        {[](Zorv_Handler& h) -> int& { return h.wAntiBallisticDefenderLost(); }, 31},
        {[](Zorv_Handler& h) -> int& { return h.wDetectedByEnemy; }, 32},
        {[](Zorv_Handler& h) -> int& { return h.wEnemyFortified; }, 38},
        {[](Zorv_Handler& h) -> int& { return h.wBattleResults; }, 39},
        {[](Zorv_Handler& h) -> int& { return h.warNewsStep3ID; }, 42},
        {[](Zorv_Handler& h) -> int& { return h.wTechLostTypeID; }, 46},
        {[](Zorv_Handler& h) -> int& { return h.wMissilesHit; }, 51},
        {[](Zorv_Handler& h) -> int& { return h.InitialAttackerInterceptorsSAS; }, 52},
        {[](Zorv_Handler& h) -> int& { return h.InitialDefenderCarriersSAS; }, 61},
        {[](Zorv_Handler& h) -> int& { return h.wBattleshipsAttackerLost_Surface; }, 62},
        {[](Zorv_Handler& h) -> int& { return h.wSubmarinesDefenderLost_Subsurface; }, 65},
        {[](Zorv_Handler& h) -> int& { return h.wLoadedUnitCasualty; }, 67},
    };
    // Each field gets 100 plus its index, so two swapped places cannot pass.
    for (const auto& p : places) p.field(*zh) = 100 + p.index;
    // Unit type 16 adds its 5 losses to the anti-ballistic field: 100 + 31 + 5 gives the 136
    // expected at index 31. Type 17 must change nothing.
    zh->RecordDefenderLossGlobally(16, 5);
    zh->RecordDefenderLossGlobally(17, 5);  // not a unit type
    const auto data = zh->createWarData();
    for (const auto& p : places) EXPECT_EQ(data[p.index], p.index == 31 ? 136 : 100 + p.index) << p.index;

    zh->WarData = data;
    zh->warAttackerName = "A";
    zh->actualTurnNumber = 3;
    zh->addWarNews();
    zh->addWarNews();
    EXPECT_EQ(Database::countWarNews(), 2);
    // Clears the live fields, so the values read below can only come from the news row.
    zh->resetWarParameters();
    EXPECT_FALSE(zh->WarData);
    EXPECT_EQ(zh->wBattleResults, 0);
    // The second of the two rows has id 2, as ids count up from 1.
    zh->getWarNewsID(2);
    EXPECT_EQ(zh->warNewsID, 2);
    EXPECT_EQ(zh->warAttackerName, "A");
    EXPECT_EQ(zh->warTurnNumber, 3);
    for (const auto& p : places) EXPECT_EQ(p.field(*zh), data[p.index]);
    zh->getWarNewsID(7);  // no such row: nothing changes
    EXPECT_EQ(zh->warNewsID, 2);
}

TEST_F(CentralState, NewsRowsTakeTheNextIdAndAreListedInTheirOrder) {
    zh->addRelationsNews(0, 1, "", "", 0, 0, 1, 0, 0, 0, 0, 0, {});  // no sender: nothing
    EXPECT_EQ(Database::countRelationsNews(), 0);
    // The four rows get ids 1 to 4 in this order. Sorted by sender, that is id 4 for sender 1, id
    // 2 for sender 2, then ids 1 and 3 for sender 3 in the order they were added.
    for (int sender : {3, 2, 3, 1}) zh->addRelationsNews(sender, 1, "", "", 0, 0, 1, 0, 0, 0, 0, 0, {});
    const auto relations = Database::getRelationsNews();
    std::vector<int> order;
    for (const auto& r : relations) order.push_back(r.RelationsID);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3})) << "by sender, stable";
    // All four rows went to country 1, so its count takes in every sender.
    EXPECT_EQ(Database::countPlayerRelationsNews(1), 4);

    // The spy rows get ids 1, 2 and 3; the one with id 2 is about country 1.
    for (int target : {2, 1, 2}) {
        zh->spyTargetCountryID = target;
        zh->addSpyNews();
    }
    // Only rows about country 2 come back, the newest first.
    const auto spy = Database::getSpyNews(2);
    ASSERT_EQ(spy.size(), 2u);
    EXPECT_EQ(spy[0].SpyID, 3);
    EXPECT_EQ(spy[1].SpyID, 1);
    zh->getSpyNewsID(2);
    EXPECT_EQ(zh->spyTargetCountryID, 1);
    // The spy reset also clears this flag, although its name belongs to the war fields.
    zh->warFlagDefender = 4;
    zh->resetSpyParameters();
    EXPECT_EQ(zh->spyTargetCountryID, 0);
    EXPECT_EQ(zh->warFlagDefender, 0);

    zh->addPlayerStatus(1, 0, 0, 0, 0, 0, 0, 1, 0);
    zh->addPlayerStatus(2, 0, 0, 0, 0, 0, 0, 2, 0);
    // The status history is listed newest first too, so the row added last leads.
    const auto history = Database::getPlayerStatus();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].StatusID, 2);
}

TEST_F(CentralState, EmptyingTheGameKeepsSettingsAndTokensAndWritesTheFile) {
    AddCountry(1);
    // The language and the token row do not belong to one game and have to outlive it; everything
    // set up after them has to go.
    SaveManager::PlayerSettings().langID = 8;
    Database::createEmptyTokensData();
    Database::AddMapData(std::make_shared<TblMapData>(3, 1, 10, 10, 100, 1, 1, nullptr));
    zh->mapTileData.set("0_0_0", std::make_shared<MapTileEntry>());
    zh->aiMemory[2].push_back({4, AI_EventType::Betrayed, 1});
    zh->getPlayerDataX(1);
    zh->actualTurnNumber = 9;
    // Shows that there is a game and a map to remove, so the zeros after emptying mean something.
    EXPECT_EQ(Database::verifyPlayingGame(), 1);
    EXPECT_TRUE(Database::verifyMapCreated());

    // Takes the state object as well, because the live cells, the AI memory, the working copies
    // and the turn number are held there and would otherwise outlive the rows.
    Database::emptyPlayersData(*zh);
    EXPECT_EQ(Database::verifyPlayingGame(), 0);
    EXPECT_FALSE(Database::verifyMapCreated());
    EXPECT_TRUE(zh->mapTileData.empty());
    EXPECT_TRUE(zh->aiMemory.empty());
    EXPECT_EQ(zh->X.PlayerID, 0);
    EXPECT_EQ(zh->actualTurnNumber, 0);
    // Reads the save again, so the checks below see what was written and not what was left in
    // memory.
    Reload();
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 8);
    EXPECT_EQ(Database::checkTokensTable(), 1);
    EXPECT_EQ(Database::verifyPlayingGame(), 0);
}

TEST_F(CentralState, TheMarketCopyReadsAndReplacesRowOne) {
    // With no market row yet, the copy reads as zeros.
    zh->getMarketData();
    EXPECT_EQ(zh->market.Price[Gold], 0);
    zh->market.Price[Gold] = 40;
    zh->addMarketData();
    // Spoils the live price, so the 40 must come from the row.
    zh->market.Price[Gold] = 0;
    zh->getMarketData();
    EXPECT_EQ(zh->market.Price[Gold], 40);
    zh->market.Change[Gold] = -3;
    // The update replaces the first row; the table must not grow to two.
    zh->updateMarketData();
    EXPECT_EQ(SaveManager::game().tblMarket.size(), 1u);
    EXPECT_EQ(SaveManager::game().tblMarket[0].Change[Gold], -3);
    // The result is returned and also kept in FactoriesGetX under the resource.
    EXPECT_EQ(zh->GetFactoriesProductionX(Gold, 6), 6);
    EXPECT_EQ(zh->FactoriesGetX[Gold], 6);
    // 19 lies past the 18 resources and gives 0.
    EXPECT_EQ(zh->GetFactoriesProductionX(19, 6), 0);
}
