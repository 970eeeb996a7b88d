#pragma once
// Map 23 in play for the presses, marks, ships and join tests: three countries with saved rows
// and relations (level 5 between them), a city of the human and one of country 2 far off (so the
// game is not over), a block of plain land to play on, a camera over the map and presses fed
// through the input and the engine clock. The map engine keeps the presses it hands over to a
// move or a strike instead of running them.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "map_fixture.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"

namespace gridfront::maptest {

class RecordingMap : public MapManager {
public:
    using MapManager::MapManager;
    struct HandOver {
        ClickState state;
        Cell cell;
        bool operator==(const HandOver&) const = default;
    };
    std::vector<HandOver> handedOver;

protected:
    void HandOverPress(const Cell& cell) override { handedOver.push_back({currentClickState, cell}); }
};

class PlayTest : public MapTest {
protected:
    static constexpr double kFrame = 0.125;  // exact in binary, so waits end on a frame
    static constexpr int kPlayers = 3;

    void SetUp() override {
        MapTest::SetUp();
        platform::Input::Get().Reset();
        for (int id = 1; id <= kPlayers; ++id) AddCountry(id);
        S().X.MapNumberPlayers = kPlayers;
        S().currentMapName = Maps::selectedMapName(23);
        S().currentMapID = 23;
        map_ = &GetEngine().Add<RecordingMap>(S());
        map_->SetupMap(S().currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, false);
        CurrentRecord();
        S().getPlayerDataX(1);
        // Land around the centre, and room for strikes four cells away.
        land_ = FindPlainBlock(2, 4, {});
        humanCity_ = FindPlainBlock(0, 0, {land_});
        Put(humanCity_, CityOf(1));
        Put(FindPlainBlock(0, 0, {land_, humanCity_}), CityOf(2));
        camera_.orthographicSize = 40;
        const auto centre = map_->grid->GetCellCenterWorld(land_);
        camera_.position = {centre.x, centre.y, -10};
        map_->mainCamera = &camera_;
        // Presses far from the clock's start, so that "no press yet" is never within the wait.
        Frames(80);
    }
    void TearDown() override {
        platform::Input::Get().Reset();
        MapTest::TearDown();
    }

    RecordingMap& M() { return *map_; }

    void AddCountry(int id) {
        Zorv_Handler::resetPlayerData(S().X);
        S().X.PlayerID = id;
        S().X.IsHuman = id == 1 ? 1 : 0;
        S().X.PlayerFlag = id;
        S().X.MapNumberPlayers = kPlayers;
        S().X.CountryName = "Country " + std::to_string(id);
        S().addPlayerDataX();
        std::vector<int> levels(kPlayers + 1, 5);
        levels[0] = 0;
        levels[static_cast<std::size_t>(id)] = 100;
        Database::addCountryRelationsData({id, levels});
    }
    // The level `holder` holds towards `towards`.
    void SetRelation(int holder, int towards, int level) {
        for (auto& row : SaveManager::game().tblCountryRelations)
            if (row.CRPlayerID == holder) row.CountryRelationsCountryData[static_cast<std::size_t>(towards)] = level;
    }
    // A saved value of the human's row, and the X copy loaded again from it.
    template <class F>
    void ChangeHuman(F change) {
        S().getPlayerDataX(1);
        change(S().X);
        S().updatePlayerDataX();
        S().getPlayerDataX(1);
    }

    // A cell whose square of `plain` cells around it is plain land of the map (no sea, nothing
    // impassable) and whose square of `passable` cells has nothing impassable, at least 6 cells
    // beyond those squares from each of `awayFrom`.
    Cell FindPlainBlock(int plain, int passable, const std::vector<Cell>& awayFrom) {
        const std::string map = S().currentMapName;
        const int radius = std::max(plain, passable);
        for (const auto& [cell, content] : M().baseTilemap->AllCells()) {
            bool near = false;
            for (const Cell& other : awayFrom)
                near = near || (std::abs(cell.x - other.x) < 6 + radius && std::abs(cell.y - other.y) < 6 + radius);
            if (near) continue;
            bool fits = true;
            for (int dx = -radius; dx <= radius && fits; ++dx)
                for (int dy = -radius; dy <= radius && fits; ++dy) {
                    const Cell c{cell.x + dx, cell.y + dy, 0};
                    const bool inPlain = std::abs(dx) <= plain && std::abs(dy) <= plain;
                    fits =
                        M().HasBaseTile(c) && !Maps::IsTileUnwalkable(map, c) && (!inPlain || !Maps::IsTileSea(map, c));
                }
            if (fits) return cell;
        }
        ADD_FAILURE() << "map 23 has no such block";
        return {};
    }
    Cell At(int dx, int dy) const { return {land_.x + dx, land_.y + dy, 0}; }

