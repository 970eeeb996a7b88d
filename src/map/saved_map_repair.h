#pragma once
// A saved game whose map record holds cells its map does not have (a stray key in an edited or
// damaged file) would draw no terrain at all. Such cells hold nothing that can be played, so they
// are dropped, but only after the file as it was has been copied aside, and the repair is logged.
#include <cstddef>
#include <string>

#include "platform/files.h"

namespace gridfront {

class Zorv_Handler;

// Drops the saved map record's cells that map `mapID` lacks and saves; how many were dropped. When
// the copy of the file cannot be made nothing is dropped.
std::size_t DropCellsOffTheMap(int mapID);

// Why the saved player table does not fit map `mapID`, the human's map (empty when it fits): a
// country the map does not have, a row that names more countries than the map has, or a row of
// another map. The computer plays each country by its own row, so such a row would send it looking
// for countries, sea or colours that are not there. Fewer rows than the map has countries is a game
// as it stands (and a partial game that tests set up).
std::string PlayerTableMisfit(int mapID);

// A saved game whose player table does not fit its map cannot be played as a whole: the file is
// moved aside byte for byte, and the game in memory emptied and saved (the settings, the tokens and
// the finished games stay). When the file cannot be moved nothing changes. What was done, with
// badFileMovedAside false when the table fits.
platform::KeptAside KeepAsideAGameThatMisfitsItsMap(Zorv_Handler& state, int mapID);

}  // namespace gridfront
