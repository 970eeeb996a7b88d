/*
 * Checks how a computer country's move options are scored: the base value of each kind of option,
 * then the factors for stance, difficulty, health, trial battle and main cities. Most tests place
 * a few cells around a stack of country 2, score one option through Scored, and compare its score
 * and the description the scoring writes back. Random numbers are queued in rnd before the scoring
 * that draws them, so a change in the number or order of draws shows up here as well. Expected
 * scores are written as products where that helps, base first and factors after. The last test
 * compares one scorer used for a whole list with a new one for each option.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "turn/movement_fixture.h"
#include "turn/pass_turn_move_scoring.h"
#include "turn/pass_turn_movement_targets.h"

namespace gridfront::testing_turn {
namespace {

namespace PTM = PassTurnMovement;
using Stance = PTM::AIStrategicStance;
using PTM::AIUnitMoveOption;
using namespace std::string_literals;

// Country 2's general stands on unowned land at (0, 20); the options mostly lead to (1, 20).
// Difficulty 1 and the Opportunistic stance with no enemy main city on the map leave the base
// untouched by the later terms unless a case brings them in.
class Scoring : public MovementTest {
protected:
    // The two cells are neighbours in the same row, so a step from here to next brings the stack
    // one cell closer to a target farther along that row, such as (10, 20).
    const Cell here{0, 20, 0};
    const Cell next{1, 20, 0};

    // Health: middling 0.43 (between the weak stack's 0.4 and the joins' 0.65), full 1.0, weak 0.24.
    static SharedList<UnitsDataEntry> Mid() { return Groups(2, {{unit::Troops, 2500}, {unit::ArmoredVehicles, 350}}); }
    // Enough health to make joining nearly pointless: the base table expects a tenth of the usual
    // score, 4 instead of 40 for a general and 2 instead of 20 for a city.
    static SharedList<UnitsDataEntry> Full() {
        return Groups(2, {{unit::Troops, 2500},
                          {unit::ArmoredVehicles, 350},
                          {unit::Tanks, 200},
                          {unit::Artillery, 100},
                          {unit::AntiAir, 50}});
    }
    // Only the number of armored vehicles differs from Mid, 180 instead of 350, which is enough to
    // bring the health under the limit where attacks are halved.
    static SharedList<UnitsDataEntry> Weak() { return Groups(2, {{unit::Troops, 2500}, {unit::ArmoredVehicles, 180}}); }
    static SharedList<UnitsDataEntry> Ships() {
        return Groups(2, {{unit::TransportShips, 30}, {unit::Battleships, 5}});
    }

    // The cell goes down first and the stack on top of it. The cell's owner is separate from the
    // stack's, which is always country 2: with the default 0 the stack stands on unowned land, and
    // tests that need own land beside a target pass 2.
    TilePtr General(SharedList<UnitsDataEntry> units = Mid(), int cellOwner = 0) {
        Land(here, cellOwner);
        return Stack(here, 2, 1, std::move(units));
    }
    // The carrying flag is set directly and no army is put aboard. It matters for the approach: a
    // conquering fleet without it finds no target, while one with it makes for an enemy coast.
    TilePtr Admiral(bool carrying = false) {
        Sea(here, 0);
        TilePtr t = Stack(here, 2, 2, Ships());
        t->IsCarryingUnit = carrying;
        return t;
    }
    // Scores one option on its own, starting at 0. An empty description asks the scoring to work
    // out from the target cell what the move is; a given one fixes the kind of move. Relations
    // reloaded by one call stay in the game state for the next, so the order of calls within a
    // test can matter.
    AIUnitMoveOption Scored(const TilePtr& unit, const Cell& target, std::string_view description = {},
                            Stance stance = Stance::Opportunistic, std::optional<Cell> lastMovedFrom = {}) {
        AIUnitMoveOption o{target, 0.0f, std::string(description)};
        PTM::ScoreMove(Map(), o, *unit, stance, lastMovedFrom);
        return o;
    }
};

// setUp is a function and not a finished stack because the cells may be placed only after Again()
// has run for that case. description is a view, so it must point to text that outlives the table,
// such as the constants in PTM::moves.
struct Case {
    std::string name;
    std::function<TilePtr()> setUp;  // puts the cells and returns the acting stack
    std::string_view description;    // of the option, before scoring
    int battles;                     // trial battles drawn
    float score;
    std::string described;           // after scoring
};

TEST_F(Scoring, TheBaseOfEveryKindOfOption) {
    // Declares the war and hands back the country, so that one expression such as Army(next,
    // enemy()) both starts the war and places the enemy.
    const auto enemy = [&](int owner = 3) {
        War(owner);
        return owner;
    };
    // A win chance of p per cent multiplies an attack by 1 + 0.09 x p. An attack in place is thus
    // 120 x 10 = 1,200 at 100 %, and the strong garrison's 25 % gives 360 x 3.25 = 1,170. Taking
    // neutral cells, cities and resources drops to a tenth once the country is at war: 500 to 50,
    // 200 to 20, 1,400 to 140.
    const Case cases[] = {
        {"join", [&] { return General(); }, PTM::moves::JoinGeneral, 0, 40, "Join General"},
        {"join when healthy", [&] { return General(Full()); }, PTM::moves::JoinGeneral, 0, 4, "Join General"},
        {"join a city", [&] { return General(); }, PTM::moves::JoinCity, 0, 20, "Join City"},
        {"join a city when healthy", [&] { return General(Full()); }, PTM::moves::JoinCity, 0, 2, "Join City"},
        {"load", [&] { return General(); }, PTM::moves::LoadUnit, 0, 35, "Load Unit"},
        {"unload", [&] { return General(); }, PTM::moves::UnloadUnit, 0, 50, "Unload Unit"},
        // Attacks also take the trial battle: undefended, a win chance of 100 multiplies by 10.
        {"attack in place",
         [&] {
             Army(next, enemy());
             return General();
         },
         PTM::moves::AttackInPlace, 1, 1200, "Attack In Place"},
        {"ranged at a stack",
         [&] {
             Army(next, enemy());
             return General();
         },
         PTM::moves::RangedAttack, 1, 960, "Ranged Attack"},
        {"ranged at a weak garrison",
         [&] {
             Site(next, enemy(), Wood, 100);
             return General();
         },
         PTM::moves::RangedAttack, 1, 960, "Ranged Attack"},
        // A garrison worth more than 40 % of the stack (1,300 against 3,050); the battle gives 25 %.
        {"ranged at a strong garrison",
         [&] {
             Site(next, enemy(), Wood, 13000);
             return General();
         },
         PTM::moves::RangedAttack, 1, 360 * 3.25f, "Ranged Attack"},
        {"no cell at peace", [&] { return General(); }, {}, 0, 500, "Conquer Neutral Land Tile"},
        {"no cell at war",
         [&] {
             // The result is not used; only the war matters here, since the target still has no
             // cell.
             enemy();
             return General();
         },
         {}, 0, 50, "Conquer Neutral Land Tile"},
        {"no cell, admiral", [&] { return Admiral(); }, {}, 0, 500, "Conquer Neutral Sea Tile"},
        {"neutral city",
         [&] {
             City(next, 0, false);
             return General();
         },
         {}, 0, 200, "Capture Neutral City"},
        {"neutral city at war",
         [&] {
             City(next, 0, false);
             enemy();
             return General();
         },
         {}, 0, 20, "Capture Neutral City"},
        {"neutral gold",
         [&] {
             Site(next, 0, Gold);
             return General();
         },
         {}, 0, 1400, "Capture Neutral Resource"},
        {"neutral gold at war",
         [&] {
             Site(next, 0, Gold);
             enemy();
             return General();
         },
         {}, 0, 140, "Capture Neutral Resource"},
        {"neutral site without its record",
         [&] {
             // The site stays but its record is gone, so the gold no longer counts: 400 is
             // expected instead of 1,400. An empty list has to be handled without reading its
             // first entry.
             Site(next, 0, Gold)->ResourcesData->clear();
             return General();
         },
         {}, 0, 400, "Capture Neutral Resource"},
        {"neutral cell",
         [&] {
             Land(next, 0);
             return General();
         },
         {}, 0, 500, "Conquer Neutral Tile"},
        {"neutral cell at war",
         [&] {
             Land(next, 0);
             enemy();
             return General();
         },
         {}, 0, 50, "Conquer Neutral Tile"},
        {"own city",
         [&] {
             City(next, 2, false);
             return General();
         },
         {}, 0, 0, "Invalid Move (Friendly City/Resource)"},
        {"own site",
         [&] {
             Site(next, 2, Wood);
             return General();
         },
         {}, 0, 0, "Invalid Move (Friendly City/Resource)"},
        {"own land",
         [&] {
             Land(next, 2);
             return General();
         },
         {}, 0, 5, "Move In Owned Land"},
        {"enemy stack",
         [&] {
             Army(next, enemy());
             return General();
         },
         {}, 1, 1200, "Attack Enemy Unit"},
        // No enemy holds a main city, so this city is the target the stack approaches (x 1.2).
        {"enemy city",
         [&] {
             City(next, enemy(), false);
             return General();
         },
         {}, 1, 1000 * 1.2f, "Attack Enemy City"},
        {"enemy site",
         [&] {
             Site(next, enemy(), Wood);
             return General();
         },
         {}, 1, 1500, "Attack Enemy Resource"},
        {"enemy land",
         [&] {
             Land(next, enemy());
             return General();
         },
         {}, 1, 4500, "Conquer Enemy Tile"},
        {"foreign land at peace",
         [&] {
             // With no war there is nothing to do on this land: the score is 0 and the description
             // stays as empty as it was passed in.
             Land(next, 3);
             return General();
         },
         {}, 0, 0, ""},
        // The stack's owner counts before the cell's.
        {"an enemy's stack on a neighbour's land",
         [&] {
             // Country 4, the owner of the land, is at peace with country 2, so only the stack of
             // country 3 can turn this into an attack.
             Land(next, 4);
             Army(next, enemy(3));
             return General();
         },
         {}, 1, 1200, "Attack Enemy Unit"},
        {"a neighbour's stack on an enemy's land",
         [&] {
             // The reverse of the case before: the land alone would be worth 4,500, but the stack
             // of a country at peace on it rules the move out, and no battle is drawn.
             Land(next, enemy(3));
             Army(next, 4);
             return General();
         },
         {}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        const TilePtr unit = c.setUp();
        // One number is queued for each trial battle the case expects. At a win chance of 100 its
        // value does not change the score.
        for (int i = 0; i < c.battles; ++i) rnd.Int(50);
        const AIUnitMoveOption o = Scored(unit, next, c.description);
        EXPECT_FLOAT_EQ(o.Score, c.score);
        EXPECT_EQ(o.Description, c.described);
        // Cases with 0 battles must leave the random source untouched. An extra draw would shift
        // every later random result in the turn.
        EXPECT_EQ(rnd.Draws().size(), static_cast<std::size_t>(c.battles));
    }
}

// Fortifying is tried first, then mines, then staying, and the overlay and remaining work decide
// which is still open. With both skills on overlay 5, fortifying is ruled out, so the result is
// Place Mines at 40. On overlay 6 with work 2 left it is still Fortify Position at 50, and with
// work 0 it moves on to the mines.
TEST_F(Scoring, TheOwnCellFortifiesLaysMinesOrStays) {
    const struct {
        bool fortify, mines;
        int overlay, work;
        bool city;
        std::string described;
        float score;
    } cases[] = {
        {true, true, 0, 0, false, "Fortify Position", 50},
        {true, true, 6, 2, false, "Fortify Position", 50},  // still digging in: the work starts again
        {true, false, 5, 0, false, "Stay and Defend", 0},   // fortified already
        {true, true, 5, 0, false, "Place Mines", 40},
        {true, true, 6, 0, false, "Place Mines", 40},       // the fortification is finished
        {false, true, 4, 0, false, "Stay and Defend", 0},   // a mine lies here already
        {false, true, 7, 0, false, "Stay and Defend", 0},   // the mines are laid
        {false, true, 7, 2, false, "Place Mines", 40},
        {false, true, 3, 0, true, "Stay and Defend", 0},    // never on a city: the mine would bury it
        {true, true, 3, 0, true, "Fortify Position", 50},
        {false, false, 0, 0, false, "Stay and Defend", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.described + " overlay " + std::to_string(c.overlay));
        Again();
        const TilePtr unit = General();
        // As the expected results show, skill 3 allows fortifying and skill 1 allows laying mines.
        // A stack with neither can only stay, for 0.
        if (c.fortify) Skill(unit, 3, 1);
        if (c.mines) Skill(unit, 1, 2);
        if (c.city) City(here, 2, false);
        // Written after the stack and the city are in place, so that the values of the case are
        // the ones the scoring reads.
        unit->OverlayID = c.overlay;
        unit->EngineeringIndicator = c.work;
        const AIUnitMoveOption o = Scored(unit, here, PTM::moves::StayAndDefend);
        EXPECT_EQ(o.Description, c.described);
        EXPECT_FLOAT_EQ(o.Score, c.score);
    }
}

// Unlike a general on overlay 7, who is told to place mines again while work is left, a fleet on
// overlay 10 stays whether or not the work is finished.
TEST_F(Scoring, AnAdmiralLaysNoMinesWhereItsMinesLie) {
    const struct {
        int overlay, work;
        std::string described;
    } cases[] = {
        {0, 0, "Place Mines"},
        {10, 0, "Stay and Defend"},  // the mines are laid
        {10, 2, "Stay and Defend"},  // being laid: starting again would hold the fleet for ever
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("overlay " + std::to_string(c.overlay) + " work " + std::to_string(c.work));
        Again();
        const TilePtr fleet = Admiral(true);
        Skill(fleet, 1, 2);
        fleet->OverlayID = c.overlay;
        fleet->EngineeringIndicator = c.work;
        EXPECT_EQ(Scored(fleet, here, PTM::moves::StayAndDefend).Description, c.described);
    }
}

// The steps build on one another on the same map. Country 3's land from the border step is still
// there when the main city is added, so the 4 already includes the border's 2: 50 x 4 x 5 = 1,000,
// not 2,000.
TEST_F(Scoring, DiggingInCountsDoubleOnABorderAndMoreBesideAThreatenedMainCity) {
    TilePtr unit = General();
    Skill(unit, 3, 1);
    EXPECT_FLOAT_EQ(Scored(unit, here, PTM::moves::StayAndDefend).Score, 50);
    Land(next, 3);
    EXPECT_FLOAT_EQ(Scored(unit, here, PTM::moves::StayAndDefend).Score, 100);
    // Beside the main city with an enemy stack close by: x 4 here, and x 5 for defending it.
    City({0, 21, 0}, 2, true);
    War(4);
    Army({3, 23, 0}, 4);
    EXPECT_FLOAT_EQ(Scored(unit, here, PTM::moves::StayAndDefend).Score, 50 * 4 * 5);
    // "Stay and Defend" stays 0 whatever follows.
    unit->UnitsGeneralSkills->clear();
    // The city, the war and the enemy stack are all still in place. The factors for them multiply
    // a base of 0, so the score cannot rise.
    EXPECT_FLOAT_EQ(Scored(unit, here, PTM::moves::StayAndDefend).Score, 0);
}

// Passing next as the last cell moved from makes the step a return, worth a hundredth: 5 becomes
// 0.05 and a join's 40 becomes 0.4. The approach writes a new score over a plain step, 200 + 10
// for each cell gained, so the return no longer shows: from 10 cells away to 9 gives 210.
TEST_F(Scoring, GoingBackKeepsOnePercentUnlessTheApproachReplacesTheScore) {
    TilePtr unit = General();
    Land(next, 2);
    EXPECT_FLOAT_EQ(Scored(unit, next, {}, Stance::Opportunistic, next).Score, 0.05f);
    EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::JoinGeneral, Stance::Opportunistic, next).Score, 0.4f);
    // With the enemy's main city 10 cells on, the step toward it scores by the distance gained.
    War(3);
    City({10, 20, 0}, 3);
    const AIUnitMoveOption o = Scored(unit, next, {}, Stance::Opportunistic, next);
    EXPECT_FLOAT_EQ(o.Score, 210);
    EXPECT_EQ(o.Description, "Advancing toward Highest Value Enemy Target");
    // The same war and enemy city are on the map, but a defender does not go after them, so the
    // step keeps the base for own land.
    EXPECT_FLOAT_EQ(Scored(unit, next, {}, Stance::Defensive).Score, 5);  // no border threat, no other army
}

// Each case places its target so that the step gains one cell on it. A target on the other side,
// or none, would leave the step at its base of 5, so the score tells which target was chosen as
// well as the label does.
TEST_F(Scoring, TheApproachByStance) {
    // The stack's own cell is country 2's; the option steps onto own land at (1, 20), one cell
    // closer to every target placed at (10, 20).
    const Cell target{10, 20, 0};
    const struct {
        std::string name;
        Stance stance;
        std::function<TilePtr()> setUp;
        std::string label;
        float score;
    } cases[] = {
        {"capital threat", Stance::Defensive,
         [&] {
             City({12, 20, 0}, 2);
             War(3);
             Army(target, 3);
             return General(Mid(), 2);
         },
         "Capital Threat", 60},
        {"threatened border", Stance::Defensive,
         [&] {
             // No war is declared with country 4. A foreign stack next to the border is enough for
             // a defender to count it as threatened.
             Land(target, 2);
             Land({11, 20, 0}, 4);
             Army({12, 20, 0}, 4);
             return General(Mid(), 2);
         },
         "Threatened Border", 60},
        {"nearest friendly army", Stance::Defensive,
         [&] {
             Army(target, 2);
             return General(Mid(), 2);
         },
         "Nearest Friendly Army", 60},
        // Unowned objectives are "Neutral": next to own land (the stack's cell) x 3.
        {"neutral objective", Stance::Expansionist,
         [&] {
             Land(target, 0);
             return General(Mid(), 2);
         },
         "Nearest Neutral Objective", 210 * 3},
        {"neutral sea", Stance::Expansionist,
         [&] {
             Sea(target, 0);
             Sea(here, 2);
             return Stack(here, 2, 2, Ships());
         },
         "Nearest Neutral Sea Tile", 210 * 3},
        {"highest value target", Stance::Opportunistic,
         [&] {
             War(3);
             City(target, 3);
             return General(Mid(), 2);
         },
         "Highest Value Enemy Target", 210},
        {"conquest", Stance::Conquest,
         [&] {
             War(3);
             City(target, 3);
             return General(Mid(), 2);
         },
         "Highest Value Enemy Target", 210},
        {"a conquering fleet with no army aboard has no target", Stance::Conquest,
         [&] {
             // The fleet is not carrying anything, so the enemy city is no target for it and the
             // step keeps the description and score of a move in owned land.
             War(3);
             City(target, 3);
             Sea(here, 2);
             return Stack(here, 2, 2, Ships());
         },
         "", 5},
        // The latest cell lost, while its taker holds it, comes before any stance's target.
        {"vengeance", Stance::Expansionist,
         [&] {
             // Two cells were lost in turn 6, and the one recorded first must win: the step to (1,
             // 20) comes closer to (10, 20) but moves away from (-5, 20), which would leave 5. The
             // unit lost in turn 9 is later still but is not a lost cell, so it does not count.
             Land(target, 3);
             Land({-9, 20, 0}, 3);
             Land({-5, 20, 0}, 4);
             S().AddMemoryEvent(2, AI_MemoryEvent(3, AI_EventType::TileLost, 3, Cell{-9, 20, 0}));
             S().AddMemoryEvent(2, AI_MemoryEvent(6, AI_EventType::TileLost, 3, target));
             S().AddMemoryEvent(2, AI_MemoryEvent(6, AI_EventType::TileLost, 4, Cell{-5, 20, 0}));
             S().AddMemoryEvent(2, AI_MemoryEvent(9, AI_EventType::UnitLost, 4, Cell{-5, 20, 0}));
             return General(Mid(), 2);
         },
         "Vengeance (Retake Lost Tile)", 210},
        // The latest loss was retaken: no older loss is tried, the stance's target counts.
        {"vengeance done", Stance::Opportunistic,
         [&] {
             // The older loss at (-9, 20) is still held by its taker. Were it chosen, the step
             // would lead away from it and score 5 instead of 210.
             Land({-9, 20, 0}, 3);
             Land({-5, 20, 0}, 2);
             S().AddMemoryEvent(2, AI_MemoryEvent(3, AI_EventType::TileLost, 3, Cell{-9, 20, 0}));
             S().AddMemoryEvent(2, AI_MemoryEvent(6, AI_EventType::TileLost, 4, Cell{-5, 20, 0}));
             War(3);
             City(target, 3);
             return General(Mid(), 2);
         },
         "Highest Value Enemy Target", 210},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        const TilePtr unit = c.setUp();
        // Placed after setUp, so the option starts from the base of 5 for own land in each case,
        // also for the fleets.
        Land(next, 2);
        const AIUnitMoveOption o = Scored(unit, next, {}, c.stance);
        EXPECT_EQ(o.Description, c.label.empty() ? "Move In Owned Land"s : "Advancing toward " + c.label);
        EXPECT_FLOAT_EQ(o.Score, c.score);
    }
}

// One scorer handles two options, and each must draw its own number, 0.3 and then 0.6. Keeping the
// coast found for the first option would save a draw and change the random sequence that follows.
// There is a single enemy coast here, so the drawn values do not alter the target.
TEST_F(Scoring, AFleetWithAnArmyAboardMakesForAnEnemyCoastDrawnForEachOption) {
    const Cell sea = SeaCell();
    const Cell coast{sea.x + 1, sea.y, 0};
    const Cell from{coast.x - 10, coast.y, 0};
    const Cell step{from.x + 1, from.y, 0};
    for (Stance stance : {Stance::Expansionist, Stance::Conquest}) {
        Again();
        War(3);
        Land(coast, 3);
        Sea(from, 2);
        TilePtr fleet = Stack(from, 2, 2, Ships());
        fleet->IsCarryingUnit = true;
        Land(step, 2);
        rnd.Float(0.3f).Float(0.6f);
        AIUnitMoveOption o{step, 0, ""};
        PTM::MoveScoring scoring(Map(), *fleet, stance, std::nullopt);
        scoring.Score(o);
        EXPECT_EQ(o.Description, "Advancing toward Nearest Enemy Coast");
        // The gain is measured with the same distance function as the scoring, because the cells
        // depend on where SeaCell() finds water.
        EXPECT_FLOAT_EQ(o.Score, 200 + 10 * (PTM::Distance(from, coast) - PTM::Distance(step, coast)));
        AIUnitMoveOption second{step, 0, std::string(PTM::moves::JoinGeneral)};
        scoring.Score(second);
        EXPECT_EQ(rnd.Draws(), (std::vector<Draw>{FloatDraw(0, 1, 0.3f), FloatDraw(0, 1, 0.6f)}));
    }
}

// A described option keeps its score and is multiplied when it brings the stack closer to the
// target: 40 x 1.2 = 48. An attack on the threat itself takes 5 in place of the 1.2, and the
// battle's 10 follows: 120 x 5 x 10 = 6,000.
TEST_F(Scoring, TheApproachMultipliesOtherOptionsAndAnAttackOnACapitalThreatFiveTimes) {
    const Cell mainCity{0, 23, 0};
    const Cell threat{1, 21, 0};
    TilePtr unit = General();
    City(mainCity, 2);
    War(3);
    Army(threat, 3);
    rnd.Int(50);
    EXPECT_FLOAT_EQ(Scored(unit, threat, PTM::moves::AttackInPlace, Stance::Defensive).Score, 120 * 5 * 10);
    EXPECT_FLOAT_EQ(Scored(unit, threat, PTM::moves::JoinGeneral, Stance::Defensive).Score, 40 * 1.2f);
    // Not closer (equal or farther): untouched.
    EXPECT_FLOAT_EQ(Scored(unit, {-1, 21, 0}, PTM::moves::JoinGeneral, Stance::Defensive).Score, 40);
    EXPECT_FLOAT_EQ(Scored(unit, {-1, 19, 0}, PTM::moves::JoinGeneral, Stance::Defensive).Score, 40);
}

// Conquest raises an attack by half, 120 x 1.5 x 10 = 1,800, and expansion leaves it at 1,200.
// Expansion triples neutral targets instead, also where the map has no cell at all.
TEST_F(Scoring, TheStanceFavoursAttacksInConquestAndNewLandInExpansion) {
    TilePtr unit = General();
    Army(next, 3);
    War(3);
    rnd.Ints({50, 50});
    EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::AttackInPlace, Stance::Conquest).Score, 120 * 1.5f * 10);
    EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::AttackInPlace, Stance::Expansionist).Score, 1200);
    // The stack stands on unowned land, so the nearest neutral objective is its own cell: no approach.
    Level(2, 3, 5);
    City({0, 21, 0}, 0, false);
    Land({-1, 20, 0});
    EXPECT_FLOAT_EQ(Scored(unit, {0, 21, 0}, {}, Stance::Expansionist).Score, 200 * 3);
    EXPECT_FLOAT_EQ(Scored(unit, {-1, 20, 0}, {}, Stance::Expansionist).Score, 500 * 3);
    EXPECT_FLOAT_EQ(Scored(unit, {-1, 19, 0}, {}, Stance::Expansionist).Score, 500 * 3);
}

// The factor is 1 + 0.09 x win chance, so 90 % gives 9.1 and 20 % gives 2.8. At 15 % the 2.35 is
// cut to a twentieth: 120 x 2.35 x 0.05 = 14.1. The same 99 is drawn for 20 % and 15 %, so the cut
// follows from the chance and not from the number drawn.
TEST_F(Scoring, TheTrialBattleWeighsTheWinChance) {
    // 1,000 troops fight; the artillery only keeps the stack's health above 0.4.
    const auto units = [] { return Groups(2, {{unit::Troops, 1000}, {unit::Artillery, 1000}}); };
    const struct {
        std::string name;
        int garrison;  // troops of an enemy site on the target; 0: the target holds only a stack
        int overlay;
        float factor;
    } cases[] = {
        {"undefended", 100, 2, 10},
        {"only a stack", 0, 3, 10},
        {"fortified", 100, 5, 9.1f},
        {"fortifying", 100, 6, 9.1f},
        {"20 %", 3000, 2, 2.8f},
        {"15 %", 4000, 2, 2.35f * 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        War(3);
        const TilePtr unit = General(units());
        TilePtr target = c.garrison > 0 ? Site(next, 3, Wood, c.garrison) : Army(next, 3);
        target->OverlayID = c.overlay;
        rnd.Int(99);
        EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::AttackInPlace).Score, 120 * c.factor);
        // Exactly one number from 1 to 100 is drawn, even where nothing defends and the result is
        // certain.
        EXPECT_EQ(rnd.Draws(), (std::vector<Draw>{IntDraw(1, 100, 99)}));
    }
    // No cell at all: nothing defends.
    Again();
    rnd.Int(1);
    EXPECT_FLOAT_EQ(Scored(General(units()), {5, 5, 0}, PTM::moves::AttackInPlace).Score, 1200);
}

// The rewards come in one by one as the difficulty rises. At 2 a border cell gets x 1.5, so a join
// goes from 40 to 60. At 3 the cell outside the map gets x 2 for joins and attacks alike. At 5
// attacks gain a further 1.2, 1,200 x 2 x 1.2 = 2,880, while the join stays at 80.
TEST_F(Scoring, TheDifficultyRewardsBordersChokePointsAndAttacks) {
    LayersOnly();
    Acting(2);
    const Cell open = PlainCellAwayFromSea();
    const Cell beside{open.x + 1, open.y, 0};
    const Cell offMap{200, 200, 0};
    Land({open.x - 1, open.y, 0});
    TilePtr unit = Stack({open.x - 1, open.y, 0}, 2, 1, Mid());
    // A choke point would bring in a factor of its own and spoil the border values below, so the
    // test stops here if the chosen cell is one.
    ASSERT_FALSE(PTM::IsChokePoint(Map(), open));
    const auto join = [&](const Cell& target) { return Scored(unit, target, PTM::moves::JoinGeneral).Score; };
    // Queues one number for the trial battle of each call, which a join does not need.
    const auto attack = [&](const Cell& target) {
        rnd.Int(1);
        return Scored(unit, target, PTM::moves::AttackInPlace).Score;
    };
    Land(beside, 4);  // makes `open` a border cell of country 2
    Difficulty(1);
    EXPECT_FLOAT_EQ(join(open), 40);
    EXPECT_FLOAT_EQ(join(offMap), 40);
    Difficulty(2);
    EXPECT_FLOAT_EQ(join(open), 60);
    EXPECT_FLOAT_EQ(join(offMap), 40);
    Difficulty(3);
    EXPECT_FLOAT_EQ(join(offMap), 80);
    EXPECT_FLOAT_EQ(attack(offMap), 1200 * 2);
    Difficulty(5);
    EXPECT_FLOAT_EQ(attack(offMap), 1200 * 2 * 1.2f);
    EXPECT_FLOAT_EQ(join(offMap), 80);
}

// Each cell of distance between the target and the main city costs points, from 15 at difficulty 1
// down to 1 at difficulty 5. Values outside 1 to 5 take nothing off.
TEST_F(Scoring, NeutralTargetsNearTheMainCityScoreMoreByDifficulty) {
    LayersOnly();
    Acting(2);
    const Cell open = PlainCellAwayFromSea();
    const Cell mainCity{open.x, open.y - 10, 0};
    const Cell step{open.x + 1, open.y, 0};
    ASSERT_FALSE(PTM::IsChokePoint(Map(), step));
    Land(open);
    TilePtr unit = Stack(open, 2, 1, Mid());
    const float far = PTM::Distance(step, mainCity);
    // Without a main city nothing is taken off.
    EXPECT_FLOAT_EQ(Scored(unit, step).Score, 500);
    City(mainCity, 2);
    const struct {
        int difficulty;
        float perCell;
    } cases[] = {{1, 15}, {2, 10}, {3, 5}, {4, 2.5f}, {5, 1}, {0, 0}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty(c.difficulty);
        EXPECT_FLOAT_EQ(Scored(unit, step).Score, 500 - c.perCell * far);
    }
    // Next to own land x 3 first, and far enough the score goes below 0.
    Difficulty(1);
    // The order matters: the 500 is tripled before the distance is taken off. The other way round
    // the deduction would be tripled as well.
    Land({step.x + 1, step.y, 0}, 2);
    EXPECT_FLOAT_EQ(Scored(unit, step).Score, 1500 - 15 * far);
    // There is no floor at 0: at 15 points a cell, 34 cells already give 500 - 510 = -10. Code
    // that compares scores must cope with negative ones.
    Land({open.x, open.y + 40, 0});
    EXPECT_LT(Scored(unit, {open.x, open.y + 40, 0}).Score, 0);
}

// The factors multiply. A step beside the threatened main city gives 40 x 5 = 200, and the city
// itself as the target 40 x 5 x 2 = 400. Country 4's main city gets the 2 without any war.
TEST_F(Scoring, MainCitiesAndWeakStacks) {
    TilePtr unit = General();
    // Defending the threatened main city x 5; any main city as the target x 2.
    City({1, 21, 0}, 2);
    War(3);
    Army({4, 22, 0}, 3);
    EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::JoinGeneral).Score, 40 * 5);
    EXPECT_FLOAT_EQ(Scored(unit, {1, 21, 0}, PTM::moves::JoinGeneral).Score, 40 * 5 * 2);
    City({-1, 19, 0}, 4);
    EXPECT_FLOAT_EQ(Scored(unit, {-1, 19, 0}, PTM::moves::JoinGeneral).Score, 40 * 2);

    // A weak stack halves attacks, though not ranged ones.
    Again();
    War(3);
    Army(next, 3);
    // The stack has to be placed again, since Again() starts a new setup and the earlier handle
    // belongs to the old one.
    unit = General(Weak());
    rnd.Ints({1, 1, 1});
    EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::AttackInPlace).Score, 600);
    EXPECT_FLOAT_EQ(Scored(unit, next, PTM::moves::RangedAttack).Score, 960);
    // The option without a description is recognised as an attack on the enemy stack during the
    // scoring, and the halving must reach it too: 120 x 10 / 2 = 600.
    EXPECT_FLOAT_EQ(Scored(unit, next).Score, 600);
}

// Saved relations and the attacker's snapshot can differ. Scoring a step onto another country's
// land refreshes the snapshot, so a war that was only saved turns the step into a conquest and
// stays visible in the snapshot afterwards.
TEST_F(Scoring, AStepOntoForeignLandReadsTheRelationsAgain) {
    TilePtr unit = General();
    Land(next, 3);
    Level(2, 3, 1, /*stale=*/true);  // war saved, the snapshot still at peace
    rnd.Int(1);
    const AIUnitMoveOption o = Scored(unit, next);
    EXPECT_EQ(o.Description, "Conquer Enemy Tile");
    EXPECT_EQ(S().Attacker.countryRelationsID[3], 1);
    // Unowned cells do not read them again.
    Level(2, 3, 5, /*stale=*/true);
    // The saved level is peace again, but the snapshot still says war. A score of 50 instead of
    // 500 shows that the old snapshot was used.
    EXPECT_FLOAT_EQ(Scored(unit, {-1, 20, 0}).Score, 50);
}

