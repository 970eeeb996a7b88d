/*
 * Changes the relation level between countries, carries out diplomatic actions and settles offers
 * a human has answered. Levels sit in one row per country, so a change loads two rows into the
 * handler's shared copies, edits both and saves both. ExecuteDiplomaticAction draws a number,
 * compares it with the action's threshold, then goes through quickUpdateRelations or the Offers
 * functions before it writes news. The copies are shared, so a call that loads a row replaces what
 * an earlier step left there; read the old level before calling on.
 */
#include "combat/diplomacy.h"

#include <algorithm>

#include "combat/combat_math.h"
#include "combat/offers.h"
#include "combat/war_text.h"
#include "state/numbers.h"
#include "state/tally_pass.h"
#include "state/zorv_handler.h"

namespace gridfront::Diplomacy {

using wartext::LineBreaks;
using wartext::T;

namespace {

// SetLevel refuses to overwrite an entry this high, which protects a country's entry for itself.
constexpr int kOwnEntry = 100;

// The row's entry for a country; a country without a row, or an id outside it, counts as level 0.
int LevelIn(const RelationCopies& copy, int id) {
    // Level 0 is neither war nor alliance, so comparisons against 1 and 10 both fail for a missing
    // row.
    return copy.countryRelationsData ? RowEntry(copy.countryRelationsID, id) : 0;
}

// Edits the copy in memory; the caller still has to save it. An id outside the row is ignored
// without a signal.
void SetLevel(RelationCopies& copy, int id, int level) {
    auto& row = copy.countryRelationsID;
    if (id < 0 || static_cast<std::size_t>(id) >= row.size()) return;
    int& entry = row[static_cast<std::size_t>(id)];
    if (entry < kOwnEntry) entry = level;
}

// Levels stay within war (1) and alliance (10).
int Bounded(int level) { return std::clamp(level, 1, 10); }

// The owner is the country that remembers, the subject the other country in the event.
void Remember(Zorv_Handler& s, int owner, AI_EventType type, int subject, int turn) {
    s.AddMemoryEvent(owner, {turn, type, subject});
}

// Counts from id 1, so entry 0 is left out. The size test lets a row shorter than the player
// count, or an empty one, simply count fewer. An own entry of 100 matches neither level asked for
// here.
int CountLevel(const RelationCopies& copy, int players, int level) {
    const auto& row = copy.countryRelationsID;
    int count = 0;
    for (int i = 1; i <= players; ++i)
        if (static_cast<std::size_t>(i) < row.size() && row[static_cast<std::size_t>(i)] == level) ++count;
    return count;
}

struct ActionRule {
    int id;
    std::int64_t cost;
    int threshold;  // accepted when the draw is at most this; 0 for one-sided actions
};
// Looked up by position as id - 1, so the rows must stay in id order without gaps. A threshold of
// 255 against a draw from 1 to 1001 accepts about a quarter of the time, and a threshold of 0
// cannot be met.
constexpr ActionRule kActions[] = {
    {1, 100000, 255}, {2, 0, 0},       {3, 150000, 150},  {4, 0, 0},      {5, 250000, 285}, {6, 500000, 75},
    {7, 0, 0},        {8, 35000, 170}, {9, 0, 0},         {10, 0, 0},     {11, 25000, 220}, {12, 10000, 275},
    {13, 0, 0},       {14, 0, 0},      {15, 200000, 200}, {16, 15000, 0}, {17, 50000, 150}, {18, 0, 0},
    {19, 0, 0},       {20, 0, 0},      {21, 50000, 0},    {22, 0, 0},
};

}  // namespace

// Levels 1 to 10 map to text ids 10160 to 10169, so level 3 gives 10162. Other values except 0
// fall back to 10164, the text of level 5.
std::string countriesRelationsLevelText(int select) {
    if (select == 0) return LineBreaks(T(11795));
    return LineBreaks(T(select >= 1 && select <= 10 ? 10160 + select - 1 : 10164));
}

// Same mapping from 10170 on, but here 0 has no text of its own and takes the level 5 fallback.
std::string relationsText(int select) {
    return LineBreaks(T(select >= 1 && select <= 10 ? 10170 + select - 1 : 10174));
}

// The level is the index into the names. Entry 0 repeats the war icon so that levels 1 to 10 need
// no offset.
std::string countriesRelationsLevelImage(int select) {
    static constexpr const char* kNames[] = {"state_of_war", "state_of_war", "hostile", "tense",
                                             "strained",     "neutral",      "cordial", "cooperative",
                                             "friendly",     "partner",      "allies"};
    const char* name = (select >= 0 && select <= 10) ? kNames[select] : "neutral";
    return std::string("Images/diplomacy/relations_level_") + name;
}

int CountriesAtWarX(const Zorv_Handler& s) { return CountLevel(s.X, s.X.MapNumberPlayers, 1); }
int CountriesAtAllianceX(const Zorv_Handler& s) { return CountLevel(s.X, s.X.MapNumberPlayers, 10); }
// The player count comes from the X copy while the row is Y's, so X must be filled before this is
// called.
int CountriesAtWarY(const Zorv_Handler& s) { return CountLevel(s.Y, s.X.MapNumberPlayers, 1); }
int CountriesAtWarZ(const Zorv_Handler& s) { return CountLevel(s.Z, s.Z.MapNumberPlayers, 1); }
int CountriesAtWarAttacker(const Zorv_Handler& s) { return CountLevel(s.Attacker, s.Attacker.MapNumberPlayers, 1); }

// Sets the level on both sides and records the event for both countries. Y ends up with the
// target's relations and Z with the country's, so a caller must not count on the rows it had
// loaded there.
void quickUpdateRelations(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    if (countryIDGet == targetIDGet) return;
    s.getCountryRelationsDataY(targetIDGet, numberOfPlayers);
    s.getCountryRelationsDataZ(countryIDGet, numberOfPlayers);
    // The old level is read from the country's side alone; if the two rows differed, both still
    // end at the new level.
    const int old = LevelIn(s.Z, targetIDGet);
    const int turn = s.X.TurnNumber;

    AI_EventType own{}, theirs{};
    bool remember = true;
    // The order of the tests decides which event wins. Going from 10 to 1 is a declared war rather
    // than a broken alliance, and from 1 to 10 is peace rather than a new alliance.
    if (changeTo == 1 && old != 1) {
        own = AI_EventType::DeclaredWar;
        theirs = AI_EventType::WarDeclaredOn;
    } else if (changeTo >= 2 && old == 1) {
        own = theirs = AI_EventType::MadePeace;
    } else if (changeTo == 10 && old != 10) {
        own = theirs = AI_EventType::AllianceFormed;
    } else if (changeTo <= 9 && old == 10) {
        own = theirs = AI_EventType::AllianceBroken;
    } else if (old < changeTo) {
        own = theirs = AI_EventType::RelationsImproved;
    } else if (old > changeTo) {
        own = theirs = AI_EventType::RelationsWorsened;
    } else {
        // An unchanged level leaves no memory, though the rows are still written below.
        remember = false;
    }
    if (remember) {
        // Each side remembers the other as the subject; the two event types differ just for a
        // declaration of war.
        Remember(s, countryIDGet, own, targetIDGet, turn);
        Remember(s, targetIDGet, theirs, countryIDGet, turn);
    }

    // A country without a saved row keeps having none: its copy holds nothing of its own to write.
    SetLevel(s.Z, targetIDGet, changeTo);
    SetLevel(s.Y, countryIDGet, changeTo);
    if (s.Z.countryRelationsData) s.updateCountryRelationsZ(1, countryIDGet);
    if (s.Y.countryRelationsData) s.updateCountryRelationsY(1, targetIDGet);
}

// Returns how many levels may be taken off, not a yes or no. Levels 1 to 3 and 10 give 0, and
// levels 4 and 5 are held at 3 or above: level 5 asked to fall by 3 gives 2. From 6 to 9 the full
// step is returned, so the caller must apply its own floor.
int checkIfCanDecreaseRelations(int RelationsStatus, int decreaseBy) {
    if (RelationsStatus < 4 || RelationsStatus >= 10) return 0;
    if (RelationsStatus == 4) return 1;
    if (RelationsStatus == 5) return decreaseBy >= 2 ? 2 : 1;
    return decreaseBy;
}

// The size of the increase plays no part; any level below 10 may rise.
bool checkIfCanIncreaseRelations(int RelationsStatus, int /*increaseBy*/) { return RelationsStatus < 10; }

// Lowers relations between one country and the others that have a saved row. The attacker's row
// stays in Y for the whole loop while Z is reloaded for each other country.
void quickLowerRelations(Zorv_Handler& s, int attackingID, int decreaseBy, int numberOfPlayers) {
    s.getCountryRelationsDataY(attackingID, numberOfPlayers);
    // Whatever the step asked for, a level never drops below war.
    auto lowered = [&](int level) {
        // The inner max turns a negative step into no change, and the outer one sets the floor:
        // level 6 lowered by 8 ends at 1.
        return std::max(level - std::max(checkIfCanDecreaseRelations(level, decreaseBy), 0), 1);
    };
    for (int a = 0; a <= numberOfPlayers; ++a) {
        if (a == attackingID) continue;
        s.getCountryRelationsDataZ(a, numberOfPlayers);
        if (!s.Z.countryRelationsData) continue;
        const int theirs = RowEntry(s.Z.countryRelationsID, attackingID);
        // Alliances and own entries are left alone. Each side is lowered from its own value, so
        // unequal entries can stay unequal.
        if (theirs <= 9) SetLevel(s.Z, attackingID, lowered(theirs));
        if (s.Y.countryRelationsData) {
            const int mine = RowEntry(s.Y.countryRelationsID, a);
            if (mine <= 9) SetLevel(s.Y, a, lowered(mine));
        }
        s.updateCountryRelationsZ(1, a);
    }
    // Saved once after the loop, when Y has gathered the changes for the whole round of countries.
    if (s.Y.countryRelationsData) s.updateCountryRelationsY(1, attackingID);
}

// Raises relations between the target and the others, using YY and ZZ instead of the Y and Z
// copies used when lowering. Steps of 1, 3, 5 and 10 have an effect; another value changes no
// level.
void quickImproveRelations(Zorv_Handler& s, int targetID, int improveBy, int numberOfPlayers) {
    s.getCountryRelationsDataYY(targetID, numberOfPlayers);
    const bool targetHasRow = s.YY.countryRelationsData.has_value();
    for (int a = 0; a <= numberOfPlayers; ++a) {
        if (a == targetID) continue;
        s.getCountryRelationsDataZZ(a, numberOfPlayers);
        if (!s.ZZ.countryRelationsData) continue;
        // The other country's entry decides whether and how far to raise; the target's own entry
        // is not consulted for that.
        const int c = RowEntry(s.ZZ.countryRelationsID, targetID);
        // Gives both sides the same level, which also evens out rows that differed.
        auto both = [&](int level) {
            SetLevel(s.ZZ, targetID, level);
            if (targetHasRow) SetLevel(s.YY, a, level);
        };
        switch (improveBy) {
            // A step of 1 skips countries at war and raises each side from its own entry, hence
            // the separate cap at 10 for the target's side.
            case 1:
                if (c >= 2 && c <= 9) {
                    SetLevel(s.ZZ, targetID, c + 1);
                    if (targetHasRow) SetLevel(s.YY, a, std::min(RowEntry(s.YY.countryRelationsID, a) + 1, 10));
                }
                break;
            // Steps of 3 and 5 can end a war: level 1 goes to 4 or 6. Level 8 stops at 10.
            case 3:
                if (c >= 1 && c <= 9) both(std::min(c + 3, 10));
                break;
            case 5:
                if (c >= 1 && c <= 9) both(std::min(c + 5, 10));
                break;
            // Jumps straight to alliance, but leaves countries at war as they are.
            case 10:
                if (c >= 2 && c <= 9) both(10);
                break;
            default:
                break;
        }
        s.updateCountryRelationsZZ(1, a);
    }
    if (targetHasRow) s.updateCountryRelationsYY(1, targetID);
}

int ExecuteDiplomaticAction(Zorv_Handler& s, int actingPlayerID, int targetPlayerID, int actionID, int moneyAmount,
                            int thirdPartyID) {
    // Drawn before the action is known, so one-sided actions use up a draw too.
    const int r = combat::DrawInclusive(1, 1001);
    const int turn = s.X.TurnNumber;
    s.relationsSelected = actionID;
    s.actualTurnNumber = turn;
    int thirdFlag = 0;
    // The flag is needed for the news row alone; it stays 0 without a third country.
    if (thirdPartyID >= 1) {
        s.getPlayerDataZZ(thirdPartyID);
        thirdFlag = s.ZZ.PlayerFlag;
    }
    const int n = s.Z.MapNumberPlayers;
    // Name, flag and money of Z and Y are still read further down, so the relation loads here and
    // in the calls below must leave those player fields alone.
    s.getCountryRelationsDataZ(actingPlayerID, n);
    const int L = LevelIn(s.Z, targetPlayerID);
    // An id outside 1 to 22 has no rule and so cannot be accepted.
    const ActionRule* rule = (actionID >= 1 && actionID <= 22) ? &kActions[actionID - 1] : nullptr;
    const bool accepted = rule != nullptr && r <= rule->threshold;
    auto answer = [&] { s.relationsRespond = accepted ? 100 : 200; };

    switch (actionID) {
        // These three differ in cost and threshold, not in effect: one level up, stopping at 10.
        case 1:
        case 3:
        case 5:
            answer();
            if (accepted) quickUpdateRelations(s, actingPlayerID, targetPlayerID, Bounded(L + 1), n);
            break;
        // One level down without asking the target. From level 2 this reaches 1, which counts as a
        // declaration of war.
        case 2:
        case 4:
        case 7:
            s.relationsRespond = 0;
            quickUpdateRelations(s, actingPlayerID, targetPlayerID, Bounded(L - 1), n);
            break;
        // Acceptance goes to alliance from whatever level the two had, even war.
        case 6:
            answer();
            if (accepted) quickUpdateRelations(s, actingPlayerID, targetPlayerID, 10, n);
            break;
        case 8:
            answer();
            if (accepted) Offers::quickUpdateNoSpyOffers(s, actingPlayerID, targetPlayerID, 1, n);
            break;
        case 9:
            s.relationsRespond = 0;
            // Widened before the minus sign, so the lowest int can be negated without overflow.
            s.Z.Money = AddClamped(s.Z.Money, -std::int64_t{moneyAmount});
            s.Y.Money = AddClamped(s.Y.Money, moneyAmount);
            s.updatePlayerDataZ();
            s.updatePlayerDataY();
            Remember(s, actingPlayerID, AI_EventType::GaveAid, targetPlayerID, turn);
            Remember(s, targetPlayerID, AI_EventType::ReceivedAid, actingPlayerID, turn);
            break;
        case 10:
            s.relationsRespond = 0;
            quickUpdateRelations(s, actingPlayerID, targetPlayerID, 1, n);
            break;
        case 11:
            answer();
            if (accepted) Offers::quickUpdateResearchOffers(s, actingPlayerID, targetPlayerID, 1, n);
            break;
        case 12:
            answer();
            if (accepted) Offers::quickUpdateTradeOffers(s, actingPlayerID, targetPlayerID, 1, n);
            break;
        case 15:
            // Leaves before an answer is set or news is written, because there is no country to go
            // to war with.
            if (thirdPartyID < 1) return 0;
            answer();
            // It is the target that goes to war with the third country; the acting country's own
            // level stays put.
            if (accepted) quickUpdateRelations(s, targetPlayerID, thirdPartyID, 1, n);
            break;
        // A threat that works raises the level, a refused one lowers it. At level 2 the refusal
        // therefore means war. The threat itself is remembered by both sides either way.
        case 17:
            answer();
            if (accepted) {
                quickUpdateRelations(s, actingPlayerID, targetPlayerID, Bounded(L + 1), n);
            } else {
                quickUpdateRelations(s, actingPlayerID, targetPlayerID, Bounded(L - 1), n);
                Remember(s, targetPlayerID, AI_EventType::RequestRejected, actingPlayerID, turn);
            }
            Remember(s, actingPlayerID, AI_EventType::Threatened, targetPlayerID, turn);
            Remember(s, targetPlayerID, AI_EventType::ThreatenedBy, actingPlayerID, turn);
            break;
        // Ids 13, 14, 16 and 18 to 22 end here along with unknown ones: no news row, and the
        // respond code keeps its earlier value.
        default:
            return 0;
    }

    // Must come after the switch, since it passes on the respond code set there.
    s.addRelationsNews(actingPlayerID, targetPlayerID, s.Z.CountryName, s.Y.CountryName, s.Z.PlayerFlag, s.Y.PlayerFlag,
                       actionID, moneyAmount, thirdPartyID, thirdFlag, 0, s.relationsRespond, {0});
    return 1;
}

// Applies an offer the human has accepted, so there is no draw. The offering country takes the
// acting role and the human the target's; actions not listed change nothing.
void ResolveOfferAcceptance(Zorv_Handler& s, int offeringAI_ID, int humanPlayerID, int actionID, int thirdPartyID) {
    const int n = s.X.MapNumberPlayers;
    s.getCountryRelationsDataZ(offeringAI_ID, n);
    const int L = LevelIn(s.Z, humanPlayerID);
    switch (actionID) {
        case 1:
        case 3:
        case 5:
        case 17:
            quickUpdateRelations(s, offeringAI_ID, humanPlayerID, Bounded(L + 1), n);
            break;
        case 6:
            quickUpdateRelations(s, offeringAI_ID, humanPlayerID, 10, n);
            break;
        case 8:
            Offers::quickUpdateNoSpyOffers(s, offeringAI_ID, humanPlayerID, 1, n);
            break;
        case 11:
            Offers::quickUpdateResearchOffers(s, offeringAI_ID, humanPlayerID, 1, n);
            break;
        case 12:
            Offers::quickUpdateTradeOffers(s, offeringAI_ID, humanPlayerID, 1, n);
            break;
        case 15:
            if (thirdPartyID >= 1) quickUpdateRelations(s, humanPlayerID, thirdPartyID, 1, n);
            break;
        // The human pays the offering country, so both players' saved values are loaded first.
        case 16: {
            s.getPlayerDataZ(offeringAI_ID);
            s.getPlayerDataY(humanPlayerID);
            // Five per hundred of the human's money, in single precision as the offer states it.
            const float share = static_cast<float>(static_cast<std::int64_t>(s.Y.Money) * 5) * 0.01f;
            // The fraction is cut off: with 1999 in hand the share is about 99.95 and 99 is paid.
            const auto amount = static_cast<std::int64_t>(share);
            // For a balance of zero or more this holds; a negative balance fails it, and no money
            // moves.
            if (s.Y.Money >= amount) {
                s.Z.Money = AddClamped(s.Z.Money, amount);
                s.Y.Money = AddClamped(s.Y.Money, -amount);
                s.updatePlayerDataZ();
                s.updatePlayerDataY();
            }
            break;
        }
        default:
            break;
    }
}

void ResolveOfferRefusal(Zorv_Handler& s, int offeringAI_ID, int humanPlayerID, int actionID) {
    // Only a refused threat sours the relation, and never down to war: the threatening country
    // decides itself whether to declare it.
    if (actionID != 17) return;
    const int n = s.X.MapNumberPlayers;
    s.getCountryRelationsDataZ(offeringAI_ID, n);
    // Level 6 becomes 5, while level 2 stays at 2.
    quickUpdateRelations(s, offeringAI_ID, humanPlayerID, std::max(LevelIn(s.Z, humanPlayerID) - 1, 2), n);
}

// A null row or an id outside it counts as not at war.
bool IsAtWarWith(int targetID, const std::vector<int>* relations) {
    return relations != nullptr && targetID >= 0 && static_cast<std::size_t>(targetID) < relations->size() &&
           (*relations)[static_cast<std::size_t>(targetID)] == 1;
}

// Returns -1 when no active enemy has power above 0. On equal power the lower id wins, since a
// later one must be strictly stronger. Y is overwritten with each enemy examined.
int FindStrongestEnemyPlayerID(Zorv_Handler& s, int myPlayerID, int numberOfPlayers) {
    s.getCountryRelationsDataZ(myPlayerID, numberOfPlayers);
    // One walk of the map for every country's activity and power: nothing here moves a cell.
    const TallyPass tallies(s);
    int best = -1;
    int bestPower = 0;
    for (int p = 1; p <= numberOfPlayers; ++p) {
        if (p == myPlayerID || !tallies.IsPlayerActive(p)) continue;
        if (LevelIn(s.Z, p) != 1) continue;
        s.getPlayerDataY(p);
        if (s.Y.totalPower > bestPower) {
            best = p;
            bestPower = s.Y.totalPower;
        }
    }
    return best;
}

// Unknown ids cost 0, the same as free actions, so a 0 does not prove that the action exists.
std::int64_t GetDiplomaticActionCost(int actionID) {
    return (actionID >= 1 && actionID <= 22) ? kActions[actionID - 1].cost : 0;
}

}  // namespace gridfront::Diplomacy
