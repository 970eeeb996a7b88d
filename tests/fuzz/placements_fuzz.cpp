// Any bytes as the starting-positions file, the first byte choosing the map asked for: reading
// never crashes, and what it gives is in the ranges the set-up of a new game relies on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "rules/maps_placements.h"

namespace {
void CheckCell(const gridfront::Cell& cell) {
    fuzz::Check(cell.x >= -10000 && cell.x <= 10000 && cell.y >= -10000 && cell.y <= 10000 && cell.z == 0);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int map = 1 + data[0] % 23;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto positions = gridfront::ParseStartingPositions(map, text);
    if (!positions) return 0;

    fuzz::Check(positions->map == map);
    for (const auto& country : positions->countries) {
        fuzz::Check(country.country > 0);
        CheckCell(country.city);
        for (const auto& cell : country.mines) CheckCell(cell);
        for (const auto& cell : country.owned) CheckCell(cell);
        for (const auto& commander : country.commanders) {
            fuzz::Check(commander.generalType == 1 || commander.generalType == 2);
            CheckCell(commander.cell);
        }
    }
    for (const auto& site : positions->sites) {
        CheckCell(site.cell);
        fuzz::Check(site.owner >= 0 && site.kindMin >= 1 && site.kindMin <= site.kindMax && site.kindMax <= 18);
    }
    return 0;
}
