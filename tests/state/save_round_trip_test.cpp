// A whole game built and changed through the central state object, saved and read back.
#include <gtest/gtest.h>

#include "state/database.h"
#include "state/save_data.h"
#include "state_fixture.h"

using namespace gridfront;

namespace {

// Builds a four-country game on a map of 64 by 40 cells, mostly through the working copies of the
// state object, saves it, reloads it and compares table by table with a copy taken before.
// BuildMap() fills the cells by arithmetic on x and y, so each run gives the same map with varied
// contents. AddPlayer() has to run before the slots can fetch a country. The two smaller tests
// cover cells shared between the live store and the map record, and cells written without their
// default members.
std::shared_ptr<TblMapData> BuildMap() {
    auto map = std::make_shared<TblMapData>(23, 1, 64, 40, 2560, 0, 0, std::make_shared<std::vector<int>>(
                                                                             std::vector<int>{4, 0, -2}));
    // Numbers are handed out row by row from 1 and end up as the totals set after the loops.
    int city = 0, site = 0, stack = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Puts the origin inside the map: x runs from -32 to 31 and y from -20 to 19, so the
            // keys include negative numbers, from "-32_-20_0" on. Cell 0,0,0 exists and is used by
            // a later test.
            const Cell cell{x - 32, y - 20, 0};
            auto t = std::make_shared<MapTileEntry>();
            t->TileLocation = cell;
            t->IsWalkable = (x + y) % 7 != 0;
            t->IsSeaTile = y > 35;
            t->Ownership = (x * 3 + y) % 5;
            // A cell gets a city or a resource site, never both: at x 0, y 0 both remainders are 0
            // and the city wins.
            if ((x + 2 * y) % 61 == 0) {
                t->OverlayID = 1;
                t->CityID = ++city;
                // The quotes, line break and accented letter in the name need escaping or UTF-8 in
                // the file. Levels run from 1 to 10, with city 9 at 10 and city 10 back at 1, so
                // loading has nothing to lower.
                t->CitiesData->push_back({city, t->Ownership, "Città \"" + std::to_string(city) + "\"\n", 1 + city % 10,
                                          1000, 100, 50, 25, 10, city == 1, 0, 1, 2});
            } else if ((x + y) % 53 == 0) {
                t->OverlayID = 2;
                t->ResourceID = ++site;
                // Types stay within 1 to 18 (site 17 has 18, site 18 has 1), because an entry of
                // type 19 is dropped on loading.
                t->ResourcesData->push_back({site, t->Ownership, 1 + site % 18, 1 + site % 5, 1000, 100, 50, 25});
            }
            // One stack at most per row. Sea rows 36 to 39 have one each, at x 19, 8, 18 and 25
            // (19 * 36 = 684 = 7 * 97 + 5), so the carried-unit members below do get filled.
            if ((x * y) % 97 == 5) {
                t->UnitsID = ++stack;
                t->UnitsOwnership = t->Ownership;
                t->UnitsGeneralID = stack % 100 + 1;
                t->UnitsGeneralType = t->IsSeaTile ? 2 : 1;
                t->UnitsGeneralName = "General " + std::to_string(stack);
                t->UnitsGeneralExperienceUsed = stack;
                t->UnitsGeneralExperienceGot = 3 * stack;
                t->UnitsGeneralSkills->push_back({1 + stack % 12, 2});
                t->UnitsMovementAllow = 3;
                t->UnitsAttacksAllow = 1;
                t->UnitsData->push_back({stack, t->Ownership, 1, 500 + stack});
                t->UnitsData->push_back({stack, t->Ownership, 3, 20});
                if (t->IsSeaTile) {
                    t->IsCarryingUnit = true;
                    t->LoadedUnitID = 900 + stack;
                    t->LoadedUnitOriginalGeneralID = 7;
                    t->LoadedUnitOriginalGeneralType = 1;
                    t->LoadedUnitOriginalGeneralName = "Carried";
                    t->LoadedUnitOriginalSkills->push_back({4, 1});
                    t->LoadedUnitData->push_back({900 + stack, t->Ownership, 2, 40});
                    t->InitialTransportShipsWhenLoaded = 25;
                }
            }
            map->SetTileEntry(cell, t);
        }
    }
    map->TotalCities = city;
    map->TotalResources = site;
    auto mines = std::make_shared<RevealedMinesTable>();
    (*mines)[1][2].insert({3, -4, 0});
    (*mines)[1][2].insert({5, 6, 0});
    (*mines)[3][1].insert({0, 0, 0});
    map->SetRevealedMinesData(mines);
    return map;
}

