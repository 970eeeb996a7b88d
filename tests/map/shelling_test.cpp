// Artillery and battleship shelling on the map: the attack used, the losses written into the
// target cell, the commander's experience, the war news row, the attacked country's answer and
// the save; and the experience and war-loss rules the map's battles share.
#include "combat/battle_land.h"
#include "ranged_fixture.h"

using namespace gridfront;
using gridfront::maptest::ClickState;
using gridfront::maptest::IntDraw;

namespace {

class Shelling : public maptest::RangedTest {
protected:
    void SetUp() override {
        RangedTest::SetUp();
        // At war with the human already: no answer unless a test makes peace first.
        Level(1, 2, 1);
        Level(1, 3, 1);
    }
    // The one draw of a declaration of war.
    void WarDeclared() { random.Int(500); }
    // The strike armed and its target pressed, as the click state machine hands it over.
    void ShellFrom(const Cell& source, const Cell& target, bool fromCity = false) {
        Arm(source, 4, fromCity);
        Map().HandleArtilleryTargetClick(target);
    }
    void BombardFrom(const Cell& source, const Cell& target) {
        Arm(source, 12);
        Map().HandleBattleshipTargetClick(target);
    }
    // A shell that hits (below every chance) and one that misses.
    void Hit() { random.Float(0.5f); }
    void Miss() { random.Float(99); }
    const TblWarNews& News() {
        static const TblWarNews none;
        EXPECT_EQ(WarNews().size(), 1u);
        return WarNews().empty() ? none : WarNews().back();
    }
    const TblMapData& Record() { return *S().currentMapData; }
};

TEST_F(Shelling, ABatteryShellsAnEnemyArmyAndEverythingAfterItFollows) {
    const Cell gun = Land(0), enemy = Land(1);
    const TilePtr battery = Army(gun, 1, {U(4, 1)});
    const TilePtr army = Army(enemy, 2, {U(1, 100)});
    Level(1, 2, 5);
    Hit();
    random.Int(10);  // one hit kills 1 to 12 troops
    WarDeclared();
    ShellFrom(gun, enemy);

    ASSERT_EQ(random.Draws().size(), 3u);
    EXPECT_EQ(random.Draws()[1], IntDraw(1, 12, 10));
    EXPECT_EQ(Groups(army), (std::vector<std::pair<int, int>>{{1, 90}}));
    EXPECT_EQ(battery->UnitsAttacksUsed, 1);
    EXPECT_EQ(battery->UnitsGeneralExperienceGot, 10);  // a troop is worth 1
    const TblWarNews& news = News();
    EXPECT_EQ(news.ActionID, 101);
    EXPECT_EQ(news.PrimaryCountryID, 1);
    EXPECT_EQ(news.TargetCountryID, 2);
    EXPECT_EQ(news.FlagAttacker, 10);
    EXPECT_EQ(news.FlagDefender, 20);
    EXPECT_EQ(news.AttackerName, "Country 1");
    EXPECT_EQ(news.DefenderName, "Country 2");
    EXPECT_TRUE(news.ResultsWarMission);
    EXPECT_EQ(news.WarTurnNumber, kTurn);
    EXPECT_EQ(S().wTroopsDefenderLost(), 10);
    EXPECT_GE(S().wBattleResults, 2);
    EXPECT_TRUE(S().showWarActionResults);
    // Saved with the survivors; the marks are gone and the click state left.
    EXPECT_TRUE(SaveWritten());
    ASSERT_TRUE(Record().TileDataByKey.find(enemy));
    EXPECT_EQ(Items((*Record().TileDataByKey.find(enemy))->UnitsData).front().UnitQuantity, 90);
    EXPECT_EQ(Map().currentClickState, ClickState::None);
    EXPECT_EQ(Map().colorTilemap->TileCount(), 0u);
    // Country 2 answers at level 5 with war.
    EXPECT_EQ(LevelOf(2, 1), 1);
}

// The attacked country answers by the damage done: a barrage that destroyed nothing is no win to
// it, one that wiped a stack out the most crushing.
TEST_F(Shelling, TheAnswerGrowsWithTheDamageAndAWipedOutStackLeavesTheMap) {
    for (const bool wipe : {false, true}) {
        SCOPED_TRACE(wipe);
        ClearMap();
        SaveManager::game().tblRelationsNews.clear();
        Level(1, 2, 8);
        const Cell gun = Land(0), enemy = Land(1);
        Army(gun, 1, {U(4, 1)});
        const TilePtr army = Army(enemy, 2, {U(1, 5)});
        army->IsCarryingUnit = true;
        army->LoadedUnitData = NewList<UnitsDataEntry>({{0, 2, 1, 300}});
        if (wipe) {
            Hit();
            random.Int(12);
            WarDeclared();
        } else {
            Miss();
        }
        ShellFrom(gun, enemy);
        if (wipe) {
            // Commander, units and carried army are gone and return to no stock.
            EXPECT_EQ(army->UnitsID, 0);
            EXPECT_EQ(army->UnitsGeneralID, 0);
            EXPECT_FALSE(army->IsCarryingUnit);
            EXPECT_EQ(army->OverlayID, 0);
            EXPECT_EQ(S().wBattleResults, 8);
            EXPECT_EQ(News().TargetCountryID, 2);
            WorkingCopy two;
            S().getPlayerData(two, 2);
            EXPECT_EQ(two.Troops, 0);
            EXPECT_EQ(LevelOf(2, 1), 1) << "war";
        } else {
            EXPECT_EQ(S().wBattleResults, 1);
            EXPECT_FALSE(News().ResultsWarMission);
            EXPECT_EQ(LevelOf(2, 1), 8) << "only a threat";
            ASSERT_EQ(SaveManager::game().tblRelationsNews.size(), 1u);
            EXPECT_EQ(SaveManager::game().tblRelationsNews.front().RelationsAction, 17);
        }
    }
}

TEST_F(Shelling, AShelledCityOrSiteKeepsItsOwnerAndLevelAndOnlyItsGarrisonChanges) {
    // The main city's three guns: a shell at each kind of the garrison, the one at the troops hits.
    const Cell city = Land(0), target = Land(1);
    const TilePtr own = City(city, 1, {0, 0, 0, 3});
    const TilePtr theirs = City(target, 2, {50, 0, 2, 0, 4});
    Hit();
    random.Int(7);
    Miss(), Miss();
    ShellFrom(city, target, true);
    const CitiesDataEntry& c = theirs->CitiesData->front();
    EXPECT_EQ(c.CityDefendingTroops, 43);
    EXPECT_EQ(c.CityDefendingTanks, 2);
    EXPECT_EQ(c.CityDefendingAntiAir, 4);
    EXPECT_EQ(c.CityOwnership, 2);
    EXPECT_EQ(c.CityLevel, 3);
    EXPECT_EQ(theirs->Ownership, 2);
    EXPECT_EQ(own->CitiesData->front().CityAttacksUsed, 1);
    EXPECT_EQ(News().ActionID, 201);
    EXPECT_FALSE(S().artillerySourceIsCity);

    ClearMap();
    const TilePtr battery = Army(city, 1, {U(4, 1)});
    const TilePtr site = Site(target, 2, {20, 0, 0, 4});
    Hit();  // the one shell goes to the troops
    random.Int(3);
    ShellFrom(city, target);
    const ResourcesDataEntry& r = site->ResourcesData->front();
    EXPECT_EQ(r.ResourceDefendingTroops, 17);
    EXPECT_EQ(r.ResourceDefendingAntiAir, 4);
    EXPECT_EQ(r.ResourceLevel, 2);
    EXPECT_EQ(site->Ownership, 2);
    EXPECT_EQ(News().ActionID, 213);
    EXPECT_EQ(battery->UnitsGeneralExperienceGot, 3);
}

TEST_F(Shelling, BattleshipsBombardFleetsArmiesCitiesSitesAndEmptyCells) {
    const Cell fleet = Sea(0), ships = Sea(1), coast = Land(10);
    const struct {
        const char* what;
        std::function<void()> build;
        Cell target;
        int action;
        int lostType;  // the kind hit, 0 for none
        int damage;    // per hit: ships 1, troops 1 to 20
    } cases[] = {
        {"a fleet", [&] { Fleet(ships, 2, {U(11, 4)}); }, ships, 105, 11, 1},
        {"an army", [&] { Army(coast, 2, {U(1, 100)}); }, coast, 104, 1, 20},
        {"a city", [&] { City(coast, 2, {100}); }, coast, 203, 1, 20},
        {"a site", [&] { Site(coast, 2, {100}); }, coast, 214, 1, 20},
        {"a cell without entry", [] {}, ships, 104, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMap();
        const TilePtr source = Fleet(fleet, 1, {U(12, 1)});
        c.build();
        if (c.lostType != 0) Hit(), random.Int(c.damage);
        BombardFrom(fleet, c.target);
        EXPECT_EQ(News().ActionID, c.action);
        EXPECT_EQ(S().DefenderLostOf(c.lostType == 0 ? 1 : c.lostType), c.damage);
        EXPECT_EQ(source->UnitsAttacksUsed, 1);
        EXPECT_EQ(source->UnitsGeneralExperienceGot, c.damage * MapManager::GetExperienceForUnitDestroyed(c.lostType));
        if (c.lostType == 0) {
            EXPECT_EQ(News().TargetCountryID, 0);
            EXPECT_FALSE(GetTileInfo(S(), c.target));
        }
    }
}

// The shells fall on the country whose units are hit: a stack's own country when it stands on
// another's cell, nobody's technology, flag or name on a cell of no one.
TEST_F(Shelling, TheStrikeIsReckonedAgainstTheCountryItHits) {
    Country(3, [](PlayerCopy& c) {
        c.TechTroops = 30;  // no shell can hit these troops
        c.PlayerFlag = 30;
    });
    const Cell gun = Land(0), target = Land(1);
    Army(gun, 1, {U(4, 1)});
    Army(target, 3, {U(1, 100)}, 2);
    ShellFrom(gun, target);  // no draw: country 3's troops are out of reach of the shells
    EXPECT_EQ(News().TargetCountryID, 3);
    EXPECT_EQ(News().FlagDefender, 30);
    EXPECT_EQ(News().DefenderName, "Country 3");

    ClearMap();
    Army(gun, 1, {U(4, 1)});
    Site(target, 0, {100});
    S().getDefenderPlayerData(3);  // an earlier action's country
    Miss();
    ShellFrom(gun, target);
    EXPECT_EQ(News().TargetCountryID, 0);
    EXPECT_EQ(News().FlagDefender, 0);
    EXPECT_EQ(News().DefenderName, "");
}

TEST_F(Shelling, GunsThatDoNotFireStillUseTheAttackAndRecordNothing) {
    const Cell gun = Land(0), target = Land(1);
    const TilePtr battery = Army(gun, 1, {U(4, 1)});
    const TilePtr army = Army(target, 2, {U(1, 100)});
    Map().PerformArtilleryAttack(gun, {}, target, army, Items(army->UnitsData),
                                 MapManager::ArtilleryTargetType::MobileUnits);
    Map().PerformArtilleryAttack(gun, {{0, 1, 4, 0}}, target, army, Items(army->UnitsData),
                                 MapManager::ArtilleryTargetType::MobileUnits);
    EXPECT_EQ(battery->UnitsAttacksUsed, 2);
    EXPECT_TRUE(WarNews().empty());
    EXPECT_FALSE(SaveWritten());
    EXPECT_EQ(Groups(army), (std::vector<std::pair<int, int>>{{1, 100}}));
    // A fleet without a stack on its cell fires nothing at all.
    Place(Sea(0), 1);
    Map().PerformBattleshipAttack(Sea(0), {{0, 1, 12, 5}}, target, army, Items(army->UnitsData),
                                  MapManager::BattleshipTargetType::LandUnit, false);
    EXPECT_TRUE(WarNews().empty());
}

TEST_F(Shelling, ExperienceGoesOnlyToACommanderAndOnlyIntoTheLiveStore) {
    const TilePtr army = Army(Land(0), 1, {U(1, 1)});
    S().currentMapData->SetTileEntry(Land(0), std::make_shared<MapTileEntry>(*army));
    S().mapTileData.erase(Land(0));
    Map().AwardExperienceToGeneral(army, 70);
    EXPECT_EQ(army->UnitsGeneralExperienceGot, 70);
    EXPECT_EQ(GetTileInfo(S(), Land(0)), army);
    EXPECT_EQ((*Record().TileDataByKey.find(Land(0)))->UnitsGeneralExperienceGot, 0);
    Map().AwardExperienceToGeneral(army, 0);
    army->UnitsGeneralID = 0;
    Map().AwardExperienceToGeneral(army, 5);
    Map().AwardExperienceToGeneral(nullptr, 5);
    EXPECT_EQ(army->UnitsGeneralExperienceGot, 70);
}

TEST_F(Shelling, BattleLossesAddToTheCountersOfTheFourteenKinds) {
    BattleCalculator::BattleResult battle;
    battle.AttackerLosses[1] = 300;
    battle.AttackerLosses[14] = 2;
    battle.DefenderLosses[3] = 5;
    battle.DefenderLosses[15] = 9;
    S().wTroopsAttackerLost() = 10;
    Map().UpdateWarLossesFromBattleResult(battle);
    Map().UpdateWarLossesFromBattleResult(battle);
    EXPECT_EQ(S().wTroopsAttackerLost(), 610);
    EXPECT_EQ(S().wSubmarinesAttackerLost(), 4);
    EXPECT_EQ(S().wTanksDefenderLost(), 10);
    EXPECT_EQ(S().wBallisticDefenderLost(), 0);
}

TEST_F(Shelling, AGarrisonListsItsUnitsUnderTheOwnerGivenEvenNone) {
    const TilePtr city = City(Land(0), 2, {30, 0, 4, 0, 2});
    const auto owners = [](const MapManager::UnitList& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& u : list) out.emplace_back(u.UnitType, u.UnitOwnership);
        return out;
    };
    EXPECT_EQ(owners(MapManager::GetDefendersFromTileEntity(city.get(), 0)),
              (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}, {5, 0}}));
    EXPECT_EQ(owners(MapManager::GetDefendersFromTileEntity(city.get(), 2)),
              (std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {5, 2}}));
    EXPECT_TRUE(MapManager::GetDefendersFromTileEntity(nullptr, 2).empty());
}

}  // namespace
