#include "map/attack_reaction.h"

#include <algorithm>

#include "combat/diplomacy.h"
#include "combat/offers.h"
#include "state/database.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::PassTurnRelations {

namespace {

// Answers by the score, each band closed at its lower bound.
constexpr int kLowerOrThreat = 15;
constexpr int kThreatOrWar = 40;
constexpr int kWar = 70;

// Aid below this is not worth sending.
constexpr int kSmallestAid = 1000;

// A lowered level: a small step from a middling level, a large one from friendship.
int LoweredLevel(int level) { return level <= 7 ? level - 1 : level - 3; }

void Threaten(Zorv_Handler& s, int defender, int attacker) {
    // A reaction has no budget of its own: the threat is paid from the money whatever it holds.
    std::int64_t budget = 0;
    ExecuteAction(s, defender, attacker, kThreaten, attacker == kHumanPlayerID, budget, 0);
}

void BreakAndDeclareWar(Zorv_Handler& s, int defender, int attacker, int level) {
    if (level == 10) Diplomacy::ExecuteDiplomaticAction(s, defender, attacker, kBreakAlliance, 0, 0);
    if (level == 9) Diplomacy::ExecuteDiplomaticAction(s, defender, attacker, kBreakPeace, 0, 0);
    const int n = s.Z.MapNumberPlayers;
    Offers::quickUpdateNoSpyOffers(s, defender, attacker, 0, n);
    Offers::quickUpdateResearchOffers(s, defender, attacker, 0, n);
    Offers::quickUpdateTradeOffers(s, defender, attacker, 0, n);
    Diplomacy::ExecuteDiplomaticAction(s, defender, attacker, kDeclareWar, 0, 0);
}

bool DecidedByTheRules(int actionID, bool targetIsHuman) {
    switch (actionID) {
        case 2:
        case kBreakPeace:
        case kBreakAlliance:
        case kSendAid:
        case kDeclareWar:
            return true;
        default:
            return !targetIsHuman;
    }
}

}  // namespace

int AttackBaseScore(int warActionID) {
    switch (warActionID) {
        case 0:
            return 25;
        case 207:
        case 208:
        case 212:
            return 40;
        case 211:
        case 213:
        case 214:
        case 216:
        case 217:
            return 65;
        case 105:
        case 107:
        case 200:
        case 201:
        case 202:
        case 203:
        case 204:
        case 205:
        case 209:
        case 215:
            return 75;
        case 111:
        case 112:
        case 210:
        case 218:
            return 100;
        default:
            return 55;
    }
}

int OutcomeBonus(int battleOutcomeRank) {
    if (battleOutcomeRank == 11) return 30;
    if (battleOutcomeRank >= 1 && battleOutcomeRank <= 5) return 60 - 10 * battleOutcomeRank;
    return 0;
}

void ProcessAIReactionToAttack(Zorv_Handler& s, int attackerID, int defenderAI_ID, int warActionID,
                               int battleOutcomeRank) {
    // Only a computer country of the game answers, and only a country of the game other than itself.
    const TblPlayerData* defenderRow = Database::findPlayerData(defenderAI_ID);
    if (defenderRow == nullptr || defenderRow->IsHuman != 0 || defenderAI_ID == kHumanPlayerID) return;
    if (attackerID < 1 || attackerID == defenderAI_ID || attackerID > defenderRow->MapNumberPlayers) return;

    s.getRelationsActionsDataZ(defenderAI_ID, defenderRow->MapNumberPlayers);
    if (RowEntry(s.Z.relationsActionsID, attackerID) > 0) return;  // already acted toward it this turn

    s.getPlayerDataZ(defenderAI_ID);
    s.getCountryRelationsDataZ(defenderAI_ID, s.Z.MapNumberPlayers);
    s.getPlayerDataY(attackerID);
    const int level = RowEntry(s.Z.countryRelationsID, attackerID);
    if (level == 1) return;

    const int score = AttackBaseScore(warActionID) + OutcomeBonus(battleOutcomeRank);
    if (score < kLowerOrThreat) return;
    if (score < kThreatOrWar) {
        if (level >= 6) {
            Diplomacy::quickUpdateRelations(s, defenderAI_ID, attackerID, LoweredLevel(level), s.Z.MapNumberPlayers);
        } else {
            Threaten(s, defenderAI_ID, attackerID);
        }
    } else if (score < kWar && level >= 8) {
        Threaten(s, defenderAI_ID, attackerID);
    } else {
        BreakAndDeclareWar(s, defenderAI_ID, attackerID, level);
    }
}

void ExecuteAction(Zorv_Handler& s, int playerID, int targetID, int actionID, bool targetIsHuman,
                   std::int64_t& relationsBudget, int thirdPartyID) {
    const std::int64_t cost = Diplomacy::GetDiplomaticActionCost(actionID);
    int amount = 0;
    if (actionID == kSendAid) {
        // A tenth of the money, in single precision as the rest of the game counts it.
        const auto tenth = static_cast<std::int64_t>(static_cast<float>(s.Z.Money) * 0.1f);
        amount = ClampToInt(std::min(tenth, relationsBudget));
        if (amount < kSmallestAid || s.Z.Money < amount) return;
    }
    if (cost >= 1) {
        s.Z.Money = AddClamped(s.Z.Money, -cost);
        relationsBudget -= cost;
    }

    if (DecidedByTheRules(actionID, targetIsHuman)) {
        Diplomacy::ExecuteDiplomaticAction(s, playerID, targetID, actionID, amount, thirdPartyID);
    } else {
        // The human answers it later; the price is already paid.
        int thirdFlag = 0;
        if (thirdPartyID >= 1) {
            s.getPlayerDataZZ(thirdPartyID);
            thirdFlag = s.ZZ.PlayerFlag;
        }
        s.addRelationsNews(playerID, targetID, s.Z.CountryName, s.Y.CountryName, s.Z.PlayerFlag, s.Y.PlayerFlag,
                           actionID, amount, thirdPartyID, thirdFlag, 0, 300, {});
    }
    s.updatePlayerDataZ();

    s.getRelationsActionsDataZ(playerID, s.Z.MapNumberPlayers);
    auto& marks = s.Z.relationsActionsID;
    if (targetID >= 0 && static_cast<std::size_t>(targetID) < marks.size()) {
        marks[static_cast<std::size_t>(targetID)] = 1;
        s.updateRelationsActionsZ(1, playerID);
    }
}

}  // namespace gridfront::PassTurnRelations