void AddPlayer(Zorv_Handler& zh, int id) {
    // X still holds the country added by the call before, so it is cleared first; fields not set
    // here would otherwise carry over.
    Zorv_Handler::resetPlayerData(zh.X);
    zh.X.PlayerID = id;
    zh.X.IsHuman = id == 1;
    zh.X.PlayerFlag = 10 + id;
    zh.X.CountryName = "País " + std::to_string(id);
    zh.X.GameDifficulty = 3;
    zh.X.TurnNumber = 1;
    zh.X.GameMap = 23;
    zh.X.MapType = 1;
    zh.X.MapNumberPlayers = 4;
    zh.X.MapResources = 40;
    zh.X.MapTotalTiles = 2560;
    zh.X.Money = 1'000'000 * id;
    zh.X.Troops = 100 * id;
    zh.addPlayerDataX();
}

}  // namespace

class SaveRoundTrip : public statetest::StateTest {};

TEST_F(SaveRoundTrip, EveryRecordChangedThroughTheWorkingCopiesComesBackEqual) {
    for (int id = 1; id <= 4; ++id) AddPlayer(*zh, id);

    // One change per slot, each on a value no other slot touches.
    zh->getPlayerDataX(1);
    zh->X.Money += 5;
    zh->X.Resources[Gold] = 11;
    zh->X.TechSatellite = 2;
    zh->updatePlayerDataX();
    zh->getPlayerDataY(2);
    zh->Y.Tanks = 222;
    zh->Y.Factories[Silicon] = 4;
    zh->updatePlayerDataY();
    zh->getPlayerDataZ(3);
    zh->Z.spyAssassination = 3;
    zh->Z.AiFocus = 2;  // memory only
    zh->Z.AiSavingsForMilitary = 5'000'000'000;
    zh->updatePlayerDataZ();
    zh->getPlayerDataZZ(4);
    zh->ZZ.TechNuclearWarHead = 5;
    zh->updatePlayerDataZZ();
    // Country 2 was changed through Y before. Fetched only after updatePlayerDataY(), Attacker
    // starts with the 222 tanks, and both changes are checked together at the end.
    zh->getAttackerPlayerData(2);
    zh->Attacker.BallisticMissiles = 9;
    zh->updateAttackerPlayerData();
    zh->getDefenderPlayerData(3);
    zh->Defender.Submarines = 31;
    zh->updateDefenderPlayerData();

    for (int id = 1; id <= 4; ++id) {
        // Index 0 is no country, so four countries need five entries. Row 3 starts as 0, 5, 5,
        // 100, 5, with 100 for the country itself.
        std::vector<int> levels(5, 5);
        levels[0] = 0;
        levels[static_cast<std::size_t>(id)] = 100;
        Database::addCountryRelationsData({id, levels});
        Database::addRelationsActionsData({id, std::vector<int>(5, 0)});
        Database::addRelationsNoSpyOffersData({id, std::vector<int>(5, 0)});
        Database::addRelationsResearchOffersData({id, std::vector<int>(5, 0)});
        Database::addRelationsTradeOffersData({id, std::vector<int>(5, 0)});
        Database::addRelationsUnitedNationsOffersData({id, std::vector<int>(5, 0)});
    }
    Database::addRelationsAgreementsData({2, {0, 1, 0}});
    SaveManager::game().tblUnitedNationsResolutions.push_back({1, {3, 4}});
    SaveManager::game().tblUnitedNationsVotes.push_back({1, {1, 0, 1}});
    zh->getCountryRelationsDataZ(3, 4);
    zh->Z.countryRelationsID[1] = 1;
    zh->updateCountryRelationsZ(1, 3);
    zh->getRelationsTradeOffersDataX(1, 4);
    zh->X.relationsTradeOffersID[2] = 1;
    zh->updateRelationsTradeOffersX(1, 1);
    zh->getRelationsActionsDataZ(3, 4);
    zh->Z.relationsActionsID[4] = 1;
    zh->updateRelationsActionsZ(1, 3);

    zh->actualTurnNumber = 6;
    zh->addRelationsNews(2, 1, "A", "B", 12, 11, 7, 100, 0, 0, 0, 300, {1, 2});
    zh->spyPrimaryCountryID = 1;
    zh->spyTargetCountryID = 2;
    zh->spyMissionID = 105;
    zh->spyDataC = "c";
    zh->resultsSpyMission = true;
    zh->addSpyNews();
    zh->resetWarParameters();
    zh->warPrimaryCountryID = 1;
    zh->warTargetCountryID = 3;
    zh->warActionID = 200;
    zh->warAttackerName = "A";
    zh->wTanksDefenderLost() = 17;
    zh->wBattleResults = 4;
    zh->wLoadedUnitCasualty = 2;
    // createWarData() and addWarNews() take no arguments and can draw only on the state object, so
    // the w fields are set before them and the packed data is stored in between.
    zh->WarData = zh->createWarData();
    zh->addWarNews();
    zh->market.Price[Wood] = 77;
    zh->market.Available[Silicon] = 5;
    zh->addMarketData();
    zh->addPlayerStatus(11, 300, 4, 9, 2, 1, 1500, 1, 88);
    zh->uID = 7;
    zh->tokensNum = 500;
    zh->gameOption[15] = 1;
    zh->uMaxMapUnlocked = 5;
    zh->addTokensRow();
    auto& settings = SaveManager::PlayerSettings();
    settings.langID = 5;
    settings.sound = false;
    // A quote, a tab, a control byte and an accented letter each have to survive the writer's
    // escaping.
    settings.referrerData = "ref \"x\"\t\x01 é";
    auto map = BuildMap();
    Database::AddMapData(map);
    ASSERT_TRUE(SaveManager::Save());

    // Keep what we expect, then read the file as a new run would.
    SaveData expected = SaveManager::Data();
    for (auto& row : expected.game.tblPlayerData) {
        // These members are never written and come back as 0, so the copy must have them at 0 too;
        // country 3 was given a focus of 2 and savings of 5,000,000,000.
        row.AiFocus = row.AiFocusTurnsRemaining = 0;
        row.AiSavingsForTech = row.AiSavingsForEconomy = row.AiSavingsForMilitary = 0;
    }
    Reload();
    const SaveData& got = SaveManager::Data();
    EXPECT_FALSE(SaveManager::LastLoadProblem().badFileMovedAside);

    EXPECT_EQ(got.playerSettings, expected.playerSettings);
    EXPECT_EQ(got.tblTokens, expected.tblTokens);
    const auto& g = got.game;
    const auto& e = expected.game;
    EXPECT_EQ(g.tblPlayerData, e.tblPlayerData);
    EXPECT_EQ(g.tblCountryRelations, e.tblCountryRelations);
    EXPECT_EQ(g.tblRelationsActions, e.tblRelationsActions);
    EXPECT_EQ(g.tblRelationsAgreements, e.tblRelationsAgreements);
    EXPECT_EQ(g.tblRelationsNoSpyOffers, e.tblRelationsNoSpyOffers);
    EXPECT_EQ(g.tblRelationsResearchOffers, e.tblRelationsResearchOffers);
    EXPECT_EQ(g.tblRelationsTradeOffers, e.tblRelationsTradeOffers);
    EXPECT_EQ(g.tblRelationsUnitedNationsOffers, e.tblRelationsUnitedNationsOffers);
    EXPECT_EQ(g.tblRelationsNews, e.tblRelationsNews);
    EXPECT_EQ(g.tblSpyNews, e.tblSpyNews);
    EXPECT_EQ(g.tblWarNews, e.tblWarNews);
    EXPECT_EQ(g.tblUnitedNationsResolutions, e.tblUnitedNationsResolutions);
    EXPECT_EQ(g.tblUnitedNationsVotes, e.tblUnitedNationsVotes);
    EXPECT_EQ(g.tblPlayerStatus, e.tblPlayerStatus);
    EXPECT_EQ(g.tblMarket, e.tblMarket);

    ASSERT_TRUE(g.tblMapData);
    const TblMapData& m = *g.tblMapData;
    EXPECT_EQ(std::tie(m.MapID, m.MapType, m.Width, m.Height, m.TotalTiles, m.TotalCities, m.TotalResources),
              std::tie(map->MapID, map->MapType, map->Width, map->Height, map->TotalTiles, map->TotalCities,
                       map->TotalResources));
    ASSERT_TRUE(m.MapRules);
    EXPECT_EQ(*m.MapRules, *map->MapRules);
    // 64 times 40 cells. The check must stop the test on a different count, because the loop below
    // moves a second iterator along without testing for its end.
    ASSERT_EQ(m.TileDataByKey.size(), 2560u);
    auto it = m.TileDataByKey.begin();
    for (const auto& [key, cell] : map->TileDataByKey) {
        EXPECT_EQ(it->first, key);
        // SameAs() compares contents, since the reload has built new cell objects. The key check
        // before it also fixes the order of the cells.
        EXPECT_TRUE(it->second->SameAs(*cell)) << key;
        ++it;
    }
    EXPECT_EQ(*m.RevealedMinesData(), *map->RevealedMinesData());

    // The changes made through each slot are the ones that came back.
    zh->getPlayerDataX(1);
    // Equality with the copy would hold even if a slot had lost its change before the save, as
    // both sides would lack it. The checks from here on name the values: 1,000,000 plus 5.
    EXPECT_EQ(zh->X.Money, 1'000'005);
    EXPECT_EQ(zh->X.Resources[Gold], 11);
    zh->getPlayerDataY(2);
    EXPECT_EQ(std::tie(zh->Y.Tanks, zh->Y.Factories[Silicon], zh->Y.BallisticMissiles), std::tuple(222, 4, 9));
    zh->getPlayerDataZ(3);
    EXPECT_EQ(std::tie(zh->Z.spyAssassination, zh->Z.Submarines, zh->Z.AiFocus), std::tuple(3, 31, 0));
    zh->getPlayerDataZZ(4);
    EXPECT_EQ(zh->ZZ.TechNuclearWarHead, 5);
    zh->getCountryRelationsDataZ(3, 4);
    // Row 3 began as 0, 5, 5, 100, 5 and entry 1 was set to 1 through Z.
    EXPECT_EQ(zh->Z.countryRelationsID, (std::vector<int>{0, 1, 5, 100, 5}));
    zh->getRelationsTradeOffersDataX(1, 4);
    EXPECT_EQ(zh->X.totalTradePartners, 1);
    zh->getTokensInformation();
    EXPECT_EQ(std::tie(zh->uID, zh->tokensNum, zh->gameOption[15], zh->uMaxMapUnlocked), std::tuple(7, 500, 1, 5));
}

