// Artillery and battleship shelling on the map, and the experience and war-loss rules every map
// combat shares: one attack of the source used, the outcome written into the target cell, the
// commander's experience, a war news row, the attacked computer country's answer and the save.
#include <array>
#include <cstdint>

#include "combat/battle_garrison.h"
#include "map/attack_reaction.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

// The remaining units of a type: its first entry, 0 when none is left.
int RemainingOf(const MapManager::UnitList& units, int type) {
    for (const auto& u : units)
        if (u.UnitType == type) return u.UnitQuantity;
    return 0;
}

// The cell's own city or site entry: the one whose designated id is the cell's.
template <class Entry, class Id>
Entry* Designated(const SharedList<Entry>& list, Id id, int wanted) {
    // Ids below 1 never match, even if an entry in the list carries 0, so a cell without a city or
    // site yields null.
    if (!list || wanted < 1) return nullptr;
    for (auto& e : *list)
        if (e.*id == wanted) return &e;
    return nullptr;
}

// The unit types whose loss counters an artillery strike writes. Transport ships and submarines
// are left out here and appear only in the bombardment list.
constexpr std::array kArtilleryCounted = {unit::Troops,    unit::ArmoredVehicles, unit::Tanks,
                                          unit::Artillery, unit::AntiAir,         unit::Battleships,
                                          unit::AircraftCarriers};
constexpr std::array kBombardmentCounted = {unit::Troops,         unit::ArmoredVehicles, unit::Tanks,
                                            unit::Artillery,      unit::AntiAir,         unit::TransportShips,
                                            unit::Battleships,    unit::AircraftCarriers, unit::Submarines};

}  // namespace

// One shelling as the two strikes describe it.
struct MapManager::Shelling {
    Cell source;
    // This list and the defenders are held by reference, so the caller's lists must outlive the
    // strike. The two Perform methods build the struct inside the call that uses it, which
    // satisfies this.
    const UnitList& firing;
    Cell target;
    // Null when the target cell has no entry; PerformShelling then makes one only if the strike
    // did enough.
    TilePtr targetEntry;
    const UnitList& defenders;
    bool bombardment = false;  // battleships of a fleet, else artillery of a stack or city
    bool naval = false;        // a bombardment of ships
    // At most one of the three target flags is set, since the Perform methods derive them from a
    // single target type.
    bool stackTarget = false;
    bool cityGarrison = false;
    bool resourceGarrison = false;
    int warActionID = 0;
};

MapManager::UnitList MapManager::GetDefendersFromTileEntity(const MapTileEntry* tileEntry, int entityOwner) {
    UnitList list = BattleCalculator::GetDefendersFromTileEntity(tileEntry, entityOwner);
    // The owner is taken as given, none included.
    if (entityOwner == 0)
        for (auto& u : list) u.UnitOwnership = 0;
    return list;
}

int MapManager::GetExperienceForUnitDestroyed(int unitType) {
    // The unit type is the index, so the order follows the type numbers: a type of 4 is worth 15.
    // The range test comes first and gives 0 for other types, which keeps the index inside the
    // fifteen entries as long as the named range does.
    static constexpr std::array<int, 15> kExperience = {0,  1,   10,  20,  15,  30,   75,  100,
                                                        250, 500, 750, 100, 2500, 5000, 3000};
    return unitType >= unit::Troops && unitType <= unit::Submarines ? kExperience[static_cast<std::size_t>(unitType)]
                                                                    : 0;
}

void MapManager::AwardExperienceToGeneral(const TilePtr& generalTileEntry, int experienceAmount) {
    // Experience needs a stack with a commander and a positive amount; otherwise the entry is left
    // untouched.
    if (!generalTileEntry || generalTileEntry->UnitsID <= 0 || generalTileEntry->UnitsGeneralID <= 0 ||
        experienceAmount <= 0)
        return;
    // The sum is clamped, so a commander near the limit stays there and does not wrap to a
    // negative value.
    generalTileEntry->UnitsGeneralExperienceGot =
        AddClamped(generalTileEntry->UnitsGeneralExperienceGot, experienceAmount);
    // Stored under the entry's own TileLocation, which must therefore be right. Only the live
    // store is set here; SaveMapDataToDatabase carries it to the record.
    state_.mapTileData.set(generalTileEntry->TileLocation, generalTileEntry);
}

