// Any bytes as a language file: reading never crashes, fills positions from the first on without
// gaps, and calls the file complete exactly when every position was filled.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "localisation/language_data.h"
#include "platform/xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = gridfront::ParseLanguageFile(text);
    const int filled = parsed.data.filledEntries;
    fuzz::Check(filled >= 0 && filled <= gridfront::LanguageData::kEntryCount);
    fuzz::Check(parsed.problem.empty() == (filled == gridfront::LanguageData::kEntryCount));
    for (int p = filled + 1; p <= gridfront::LanguageData::kEntryCount; ++p) fuzz::Check(parsed.data.Text(p).empty());

    // A document the reader takes has its root among the document's children.
    const auto xml = platform::ParseXml(text);
    if (xml.ok && filled > 0) fuzz::Check(xml.Root() != nullptr && xml.Root()->name == "resources");
    return 0;
}
