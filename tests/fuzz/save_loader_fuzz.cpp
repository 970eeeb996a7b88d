// Any bytes as a save file: reading never crashes, and what was read writes out and reads back
// to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = gridfront::ReadSaveJson(text);
    if (!first.save) return 0;
    const std::string written = gridfront::WriteSaveJson(*first.save);
    auto second = gridfront::ReadSaveJson(written);
    if (!second.save) __builtin_trap();
    if (gridfront::WriteSaveJson(*second.save) != written) __builtin_trap();
    return 0;
}
