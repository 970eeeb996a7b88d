#pragma once
// The one table of the game's screens as a reviewer opens them: for every screen class in the
// game, how it is reached over a seeded game (the road it is on, and the message, question or end
// result it shows). The gallery draws a screen by its row; the every-screen test opens every row
// at every window size in English and in Arabic. A new screen adds its row here and nowhere else.
//
// Screens open the way the game opens them: through `Screens::Open` from the screen shown, and
// through the requests the map screen serves (the end of the game), with the player's own presses
// where a road needs them (continuing the saved game, passing a turn).
#include <optional>
#include <span>
#include <string>

#include "platform/routine.h"
#include "screens/ui/screen_table.h"
#include "state/cells.h"

namespace gridfront {
class Screens;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::catalogue {

// What a screen opens over.
enum class Over {
    StartRoad,  // the start screen, with the seeded game saved (so it can be continued)
    NewGame,    // a new game on the seeded game's map being made (its creation under way)
    Map,        // the map screen of the seeded game
};

// What on the map a screen is about (the human's, but for a foreign city): the cell a press on the
// map would pick.
enum class Own {
    None,
    Army,   // a stack led by a general
    Fleet,  // a stack led by an admiral
    City,
    Site,   // a resource site
    ForeignCity,  // not the human's: a city of a computer country
};

struct Opening {
    ScreenId id;
    Over over = Over::Map;
    // The screen it is opened from, opened first over the road (a pop-up shows over its opener).
    std::optional<ScreenId> via = std::nullopt;
    int message = 0;    // the message dialog: the message code it shows
    int question = 0;   // the yes-or-no question: which one (1 the disbanding of a stack); the
                        // information pop-up: what it tells of (1 a technology)
    int view = 0;       // the information pop-up: which technology
    int endResult = 0;  // the end of the game: 1 won, 2 lost
    int connectType = 0;  // the account pop-up: the request its form is for (1 connect)
    // Handed over as a press on the map hands them over: the cell of the human's first stack,
    // city or site of the kind (in `clickedPosition`), and a computer country still in the game
    // (in `targetCountryID`).
    Own own = Own::None;
    bool foreignCountry = false;
    // The commander of `own` receives units as a join hands them over (in `GeneralSource`), from
    // the human's next commander of its kind, or from itself when it has none (in `GeneralTarget`).
    bool join = false;
    // The commander of `own` holds every skill at this level (at most each skill's highest).
    int skillLevel = 0;
    // The resource or unit type a quantity dialog deals in, as its parent's row hands it over.
    int item = 0;
    // The mission approval: the war action (or spy mission) chosen against the first computer
    // country's first city, handed over as its options menu hands it over.
    int warAction = 0;
    int spyMission = 0;
    // The war results: the outcome of this war action of the human's against that city's owner,
    // with losses on both sides, as the action leaves the war record.
    int warResult = 0;
    // The spy results: the human's successful spy mission of this id against that city's owner, as
    // the mission leaves the spy record.
    int spyResult = 0;
    // A diplomatic action taken toward that country from the diplomacy menu (the screen opens as
    // the action's outcome).
    int diplomaticAction = 0;
};

// The rows, one per screen class in the game.
std::span<const Opening> Openings();
const Opening* OpeningOf(ScreenId id);

// The game the screens open over: a new game on a map, made as a player makes it, after some
// turns passed through the pass-turn screen. Map 3 is small and has sea, so every kind of stack,
// fleets included, stands on it.
struct SeededGame {
    int map = 3;
    int turns = 1;
    int difficulty = 3;
    int flag = 1;
};

// Over a game on the map: the cell of the human's first stack, city or site of the kind, in the
// cell store's order (other than `besides`), and the first computer country still in the game.
std::optional<Cell> OwnCell(const Zorv_Handler& state, Own own, std::optional<Cell> besides = std::nullopt);
std::optional<int> ForeignCountry(const Zorv_Handler& state);
const char* NameOf(Own own);

// What each step reports: empty when it went well, else what went wrong.
using Problem = std::optional<std::string>;

// Makes the seeded game from the screen shown (the start screen) and passes its turns, ending on
// the map screen. The data folder's saved game is replaced.
platform::Routine PlayNewGame(Screens& screens, SeededGame game, Problem& problem);
// From the start screen, continues the saved game as a player does, ending on the map screen.
platform::Routine ContinueSavedGame(Screens& screens, Problem& problem);
// Opens the row's screen over what the game shows (the start screen or the map of a game), going
// to the road the row names first, and waits until it is the screen shown.
platform::Routine Open(Screens& screens, Opening opening, SeededGame game, Problem& problem);

}  // namespace gridfront::catalogue
