#pragma once
// What the human does with a commander's stack beyond moving it: spending its experience on
// skills, starting engineering work on its cell (fortifying, laying mines), handing units to
// another commander beside it, and handing units from the national stock to it through a city.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screens, the tools and the tests alike; a refusal returns its message code and changes and
// writes nothing; what is carried out is written to the map and saved at once.
#include <array>
#include <optional>
#include <string>

#include "state/message_codes.h"
#include "state/records.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
struct CellCopy;
}  // namespace gridfront

namespace gridfront::actions {

// ---- the skill catalogue ----

inline constexpr int kSkills = 12;

// When a skill is offered to a commander: always, with a game option owned, or on a map with sea.
enum class SkillOffer { Always, Option2, Option32, Option33, Sea };

struct SkillEntry {
    int id;
    const char* row;  // the name of its row in the skills pop-up
    bool general, admiral;
    SkillOffer offer;
};
// Skills 1 to 12 in id order.
extern const std::array<SkillEntry, kSkills> kSkillCatalogue;

// The experience the next level of the skill costs at `level`, 0 when it has no next level (or is
// no skill).
int SkillPrice(int skillID, int level);
// Whether that level can be bought with `available` experience.
bool SkillBuyable(int skillID, int level, int available);
// Experience earned less experience spent, 0 while nothing was earned.
int AvailableExperience(const MapTileEntry& stack);
// Whether the skill's row is offered to a commander of the type, with the account's options and
// the map's sea.
bool SkillOffered(const Zorv_Handler& s, int skillID, int commanderType);

// The level of skill 1..12 in a copy FillStackCopy filled; 0 for any other id.
int SkillLevel(const CellCopy& copy, int skillID);
// The copy's count of unit type 1..5 or 11..14 (a group of at least 1); 0 for any other type.
int UnitCount(const CellCopy& copy, int unitType);
// The nine unit counts of a copy (troops .. submarines) at 0.
void ClearUnitCounts(CellCopy& copy);
// The stack fields and the twelve skill levels of a cell into a cell copy (and the cell itself);
// without a cell, those of a cell with no stack.
void FillStackCopy(CellCopy& copy, const TilePtr& cell);

struct UnitWorkOutcome {
    enum class Step {
        Nothing,        // nothing happened: no stack, no such choice, or nothing asked for
        Refused,        // a check failed: the message dialog shows `message`
        Done,           // carried out and saved
        BackToOptions,  // the choice does not apply to this commander: back to the options menu
    };
    Step step = Step::Nothing;
    MessageCode message = MessageCode::None;
    int unitType = 0;    // the unit type the message names (16 and 47)
    bool saved = false;  // Done: the save file was written
};

// Buys the next level of skill `skillID` (1..12) for the stack on `clickedPosition`: refused with
// CannotLearnSkill when the skill is at its highest level or the commander lacks the experience.
// The extra movement and extra attack skills raise this turn's allowance at once.
UnitWorkOutcome BuySkill(MapManager& map, int skillID);

// Starts engineering work `work` (1 fortify, 2 lay mines) on the cell of the stack on
// `clickedPosition`, in the checks' order: the skill, a city, a resource site. The work takes 4
// less the skill's level in turns (0: finished at once) and replaces any work on the cell.
UnitWorkOutcome StartEngineeringWork(MapManager& map, int work);

// ---- handing units over ----

// The nine quantities of a hand-over: troops, armoured vehicles, tanks, artillery, anti-air,
// transport ships, battleships, aircraft carriers, submarines.
using Quantities = std::array<int, 9>;
extern const std::array<int, 9> kQuantityUnitTypes;
inline constexpr int kLandFields = 5;
// The nine fields as typed; none when one of them is not a whole number of the 32-bit range.
std::optional<Quantities> ReadQuantities(const std::array<std::string, 9>& fields);

// From the giving commander on `GeneralTarget` to the receiving one on `GeneralSource`, of the
// receiver's kind; a giving general keeps at least 1,000 troops.
UnitWorkOutcome JoinForces(MapManager& map, const Quantities& quantities);

// From the human's national stock to the commander on `GeneralSource`, of the commander's kind.
UnitWorkOutcome JoinForcesFromCity(MapManager& map, const Quantities& quantities);
// The whole national stock of the kind of the commander on `GeneralSource`, the other kind's
// fields 0; none without a general or an admiral there.
std::optional<Quantities> WholeStockFor(Zorv_Handler& s);

}  // namespace gridfront::actions
