// The ranged strikes on the map: which cells a strike can reach, and the press on a target that
// checks the source and the target, sorts the target and starts the strike or refuses it.
#include <algorithm>
#include <optional>

#include "map/map_manager.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using ClickState = MapManager::ClickState;

// Refusals the main map screen shows.
constexpr int kNoAttackLeft = 37;
constexpr int kOwnTarget = 38;
constexpr int kAlliedTarget = 39;
constexpr int kNoStrike = 40;

// Tested for equality, whereas kFriendly is a threshold: a level of 9 is friendly but not an
// alliance.
constexpr int kAlliance = 10;
// A submarine strike or a storm needs the target country below friendship toward the attacker.
constexpr int kFriendly = 6;
// The colour layer is swept this far around a source before a range is drawn.
constexpr int kColourSweep = 15;

// The commander type alone is not enough, as it can outlive the stack: placing a mine sets UnitsID
// to 0 and leaves the commander's values in place.
bool IsFleet(const MapTileEntry& e) { return e.UnitsID >= 1 && e.UnitsGeneralType == 2; }

// Relies on the ship types being numbered in one unbroken run from TransportShips to Submarines.
// Entries whose quantity has dropped to 0 do not count.
bool HoldsShips(const MapTileEntry& e) {
    const auto& units = Items(e.UnitsData);
    return std::any_of(units.begin(), units.end(), [](const UnitsDataEntry& u) {
        return u.UnitType >= unit::TransportShips && u.UnitType <= unit::Submarines && u.UnitQuantity >= 1;
    });
}

// Returns the first entry even when its quantity is 0, so callers that need living units must
// check that too. The pointer leads into the cell's own list and lasts only while that list is
// unchanged.
const UnitsDataEntry* FirstOfType(const MapTileEntry& e, int type) {
    for (const auto& u : Items(e.UnitsData))
        if (u.UnitType == type) return &u;
    return nullptr;
}

// A cell's list may hold several records; the one whose designated ID equals the cell's CityID is
// meant. Null covers both no city and no matching record.
CitiesDataEntry* CityOf(const MapTileEntry& e) {
    if (e.CityID < 1 || !e.CitiesData) return nullptr;
    for (auto& c : *e.CitiesData)
        if (c.CityDesignatedID == e.CityID) return &c;
    return nullptr;
}

// The level a country's loaded relation row holds toward another, when the row has that entry.
std::optional<int> RelationEntry(const RelationCopies& copy, int towards) {
    // Keeps a missing entry apart from a real level. With five entries, 0 to 4 pass and 5 or a
    // negative number gives nullopt.
    if (!copy.countryRelationsData || towards < 0 ||
        static_cast<std::size_t>(towards) >= copy.countryRelationsData->size())
        return std::nullopt;
    return RowEntry(copy.countryRelationsID, towards);
}

// A stack that fires the unit type: its first entry of that type holds units and it has an attack
// left. Otherwise false, with the refusal to show (0 when the cell holds no stack at all).
bool StackCanFire(const TilePtr& from, int type, int& quantity, int& refusal) {
    refusal = 0;
    if (!from || from->UnitsID < 1 || !from->UnitsData) return false;
    const UnitsDataEntry* firing = FirstOfType(*from, type);
    // Lack of the weapon is reported before lack of attacks, so a stack with neither shows
    // kNoStrike.
    if (!firing || firing->UnitQuantity <= 0) {
        refusal = kNoStrike;
        return false;
    }
    // With 2 attacks allowed, 1 used still fires and 2 used is refused.
    if (from->UnitsAttacksUsed >= from->UnitsAttacksAllow) {
        refusal = kNoAttackLeft;
        return false;
    }
    quantity = firing->UnitQuantity;
    return true;
}

// The Attacker copy and its relations for the attacker; the Defender copy and its relations for
// the target cell's owner, whose level toward the attacker decides an alliance refusal.
void LoadShellingSides(Zorv_Handler& s, int attacker, const MapTileEntry& target) {
    // The ground's owner is taken here, not the owner of a stack standing on it.
    s.targetCountryID = target.Ownership;
    s.getAttackerPlayerData(attacker);
    // Needs the Attacker copy loaded on the line before, since its PlayerID and player count are
    // the arguments.
    s.getCountryRelationsDataAttacker(s.Attacker.PlayerID, s.Attacker.MapNumberPlayers);
    // Reset first, so unowned ground cannot inherit the level left by an earlier strike.
    s.relationsStatus = 0;
    if (s.targetCountryID >= 1) {
        s.getDefenderPlayerData(s.targetCountryID);
        s.getCountryRelationsDataDefender(s.Defender.PlayerID, s.Defender.MapNumberPlayers);
        s.relationsStatus = RowEntry(s.Defender.countryRelationsID, s.Attacker.PlayerID);
    }
}

}  // namespace

