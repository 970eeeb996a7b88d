// Presses on the map: a single press opens the menu of the stack, city or site under it after a
// short wait, a double press on an own stack selects it for a move, and a press in one of the
// selection states moves, joins, strikes, loads or unloads. Nothing here opens a screen: the
// presses raise request flags and message codes that the main map screen acts on.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
using platform::Input;

// Matched against SkillType by HasSkill, which also asks for a level above 0.
constexpr int kJoinForcesSkill = 4;

// Travels as a plain int through StartSingleClickWait to HandleSingleClick, which turns it into a
// request flag. kForeignCell serves a foreign stack as well as a city or site of another country.
enum SingleClickMenu { kOwnStack = 1, kForeignCell = 2, kOwnCity = 3, kOwnSite = 4 };

// A skill listed at level 0 counts as not learned.
bool HasSkill(const MapTileEntry& entry, int skillType) {
    for (const auto& skill : Items(entry.UnitsGeneralSkills))
        if (skill.SkillType == skillType && skill.SkillLevel > 0) return true;
    return false;
}

bool HasUnitOfType(const MapTileEntry& entry, int unitType) {
    for (const auto& group : Items(entry.UnitsData))
        if (group.UnitType == unitType) return true;
    return false;
}

// Where a press went down this frame: the primary button, or a single finger touching.
std::optional<platform::Vec2> PressThisFrame(const Input& input) {
    if (input.GetMouseButtonDown(platform::MouseButton::Primary)) return input.PointerPosition();
    // Only the frame in which the finger lands counts, so holding or dragging it gives no further
    // presses, and a second finger down gives none.
    if (input.TouchCount() == 1 && input.GetTouch(0).phase == platform::TouchPhase::Began)
        return input.GetTouch(0).position;
    return std::nullopt;
}
}  // namespace

// There is one message slot: a later code replaces an earlier one. While a computer country moves,
// the slot is left untouched.
void MapManager::ShowMapMessage(int code) {
    if (!state_.isAITurnInProgress) state_.errorMapShow = code;
}

double MapManager::EngineTime() const { return Alive() ? GetEngine().GetClock().Time() : 0; }

void MapManager::Update() {
    GetTileCoordinatesAtClick();
    if (Input::Get().GetKeyDown(platform::Key::F5)) RefreshAllTilesFromData();
}

// Resets the state and the position but removes no range markers; CancelSelection is the one to
// use while a range is drawn.
void MapManager::ClearSelectedUnit() {
    currentClickState = ClickState::None;
    selectedUnitPosition = {0, 0, 0};
}

// The range is cleared by the selected cell, so selectedUnitPosition must still hold it here. The
// position itself is kept, and only the state goes back to None.
void MapManager::CancelSelection() {
    ClearRangeIndicator(selectedUnitPosition);
    currentClickState = ClickState::None;
}

void MapManager::StartSingleClickWait(int optionsType) {
    // A new wait replaces a pending one, so only the last press opens its menu.
    StopAllRoutines();
    StartRoutine(HandleSingleClick(optionsType));
}

// Runs as a routine that sleeps for the double press time and then raises one flag. A press that
// selects the stack stops the routine first, so its menu doesn't open on top of the movement
// range.
platform::Routine MapManager::HandleSingleClick(int optionsType) {
    co_await platform::WaitSeconds{doubleClickTimeThreshold};
    // Written as the wait itself counts (start plus the wait), so the press that started the wait
    // always passes once the wait is over.
    if (EngineTime() < lastClickTime + doubleClickTimeThreshold || state_.isAITurnInProgress) co_return;
    switch (optionsType) {
        case kOwnStack: state_.showUnitsOptionsMenu = true; break;
        case kForeignCell: state_.showUnitsAIOptionsMenu = true; break;
        case kOwnCity: state_.showCityOptionsMenu = true; break;
        case kOwnSite: state_.showResourceOptionsMenu = true; break;
        default: break;
    }
}

