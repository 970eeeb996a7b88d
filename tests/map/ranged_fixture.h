#pragma once
// Map 23's layers with an empty live store and a registered map record, and three countries of a
// game in progress: 1 the human, 2 and 3 computer countries, each at relation level 5 toward the
// others; the human's artillery, battleships, submarines and carriers at technology 1. Helpers put armies, fleets,
// cities and sites on the land block around (-18, 27) and the sea block around (-5, 27).
#include <string>
#include <utility>
#include <vector>

#include "map_fixture.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront::maptest {

using ClickState = MapManager::ClickState;
using Draw = platform::ScriptedRandom::Draw;

inline Draw IntDraw(int lo, int hi, int value) { return {false, double(lo), double(hi) + 1, double(value)}; }

class RangedTest : public MapTest {
protected:
    static constexpr int kTurn = 7;
    // Land cells in a row, and sea cells in a row.
    static constexpr Cell Land(int i) { return {-20 + i, 27, 0}; }
    static constexpr Cell Sea(int i) { return {-7 + i, 27, 0}; }

    void SetUp() override {
        MapTest::SetUp();
        for (int id = 1; id <= 3; ++id) {
            TblPlayerData row;
            row.PlayerID = id;
            row.MapNumberPlayers = 3;
            row.IsHuman = id == 1 ? 1 : 0;
            row.Flag = 10 * id;
            row.CountryName = "Country " + std::to_string(id);
            row.TurnNumber = kTurn;
            Database::addPlayerData(row);
            std::vector<int> levels = {0, 5, 5, 5};
            levels[static_cast<std::size_t>(id)] = 100;
            SaveManager::game().tblCountryRelations.push_back({id, levels});
        }
        Country(1, [](PlayerCopy& c) {
            c.TechArtillery = 1;
            c.TechBattleships = 1;
            c.TechSubmarines = 1;
            c.TechAircraftCarriers = 1;
        });
        SetUpMap(23);
        S().mapTileData.clear();
        CurrentRecord();
        LoadHuman();
        ForgetSaveFile();
    }

    // The human's X copy and relations, as the main map screen holds them.
    void LoadHuman() {
        S().getPlayerDataX(1);
        S().getCountryRelationsDataX(1, 3);
    }
    // Sets a country's saved values.
    template <class Edit>
    void Country(int id, Edit edit) {
        WorkingCopy copy;
        S().getPlayerData(copy, id);
        edit(copy);
        S().updatePlayerData(copy);
    }
    // The level country a holds toward country b, in both directions.
    static void Level(int a, int b, int level) {
        LevelOf(a, b) = level;
        LevelOf(b, a) = level;
    }
    static int& LevelOf(int a, int b) { return LevelsOf(a).at(static_cast<std::size_t>(b)); }
    static std::vector<int>& LevelsOf(int id) {
        for (auto& r : SaveManager::game().tblCountryRelations)
            if (r.CRPlayerID == id) return r.CountryRelationsCountryData;
        ADD_FAILURE() << "no relation row for " << id;
        static std::vector<int> none;
        return none;
    }
    static void DropRelations(int id) {
        std::erase_if(SaveManager::game().tblCountryRelations, [id](const auto& r) { return r.CRPlayerID == id; });
    }
    static const std::vector<TblWarNews>& WarNews() { return SaveManager::game().tblWarNews; }

    TilePtr Place(const Cell& c, int owner) {
        return testsupport::OnStore(S(), testsupport::NewCell(c, owner, Maps::IsTileSea(S().currentMapName, c)));
    }
    TilePtr Stack(const Cell& c, int owner, int commanderType, std::vector<UnitsDataEntry> units, int cellOwner) {
        auto t = Place(c, cellOwner);
        testsupport::PutStack(
            *t, {.owner = owner, .id = ++stacks_, .commanderType = commanderType, .units = NewList(std::move(units))});
        return t;
    }
    TilePtr Army(const Cell& c, int owner, std::vector<UnitsDataEntry> units, int cellOwner = -1) {
        return Stack(c, owner, 1, std::move(units), cellOwner < 0 ? owner : cellOwner);
    }
    TilePtr Fleet(const Cell& c, int owner, std::vector<UnitsDataEntry> units, int cellOwner = -1) {
        return Stack(c, owner, 2, std::move(units), cellOwner < 0 ? owner : cellOwner);
    }
    // A city with its garrison of troops, APCs, tanks, artillery and anti-air.
    TilePtr City(const Cell& c, int owner, std::vector<int> garrison, bool main = true) {
        auto t = Place(c, owner);
        garrison.resize(5);
        testsupport::PutCity(*t, {.CityDesignatedID = 40 + c.x,
                                  .CityOwnership = owner,
                                  .CityName = "City",
                                  .CityLevel = 3,
                                  .CityDefendingTroops = garrison[0],
                                  .CityDefendingAPCs = garrison[1],
                                  .CityDefendingTanks = garrison[2],
                                  .CityDefendingArtillery = garrison[3],
                                  .CityDefendingAntiAir = garrison[4],
                                  .CityMain = main,
                                  .CityAttacksAllow = 1});
        return t;
    }
    // A site with its garrison of troops, APCs, tanks and anti-air.
    TilePtr Site(const Cell& c, int owner, std::vector<int> garrison) {
        auto t = Place(c, owner);
        garrison.resize(4);
        testsupport::PutSite(*t, {.ResourceDesignatedID = 60 + c.x,
                                  .ResourceOwnership = owner,
                                  .ResourceType = 7,
                                  .ResourceLevel = 2,
                                  .ResourceDefendingTroops = garrison[0],
                                  .ResourceDefendingAPCs = garrison[1],
                                  .ResourceDefendingTanks = garrison[2],
                                  .ResourceDefendingAntiAir = garrison[3]});
        return t;
    }
    static UnitsDataEntry U(int type, int quantity) { return {0, 0, type, quantity}; }
    static std::vector<std::pair<int, int>> Groups(const TilePtr& t) {
        std::vector<std::pair<int, int>> groups;
        for (const auto& u : Items(t->UnitsData)) groups.emplace_back(u.UnitType, u.UnitQuantity);
        return groups;
    }
    // A table case starts from an empty map and no war news, message or request.
    void ClearMap() {
        S().mapTileData.clear();
        S().currentMapData->TileDataByKey.clear();
        SaveManager::game().tblWarNews.clear();
        S().errorMapShow = 0;
        S().showWarActionResults = S().markedStormAtSeaRange = S().artillerySourceIsCity = false;
        Map().currentClickState = ClickState::None;
        if (Map().colorTilemap) Map().colorTilemap->ClearAllTiles();
        ForgetSaveFile();
    }
    // The strike armed as the main map screen arms it, from a stack or the human's main city.
    void Arm(const Cell& source, int unitType, bool fromCity = false) {
        S().artillerySourceIsCity = fromCity;
        if (fromCity) S().sourceCityPosition = source;
        Map().ShowUnitRange(source, unitType);
    }

    platform::ScriptedRandom& random = globals.random;

private:
    int stacks_ = 0;
};

}  // namespace gridfront::maptest
