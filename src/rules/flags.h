#pragma once
// Flags 1 to 100; each flag is also the country that carries it and gives the country its name.
#include <string>

namespace gridfront::Flags {

inline constexpr int FlagCount = 100;
// The badge the screens show for an unknown country.
inline constexpr int UnknownFlag = 1000;

// The country name of the flag, the same in every language; "???" outside 1..100.
std::string flagText(int flagID);
// "Images/flags/flag_<id>" for 1..100, "Images/flags/flag_1000" otherwise.
std::string flagImage(int flagID);

}  // namespace gridfront::Flags