// The checks run from the outside in: turn, interface, end of game, impassable cell, authoring,
// and only then the selection state. A press stopped by an earlier check never reaches a later
// one.
void MapManager::GetTileCoordinatesAtClick() {
    const Input& input = Input::Get();
    const auto pointer = PressThisFrame(input);
    if (!pointer || state_.isAITurnInProgress) return;
    // A press on a widget belongs to the interface and must not also act on the cell behind it.
    if (interfaceCanvas && interfaceCanvas->PointerOverWidget(*pointer)) return;
    // The end status is worked out afresh from the land owned at this press, so the test below
    // doesn't rely on an older result.
    CheckForGameWin();
    if (state_.GameEndStatus >= 1) {
        state_.showEndGameScreen = true;
        return;
    }
    if (!mainCamera || !grid) return;
    Cell cell = grid->WorldToCell(mainCamera->ScreenToWorldPoint(*pointer));
    cell.z = 0;

    if (Maps::IsTileUnwalkable(state_.currentMapName, cell)) {
        // Only these three states are cancelled by an impassable cell. In the others, such as a
        // strike waiting for its target, the press is ignored and the player can press again.
        if (currentClickState == ClickState::ShowingMovementRange || currentClickState == ClickState::ShowingUnitRange ||
            currentClickState == ClickState::ShowingJoinForces)
            CancelSelection();
        return;
    }
    if (HandleAuthoringPress(cell)) return;
    const TilePtr entry = GetTileData(cell);
    const int assassination = state_.X.spyAssassination;

    switch (currentClickState) {
        case ClickState::None: {
            if (!entry) {
                if (assassination > 0) ShowMapMessage(36);
                else ClearSelectedUnit();
                return;
            }
            // While an assassination is pending, a cell with a stack skips this branch and ends at
            // message 36 further down, so neither a selection nor a menu starts.
            if (entry->UnitsID >= 1 && assassination == 0) {
                if (entry->UnitsOwnership == kHumanPlayerID) {
                    // The indicator is copied before the message is raised, and the stack can be
                    // neither selected nor given its menu while the value is 1 or more.
                    if (entry->Indicator1 >= 1) {
                        state_.TileZ.Indicator1 = entry->Indicator1;
                        ShowMapMessage(33);
                        return;
                    }
                    const double now = EngineTime();
                    // With a threshold of 0.3 and a first press at 10.0, a second one on the same
                    // cell at 10.2 selects the stack, while one at 10.3 counts as a new first
                    // press. A stack with no movement left fails the last test and gets its menu
                    // instead.
                    if (now < lastClickTime + doubleClickTimeThreshold && cell == lastClickedTilePosition &&
                        entry->UnitsMovementUsed < entry->UnitsMovementAllow) {
                        selectedUnitPosition = cell;
                        currentClickState = ClickState::UnitSelected;
                        selectedUnitID = entry->UnitsID;
                        ShowMovementRange(cell);
                        // Forgetting the time keeps a third press from pairing with this one, and
                        // stopping the routines drops the menu wait begun by the first press.
                        lastClickTime = 0;
                        StopAllRoutines();
                        return;
                    }
                    lastClickedTilePosition = cell;
                    lastClickTime = now;
                    state_.clickedPosition = cell;
                    StartSingleClickWait(kOwnStack);
                    return;
                }
                // A foreign stack whose groups all stand at zero opens no menu.
                bool manned = false;
                for (const auto& group : Items(entry->UnitsData)) manned = manned || group.UnitQuantity > 0;
                if (entry->UnitsOwnership >= 1 && manned) {
                    lastClickedTilePosition = cell;
                    state_.clickedPosition = cell;
                    // This is the owner of the cell, which can differ from the owner of the stack
                    // standing on it.
                    state_.TileZ.Ownership = entry->Ownership;
                    StartSingleClickWait(kForeignCell);
                } else {
                    ClearSelectedUnit();
                }
                return;
            }
            if (assassination > 0) {
                ShowMapMessage(36);
                return;
            }
            // The city is tested before the site, so an owned cell with both opens the city's
            // menu. A cell with owner 0 leaves menu at 0 and only clears the selection.
            int menu = 0;
            if (entry->CityID >= 1 && entry->Ownership >= 1) menu = entry->Ownership == kHumanPlayerID ? kOwnCity : kForeignCell;
            else if (entry->ResourceID >= 1 && entry->Ownership >= 1)
                menu = entry->Ownership == kHumanPlayerID ? kOwnSite : kForeignCell;
            if (menu == 0) {
                ClearSelectedUnit();
                return;
            }
            lastClickedTilePosition = cell;
            state_.clickedPosition = cell;
            state_.TileZ.Ownership = entry->Ownership;
            StartSingleClickWait(menu);
            return;
        }
        case ClickState::UnitSelected:
        case ClickState::ShowingMovementRange: return PressInSelection(cell, entry);
        case ClickState::ShowingUnitRange: return CancelSelection();
        case ClickState::ShowingJoinForces: return PressInJoinForces(cell, entry);
        case ClickState::ActivateArtilleryShelling:
        case ClickState::ActivateBattleshipBombardment:
        case ClickState::ActivateSubmarineStriking:
        case ClickState::ActivateStormAtSea: return PressInStrike(cell);
        case ClickState::SelectingLandGeneralToLoad:
        case ClickState::SelectingUnloadDestination: return PressInShips(cell, entry);
    }
}