// A computer player's refused strike is silent: errorMapShow is left untouched during its turn.
void MapManager::RefuseStrike(int messageCode) {
    if (!state_.isAITurnInProgress) state_.errorMapShow = messageCode;
}

void MapManager::EndStrike(const Cell& source) {
    ClearRangeIndicator(source);
    currentClickState = ClickState::None;
}

// Finds the attacker and the reach from the source, repaints the colour layer, then sets the click
// state for the strike. The source position is stored last, so an early return leaves the earlier
// selection in place.
void MapManager::ShowUnitRange(const Cell& sourcePos, int unitType) {
    Zorv_Handler& s = state_;
    const TilePtr source = GetTileData(sourcePos);
    int attacker = 0;
    int reach = 0;
    if (s.artillerySourceIsCity) {
        if (!source || !CityOf(*source)) {
            currentClickState = ClickState::None;
            return;
        }
        attacker = source->Ownership;
        // Loaded before the reach is worked out, because the technology level is read from the
        // Attacker copy. A city's reach is measured as Artillery whatever unitType says.
        s.getAttackerPlayerData(attacker);
        reach = GetUnitRange(unit::Artillery, s.Attacker.TechArtillery);
    } else {
        if (!source || source->UnitsID == 0 || !FirstOfType(*source, unitType)) {
            currentClickState = ClickState::None;
            return;
        }
        attacker = source->UnitsOwnership;
        s.getAttackerPlayerData(attacker);
        // Any type other than the three ships named here falls back to the artillery level.
        const int level = unitType == unit::Submarines         ? s.Attacker.TechSubmarines
                          : unitType == unit::AircraftCarriers ? s.Attacker.TechAircraftCarriers
                          : unitType == unit::Battleships      ? s.Attacker.TechBattleships
                                                               : s.Attacker.TechArtillery;
        reach = GetUnitRange(unitType, level);
    }
    // A reach of 0 means the strike is unavailable. It is refused before the colour layer is
    // touched, so nothing is wiped or drawn.
    if (reach < 1) {
        RefuseStrike(kNoStrike);
        currentClickState = ClickState::None;
        return;
    }

    // Only the map's own cells can hold a mark, so the square is clipped to them.
    const platform::CellBounds bounds = baseTilemap->GetCellBounds();
    // Widened to long long so that centre plus or minus radius cannot overflow an int. The upper
    // bound is exclusive, hence hi - 1: centre 3, radius 15 and bounds 0 to 20 give 0 to 18. A
    // square wholly off the map gives a start past its end, and the loops do not run.
    const auto span = [](int centre, int radius, int lo, int hi) {
        return std::pair{std::max<long long>(static_cast<long long>(centre) - radius, lo),
                         std::min<long long>(static_cast<long long>(centre) + radius, hi - 1)};
    };
    const auto square = [&](int radius, auto&& visit) {
        const auto [x0, x1] = span(sourcePos.x, radius, bounds.position.x, bounds.Max().x);
        const auto [y0, y1] = span(sourcePos.y, radius, bounds.position.y, bounds.Max().y);
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y) visit(Cell{static_cast<int>(x), static_cast<int>(y), sourcePos.z});
    };
    // Must come before the drawing below, as it would otherwise wipe the new marks.
    if (colorTilemap) square(kColourSweep, [&](const Cell& cell) { PutTile(colorTilemap, cell, nullptr); });

    const bool navalReach = unitType == unit::AircraftCarriers || unitType == unit::Submarines;
    const bool drawn = unitType == unit::Artillery || unitType == unit::Battleships || navalReach;
    if (drawn && colorTilemap)
        square(reach, [&](const Cell& cell) {
            // Returning from the lambda skips this one cell, not the rest of the square.
            if (cell == sourcePos || !HasBaseTile(cell) || Maps::IsTileUnwalkable(s.currentMapName, cell)) return;
            TilePtrConst mark = unitRangeIndicatorTile;
            if (const TilePtr entry = GetTileData(cell)) {
                // A stack's owner outranks the ground's: country 4's stack on country 2's land
                // counts as 4. Without a stack owner the ground decides.
                const int owner = entry->UnitsOwnership != 0 ? entry->UnitsOwnership : entry->Ownership;
                if (owner == attacker) return;
                // Countries allied to the human show no mark.
                if (owner >= 1 && RowEntry(s.X.countryRelationsID, owner) == kAlliance) return;
                // Submarines and carriers strike only fleets; the other strikes hit anything there.
                if ((entry->UnitsID >= 1 || entry->CityID > 0 || entry->ResourceID > 0) &&
                    (IsFleet(*entry) || !navalReach))
                    mark = attackIndicatorTile;
            }
            // Carriers and submarines get no mark on land, whatever stands there.
            if (navalReach && !Maps::IsTileSea(s.currentMapName, cell)) return;
            PutTile(colorTilemap, cell, mark);
            // Each cell drawn is recorded, so the marks can be found again without searching the
            // square.
            markedCells_.push_back(cell);
        });

    // Types outside these four get no marks and a state that names no strike.
    switch (unitType) {
        case unit::Artillery: currentClickState = ClickState::ActivateArtilleryShelling; break;
        case unit::Battleships: currentClickState = ClickState::ActivateBattleshipBombardment; break;
        case unit::AircraftCarriers: currentClickState = ClickState::ActivateStormAtSea; break;
        case unit::Submarines: currentClickState = ClickState::ActivateSubmarineStriking; break;
        default: currentClickState = ClickState::ShowingUnitRange; break;
    }
    selectedUnitPosition = sourcePos;
}