TEST_F(SaveRoundTrip, CellListsSharedByTwoHoldersStayOneObject) {
    auto map = BuildMap();
    // The live store and the record hold the same cell: a change through one shows in the other.
    const std::string key = CellKey({0, 0, 0});
    zh->mapTileData.set(key, *map->TileDataByKey.find(key));
    (*zh->mapTileData.find(key))->Ownership = 9;
    // Both stores hold a shared pointer to one object, so the 9 written through one is read
    // through the other. If set() cloned the cell, the record would go stale.
    EXPECT_EQ((*map->TileDataByKey.find(key))->Ownership, 9);
    EXPECT_EQ(map->TileData().find({0, 0, 0})->get(), map->TileDataByKey.find(key)->get());
}

TEST_F(SaveRoundTrip, ACellLeavesOutTheMembersThatHoldTheirDefaultAndReadsBackTheSame) {
    SaveData save;
    save.game.tblMapData = std::make_shared<TblMapData>(23, 1, 64, 40, 0, 0, 0, nullptr);
    auto empty = std::make_shared<MapTileEntry>();
    auto land = std::make_shared<MapTileEntry>();
    land->TileLocation = {1, -2, 0};
    land->Ownership = 2;
    land->IsWalkable = true;
    // Set first, so it is written first: the text expected below begins with {}, followed by the
    // land cell.
    save.game.tblMapData->SetTileEntry({0, 0, 0}, empty);
    save.game.tblMapData->SetTileEntry(land->TileLocation, land);
    const std::string text = WriteSaveJson(save);
    // A cell built with nothing on it writes as an empty object: every default is the empty value.
    EXPECT_NE(text.find(R"("_tileDataValues":[{},{"_TileLocation":{"x":1,"y":-2,"z":0},"_Ownership":2,)"
                        R"("_IsWalkable":true}])"),
              std::string::npos)
        << text;
    const auto read = ReadSaveJson(text);
    ASSERT_TRUE(read.save) << read.error;
    const auto& cells = read.save->game.tblMapData->TileDataByKey;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE((*cells.find(Cell{0, 0, 0}))->SameAs(*empty));
    EXPECT_TRUE((*cells.find(land->TileLocation))->SameAs(*land));
    // Writing what was read gives the same text, so a left-out default is not turned into a
    // written one by a round trip.
    EXPECT_EQ(WriteSaveJson(*read.save), text);
}
