#pragma once
// The score of one thing a computer stack could do next. It starts from a base by the kind of
// action and the cell it leads to, then a fixed sequence of terms multiplies, raises or lowers
// it: going back where the country's last action came from, the approach to the strategic target
// that the stance picks, the stance itself, a trial battle, the difficulty, unowned land, the
// defence of the main city, main cities as targets and the stack's health. The terms read the
// option's description by exact text and by the words it contains, so those texts are rules.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/cells.h"

namespace gridfront {
class Zorv_Handler;
class MapManager;
struct MapTileEntry;
}  // namespace gridfront

namespace gridfront::PassTurnMovement {

// A country's stance for one movement phase; it steers the strategic target and the terms.
enum class AIStrategicStance : int { Defensive = 0, Expansionist = 1, Opportunistic = 2, Conquest = 3 };

// One thing a stack could do next: the cell it acts on, its score and the kind of action.
struct AIUnitMoveOption {
    Cell TargetPosition;
    float Score = 0.0f;
    std::string Description;  // empty for a plain step until it is scored
};

// The kinds of action and the descriptions the scoring gives plain steps. They are compared
// exactly and by the words they contain, and never shown to the player.
namespace moves {
inline constexpr std::string_view StayAndDefend = "Stay and Defend";
inline constexpr std::string_view FortifyPosition = "Fortify Position";
inline constexpr std::string_view PlaceMines = "Place Mines";
inline constexpr std::string_view AttackInPlace = "Attack In Place";
inline constexpr std::string_view RangedAttack = "Ranged Attack";
inline constexpr std::string_view JoinGeneral = "Join General";
inline constexpr std::string_view JoinCity = "Join City";
inline constexpr std::string_view LoadUnit = "Load Unit";
inline constexpr std::string_view UnloadUnit = "Unload Unit";
inline constexpr std::string_view ConquerNeutralLandTile = "Conquer Neutral Land Tile";
inline constexpr std::string_view ConquerNeutralSeaTile = "Conquer Neutral Sea Tile";
inline constexpr std::string_view CaptureNeutralCity = "Capture Neutral City";
inline constexpr std::string_view CaptureNeutralResource = "Capture Neutral Resource";
inline constexpr std::string_view ConquerNeutralTile = "Conquer Neutral Tile";
inline constexpr std::string_view InvalidMove = "Invalid Move (Friendly City/Resource)";
inline constexpr std::string_view MoveInOwnedLand = "Move In Owned Land";
inline constexpr std::string_view AttackEnemyUnit = "Attack Enemy Unit";
inline constexpr std::string_view AttackEnemyCity = "Attack Enemy City";
inline constexpr std::string_view AttackEnemyResource = "Attack Enemy Resource";
inline constexpr std::string_view ConquerEnemyTile = "Conquer Enemy Tile";
inline constexpr std::string_view AdvancingToward = "Advancing toward ";
}  // namespace moves

// The strategic targets' labels.
namespace targets {
inline constexpr std::string_view CapitalThreat = "Capital Threat";
inline constexpr std::string_view Vengeance = "Vengeance (Retake Lost Tile)";
inline constexpr std::string_view ThreatenedBorder = "Threatened Border";
inline constexpr std::string_view NearestFriendlyArmy = "Nearest Friendly Army";
inline constexpr std::string_view NearestNeutralObjective = "Nearest Neutral Objective";
inline constexpr std::string_view NearestNeutralSeaTile = "Nearest Neutral Sea Tile";
inline constexpr std::string_view HighestValueEnemyTarget = "Highest Value Enemy Target";
inline constexpr std::string_view NearestEnemyCoast = "Nearest Enemy Coast";
}  // namespace targets

// Scores the options of one stack. What does not depend on the option (the stack's strength and
// health, the main city and whether it is threatened, the strategic target) is read once, on the
// first option, and read again only when the acting country's relation snapshot has changed
// since; the random draws (an enemy coast's keys, the trial battle) stay with each option, so
// scoring a list gives exactly what scoring each option afresh gives, draws included.
//
// The stack's entry must stay in place while the scoring lasts; nothing here changes a cell. The
// Attacker copy holds the acting country; a plain step onto a foreign cell reloads its relation
// snapshot.
class MoveScoring {
public:
    MoveScoring(MapManager& map, const MapTileEntry& unitTile, AIStrategicStance stance,
                std::optional<Cell> lastMovedFromPosition);
    ~MoveScoring();
    MoveScoring(const MoveScoring&) = delete;
    MoveScoring& operator=(const MoveScoring&) = delete;

    // Writes the option's score, and its description for a plain step and for the own cell.
    void Score(AIUnitMoveOption& move);

private:
    struct Facts;
    const Facts& CurrentFacts();

    MapManager& map_;
    Zorv_Handler& s_;
    const MapTileEntry& unit_;
    AIStrategicStance stance_;
    std::optional<Cell> lastMovedFrom_;
    std::unique_ptr<Facts> facts_;
};

// One option scored with everything read afresh: the same result as scoring it among its list.
void ScoreMove(MapManager& map, AIUnitMoveOption& move, const MapTileEntry& unitTile, AIStrategicStance stance,
               const std::optional<Cell>& lastMovedFromPosition);

}  // namespace gridfront::PassTurnMovement