// Reads the source again instead of relying on the range display, loads both sides, sorts the
// target and then fires or refuses. An accepted strike ends with PerformArtilleryAttack.
void MapManager::HandleArtilleryTargetClick(const Cell& targetPosition) {
    Zorv_Handler& s = state_;
    const bool fromCity = s.artillerySourceIsCity;
    const Cell source = fromCity ? s.sourceCityPosition : selectedUnitPosition;
    const TilePtr from = GetTileData(source);
    int attacker = 0;
    int guns = 0;
    if (fromCity) {
        const CitiesDataEntry* city = from ? CityOf(*from) : nullptr;
        if (!city) return EndStrike(source);
        // Checked before any player data is loaded; a city with no attack left needs nothing more.
        if (city->CityAttacksUsed >= city->CityAttacksAllow) {
            RefuseStrike(kNoAttackLeft);
            return EndStrike(source);
        }
        attacker = from->Ownership;
        // The technology test below reads the Attacker copy, so this load has to come first.
        s.getAttackerPlayerData(attacker);
        // Only the main city's own guns fire, and only with the technology to aim them.
        if (!city->CityMain || city->CityDefendingArtillery <= 0 || s.Attacker.TechArtillery <= 0) {
            RefuseStrike(kNoStrike);
            return EndStrike(source);
        }
        guns = city->CityDefendingArtillery;
    } else {
        int refusal = 0;
        if (!StackCanFire(from, unit::Artillery, guns, refusal)) {
            if (refusal != 0) RefuseStrike(refusal);
            return EndStrike(source);
        }
        attacker = from->UnitsOwnership;
        s.getAttackerPlayerData(attacker);
    }
    const UnitList firing{{0, attacker, unit::Artillery, guns}};
    // Pressing the source itself cancels without a message. It comes after the source checks, so a
    // spent or unarmed source still shows its refusal.
    if (targetPosition == source) return EndStrike(source);

    // Keeps a message that is already waiting instead of overwriting it, and drops the city as
    // source.
    const auto noTarget = [&] {
        ClearRangeIndicator(source);
        if (s.errorMapShow == 0) RefuseStrike(kNoStrike);
        currentClickState = ClickState::None;
        s.artillerySourceIsCity = false;
    };
    const TilePtr target = GetTileData(targetPosition);
    if (!target) {
        s.targetCountryID = 0;
        return noTarget();
    }
    const MapTileEntry& t = *target;
    // Fills s.Defender and relationsStatus, which the alliance tests further down read.
    LoadShellingSides(s, attacker, t);

    UnitList defenders;
    ArtilleryTargetType type = ArtilleryTargetType::EmptyTile;
    // The order sets who defends: a foreign stack standing in a city is hit as MobileUnits, and
    // the garrison is considered only when no such stack is there.
    if (t.UnitsID >= 1 && t.UnitsOwnership != 0 && t.UnitsOwnership != attacker) {
        defenders = Items(t.UnitsData);
        type = ArtilleryTargetType::MobileUnits;
    } else if (t.CityID >= 1 && t.Ownership != attacker) {
        defenders = GetDefendersFromTileEntity(&t, t.Ownership);
        type = ArtilleryTargetType::CityGarrison;
    } else if (t.ResourceID >= 1 && t.Ownership != attacker) {
        defenders = GetDefendersFromTileEntity(&t, t.Ownership);
        type = ArtilleryTargetType::ResourceGarrison;
    }
    // Also a foreign stack on the attacker's own cell: the guns do not fire on their own land.
    if (t.Ownership == attacker) {
        RefuseStrike(kOwnTarget);
        return EndStrike(source);
    }

    const bool cityOrSite = t.CityID >= 1 || t.ResourceID >= 1;
    bool strike = false;
    // On unowned ground only a city or resource site can be shelled; a stack alone there ends in
    // noTarget. No relation is consulted, as there is no country to ask.
    if (t.Ownership == 0) {
        strike = cityOrSite;
    } else {
        // A relation row too short to name the attacker counts as no target, not as leave to fire.
        if (!RelationEntry(s.Defender, s.Attacker.PlayerID)) return noTarget();
        if (s.relationsStatus == kAlliance) {
            RefuseStrike(kAlliedTarget);
            return EndStrike(source);
        }
        strike = t.UnitsID >= 1 || cityOrSite;
    }
    if (!strike) return noTarget();

    ClearRangeIndicator(source);
    // artillerySourceIsCity keeps its value while the attack runs and is cleared afterwards.
    PerformArtilleryAttack(source, firing, targetPosition, target, defenders, type);
    currentClickState = ClickState::None;
    s.artillerySourceIsCity = false;
}