// Joining is tried before moving: a neighbouring stack of the same owner and general type opens
// the popup even if its cell lies within movement range. Without the skill, the press is judged as
// a move.
void MapManager::PressInSelection(const Cell& cell, const TilePtr& target) {
    if (state_.X.spyAssassination > 0) {
        ShowMapMessage(36);
        return CancelSelection();
    }
    const TilePtr source = GetTileData(selectedUnitPosition);
    const int dx = cell.x - selectedUnitPosition.x, dy = cell.y - selectedUnitPosition.y;
    const bool selected = cell == selectedUnitPosition;
    if (source && target && HasSkill(*source, kJoinForcesSkill) && target->UnitsID >= 1 &&
        target->UnitsOwnership == source->UnitsOwnership && target->UnitsGeneralType == source->UnitsGeneralType &&
        !selected && std::abs(dx) <= 1 && std::abs(dy) <= 1) {
        state_.GeneralTarget = cell;
        state_.GeneralSource = selectedUnitPosition;
        CancelSelection();
        state_.showJoinForcesPopup = true;
        return;
    }
    // The selection isn't cancelled on this path, because HandOverPress picks its handler by the
    // current state.
    if (!selected && IsTileWithinMovementRange(cell)) return HandOverPress(cell);
    CancelSelection();
}

void MapManager::PressInJoinForces(const Cell& cell, const TilePtr& target) {
    if (!target || state_.X.spyAssassination != 0 || cell == selectedUnitPosition) {
        if (state_.X.spyAssassination >= 1) ShowMapMessage(36);
        return CancelSelection();
    }
    const TilePtr source = GetTileData(selectedUnitPosition);
    // Tested before the city below, so a matching own general standing in an own city leads to the
    // join popup, not to a move into the city.
    if (target->UnitsOwnership == kHumanPlayerID && target->UnitsGeneralID >= 1 && source &&
        source->UnitsGeneralType == target->UnitsGeneralType) {
        state_.GeneralTarget = cell;
        CancelSelection();
        state_.showJoinForcesPopup = true;
        return;
    }
    if (target->CityID >= 1 && target->Ownership == kHumanPlayerID && source && source->UnitsID >= 1 &&
        (source->UnitsGeneralType == 1 || (source->UnitsGeneralType == 2 && !target->IsSeaTile))) {
        state_.GeneralSource = selectedUnitPosition;
        state_.clickedPosition = cell;
        CancelSelection();
        state_.unitMoveToCity = true;
        return;
    }
    CancelSelection();
}

