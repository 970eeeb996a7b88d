/*
 * Turns a flag id into the name and picture path to show, using a fixed name table and one shared
 * range test, so an unknown id gives a placeholder instead of a read outside the table.
 */
#include "rules/flags.h"

#include <array>
#include <string_view>

namespace gridfront::Flags {
namespace {

// Our own invented country names, one per flag; no real country is meant.
constexpr std::array<std::string_view, FlagCount> kCountryNames = {
    "Aldoria",    "Brevania",   "Caldris",   "Dravonia",  "Eskaria",   "Fenmarch",  "Galdovar",   "Hestria",
    "Ilvara",     "Jorvania",   "Kestovia",  "Lumeria",   "Marvosk",   "Norvessa",  "Ostrevar",   "Pellonia",
    "Quessia",    "Rovaldia",   "Sarnesse",  "Talvora",   "Ulvaren",   "Valdoria",  "Westmarra",  "Xantheria",
    "Yselmar",    "Zerovia",    "Ambrosk",   "Belcadia",  "Corvessa",  "Dunmorra",  "Elvarre",    "Farrowind",
    "Glenmora",   "Harrowmark", "Istrava",   "Kalmora",   "Lorvenia",  "Merovisk",  "Nessaria",   "Orlavia",
    "Pravenholm", "Ravensk",    "Solvarra",  "Tervania",  "Umbravia",  "Vesmark",   "Wyndmere",   "Zalmara",
    "Arcturia",   "Brennavar",  "Cindralis", "Dorvaal",   "Emberlund", "Frostavia", "Grenvald",   "Highmarsh",
    "Ivorgate",   "Kharovia",   "Lanthor",   "Mistralia", "Nordhaven", "Ostmarra",  "Pyrrhenia",  "Quorvant",
    "Redmarch",   "Silvaterra", "Thalassia", "Ulmorra",   "Veridia",   "Wolfrath",  "Yarrowmere", "Zephyria",
    "Auralon",    "Bastovia",   "Carnethia", "Deltara",   "Estmark",   "Galvoria",  "Helvenna",   "Irongard",
    "Jastrovia",  "Korrhas",    "Lysandria", "Morvandy",  "Nivalis",   "Obrenvia",  "Palandor",   "Rimeholt",
    "Sundravia",  "Tarquessa",  "Uskaria",   "Vantoria",  "Wessmoor",  "Amberlin",  "Brightmoor", "Calvessa",
    "Drakovia",   "Elmorra",    "Ferrania",  "Goldmere",
};

// Both lookups below rely on this test; it keeps the index flagID - 1 within 0 to 99.
bool Known(int flagID) { return flagID >= 1 && flagID <= FlagCount; }

}  // namespace

// Ids count from 1 and the table from 0: flag 1 reads entry 0, "Aldoria", and flag 100 reads entry
// 99, "Goldmere".
std::string flagText(int flagID) { return Known(flagID) ? std::string(kCountryNames[flagID - 1]) : "???"; }

std::string flagImage(int flagID) {
    // An id such as 0 or 101 is swapped for UnknownFlag before the path is built, so its own
    // number does not reach the path.
    return "Images/flags/flag_" + std::to_string(Known(flagID) ? flagID : UnknownFlag);
}

}  // namespace gridfront::Flags