void MapManager::HandleBattleshipTargetClick(const Cell& targetPosition) {
    Zorv_Handler& s = state_;
    // Ships always fire from the selected stack, so a city source left from earlier is dropped at
    // once.
    s.artillerySourceIsCity = false;
    const Cell source = selectedUnitPosition;
    const TilePtr from = GetTileData(source);
    int ships = 0, refusal = 0;
    if (!StackCanFire(from, unit::Battleships, ships, refusal)) {
        if (refusal != 0) RefuseStrike(refusal);
        return EndStrike(source);
    }
    const int attacker = from->UnitsOwnership;
    s.getAttackerPlayerData(attacker);
    const UnitList firing{{0, attacker, unit::Battleships, ships}};
    if (targetPosition == source) return EndStrike(source);

    // The accepted strikes share this ending: marks cleared, attack performed, click state reset.
    const auto strike = [&](const TilePtr& target, const UnitList& defenders, BattleshipTargetType type, bool naval) {
        ClearRangeIndicator(source);
        PerformBattleshipAttack(source, firing, targetPosition, target, defenders, type, naval);
        currentClickState = ClickState::None;
    };
    const TilePtr target = GetTileData(targetPosition);
    // Unlike artillery, battleships may fire at a cell with no entry. It counts as EmptyTile, with
    // no defenders and no relations loaded.
    if (!target) {
        s.targetCountryID = 0;
        return strike(nullptr, {}, BattleshipTargetType::EmptyTile, false);
    }
    const MapTileEntry& t = *target;
    LoadShellingSides(s, attacker, t);

    UnitList defenders;
    BattleshipTargetType type = BattleshipTargetType::EmptyTile;
    bool naval = false;
    int decidingOwner = t.Ownership;
    if (t.UnitsID >= 1 && t.UnitsOwnership != 0 && t.UnitsOwnership != attacker) {
        defenders = Items(t.UnitsData);
        decidingOwner = t.UnitsOwnership;
        // The stack's contents decide, not its commander type: one living transport makes it
        // SeaUnit, while a stack of land units alone is LandUnit.
        naval = HoldsShips(t);
        type = naval ? BattleshipTargetType::SeaUnit : BattleshipTargetType::LandUnit;
    } else if (t.CityID >= 1 && t.Ownership != attacker) {
        defenders = GetDefendersFromTileEntity(&t, t.Ownership);
        type = BattleshipTargetType::CityGarrison;
    } else if (t.ResourceID >= 1 && t.Ownership != attacker) {
        defenders = GetDefendersFromTileEntity(&t, t.Ownership);
        type = BattleshipTargetType::ResourceGarrison;
    } else if (t.Ownership == attacker) {
        RefuseStrike(kOwnTarget);
        return EndStrike(source);
    }
    if (decidingOwner != 0 && s.relationsStatus == kAlliance) {
        RefuseStrike(kAlliedTarget);
        return EndStrike(source);
    }
    strike(target, defenders, type, naval);
}