// Adds one battle's losses to both sides' totals, type by type. A shelling does not come through
// here; PerformShelling sets the counters itself.
void MapManager::UpdateWarLossesFromBattleResult(const BattleCalculator::BattleResult& battleResult) {
    for (int type = unit::Troops; type <= unit::Submarines; ++type) {
        state_.AddAttackerLost(type, battleResult.AttackerLosses.Get(type));
        state_.AddDefenderLost(type, battleResult.DefenderLosses.Get(type));
    }
}

// Attacker, Defender and the war fields must already describe the strike. The flags, names and
// turn number are placed in the state because createWarData and addWarNews take no arguments.
void MapManager::FileStrikeNews(int turnNumber) {
    Zorv_Handler& s = state_;
    s.warFlagAttacker = s.Attacker.PlayerFlag;
    s.warFlagDefender = s.Defender.PlayerFlag;
    s.warAttackerName = s.Attacker.CountryName;
    s.warDefenderName = s.Defender.CountryName;
    s.WarData = s.createWarData();
    s.actualTurnNumber = turnNumber;
    s.addWarNews();
    // The result display is not requested while a computer country is taking its turn.
    if (!s.isAITurnInProgress) s.showWarActionResults = true;
    // Saving last brings the cell changes of the strike into the record and the file along with
    // the news.
    SaveMapDataToDatabase();
}

// Puts the entry in the live store and, if there is one, the record. Unlike UpdateMapTile it works
// without a record, and it neither draws nor writes to the database.
void MapManager::StoreCellEntry(const Cell& cell, const TilePtr& entry) {
    state_.mapTileData.set(cell, entry);
    if (state_.currentMapData) state_.currentMapData->SetTileEntry(cell, entry);
}

void MapManager::ApplyArtilleryLossesToTarget(const TilePtr& targetTileEntry,
                                              const BattleCalculator::ArtilleryStrikeResult& strikeResult,
                                              ArtilleryTargetType targetType, const Cell& targetPosition) {
    ApplyShellingLosses(targetTileEntry, strikeResult, targetType == ArtilleryTargetType::MobileUnits,
                        targetType == ArtilleryTargetType::CityGarrison,
                        targetType == ArtilleryTargetType::ResourceGarrison, targetPosition);
}

void MapManager::ApplyBattleshipLossesToTarget(const TilePtr& targetTileEntry,
                                               const BattleCalculator::NavyAttackResult& strikeResult,
                                               BattleshipTargetType targetType, const Cell& targetPosition) {
    // Land and sea units are both stacks on the cell, so they share the one flag.
    ApplyShellingLosses(targetTileEntry, strikeResult,
                        targetType == BattleshipTargetType::LandUnit || targetType == BattleshipTargetType::SeaUnit,
                        targetType == BattleshipTargetType::CityGarrison,
                        targetType == BattleshipTargetType::ResourceGarrison, targetPosition);
}

// Writes what is left and does not subtract losses, so the result must cover the whole garrison or
// stack. With 10 troops and 3 tanks defending and only 6 troops in the remaining list, the city
// ends with 6 troops and 0 tanks.
void MapManager::ApplyShellingLosses(const TilePtr& entry, const BattleCalculator::ArtilleryStrikeResult& result,
                                     bool stackTarget, bool cityGarrison, bool resourceGarrison, const Cell& cell) {
    // PerformShelling passes null when a weak strike hits a cell without an entry, and then there
    // is nothing to change.
    if (!entry) return;
    const UnitList& left = result.DefenderRemainingUnits;
    bool deleted = false;
    if (stackTarget) {
        entry->UnitsData = NewList(left);
        // A stack with nothing left is gone, commander and carried army with it.
        if (result.TargetWipedOut) {
            DeleteUnitsOnTile(*this, cell);
            // Remembered so that the redraw at the end is skipped for a stack that has been
            // deleted.
            deleted = true;
        }
    } else if (cityGarrison) {
        // If no entry carries the cell's city id the garrison stays as it was, but the cell is
        // still stored and redrawn.
        if (CitiesDataEntry* city = Designated(entry->CitiesData, &CitiesDataEntry::CityDesignatedID, entry->CityID)) {
            city->CityDefendingTroops = RemainingOf(left, unit::Troops);
            city->CityDefendingAPCs = RemainingOf(left, unit::ArmoredVehicles);
            city->CityDefendingTanks = RemainingOf(left, unit::Tanks);
            city->CityDefendingArtillery = RemainingOf(left, unit::Artillery);
            city->CityDefendingAntiAir = RemainingOf(left, unit::AntiAir);
        }
    } else if (resourceGarrison) {
        if (ResourcesDataEntry* site =
                Designated(entry->ResourcesData, &ResourcesDataEntry::ResourceDesignatedID, entry->ResourceID)) {
            site->ResourceDefendingTroops = RemainingOf(left, unit::Troops);
            site->ResourceDefendingAPCs = RemainingOf(left, unit::ArmoredVehicles);
            site->ResourceDefendingTanks = RemainingOf(left, unit::Tanks);
            site->ResourceDefendingAntiAir = RemainingOf(left, unit::AntiAir);
        }
    }
    StoreCellEntry(cell, entry);
    if (!deleted) UpdateTileVisuals(cell, *entry, entry->Ownership);
}

