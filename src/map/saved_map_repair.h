#pragma once
// A saved game whose map record holds cells its map does not have (a stray key in an edited or
// damaged file) would draw no terrain at all. Such cells hold nothing that can be played, so they
// are dropped, but only after the file as it was has been copied aside, and the repair is logged.
#include <cstddef>

namespace gridfront {

// Drops the saved map record's cells that map `mapID` lacks and saves; how many were dropped. When
// the copy of the file cannot be made nothing is dropped.
std::size_t DropCellsOffTheMap(int mapID);

}  // namespace gridfront