void MapManager::HandleSubmarineTargetClick(const Cell& targetPosition) {
    Zorv_Handler& s = state_;
    const Cell source = selectedUnitPosition;
    const TilePtr from = GetTileData(source);
    int submarines = 0, refusal = 0;
    if (!StackCanFire(from, unit::Submarines, submarines, refusal)) {
        if (refusal != 0) RefuseStrike(refusal);
        return EndStrike(source);
    }
    const int attacker = from->UnitsOwnership;
    if (targetPosition == source) return EndStrike(source);

    const TilePtr target = GetTileData(targetPosition);
    // Both tests are needed: a fleet by its commander type may have no ships left, and ships alone
    // do not make a stack a fleet.
    if (!target || !IsFleet(*target) || !HoldsShips(*target)) {
        RefuseStrike(kNoStrike);
        return EndStrike(source);
    }
    if (target->UnitsOwnership == attacker) {
        RefuseStrike(kOwnTarget);
        return EndStrike(source);
    }
    s.targetCountryID = target->UnitsOwnership;
    // The target's row is loaded into Z, so the level read next is the target's view of the
    // attacker, not the reverse.
    s.getCountryRelationsDataZ(s.targetCountryID, s.X.MapNumberPlayers);
    const int level = RowEntry(s.Z.countryRelationsID, attacker);
    // Level 5 is struck; 6 to 9 are refused with kNoStrike and 10 with kAlliedTarget.
    if (level < kFriendly) {
        ClearRangeIndicator(source);
        PerformSubmarineStrike(source, targetPosition);
        currentClickState = ClickState::None;
        return;
    }
    RefuseStrike(level == kAlliance ? kAlliedTarget : kNoStrike);
    EndStrike(source);
}

// Performs no attack itself. It checks the target and leaves both positions, the target's details
// and both players' data in the state for the storm to use.
void MapManager::HandleStormAtSeaTargetClick(const Cell& targetPosition) {
    Zorv_Handler& s = state_;
    const Cell source = selectedUnitPosition;
    const TilePtr from = GetTileData(source);
    const int attacker = from ? from->UnitsOwnership : 0;
    const TilePtr target = GetTileData(targetPosition);
    if (!target || !IsFleet(*target) || target->UnitsOwnership == attacker) {
        RefuseStrike(kNoStrike);
        return EndStrike(source);
    }
    const int owner = target->UnitsOwnership;
    s.getCountryRelationsDataZ(owner, s.X.MapNumberPlayers);
    const std::optional<int> level = RelationEntry(s.Z, attacker);
    // A missing relation entry refuses just as a level of 6 or more does, and both show the allied
    // message, even below a full alliance.
    if (!level || *level >= kFriendly) {
        RefuseStrike(kAlliedTarget);
        return EndStrike(source);
    }
    // Written only after every check has passed, so a refused press does not disturb these fields.
    s.clickedPosition = targetPosition;
    s.GeneralSource = source;
    s.TileZ.OverlayID = target->OverlayID;
    s.targetCountryID = owner;
    s.TileZ.Ownership = owner;
    s.TileZ.UnitsID = target->UnitsID;
    s.TileZ.UnitsGeneralType = target->UnitsGeneralType;
    s.getDefenderPlayerData(owner);
    s.getAttackerPlayerData(attacker);
    // The marker is raised for the human's turn only; a computer player's storm leaves the stored
    // target without it.
    if (!s.isAITurnInProgress) s.markedStormAtSeaRange = true;
    // Clears the marks and the click state on success too, since the target is already stored.
    EndStrike(source);
}

}  // namespace gridfront
