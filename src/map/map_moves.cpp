// One step of a stack onto a cell: what the cell holds decides whether the stack moves, takes the
// land, a city or a site, walks into a mine or fights (map_battle.cpp), and the step is then
// counted, drawn and saved.
#include "combat/battle_mines.h"
#include "map/cell_store.h"
#include "map/map_tallies.h"
#include "map/move_step.h"
#include "rules/maps.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "map/attack_reaction.h"

namespace gridfront {

namespace {

// Message codes shown over the map.
constexpr int kNoAttackLeft = 37;
constexpr int kAlliedPlace = 39;

// Experience of the mover's commander.
constexpr int kCityCaptured = 10000;
constexpr int kSiteCaptured = 3500;
constexpr int kForeignCellEntered = 1000;
constexpr int kMineDefused = 1500;
constexpr int kMineWentOff = 500;

constexpr int kAntiMinesSkill = 2;
// The relation level at which a city or site cannot be taken; IsTileWithinMovementRange turns down
// a step onto a player's cell at the same level 10.
constexpr int kAlliance = 10;

// Cells on which acting needs an attack: cities, sites and cells a stack stands on. Empty land,
// mines and a fortification without its stack do not.
bool NeedsAttack(int overlay) {
    switch (overlay) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}

}  // namespace

// True means the step must be refused: the cell belongs to another side, the attacks are used up
// (1 used of 1 allowed, say) and its overlay is one that acting on needs an attack. The owner
// compared is the cell's, not that of a stack standing there.
bool MapManager::StepNeedsAttackLeft(const MapTileEntry& mover, const MapTileEntry& target) {
    return target.Ownership != mover.UnitsOwnership && mover.UnitsAttacksUsed >= mover.UnitsAttacksAllow &&
           NeedsAttack(target.OverlayID);
}

// Drops the selection without counting a step. selectedUnitPosition keeps its old value, so
// selectedUnitID being 0 is what tells MoveSelectedUnit that nothing is selected.
void MapManager::EndSelection(const Cell& from) {
    ClearRangeIndicator(from);
    currentClickState = ClickState::None;
    selectedUnitID = 0;
}

// For a step that is paid for although the stack stays where it is. The count goes up first
// because EndSelection redraws the stack's cell from its entry. Unlike FinishStep, this does not
// save the map.
void MapManager::SpendStep(MapTileEntry& mover, const Cell& from) {
    mover.UnitsMovementUsed = AddClamped(mover.UnitsMovementUsed, 1);
    EndSelection(from);
}

// Refusals come first, then the mover's own cells, then all others by overlay. The way out sets
// the price: EndSelection leaves the step uncounted, SpendStep counts it with the stack in place,
// and FinishStep counts it, moves the stack in if moveIn is set, then redraws and saves.
// FightBattle takes over the whole step, so nothing may follow it here.
void MapManager::MoveSelectedUnit(const Cell& newPosition) {
    Zorv_Handler& s = state_;
    const bool shown = !s.isAITurnInProgress;
    if (selectedUnitID == 0) {
        ClearRangeIndicator(selectedUnitPosition);
        currentClickState = ClickState::None;
        return;
    }
    Step step;
    step.from = selectedUnitPosition;
    step.to = newPosition;
    step.mover = GetTileData(step.from);
    if (!step.mover || step.mover->UnitsID < 1 || !step.mover->UnitsData || !AnyUnitLeft(*step.mover->UnitsData))
        return EndSelection(step.from);
    MapTileEntry& mover = *step.mover;

    step.target = GetTileData(step.to);
    // A cell without an entry gets one that is put into the map as well as into the step, so that
    // later lookups by coordinates and step.target meet the same entry.
    if (!step.target) {
        step.target = NewEmptyTile(s, step.to);
        s.mapTileData.set(step.to, step.target);
    }
    MapTileEntry& target = *step.target;
    // Owner, overlay and indicator are copied before anything changes. CaptureCity and CaptureSite
    // overwrite target.Ownership, while ReactToCapture and MoveIn still need the former owner from
    // step.O.
    step.A = mover.UnitsOwnership;
    step.SG = mover.UnitsGeneralType;
    step.O = target.Ownership;
    step.V = target.OverlayID;
    step.E = target.EngineeringIndicator;
    step.enemyStack = target.UnitsID >= 1 && target.UnitsOwnership != step.A && target.UnitsOwnership != 0;
    const int A = step.A, O = step.O, V = step.V, E = step.E;

    s.unitMoveToCity = false;
    s.resetWarParameters();

    // Armies stay on land and fleets at sea; a fleet may only put in at its own city.
    if (step.SG == 1 && target.IsSeaTile) return EndSelection(step.from);
    if (step.SG == 2 && !target.IsSeaTile && !(V == 1 && O == A)) return EndSelection(step.from);
    // Tested before the movement allowance, so the player gets the message even when the stack has
    // no movement left either. Running out of movement ends the selection without a message.
    if (StepNeedsAttackLeft(mover, target)) {
        if (shown) s.errorMapShow = kNoAttackLeft;
        return EndSelection(step.from);
    }
    if (mover.UnitsMovementUsed >= mover.UnitsMovementAllow) return EndSelection(step.from);

    // The level the defending side holds towards the mover.
    s.relationsStatus = 0;
    // A stack on the cell speaks for the defence before the cell's owner does: with a stack of
    // player 5 on land of player 3, the level is read from player 5's relations. On the mover's
    // own or nobody's cell the level stays 0.
    const int D = target.UnitsOwnership != 0 ? target.UnitsOwnership : O;
    if (D >= 1 && A >= 1 && D != A) {
        s.getPlayerDataZ(D);
        s.getCountryRelationsDataZ(s.Z.PlayerID, s.Z.MapNumberPlayers);
        s.getPlayerDataY(A);
        s.getCountryRelationsDataY(s.Y.PlayerID, s.Y.MapNumberPlayers);
        s.relationsStatus = RowEntry(s.Z.countryRelationsID, A);
    }

    // Another stack of the mover's own (or of nobody) on the cell would be overwritten by moving
    // in, so such a cell only costs the step.
    const bool occupied = target.UnitsID >= 1 && !step.enemyStack;

    if (O == A) {
        if (V == 1) {
            // A computer player's stack pays a step here and stays outside the city; the human's
            // is not charged at this point, as the joining is still to be settled.
            if (A != kHumanPlayerID) return SpendStep(mover, step.from);
            // The human's stack joins its city's garrison through the city join pop-up.
            if (shown) {
                s.GeneralSource = step.from;
                s.clickedPosition = step.to;
                s.unitMoveToCity = true;
            }
            return EndSelection(step.from);
        }
        if (occupied) return SpendStep(mover, step.from);
        // Picks the overlay the mover's own cell gets once the stack stands on it: 0 becomes 3, 4
        // becomes 7, 9 becomes 10 and 5 becomes 6. Own mines do not go off, because EnterMinedCell
        // is reached for cells of other owners only. A 7 or 10 whose indicator is not 0 falls to
        // the last branch and just costs the step.
        if (V == 0) {
            step.overlayAfter = 3;
        } else if (V == 4 || (V == 7 && E == 0)) {
            step.overlayAfter = 7;
        } else if (V == 9 || (V == 10 && E == 0)) {
            step.overlayAfter = 10;
        } else if (V == 5 || V == 6) {
            step.overlayAfter = 6;
        } else {
            return SpendStep(mover, step.from);
        }
        step.moveIn = true;
        return FinishStep(step);
    }

    const bool general = step.SG == 1, admiral = step.SG == 2;
    if ((V == 1 || V == 2) && general) {
        const bool city = V == 1;
        if (s.relationsStatus == kAlliance) {
            if (shown) s.errorMapShow = kAlliedPlace;
            // The selection stays for a city, so that the player may pick another cell.
            if (city) {
                ClearRangeIndicator(step.from);
                currentClickState = ClickState::None;
                return;
            }
            return EndSelection(step.from);
        }
        const int kind = city ? 200 : 211;
        // A foreign stack in the place fights instead of the garrison. If that stack has no units
        // left, the place is taken without asking for a garrison.
        if (step.enemyStack) {
            if (AnyUnitLeft(Items(target.UnitsData))) return FightBattle(step, kind, Items(target.UnitsData), true);
        } else {
            if (O >= 1) s.getPlayerDataZ(O);
            const auto garrison = GetDefendersFromTileEntity(step.target.get(), O);
            if (AnyUnitLeft(garrison)) return FightBattle(step, kind, garrison, false);
        }
        // The capture has to come before the reaction, since CaptureCity sets targetDefeated,
        // which ReactToCapture tests. moveIn is not set on this path: the stack takes the place
        // from the cell it stands on.
        city ? CaptureCity(step) : CaptureSite(step);
        ReactToCapture(step);
        return FinishStep(step);
    }
    // Armies fight armies and fleets fight fleets. A stack of the other type matches neither this
    // test nor the next and ends at the last SpendStep.
    if ((V == 3 || V == 8) && general && step.enemyStack && target.UnitsGeneralType == 1)
        return FightBattle(step, 100, Items(target.UnitsData), true);
    if ((V == 3 || V == 11) && admiral && step.enemyStack && target.UnitsGeneralType == 2)
        return FightBattle(step, 119, Items(target.UnitsData), true);
    if (V == 3 && target.UnitsID < 1) {
        ReactToCapture(step);
        step.moveIn = true;
        return FinishStep(step);
    }
    if (V == 5 || V == 6) {
        if (step.enemyStack) {
            // Set after resetWarParameters and before the battle, so that it is in the state when
            // FightBattle runs.
            s.wEnemyFortified = 1;
            return FightBattle(step, 100, Items(target.UnitsData), true);
        }
        if (occupied) return SpendStep(mover, step.from);
        ReactToCapture(step);
        step.moveIn = true;
        return FinishStep(step);
    }
    const bool landMine = V == 4 || (V == 7 && E == 0), seaMine = V == 9 || (V == 10 && E == 0);
    if (landMine || seaMine) {
        if (occupied) return SpendStep(mover, step.from);
        return EnterMinedCell(step, seaMine);
    }
    if (V == 0 && !occupied && !step.enemyStack) {
        step.moveIn = true;
        return FinishStep(step);
    }
    // A mine being laid, a stack of the other commander type, and whatever else cannot be entered.
    SpendStep(mover, step.from);
}

// Called for an armed mine on a cell the mover does not own. The mine is either cleared or goes
// off, and a foreign stack on the cell is fought after that in both cases.
void MapManager::EnterMinedCell(Step& step, bool sea) {
    Zorv_Handler& s = state_;
    MapTileEntry& mover = *step.mover;
    MapTileEntry& target = *step.target;
    bool revealed = false;
    // Known mines are looked up by mover, then by the cell's owner, then by cell, so what one
    // player has found does not help another.
    if (revealedMinesData)
        if (const auto* byOwner = revealedMinesData->find(step.A))
            if (const auto* cells = byOwner->find(step.O)) revealed = cells->contains(step.to);
    const int level = CommanderSkillLevel(mover, kAntiMinesSkill);
    const int roll = Functions::generateNum(100, 1);  // drawn even for a mine already known
    // A reference into the shared state: 1 written through it records a cleared mine, 2 one that
    // went off, with separate fields for land and sea.
    int& mineResult = sea ? s.wEnemySeaMines : s.wEnemyLandMines;
    const int battleKind = sea ? 119 : 100;

    // Each skill level adds ten points to the chance. At level 3 the limit is 30: a roll of 29
    // clears the mine and a roll of 30 sets it off. A revealed mine is cleared whatever the roll.
    if (revealed || roll < 10 * level) {
        target.EngineeringIndicator = 0;
        mineResult = 1;
        if (step.enemyStack) return FightBattle(step, battleKind, Items(target.UnitsData), true);
        AwardExperienceToGeneral(step.mover, kMineDefused);
        ReactToCapture(step);
        step.moveIn = true;
        return FinishStep(step);
    }

    AwardExperienceToGeneral(step.mover, kMineWentOff);
    mineResult = 2;
    if (sea) {
        BattleCalculator::CalculateAndApplySeaMinesDamage(s, step.mover.get());
    } else {
        BattleCalculator::CalculateAndApplyMinesDamage(s, step.mover.get());
    }
    s.resultsWarMission = true;
    s.warActionID = sea ? 116 : 115;
    // Makes MoveIn mark the cell with 8 or 11 instead of 3.
    step.mineWentOff = true;
    // A stack on the mine fights whatever the mine left of the mover.
    if (step.enemyStack) return FightBattle(step, battleKind, Items(target.UnitsData), true);
    RecordWarNews(step, 0);
    ReactToCapture(step);
    // Without survivors the mine stays armed for the next one.
    step.moveIn = AnyUnitLeft(Items(mover.UnitsData));
    // When nobody survived, moveIn is false, so the target keeps its overlay and owner, and
    // FinishStep removes the empty stack from the cell it came from.
    FinishStep(step);
}

void MapManager::CaptureCity(Step& step) {
    MapTileEntry& target = *step.target;
    AwardExperienceToGeneral(step.mover, kCityCaptured);
    target.Ownership = step.A;
    if (target.CitiesData) {
        for (CitiesDataEntry& city : *target.CitiesData) {
            if (city.CityDesignatedID != target.CityID) continue;
            city.CityOwnership = step.A;
            city.CityMain = false;
            // Levels of 4 and above drop to 3, so a level 6 city becomes 3 while a level 2 city
            // stays at 2.
            if (city.CityLevel >= 4) city.CityLevel = 3;
            city.CityDefendingTroops = city.CityDefendingAPCs = city.CityDefendingTanks = 0;
            city.CityDefendingArtillery = city.CityDefendingAntiAir = 0;
            city.CityAttacksUsed = 0;
            break;
        }
    }
    if (step.A >= 1 && step.O >= 1) {
        // The cell and the city entry already name the new owner here, so the defeat check and the
        // count after it see the city as lost.
        CheckAndHandlePlayerDefeat(step.O, step.A);
        step.targetDefeated = CountPlayerCities(state_, step.O)[0] == 0;
    }
    SetOwnershipOfTile(state_, step.to, step.A);
}

// Works like CaptureCity but without a defeat check, as only the number of cities decides
// targetDefeated.
void MapManager::CaptureSite(Step& step) {
    MapTileEntry& target = *step.target;
    AwardExperienceToGeneral(step.mover, kSiteCaptured);
    target.Ownership = step.A;
    if (target.ResourcesData) {
        for (ResourcesDataEntry& site : *target.ResourcesData) {
            if (site.ResourceDesignatedID != target.ResourceID) continue;
            site.ResourceOwnership = step.A;
            site.ResourceDefendingTroops = site.ResourceDefendingAPCs = site.ResourceDefendingTanks = 0;
            site.ResourceDefendingAntiAir = 0;
            break;
        }
    }
    SetOwnershipOfTile(state_, step.to, step.A);
}

void MapManager::ReactToCapture(const Step& step) {
    const int O = step.O;
    // No reaction comes from nobody's land, the human, the mover itself or a player who has just
    // lost the last city.
    if (O < 1 || O == kHumanPlayerID || O == step.A || step.targetDefeated) return;
    PassTurnRelations::ProcessAIReactionToAttack(state_, step.A, O, 0, 0);
}

void MapManager::MoveIn(Step& step) {
    Zorv_Handler& s = state_;
    MapTileEntry& m = *step.mover;
    // Awarded before the stack is handed over, because the experience passed to AddUnitsToTile is
    // read from the mover's entry.
    if (step.O != step.A) AwardExperienceToGeneral(step.mover, kForeignCellEntered);
    AddUnitsToTile(s, step.to, m.UnitsID, m.UnitsOwnership, m.UnitsGeneralID, m.UnitsGeneralType, m.UnitsGeneralName,
                   m.UnitsGeneralExperienceUsed, m.UnitsGeneralExperienceGot, m.UnitsGeneralSkills, m.UnitsMovementUsed,
                   m.UnitsMovementAllow, m.UnitsAttacksUsed, m.UnitsAttacksAllow, m.UnitsData, m.IsCarryingUnit,
                   m.LoadedUnitID, m.LoadedUnitOriginalGeneralID, m.LoadedUnitOriginalGeneralType,
                   m.LoadedUnitOriginalGeneralName, m.LoadedUnitOriginalExperienceUsed,
                   m.LoadedUnitOriginalExperienceGot, m.LoadedUnitOriginalSkills, m.LoadedUnitOriginalMovementUsed,
                   m.LoadedUnitOriginalMovementAllow, m.LoadedUnitOriginalAttacksUsed, m.LoadedUnitOriginalAttacksAllow,
                   m.LoadedUnitData, m.InitialTransportShipsWhenLoaded);
    MapTileEntry& target = *step.target;
    // Entering foreign land leaves a plain 3, whether it held a cleared mine or an empty
    // fortification; only the mover's own cells keep their works, through overlayAfter.
    if (step.mineWentOff) {
        target.OverlayID = step.SG == 2 ? 11 : 8;
    } else {
        target.OverlayID = step.O == step.A ? step.overlayAfter : 3;
    }
    target.EngineeringIndicator = 0;
    SetOwnershipOfTile(s, step.to, step.A);
    step.movedIn = true;
}

// The order matters. The step is counted before MoveIn, which copies the counter to the new cell:
// a stack with 1 of 3 used arrives with 2. The selection ends while the old cell still has its
// stack, so both cells are drawn again once the stack is gone, and the map is saved last.
void MapManager::FinishStep(Step& step) {
    Zorv_Handler& s = state_;
    MapTileEntry& mover = *step.mover;
    mover.UnitsMovementUsed = AddClamped(mover.UnitsMovementUsed, 1);
    if (step.moveIn) MoveIn(step);
    EndSelection(step.from);
    // A stack that moved on, or has nothing left, leaves its cell (which keeps its owner).
    if (step.movedIn || !AnyUnitLeft(Items(mover.UnitsData))) DeleteUnitsOnTile(*this, step.from);
    for (const Cell& cell : {step.from, step.to}) RedrawCell(cell);
    SaveMapDataToDatabase();
    if (!s.showWarActionResults && !s.isAITurnInProgress) s.mapLoaded = true;
}

void MapManager::RedrawCell(const Cell& cell) {
    if (const TilePtr entry = GetTileData(cell)) return UpdateTileVisuals(cell, *entry, entry->Ownership);
    ClearCellLayers(cell);
}

}  // namespace gridfront