void MapManager::PerformArtilleryAttack(const Cell& sourcePosition, const UnitList& attackingArtilleryUnits,
                                        const Cell& targetPosition, const TilePtr& targetTileEntryOrNull,
                                        const UnitList& actualUnitsTargetedByArtillery,
                                        ArtilleryTargetType targetType) {
    const bool stack = targetType == ArtilleryTargetType::MobileUnits;
    // Whatever is neither a city nor a site garrison takes 101, the stack case included.
    const int action = targetType == ArtilleryTargetType::CityGarrison       ? 201
                       : targetType == ArtilleryTargetType::ResourceGarrison ? 213
                                                                             : 101;
    PerformShelling({.source = sourcePosition,
                     .firing = attackingArtilleryUnits,
                     .target = targetPosition,
                     .targetEntry = targetTileEntryOrNull,
                     .defenders = actualUnitsTargetedByArtillery,
                     .stackTarget = stack,
                     .cityGarrison = targetType == ArtilleryTargetType::CityGarrison,
                     .resourceGarrison = targetType == ArtilleryTargetType::ResourceGarrison,
                     .warActionID = action});
}

void MapManager::PerformBattleshipAttack(const Cell& sourcePosition, const UnitList& attackingBattleshipUnits,
                                         const Cell& targetPosition, const TilePtr& targetTileEntryOrNull,
                                         const UnitList& actualUnitsTargetedByBombardment,
                                         BattleshipTargetType targetType, bool targetIsNaval) {
    const bool stack = targetType == BattleshipTargetType::LandUnit || targetType == BattleshipTargetType::SeaUnit;
    // Ships take 105 and the two garrisons 203 and 214; a land stack falls through to 104.
    const int action = targetType == BattleshipTargetType::SeaUnit            ? 105
                       : targetType == BattleshipTargetType::CityGarrison     ? 203
                       : targetType == BattleshipTargetType::ResourceGarrison ? 214
                                                                              : 104;
    PerformShelling({.source = sourcePosition,
                     .firing = attackingBattleshipUnits,
                     .target = targetPosition,
                     .targetEntry = targetTileEntryOrNull,
                     .defenders = actualUnitsTargetedByBombardment,
                     .bombardment = true,
                     .naval = targetIsNaval,
                     .stackTarget = stack,
                     .cityGarrison = targetType == BattleshipTargetType::CityGarrison,
                     .resourceGarrison = targetType == BattleshipTargetType::ResourceGarrison,
                     .warActionID = action});
}

