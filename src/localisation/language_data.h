#pragma once
// One language's texts: 2,242 entries read from its file by position alone.
//   1            app_name
//   2 .. 2002    _GAMETEXT<n>, n = 10000 .. 12000, at position n - 9998
//   2003 .. 2039 _TEXT_LANG_<n>, n = 1 .. 37
//   2040 .. 2042 _TEXT_LANG_<n>, n = 40 .. 42 (there are no names 38 and 39)
//   2043 .. 2142 _GENERALNAME<n>, n = 1 .. 100
//   2143 .. 2242 _ADMIRALNAME<n>, n = 1 .. 100
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gridfront {

class LanguageData {
public:
    static constexpr int kEntryCount = 2242;
    static constexpr int kFirstGameText = 10000;
    static constexpr int kLastGameText = 12000;
    // The longest text an entry keeps, in bytes: the longest English text is a few hundred, and a
    // huge entry would make the text layout of every screen that shows it grow without bound.
    static constexpr std::size_t kTextCap = 4096;

    // Positions run from 1 to kEntryCount; nothing for an id the table has no field for.
    static std::optional<int> PositionOf(std::string_view fieldName);
    static std::optional<int> GameTextPosition(int textId);
    static std::optional<int> LanguageNamePosition(int languageId);
    static std::optional<int> GeneralNamePosition(int generalId);
    static std::optional<int> AdmiralNamePosition(int admiralId);
    static std::string FieldName(int position);

    // The entry's text; the empty text outside the table.
    const std::string& Text(int position) const;
    const std::string& Field(std::string_view fieldName) const;
    void SetText(int position, std::string text);

    // How many positions, from the first, the language file filled.
    int filledEntries = 0;

    // A table whose every entry holds its own field name (tests of the readers use it).
    static LanguageData WithOwnFieldNames();

private:
    std::array<std::string, kEntryCount> entries_;
};

// One parsed language, as the language manager keeps it.
struct LanguageType {
    std::string LanguageName;
    LanguageData languageData;
};

// Reads a language file: the children of the root element "resources", in document order,
// fill the positions one by one (elements, comments, processing instructions, CDATA and
// non-blank text alike; element names are never read); children after the last position are
// ignored. The problem is empty for a complete file, else it says what is wrong.
struct LanguageFileParse {
    LanguageData data;
    std::string problem;
};
LanguageFileParse ParseLanguageFile(std::string_view xml);

}  // namespace gridfront