// Scoring a list gives each option what scoring it afresh gives, draws included, also when a
// foreign step in the middle of the list finds the country's relations changed.
TEST_F(Scoring, AListScoresAsEachOptionScoredAfresh) {
    struct Scenario {
        std::string name;
        Stance stance;
        std::function<TilePtr()> setUp;
    };
    const Cell mainCity{0, 24, 0};
    const Scenario scenarios[] = {
        {"opportunist with a war breaking out mid-list", Stance::Opportunistic,
         [&] {
             War(3);
             City({8, 20, 0}, 3);
             City(mainCity, 2);
             // The war with 4, saved but not yet in the snapshot, makes 4 the strongest enemy and
             // its stack a threat to the main city once a step onto its land reads it.
             Land({-1, 21, 0}, 4);
             City({-8, 20, 0}, 4);
             Country(4, 5000000);
             Army({-2, 25, 0}, 4);
             Level(2, 4, 1, /*stale=*/true);
             Site({1, 21, 0}, 0, Gold);
             Army({1, 19, 0}, 3);
             Land({-1, 19, 0}, 2);
             return General(Mid(), 2);
         }},
        {"defender with its capital threatened", Stance::Defensive,
         [&] {
             War(3);
             City(mainCity, 2);
             Army({1, 21, 0}, 3);
             Army({-2, 22, 0}, 3);
             Land({-1, 19, 0}, 2);
             TilePtr unit = General(Full(), 2);
             // Gives the option of staying on the own cell something to score; without a skill it
             // would be 0 in both runs.
             Skill(unit, 3, 2);
             return unit;
         }},
        {"expansion toward neutral land", Stance::Expansionist,
         [&] {
             Land({6, 20, 0});
             Site({1, 21, 0}, 0, Gold);
             Land({-1, 21, 0}, 4);
             return General(Weak(), 2);
         }},
        {"a fleet with an army aboard", Stance::Conquest,
         [&] {
             const Cell sea = SeaCell();
             War(3);
             // Land of country 3 on both sides of one sea cell gives the draw made for each option
             // more than one enemy coast to choose from. Country 4's land below it joins them only
             // after the saved war has been read.
             Land({sea.x + 1, sea.y, 0}, 3);
             Land({sea.x - 1, sea.y, 0}, 3);
             Land({1, 21, 0}, 4);
             Level(2, 4, 1, /*stale=*/true);
             Land({sea.x, sea.y + 1, 0}, 4);
             TilePtr fleet = Admiral(true);
             Army({1, 19, 0}, 3);
             return fleet;
         }},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        // All that one run leaves behind and the two runs must agree on: the scored options, the
        // relations snapshot, the country loaded in Y and the next random number.
        struct Run {
            std::vector<AIUnitMoveOption> options;
            std::vector<int> snapshot;
            int y = 0;
            int nextDraw = 0;
        };
        // Both runs build the same map and the same list and differ only in how the scorer is
        // created. The own cell comes first, then its neighbours, then attacks and a join, so the
        // relations can change while options are still waiting.
        const auto run = [&](bool once) {
            Again();
            const TilePtr unit = sc.setUp();
            Run r;
            r.options.push_back({here, 0, std::string(PTM::moves::StayAndDefend)});
            PTM::Neighbours{here}.ForEach([&](const Cell& c) { r.options.push_back({c, 0, ""}); });
            for (const Cell& c : {Cell{1, 19, 0}, Cell{1, 21, 0}, Cell{8, 20, 0}}) {
                r.options.push_back({c, 0, std::string(PTM::moves::AttackInPlace)});
                r.options.push_back({c, 0, std::string(PTM::moves::RangedAttack)});
            }
            r.options.push_back({{-1, 19, 0}, 0, std::string(PTM::moves::JoinGeneral)});
            // The same seed in both runs makes their draws comparable. The source stays in use
            // until the lambda returns, so the closing draw below comes from it as well.
            platform::SeededRandom seeded(77);
            platform::ScopedRandom scope(seeded);
            if (once) {
                // One scorer lives through the whole list, so anything it keeps from an earlier
                // option must be dropped when a foreign step changes the relations.
                PTM::MoveScoring scoring(Map(), *unit, sc.stance, Cell{-1, 20, 0});
                for (auto& o : r.options) scoring.Score(o);
            } else {
                for (auto& o : r.options) PTM::ScoreMove(Map(), o, *unit, sc.stance, Cell{-1, 20, 0});
            }
            r.snapshot = S().Attacker.countryRelationsID;
            r.y = S().Y.PlayerID;
            // Taken after the list is scored: had one run drawn more or fewer numbers than the
            // other, this one would come from a different place in the sequence.
            r.nextDraw = platform::Random::Range(0, 1000000);
            return r;
        };
        const Run afresh = run(false);
        const Run once = run(true);
        // Stops the test on a mismatch, because the loop below uses the same index for both lists.
        ASSERT_EQ(once.options.size(), afresh.options.size());
        for (std::size_t i = 0; i < once.options.size(); ++i) {
            EXPECT_EQ(once.options[i].Description, afresh.options[i].Description) << i;
            // Compared exactly, without the tolerance used elsewhere: both ways must do the same
            // arithmetic in the same order, as a tiny difference could still change which option
            // ranks first.
            EXPECT_EQ(once.options[i].Score, afresh.options[i].Score) << i;
        }
        EXPECT_EQ(once.snapshot, afresh.snapshot);
        EXPECT_EQ(once.y, afresh.y);
        EXPECT_EQ(once.nextDraw, afresh.nextDraw);
    }
}

}  // namespace
}  // namespace gridfront::testing_turn
