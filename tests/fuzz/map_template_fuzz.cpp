// Any bytes as a map template, and what follows its first zero byte as every tile set it names:
// reading never crashes, and a template read has one cell per square of its layer, each where
// the layer puts it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "rules/maps_template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view templateText = input.substr(0, split);
    const std::optional<std::string> tileset =
        split == std::string_view::npos ? std::nullopt : std::optional<std::string>(input.substr(split + 1));
    const auto map = gridfront::ParseMapTemplate("fuzz", templateText,
                                                 [&](std::string_view) { return tileset; });
    if (!map) return 0;

    fuzz::Check(map->width >= 1 && map->width <= 512 && map->height >= 1 && map->height <= 512);
    fuzz::Check(map->cells.size() == static_cast<std::size_t>(map->width) * static_cast<std::size_t>(map->height));
    for (int row = 0; row < map->height; ++row)
        for (int column = 0; column < map->width; ++column) {
            const int x = map->originX + column;
            const int y = map->originY - row;
            const auto* cell = map->At(x, y);
            fuzz::Check(cell == &map->cells[static_cast<std::size_t>(row * map->width + column)]);
            fuzz::Check(cell->cell.x == x && cell->cell.y == y);
            if (!cell->hasTile) fuzz::Check(!cell->sea && cell->walkable && cell->picture.empty());
        }
    fuzz::Check(map->At(map->originX - 1, map->originY) == nullptr);
    fuzz::Check(map->At(map->originX, map->originY + 1) == nullptr);
    fuzz::Check(map->At(map->originX + map->width, map->originY) == nullptr);
    fuzz::Check(map->At(map->originX, map->originY - map->height) == nullptr);
    return 0;
}
