#pragma once
// The booking of a finished game, which the end screen does when it first shows the end.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screen, the tools and the tests alike; what it does not do changes nothing and writes
// nothing; what it does it saves as the game saves it, and says whether the file was written.
#include "state/message_codes.h"

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::actions {

// What the human's country held at the end, as the end screen counts and shows it.
struct GameEndFigures {
    int land = 0;     // cells held
    int canHold = 0;  // cells of the map that can be held
    int cities = 0, sites = 0, generals = 0, admirals = 0;
};

struct GameEndBooking {
    bool booked = false;  // this call booked the game
    bool saved = false;   // booked: the save file was written
    // MapUnlocked when the win opened the next map: the end screen owes the player that notice.
    MessageCode notice = MessageCode::None;
};

// Books the game that just ended (GameEndStatus 1 won, 2 lost), once: a game booked before, in
// this run or, by the saved mark, in an earlier one, and a game on the tutorial map are not
// booked. Booking adds the history row, one game completed and the cells held to the command
// experience; a win at difficulty 3 on the highest map unlocked opens the next one while there is
// one; then the account is saved with the game and sent to the server, whose answer changes
// nothing here.
GameEndBooking BookGameEnd(Zorv_Handler& s, const GameEndFigures& figures);

}  // namespace gridfront::actions