// Each kind of strike first proves that its source can fire, then takes its reach from the owner's
// technology. A source that fails leaves reach at 0, and the press cancels the strike.
void MapManager::PressInStrike(const Cell& cell) {
    const TilePtr source = GetTileData(selectedUnitPosition);
    // A reference, not a copy: the getAttackerPlayerData calls below reload this record, and the
    // technology levels read afterwards must be those of the source's owner.
    const WorkingCopy& attacker = state_.Attacker;
    int reach = 0;
    switch (currentClickState) {
        case ClickState::ActivateArtilleryShelling:
            // A city fires with the technology of the cell's owner, a stack with that of its own
            // owner.
            if (state_.artillerySourceIsCity) {
                if (!source || source->CityID < 1) break;
                state_.getAttackerPlayerData(source->Ownership);
            } else {
                if (!source || !HasUnitOfType(*source, 4)) break;
                state_.getAttackerPlayerData(source->UnitsOwnership);
            }
            reach = GetUnitRange(4, attacker.TechArtillery);
            break;
        case ClickState::ActivateBattleshipBombardment:
            if (!source || !HasUnitOfType(*source, 12)) break;
            state_.getAttackerPlayerData(source->UnitsOwnership);
            reach = GetUnitRange(12, attacker.TechBattleships);
            break;
        case ClickState::ActivateSubmarineStriking:
            if (!source || !HasUnitOfType(*source, 14)) break;
            state_.getAttackerPlayerData(source->UnitsOwnership);
            reach = GetUnitRange(14, attacker.TechSubmarines);
            break;
        default:  // storm at sea: a fleet widens the reach by its carriers
            reach = 3;
            if (source && source->UnitsID >= 1) {
                state_.getAttackerPlayerData(source->UnitsOwnership);
                // Level 2 gives 2 * 2 + 3 = 7. The sum is done in 64 bits and capped, so a huge
                // level can't overflow into a negative reach.
                reach = static_cast<int>(std::min<long long>(2LL * attacker.TechAircraftCarriers + 3, INT32_MAX));
            }
            break;
    }
    const int dx = cell.x - selectedUnitPosition.x, dy = cell.y - selectedUnitPosition.y;
    // The reach is a square, diagonals included: with reach 3 from (10, 10), the cell (13, 7) is
    // hit and (14, 10) is not.
    if (reach >= 1 && std::abs(dx) <= reach && std::abs(dy) <= reach) return HandOverPress(cell);
    CancelSelection();
}

// Must be called while the selection state still stands; after CancelSelection, a strike would
// fall to the default and become a move.
void MapManager::HandOverPress(const Cell& cell) {
    switch (currentClickState) {
        case ClickState::ActivateArtilleryShelling: return HandleArtilleryTargetClick(cell);
        case ClickState::ActivateBattleshipBombardment: return HandleBattleshipTargetClick(cell);
        case ClickState::ActivateSubmarineStriking: return HandleSubmarineTargetClick(cell);
        case ClickState::ActivateStormAtSea: return HandleStormAtSeaTargetClick(cell);
        default: return MoveSelectedUnit(cell);
    }
}

// A cell without an entry is judged by the map's tables alone. With an entry, its own sea and
// walkable flags decide, but the impassable table still overrules them.
bool MapManager::IsFreeLand(const Cell& cell, const TilePtr& entry) const {
    const std::string& map = state_.currentMapName;
    if (!entry) return !Maps::IsTileSea(map, cell) && !Maps::IsTileUnwalkable(map, cell);
    return !entry->IsSeaTile && entry->IsWalkable && !Maps::IsTileUnwalkable(map, cell) && entry->UnitsID == 0 &&
           entry->CityID == 0 && entry->ResourceID == 0;
}

// One press settles loading or unloading: whether or not the cell suits, the markers go and the
// state returns to None, so a wrong press means starting again.
void MapManager::PressInShips(const Cell& cell, const TilePtr& entry) {
    const int dx = cell.x - selectedUnitPosition.x, dy = cell.y - selectedUnitPosition.y;
    // The eight cells around the fleet, without the fleet's own.
    const bool beside = std::abs(dx) <= 1 && std::abs(dy) <= 1 && cell != selectedUnitPosition;
    if (currentClickState == ClickState::SelectingLandGeneralToLoad) {
        const TilePtr fleet = GetTileData(selectedUnitPosition);
        if (entry && fleet && !entry->IsSeaTile && entry->UnitsID >= 1 &&
            entry->UnitsOwnership == fleet->UnitsOwnership && entry->UnitsGeneralType == 1 && beside)
            ExecuteLoadUnitOperation(selectedUnitPosition, cell);
    } else if (beside && IsFreeLand(cell, entry)) {
        ExecuteUnloadUnitOperation(selectedUnitPosition, cell);
    }
    ClearAllTemporaryIndicators();
    currentClickState = ClickState::None;
}

}  // namespace gridfront
