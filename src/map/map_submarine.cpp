// The submarine strike on the map: a fleet's submarines torpedo a foreign fleet, both fleets lose
// what the stealth rules say, and the attacked country answers only when it saw the submarines.
#include <algorithm>
#include <cstdint>

#include "combat/battle_stealth.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "map/attack_reaction.h"

namespace gridfront {
namespace {

constexpr int kSubmarineStrike = 114;

// The first entry of the type loses the count; an entry left with nothing goes from the list.
void Sink(SharedList<UnitsDataEntry>& units, int type, int count) {
    if (!units) return;
    std::vector<UnitsDataEntry> kept = *units;
    const auto it = std::find_if(kept.begin(), kept.end(), [type](const UnitsDataEntry& u) { return u.UnitType == type; });
    if (it == kept.end()) return;
    const std::int64_t left = std::int64_t{it->UnitQuantity} - count;
    if (left < 1) kept.erase(it);
    else it->UnitQuantity = ClampToInt(left);
    units = NewList(std::move(kept));
}

bool AnyUnitLeft(const MapTileEntry& e) {
    const auto& units = Items(e.UnitsData);
    return std::any_of(units.begin(), units.end(), [](const UnitsDataEntry& u) { return u.UnitQuantity > 0; });
}

}  // namespace

void MapManager::PerformSubmarineStrike(const Cell& sourceSubmarinePosition, const Cell& targetFleetPosition) {
    Zorv_Handler& s = state_;
    const TilePtr source = GetTileData(sourceSubmarinePosition);
    const TilePtr target = GetTileData(targetFleetPosition);
    if (!source || !target || source->UnitsID < 1 || target->UnitsID < 1) return;

    source->UnitsAttacksUsed = AddClamped(source->UnitsAttacksUsed, 1);
    UpdateMapTile(sourceSubmarinePosition, source, source->Ownership);

    const int attacker = source->UnitsOwnership;
    const int defender = target->UnitsOwnership;
    s.getAttackerPlayerData(attacker);
    const auto& own = Items(source->UnitsData);
    const auto submarines =
        std::find_if(own.begin(), own.end(), [](const UnitsDataEntry& u) { return u.UnitType == unit::Submarines; });
    const bool hadSubmarines = submarines != own.end();
    const int quantity = hadSubmarines ? submarines->UnitQuantity : 0;
    s.getDefenderPlayerData(defender);

    // The rules sink ships in the list they are given: a copy, so the map changes only below.
    BattleCalculator::UnitList fleet = Items(target->UnitsData);
    const BattleCalculator::StealthAttackSeaUnitResult outcome = BattleCalculator::CalculateStealthAttackSeaUnit(
        s.Defender, quantity, s.Attacker.TechSubmarines, fleet, s.Defender.TechSubmarines, s.Defender.TechBattleships);

    std::int64_t experience = 0;
    for (const auto& [type, sunk] : outcome.DefenderShipLosses)
        experience += std::int64_t{sunk} * GetExperienceForUnitDestroyed(type);
    if (experience > 0) AwardExperienceToGeneral(source, ClampToInt(experience));

    if (hadSubmarines && outcome.AttackerSubmarinesLost > 0)
        Sink(source->UnitsData, unit::Submarines, outcome.AttackerSubmarinesLost);
    if (AnyUnitLeft(*source)) UpdateMapTile(sourceSubmarinePosition, source, attacker);
    else DeleteUnitsOnTile(*this, sourceSubmarinePosition);

    for (const auto& [type, sunk] : outcome.DefenderShipLosses) Sink(target->UnitsData, type, sunk);
    if (AnyUnitLeft(*target)) UpdateMapTile(targetFleetPosition, target, defender);
    else DeleteUnitsOnTile(*this, targetFleetPosition);

    s.resetWarParameters();
    s.warPrimaryCountryID = attacker;
    s.warActionID = kSubmarineStrike;
    s.warTargetCountryID = defender;
    s.resultsWarMission = outcome.OverallSuccess;
    s.wBattleResults = outcome.BattleOutcomeRankForNews;
    s.wSubmarinesAttackerLost() = outcome.AttackerSubmarinesLost;
    for (int type : {unit::TransportShips, unit::Battleships, unit::AircraftCarriers, unit::Submarines})
        *s.LossCounter(type, false) = outcome.DefenderShipLosses.Get(type);
    s.wDetectedByEnemy = outcome.Detected ? 1 : 0;
    FileStrikeNews(s.X.TurnNumber);

    // Unseen submarines leave no one to answer.
    if (s.wDetectedByEnemy == 1 && defender != kHumanPlayerID)
        PassTurnRelations::ProcessAIReactionToAttack(s, attacker, defender, kSubmarineStrike, s.wBattleResults);
}

}  // namespace gridfront