    // Cell entries as the game keeps them, stored in the live store and the record and drawn.
    TilePtr Put(const Cell& cell, MapTileEntry entry) {
        entry.TileLocation = cell;
        auto tile = std::make_shared<MapTileEntry>(std::move(entry));
        M().UpdateMapTile(cell, tile, tile->Ownership);
        return tile;
    }
    void Remove(const Cell& cell) {
        S().mapTileData.erase(cell);
        if (S().currentMapData) S().currentMapData->TileDataByKey.erase(cell);
    }
    static MapTileEntry Land(int owner = 0) { return *testsupport::NewCell({}, owner); }
    static MapTileEntry Sea(int owner = 0) { return *testsupport::NewCell({}, owner, true); }
    static MapTileEntry Army(int owner, std::vector<UnitsDataEntry> units = {}, int type = 1) {
        MapTileEntry e = type == 2 ? Sea(owner) : Land(owner);
        if (units.empty()) units = {{1, owner, type == 2 ? 12 : 1, 100}};
        testsupport::PutStack(e, {.owner = owner,
                                  .id = 40 + owner,
                                  .commanderID = 5,
                                  .commanderType = type,
                                  .commanderName = type == 2 ? "Adm. Reed" : "Gen. Vale",
                                  .units = NewList(std::move(units)),
                                  .groupsOfTheOwner = false});
        return e;
    }
    static MapTileEntry Fleet(int owner, std::vector<UnitsDataEntry> units = {}) {
        return Army(owner, std::move(units), 2);
    }
    static MapTileEntry CityOf(int owner, bool sea = false) {
        MapTileEntry e = sea ? Sea(owner) : Land(owner);
        testsupport::PutCity(e, {.CityDesignatedID = 7, .CityOwnership = owner, .CityName = "Town", .CityLevel = 1});
        return e;
    }
    static MapTileEntry SiteOf(int owner) {
        MapTileEntry e = Land(owner);
        testsupport::PutSite(
            e, {.ResourceDesignatedID = 8, .ResourceOwnership = owner, .ResourceType = 1, .ResourceLevel = 1});
        return e;
    }
    static MapTileEntry WithSkill(MapTileEntry e, int skill, int level = 1) {
        e.UnitsGeneralSkills = NewList<SkillsDataEntry>({{skill, level}});
        return e;
    }

    // Input: a press of the primary button on a cell, frames going by, a single finger.
    platform::Vec2 ScreenOf(const Cell& cell) const {
        return camera_.WorldToScreenPoint(map_->grid->GetCellCenterWorld(cell));
    }
    void Press(const Cell& cell) {
        auto& input = platform::Input::Get();
        input.BeginFrame();
        input.SetPointer(ScreenOf(cell));
        input.PressButton(platform::MouseButton::Primary);
        GetEngine().Frame(kFrame);
        input.ReleaseButton(platform::MouseButton::Primary);
    }
    void Touch(const Cell& cell) {
        auto& input = platform::Input::Get();
        input.BeginFrame();
        input.TouchDown(1, ScreenOf(cell));
        GetEngine().Frame(kFrame);
        input.TouchUp(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::Input::Get().BeginFrame();
            GetEngine().Frame(kFrame);
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // The marks on a layer: the name of the tile at a cell ("" none).
    static std::string NameAt(const platform::TileLayer* layer, const Cell& cell) {
        auto tile = layer ? layer->GetTile(cell) : nullptr;
        return tile ? tile->name : "";
    }
    static constexpr const char* kMoveMark = "Images/movement/movement_arrow";
    static constexpr const char* kAttackMark = "Images/movement/war_action";
    static constexpr const char* kJoinMark = "Images/movement/join_forces_arrow";

    Cell land_, humanCity_;
    platform::Camera camera_;

private:
    RecordingMap* map_ = nullptr;
};

}  // namespace gridfront::maptest
