#pragma once
// How a computer country answers an attack at once, and the one step with which a computer
// country carries out a diplomatic action of its own. The answer runs inside whatever attacked:
// a battle or strike on the map, a war action of the human, a computer country's shelling, the
// defeat of a country. It works the same in the human's turn and in the computer turn, and never
// shows anything: its traces are relation levels, pacts, news rows, the actions-this-turn marks
// and the computer countries' memory.
//
// It lives with the map engine, whose battles, strikes and captures call it most, so that the map
// need not include the pass of the turn; the relations phase of the pass uses its one step too.
#include <cstdint>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::PassTurnRelations {

// The diplomatic actions the computer countries take of their own accord or in answer.
enum DiplomaticAction : int {
    kImprove = 1,
    kBreakPeace = 4,
    kCeasefire = 5,
    kAlliance = 6,
    kBreakAlliance = 7,
    kNoSpyPact = 8,
    kSendAid = 9,
    kDeclareWar = 10,
    kResearchPact = 11,
    kTradePact = 12,
    kDemandWar = 15,
    kAskForHelp = 16,
    kThreaten = 17,
};

// How provocative a war action is (0: a cell taken without a battle; 999: a country defeated).
int AttackBaseScore(int warActionID);

// What the battle adds to it, on the land battle's outcome-rank scale: 1 to 5 are the attacker's
// wins from the most crushing (1, +50) to the narrowest (5, +10), 11 a win that cost the attacker
// less than the defender (+30); every other value (0 no battle, 6 to 10 and 12 the attacker's
// defeats, 13 both sides wiped out, 21 a mobile defender that held) adds nothing. Callers whose
// result uses another scale (a barrage's casualty level, a storm's or a strike's news rank, a
// relation level) must bring it onto this one first.
int OutcomeBonus(int battleOutcomeRank);

// The attacked computer country defenderAI_ID answers attackerID: nothing, a lower relation level,
// a threat, or the end of every treaty and a declaration of war, by the score of the attack and
// its relation level toward the attacker. Nothing when it has already taken a diplomatic step
// toward the attacker this turn, or is at war with it. It loads the defender into the Z working
// copy and the attacker into Y (the caller's copies are replaced). It does nothing for ids that
// are no pair of two countries of the game or when the "defender" is the human.
void ProcessAIReactionToAttack(Zorv_Handler& s, int attackerID, int defenderAI_ID, int warActionID,
                               int battleOutcomeRank);

// Computer country playerID carries out diplomatic action actionID toward targetID; the Z copy
// holds playerID and the Y copy targetID. It pays the action's price (from relationsBudget too,
// which the caller keeps; the money may go below 0), then lets the diplomacy rules decide, or,
// for an offer, request or threat addressed to the human, leaves it as a news row waiting for
// the human's answer. Sending aid (9) gives a tenth of the money, at most the budget, and nothing
// at all below 1,000. Afterwards the step is marked as taken toward targetID this turn.
// thirdPartyID is the third country of a demand to declare war (15), else 0.
void ExecuteAction(Zorv_Handler& s, int playerID, int targetID, int actionID, bool targetIsHuman,
                   std::int64_t& relationsBudget, int thirdPartyID);

}  // namespace gridfront::PassTurnRelations
