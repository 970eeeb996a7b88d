#pragma once
// The texts that close a game: the verdict, chosen by the result and by how much of the map the
// player held at the end; a closing sentence drawn at random; the statistic lines of a finished
// game; and the command rank, which grows with the command experience (the land cells held at
// the end of every finished game, summed over the player's career).
//
// Game end status: 1 won, 2 lost (0 while the game runs).
// Written "\n" pairs come back as line breaks; right-to-left preparation is the caller's.
#include <string>

namespace gridfront::EndGame {

inline constexpr int CommandRanks = 10;

// Title, a line break, then the verdict; the empty text for a status other than 1 or 2.
std::string endGameText(int gameEndStatus, int totalTiles, int controlledTiles);
// One of ten closing sentences, drawn with the engine's integer draw.
std::string endGameRandomText();
// The result title: won for status 1, lost for anything else.
std::string endGameStatusText(int gameEndStatus);

// A label, a line break and the number with group separators (" km" behind the land lines).
std::string sTotalTilesText(int value);
std::string sTotalCitiesText(int value);
std::string sTotalFactoriesText(int value);
std::string sTotalGeneralsText(int value);
std::string sTotalAdmiralsText(int value);
std::string sTotalCanControlLandText(int value);
std::string sTotalTurnsText(int value);

// The rank 1..10 of a command experience; negative experience is rank 1.
int CommandRankLevelCheck(int uExperience);
// The experience shown for a rank (rank 1 shows one less than rank 2's threshold); 1 for any
// other value.
int CommandRankLevelNeed(int uLevel);
// The rank's name; any value outside 1..10 gives the name of rank 1.
std::string CommandRankLevelText(int uLevel);

}  // namespace gridfront::EndGame
