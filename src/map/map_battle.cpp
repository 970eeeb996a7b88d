// The battle a step starts against a stack or a garrison: the land battle rule, its result
// written back to both cells, experience, the computer countries' memory, a fleet's carried army,
// who takes the cell, and the war news and answer of the attacked country.
#include <algorithm>
#include <cstdint>

#include "map/cell_store.h"
#include "map/move_step.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "map/attack_reaction.h"

namespace gridfront {

namespace {

int QuantityOf(const BattleCalculator::UnitList& units, int unitType) {
    for (const UnitsDataEntry& u : units)
        if (u.UnitType == unitType) return u.UnitQuantity;
    return 0;
}

int TransportShips(const BattleCalculator::UnitList& units) {
    std::int64_t ships = 0;
    for (const UnitsDataEntry& u : units)
        if (u.UnitType == unit::TransportShips) ships += u.UnitQuantity;
    return ClampToInt(ships);
}

int ExperienceFor(const BattleCalculator::UnitCountMap& losses) {
    std::int64_t sum = 0;
    for (const auto& [type, count] : losses)
        sum += std::int64_t{count} * MapManager::GetExperienceForUnitDestroyed(type);
    return ClampToInt(sum);
}

// A fleet that lost transport ships loses the same share of the army aboard them.
void SinkCarriedArmy(Zorv_Handler& s, MapTileEntry& fleet, int shipsBefore, int shipsAfter) {
    const int before = std::min(shipsBefore, fleet.InitialTransportShipsWhenLoaded);
    if (before < 1 || shipsAfter >= before) return;
    auto lose = [&] {
        s.wLoadedUnitLostCompletely = 1;
        fleet.IsCarryingUnit = false;
        fleet.LoadedUnitID = 0;
        fleet.LoadedUnitData = NewList<UnitsDataEntry>();
    };
    if (shipsAfter <= 0) return lose();
    std::vector<UnitsDataEntry> kept;
    bool anyLost = false;
    for (const UnitsDataEntry& u : Items(fleet.LoadedUnitData)) {
        const auto lost = static_cast<int>(std::int64_t{u.UnitQuantity} * (before - shipsAfter) / before);
        if (lost > 0) anyLost = true;
        if (u.UnitQuantity - lost > 0)
            kept.push_back({u.UnitDesignatedID, u.UnitOwnership, u.UnitType, u.UnitQuantity - lost});
    }
    fleet.InitialTransportShipsWhenLoaded = shipsAfter;
    if (anyLost) s.wLoadedUnitCasualty = 1;
    if (kept.empty()) return lose();
    fleet.LoadedUnitData = NewList(std::move(kept));
}

// The defeated stack leaves the cell; its move and attack counters are left as they were.
void RemoveDefeatedStack(MapTileEntry& t) {
    t.UnitsID = t.UnitsOwnership = t.UnitsGeneralID = t.UnitsGeneralType = 0;
    t.UnitsGeneralName.clear();
    t.UnitsGeneralExperienceUsed = t.UnitsGeneralExperienceGot = 0;
    t.UnitsGeneralSkills = NewList<SkillsDataEntry>();
    t.UnitsData = NewList<UnitsDataEntry>();
    t.IsCarryingUnit = false;
    t.LoadedUnitID = t.LoadedUnitOriginalGeneralID = t.LoadedUnitOriginalGeneralType = 0;
    t.LoadedUnitOriginalGeneralName.clear();
    t.LoadedUnitOriginalExperienceUsed = t.LoadedUnitOriginalExperienceGot = 0;
    t.LoadedUnitOriginalSkills = NewList<SkillsDataEntry>();
    t.LoadedUnitOriginalMovementUsed = t.LoadedUnitOriginalMovementAllow = 0;
    t.LoadedUnitOriginalAttacksUsed = t.LoadedUnitOriginalAttacksAllow = 0;
    t.LoadedUnitData = NewList<UnitsDataEntry>();
    t.InitialTransportShipsWhenLoaded = 0;
    t.OverlayID = t.CityID > 0 ? 1 : (t.ResourceID > 0 ? 2 : 0);
}

}  // namespace

void MapManager::FightBattle(Step& step, int warActionID, BattleCalculator::UnitList defenders, bool againstStack) {
    Zorv_Handler& s = state_;
    MapTileEntry& mover = *step.mover;
    MapTileEntry& target = *step.target;
    const int A = step.A;
    const bool city = warActionID == 200, site = warActionID == 211;
    // The side that fights: the stack's owner, else the owner of the garrison's cell.
    const int defender = againstStack ? target.UnitsOwnership : step.O;

    s.warActionID = warActionID;
    mover.UnitsAttacksUsed = AddClamped(mover.UnitsAttacksUsed, 1);

    // Both armies are valued with the defending country's technologies, so its copy is loaded
    // first (none for a neutral garrison).
    s.getDefenderPlayerData(defender);
    const bool fortified = againstStack && (step.V == 5 || (step.V == 6 && step.E == 0));
    const BattleCalculator::BattleResult result =
        BattleCalculator::CalculateBattle(s.Defender, Items(mover.UnitsData), defenders, fortified, againstStack);
    s.resultsWarMission = result.AttackerWins;

    AwardExperienceToGeneral(step.mover, ExperienceFor(result.DefenderLosses));
    if (againstStack) AwardExperienceToGeneral(step.target, ExperienceFor(result.AttackerLosses));

    // Computer countries remember battles between themselves. The Attacker copy is loaded for the
    // mover here so that the turn is the game's, not that of whatever copy it last held.
    if (A >= 2 && defender >= 2) {
        s.getAttackerPlayerData(A);
        const int turn = s.Attacker.TurnNumber;
        using E = AI_EventType;
        if (result.AttackerWins) {
            s.AddMemoryEvent(A, {turn, E::UnitDefeated, defender, step.to});
            s.AddMemoryEvent(defender, {turn, E::UnitLost, A, step.to});
        } else {
            s.AddMemoryEvent(A, {turn, E::UnitLost, defender, step.from});
            s.AddMemoryEvent(defender, {turn, E::UnitDefeated, A, step.from});
        }
    }

    mover.UnitsData = NewList(result.AttackerRemainingUnits);
    bool defenderHolds = false;
    if (againstStack) {
        target.UnitsData = NewList(result.DefenderRemainingUnits);
        defenderHolds = AnyUnitLeft(*target.UnitsData);
    } else if (city && target.CitiesData && !target.CitiesData->empty()) {
        CitiesDataEntry& c = target.CitiesData->front();
        const auto& left = result.DefenderRemainingUnits;
        c.CityDefendingTroops = QuantityOf(left, unit::Troops);
        c.CityDefendingAPCs = QuantityOf(left, unit::ArmoredVehicles);
        c.CityDefendingTanks = QuantityOf(left, unit::Tanks);
        c.CityDefendingArtillery = QuantityOf(left, unit::Artillery);
        c.CityDefendingAntiAir = QuantityOf(left, unit::AntiAir);
        defenderHolds = c.CityDefendingTroops > 0 || c.CityDefendingAPCs > 0 || c.CityDefendingTanks > 0 ||
                        c.CityDefendingArtillery > 0 || c.CityDefendingAntiAir > 0;
    } else if (site && target.ResourcesData && !target.ResourcesData->empty()) {
        ResourcesDataEntry& r = target.ResourcesData->front();
        const auto& left = result.DefenderRemainingUnits;
        r.ResourceDefendingTroops = QuantityOf(left, unit::Troops);
        r.ResourceDefendingAPCs = QuantityOf(left, unit::ArmoredVehicles);
        r.ResourceDefendingTanks = QuantityOf(left, unit::Tanks);
        r.ResourceDefendingAntiAir = QuantityOf(left, unit::AntiAir);
        defenderHolds = r.ResourceDefendingTroops > 0 || r.ResourceDefendingAPCs > 0 || r.ResourceDefendingTanks > 0 ||
                        r.ResourceDefendingAntiAir > 0;
    }
    UpdateWarLossesFromBattleResult(result);
    const bool attackerHolds = AnyUnitLeft(*mover.UnitsData);

    if (againstStack && target.UnitsGeneralType == 2 && target.IsCarryingUnit)
        SinkCarriedArmy(s, target, TransportShips(defenders), TransportShips(result.DefenderRemainingUnits));

    if (!defenderHolds) {
        if (againstStack) RemoveDefeatedStack(target);
        if (attackerHolds) {
            // A garrison gives its city up only to a won battle; a stack, a site or open land is
            // taken by whoever is left standing.
            if (city) {
                if (againstStack || result.AttackerWins) CaptureCity(step);
            } else if (site) {
                CaptureSite(step);
            } else {
                step.moveIn = true;
            }
        }
    } else if (attackerHolds) {
        UpdateMapTile(step.from, step.mover, mover.Ownership);
    }

    RecordWarNews(step, result.BattleOutcomeRank);
    if (A >= 1 && defender >= 1 && defender != A && defender != kHumanPlayerID && !(defender == step.O && step.targetDefeated))
        PassTurnRelations::ProcessAIReactionToAttack(s, A, defender, s.warActionID, s.wBattleResults);
    FinishStep(step);
}

void MapManager::RecordWarNews(const Step& step, int battleOutcomeRank) {
    Zorv_Handler& s = state_;
    s.wBattleResults = battleOutcomeRank;
    s.warPrimaryCountryID = step.A;
    // The news names the cell's owner, also when the defending stack is another country's.
    s.warTargetCountryID = step.O;
    s.getAttackerPlayerData(step.A);
    s.warFlagAttacker = s.Attacker.PlayerFlag;
    s.warAttackerName = s.Attacker.CountryName;
    s.getDefenderPlayerData(step.O);
    s.warFlagDefender = s.Defender.PlayerFlag;
    s.warDefenderName = s.Defender.CountryName;
    s.WarData = s.createWarData();
    s.actualTurnNumber = s.Attacker.TurnNumber;
    s.addWarNews();
    if (!s.isAITurnInProgress) {
        s.targetCountryID = s.warTargetCountryID;
        s.showWarActionResults = true;
    }
}

}  // namespace gridfront
