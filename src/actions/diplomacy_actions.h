#pragma once
// What the human does in diplomacy: a diplomatic action toward another country, and the answer to
// a computer country's offer that waits for it in the relations news.
//
// The player's actions, of this family and of every other under src/actions/, keep one contract:
// - each is one function over the central state, called alike by the screens, the play-test tool,
//   the headless player and the tests; the screen only gathers the choice, calls it and shows
//   what it returns;
// - it loads the copies it reads itself, and runs its checks in the game's order: the first that
//   fails returns its message code and changes nothing, in memory or in the save file;
// - what it carries out it saves where the game saves that step, and says whether the file was
//   written; steps the game keeps in memory until the next save (market and weapons trades,
//   technology purchases, the answer to an offer) do not write the file.
#include <array>

#include "state/message_codes.h"

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::actions {

// What a diplomatic action came to, and what the diplomacy menu shows next.
enum class DiplomaticStep {
    Nothing,             // nothing happened and nothing is shown (see TakeDiplomaticAction)
    Refused,             // a check failed: the message dialog shows `message`
    CarriedOut,          // done, paid, marked for the turn and saved: the diplomacy results show it
    SendMoney,           // the send-money dialog takes over; nothing was taken yet
    MilitaryAssistance,  // the military-assistance dialog takes over; nothing was moved yet
};

struct DiplomaticOutcome {
    DiplomaticStep step = DiplomaticStep::Nothing;
    MessageCode message = MessageCode::None;  // Refused: why
    bool saved = false;                       // CarriedOut: the save file was written
};

// The human (country 1) takes diplomatic action `actionID` (1..22) toward `targetCountryID`.
// Checks, in order: an action id of 0 or below, or a target that is no other country of the game,
// does nothing. A pact or support already in force (actions 8, 11, 12, 21) or sending money with
// none (9) is the verdict, else a step already taken toward that country this turn; the price is
// tested before that verdict is given (NotEnoughMoney first). Sending money and military assistance
// then only hand over to their dialogs, and only between allies (otherwise nothing). Any other
// action runs the diplomacy rules with the human in the Z copy and the target in the Y copy; an
// action the rules do not carry out costs nothing and is neither marked nor saved (Nothing).
// Otherwise the price is taken, the country marked as acted toward this turn, the event handed
// to the relations record (sender, target, names, flags, action; not from the news) and the game
// saved.
DiplomaticOutcome TakeDiplomaticAction(Zorv_Handler& s, int targetCountryID, int actionID);

// The eight unit types an ally can be given, in the order of the dialog's fields and of the news
// row's figures: armoured vehicles, tanks, artillery, anti-air, attack helicopters, interceptors,
// battleships, submarines.
inline constexpr std::array<int, 8> kAssistanceUnitTypes = {2, 3, 4, 5, 8, 9, 12, 14};
using AssistanceQuantities = std::array<int, kAssistanceUnitTypes.size()>;

// The human (country 1) gives an ally units from its national stocks, a quantity per type of
// kAssistanceUnitTypes. Only toward another country of the game that is an ally and has not been
// acted toward this turn (otherwise Nothing). A positive quantity above the human's stock of its
// type is refused (InvalidQuantities) and nothing moves; quantities of 0 or below move nothing, and
// when all are, Nothing happens. Otherwise the units move, the gift is told in the relations news
// (the quantities as given), the country is marked as acted toward this turn, the event handed to
// the relations record and the game saved (CarriedOut).
DiplomaticOutcome GiveMilitaryAssistance(Zorv_Handler& s, int targetCountryID, const AssistanceQuantities& quantities);

enum class OfferAnswer { Agree, Refuse };

// The human answers the offer of relations news row `relationsNewsID`: agreeing applies it,
// refusing sours the relation after a threat (not below 2) and changes nothing else. The row is
// rewritten with the answer (100 agreed, 200 refused) and this turn, and the relations record
// holds the row with that answer. Only an offer still waiting (300) and made to the human is
// answered: anything else returns false and changes nothing. Kept in memory until the next save.
bool AnswerOffer(Zorv_Handler& s, int relationsNewsID, OfferAnswer answer);

}  // namespace gridfront::actions
