/*
 * Turns a language file into a table of texts numbered from 1, and maps field names and ids to
 * those numbers. ParseLanguageFile walks the XML with EntryReader, which assigns positions by the
 * order of the root's children and ignores their names. An entry added or removed in the middle of
 * a file therefore shifts every later text. The lookups rely on the same fixed layout: the app
 * name, game texts, language names, generals, then admirals.
 */
#include "localisation/language_data.h"

#include <charconv>

#include "localisation/text.h"
#include "platform/xml.h"

namespace gridfront {
namespace {

// The blocks follow each other without gaps: 37 names from 2003 reach 2039, three more from 2040
// reach 2042, and 100 generals from 2043 reach 2142. Resizing one block means moving all later
// ones.
constexpr int kLanguageNamesFirst = 2003;   // _TEXT_LANG_1
constexpr int kLanguageNamesLate = 2040;    // _TEXT_LANG_40
constexpr int kGeneralNamesFirst = 2043;
constexpr int kAdmiralNamesFirst = 2143;

// The number after a prefix, written without sign or leading zeros.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Six digits fit an int, and refusing a leading zero leaves one spelling per number:
    // _TEXT_LANG_07 finds nothing.
    if (digits.empty() || digits.size() > 6 || digits[0] == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, as in 12a, where the conversion itself succeeds.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool CutToCap(std::string& text, std::size_t cap);

// Gathers the entries as the document is walked: every child of the root element fills the next
// position with all its character data (a comment or instruction directly under the root gives
// its content; one deeper gives nothing).
class EntryReader : public platform::XmlVisitor {
public:
    explicit EntryReader(std::array<std::string, LanguageData::kEntryCount>& texts) : texts_(texts) {}

    void Open(std::string_view name, const Attributes& attributes) override {
        ++depth_;
        if (depth_ == 1) {
            if (rootSeen) return;  // only the first root element is read
            rootSeen = reading_ = true;
            rootName = std::string(name);
            // Only a default namespace counts; a declaration with a prefix, such as xmlns:x, has
            // another key and is ignored.
            for (const auto& [key, value] : attributes)
                if (key == "xmlns" && !value.empty()) namespaced = true;
        } else if (depth_ == 2 && reading_) {
            Begin();
        }
    }
    // The depth drops last, so the tests see the level of the element being closed. Closing markup
    // nested inside an entry is at depth 3 or more and does not end the entry.
    void Close() override {
        if (depth_ == 2 && reading_) End();
        if (depth_ == 1) reading_ = false;
        --depth_;
    }
    // Text at any depth within an entry is joined: an entry with Hello, then a nested element with
    // world, becomes one text. A leaf directly under the root takes a position itself and so moves
    // the entries after it on by one.
    void Leaf(platform::XmlNode::Kind kind, std::string_view value) override {
        if (!reading_ || depth_ < 1) return;
        if (depth_ == 1) {  // directly under the root: an entry of its own
            Begin();
            Append(value);
            End();
        } else if (inEntry_ && (kind == platform::XmlNode::Kind::Text || kind == platform::XmlNode::Kind::CData)) {
            Append(value);
        }
    }

    bool rootSeen = false;
    std::string rootName;
    bool namespaced = false;
    int positions = 0;
    std::string cut;  // the positions cut to the cap, for the problem text

private:
    void Begin() {
        // Once the table is full, further entries are ignored and positions stops growing, which
        // keeps the index within the array.
        inEntry_ = positions < LanguageData::kEntryCount;
        if (inEntry_) texts_[static_cast<std::size_t>(positions)].clear();
    }
    void Append(std::string_view value) {
        if (inEntry_) texts_[static_cast<std::size_t>(positions)] += value;
    }
    void End() {
        if (!inEntry_) return;
        inEntry_ = false;
        // Counted even when the element is empty, so the texts after it keep their places. After
        // the increment, positions is the entry's number from 1, which the cut list reports.
        ++positions;
        if (CutToCap(texts_[static_cast<std::size_t>(positions - 1)], LanguageData::kTextCap))
            cut += (cut.empty() ? "" : ", ") + std::to_string(positions);
    }

    std::array<std::string, LanguageData::kEntryCount>& texts_;
    int depth_ = 0;
    bool reading_ = false;
    bool inEntry_ = false;
};

// Cuts a text to at most cap bytes without splitting a character; true when it was longer.
bool CutToCap(std::string& text, std::size_t cap) {
    if (text.size() <= cap) return false;
    // The byte at cap exists because the text is longer. With cap 5 and abcdé, six bytes in UTF-8,
    // index 5 is the second byte of é, so the end steps back to 4 and abcd remains.
    std::size_t end = cap;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return true;
}

}  // namespace

std::optional<int> LanguageData::GameTextPosition(int textId) {
    if (textId < kFirstGameText || textId > kLastGameText) return std::nullopt;
    // Id 10000 lands on position 2, right after the app name, and 12000 on 2002.
    return textId - 9998;
}

// Ids 38 and 39 have no name, so the block jumps: 37 is at 2039 and 40 at 2040.
std::optional<int> LanguageData::LanguageNamePosition(int languageId) {
    if (languageId >= 1 && languageId <= 37) return kLanguageNamesFirst - 1 + languageId;
    if (languageId >= 40 && languageId <= 42) return kLanguageNamesLate + (languageId - 40);
    return std::nullopt;
}

std::optional<int> LanguageData::GeneralNamePosition(int generalId) {
    if (generalId < 1 || generalId > 100) return std::nullopt;
    return kGeneralNamesFirst - 1 + generalId;
}

std::optional<int> LanguageData::AdmiralNamePosition(int admiralId) {
    if (admiralId < 1 || admiralId > 100) return std::nullopt;
    return kAdmiralNamesFirst - 1 + admiralId;
}

// A known prefix decides the block at once; a number outside that block gives no position, and no
// other prefix is tried.
std::optional<int> LanguageData::PositionOf(std::string_view fieldName) {
    if (fieldName == "app_name") return 1;
    if (auto n = NumberAfter(fieldName, "_GAMETEXT")) return GameTextPosition(*n);
    if (auto n = NumberAfter(fieldName, "_TEXT_LANG_")) return LanguageNamePosition(*n);
    if (auto n = NumberAfter(fieldName, "_GENERALNAME")) return GeneralNamePosition(*n);
    if (auto n = NumberAfter(fieldName, "_ADMIRALNAME")) return AdmiralNamePosition(*n);
    return std::nullopt;
}

// The reverse of PositionOf, so the two must change together. Position 2039 gives _TEXT_LANG_37
// and 2040 gives _TEXT_LANG_40; a position outside the table gives an empty name.
std::string LanguageData::FieldName(int position) {
    if (position == 1) return "app_name";
    if (position >= 2 && position <= 2002) return GameTextId(position + 9998);
    if (position >= kLanguageNamesFirst && position < kLanguageNamesLate)
        return "_TEXT_LANG_" + std::to_string(position - kLanguageNamesFirst + 1);
    if (position >= kLanguageNamesLate && position < kGeneralNamesFirst)
        return "_TEXT_LANG_" + std::to_string(position - kLanguageNamesLate + 40);
    if (position >= kGeneralNamesFirst && position < kAdmiralNamesFirst)
        return "_GENERALNAME" + std::to_string(position - kGeneralNamesFirst + 1);
    if (position >= kAdmiralNamesFirst && position <= kEntryCount)
        return "_ADMIRALNAME" + std::to_string(position - kAdmiralNamesFirst + 1);
    return {};
}

const std::string& LanguageData::Text(int position) const {
    static const std::string empty;
    if (position < 1 || position > kEntryCount) return empty;
    return entries_[static_cast<std::size_t>(position - 1)];
}

const std::string& LanguageData::Field(std::string_view fieldName) const {
    static const std::string empty;
    const auto position = PositionOf(fieldName);
    return position ? Text(*position) : empty;
}

// Ignores a position outside the table and leaves filledEntries alone, so a caller that loads a
// table must set the count itself.
void LanguageData::SetText(int position, std::string text) {
    if (position < 1 || position > kEntryCount) return;
    entries_[static_cast<std::size_t>(position - 1)] = std::move(text);
}

LanguageData LanguageData::WithOwnFieldNames() {
    LanguageData data;
    for (int p = 1; p <= kEntryCount; ++p) data.SetText(p, FieldName(p));
    data.filledEntries = kEntryCount;
    return data;
}

LanguageFileParse ParseLanguageFile(std::string_view xml) {
    LanguageFileParse result;
    // Texts are gathered here first, so a file that breaks off halfway through leaves the result's
    // table untouched rather than partly filled.
    std::array<std::string, LanguageData::kEntryCount> texts;
    EntryReader reader(texts);
    const platform::XmlParseResult parsed = platform::WalkXml(xml, reader);
    if (!parsed.ok) {
        result.problem = parsed.tooDeep ? "its " + parsed.error : "it is not well-formed XML (" + parsed.error + ")";
        return result;
    }
    // The root must be "resources" itself: a prefixed name or a default namespace selects nothing
    // (an empty default namespace is no namespace).
    if (!reader.rootSeen || reader.rootName != "resources" || reader.namespaced) {
        result.problem = !reader.rootSeen ? "it has no root element"
                                           : "its root element is <" + reader.rootName + ">, not a plain <resources>";
        return result;
    }
    for (int position = 1; position <= reader.positions; ++position)
        result.data.SetText(position, std::move(texts[static_cast<std::size_t>(position - 1)]));
    // Marks where the file's own texts end; the language manager fills from English starting at
    // the next position.
    result.data.filledEntries = reader.positions;
    if (reader.positions < LanguageData::kEntryCount)
        result.problem = "it holds " + std::to_string(reader.positions) + " of the " +
                         std::to_string(LanguageData::kEntryCount) + " entries";
    // Cut entries are reported but still count as filled, so English does not replace them.
    if (!reader.cut.empty())
        result.problem += (result.problem.empty() ? "" : "; ") + std::string("entries longer than ") +
                          std::to_string(LanguageData::kTextCap) + " bytes were cut (positions " + reader.cut + ")";
    return result;
}

}  // namespace gridfront