// Runs a strike in a fixed order: use up the attack, name both countries, calculate the outcome,
// award experience, change the target, fill the war fields, file the news and save, then let the
// attacked country answer.
void MapManager::PerformShelling(const Shelling& strike) {
    Zorv_Handler& s = state_;
    const TilePtr source = GetTileData(strike.source);
    // A bombardment needs a stack on the source cell. Artillery does not, since it may fire from a
    // city.
    if (!source || (strike.bombardment && source->UnitsID <= 0)) return;
    // The flag is consulted for artillery only, so a value left set from earlier cannot turn a
    // fleet into a city.
    const bool fromCity = !strike.bombardment && s.artillerySourceIsCity;

    // The attack is used even when nothing fires.
    if (fromCity) {
        if (CitiesDataEntry* city = Designated(source->CitiesData, &CitiesDataEntry::CityDesignatedID, source->CityID))
            city->CityAttacksUsed = AddClamped(city->CityAttacksUsed, 1);
    } else if (source->UnitsID > 0) {
        source->UnitsAttacksUsed = AddClamped(source->UnitsAttacksUsed, 1);
    }
    // Stored before the test for firing units, so the used attack is kept even when the strike
    // ends there.
    StoreCellEntry(strike.source, source);
    UpdateTileVisuals(strike.source, *source, source->Ownership);
    // The first entry alone decides: an empty list or a first quantity of 0 or less ends the
    // strike with no losses, experience or news.
    if (strike.firing.empty() || strike.firing.front().UnitQuantity <= 0) return;

    // A fleet fires for the owner of its stack, artillery for the owner of the cell. Only a
    // bombardment loads the attacker's data here; for artillery s.Attacker is used as it stands,
    // so it must be set beforehand.
    const int attacker = strike.bombardment ? source->UnitsOwnership : source->Ownership;
    if (strike.bombardment) s.getAttackerPlayerData(attacker);
    // The shells fall on the stack's country when a stack is hit, else on the cell's owner; the
    // outcome, the news and the answer all name that one country, taken before the strike can
    // wipe the stack off the cell.
    const TilePtr& target = strike.targetEntry;
    // For a stack of country 3 on land of country 5, a stack target gives 3 and a city target
    // gives 5. A stack without an owner falls back to the cell's owner, and a missing entry gives
    // 0.
    const int defender = !target ? 0
                         : strike.stackTarget && target->UnitsOwnership != 0 ? target->UnitsOwnership
                                                                             : target->Ownership;
    s.getDefenderPlayerData(defender);
    const BattleCalculator::ArtilleryStrikeResult outcome =
        strike.bombardment ? BattleCalculator::CalculateNavyAttackOutcome(s.Attacker, s.Defender, strike.firing,
                                                                          strike.defenders, strike.naval)
                           : BattleCalculator::CalculateArtilleryStrikeOutcome(s.Attacker, s.Defender, strike.firing,
                                                                               strike.defenders);

    // A city's guns have no commander to learn from the strike.
    if (!fromCity) {
        // Summed in 64 bits because the product can pass the int range: 1,000,000 units worth 5000
        // each make 5,000,000,000. The total is clamped only when it is awarded.
        std::int64_t experience = 0;
        for (const auto& [type, destroyed] : outcome.DefenderUnitLosses)
            experience += std::int64_t{destroyed} * GetExperienceForUnitDestroyed(type);
        if (experience >= 1) AwardExperienceToGeneral(source, ClampToInt(experience));
    }

    TilePtr hit = target;
    // A cell without an entry gets a land entry only from casualty level 2 upwards. Below that hit
    // stays null and ApplyShellingLosses returns at once.
    if (!hit && outcome.CasualtyLevel >= 2) {
        hit = NewLandTile(strike.target);
        s.mapTileData.set(strike.target, hit);
    }
    ApplyShellingLosses(hit, outcome, strike.stackTarget, strike.cityGarrison, strike.resourceGarrison, strike.target);

    // The reset comes before the fields are filled, so values of an earlier war action do not mix
    // with this one.
    s.resetWarParameters();
    s.warActionID = strike.warActionID;
    s.warPrimaryCountryID = attacker;
    s.warTargetCountryID = defender;
    s.wBattleResults = outcome.CasualtyLevel;
    // Level 2 and above counts as a successful mission; level 1 does not.
    s.resultsWarMission = outcome.CasualtyLevel > 1;
    const auto count = [&](const auto& types) {
        // Assigned and not added, so the counters show this strike alone. The pointer is used
        // directly, so each listed type must have a counter.
        for (int type : types) *s.LossCounter(type, false) = outcome.DefenderUnitLosses.Get(type);
    };
    if (strike.bombardment) count(kBombardmentCounted);
    else count(kArtilleryCounted);
    FileStrikeNews(s.Attacker.TurnNumber);

    // Tests the original target, so a strike on a cell that had no entry draws no answer, even if
    // one was created above. Countries 0 and 1 never answer, and neither does a country that hit
    // itself.
    if (target && defender >= 2 && defender != attacker)
        PassTurnRelations::ProcessAIReactionToAttack(s, attacker, defender, s.warActionID,
                                                     BattleCalculator::OutcomeRankOfCasualtyLevel(s.wBattleResults));
}

}  // namespace gridfront
