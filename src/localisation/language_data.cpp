#include "localisation/language_data.h"

#include <charconv>

#include "localisation/text.h"
#include "platform/xml.h"

namespace gridfront {
namespace {

constexpr int kLanguageNamesFirst = 2003;   // _TEXT_LANG_1
constexpr int kLanguageNamesLate = 2040;    // _TEXT_LANG_40
constexpr int kGeneralNamesFirst = 2043;
constexpr int kAdmiralNamesFirst = 2143;

// The number after a prefix, written without sign or leading zeros.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 6 || digits[0] == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// All character data of a node and what it holds; a comment or instruction gives its content.
void AppendText(const platform::XmlNode& node, std::string& out) {
    switch (node.kind) {
        case platform::XmlNode::Kind::Text:
        case platform::XmlNode::Kind::CData:
        case platform::XmlNode::Kind::Comment:
        case platform::XmlNode::Kind::ProcessingInstruction: out += node.value; break;
        case platform::XmlNode::Kind::Element:
        case platform::XmlNode::Kind::Document:
            for (const auto& child : node.children)
                if (child.kind != platform::XmlNode::Kind::Comment &&
                    child.kind != platform::XmlNode::Kind::ProcessingInstruction)
                    AppendText(child, out);
            break;
    }
}

// Cuts a text to at most cap bytes without splitting a character; true when it was longer.
bool CutToCap(std::string& text, std::size_t cap) {
    if (text.size() <= cap) return false;
    std::size_t end = cap;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return true;
}

}  // namespace

std::optional<int> LanguageData::GameTextPosition(int textId) {
    if (textId < kFirstGameText || textId > kLastGameText) return std::nullopt;
    return textId - 9998;
}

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

std::optional<int> LanguageData::PositionOf(std::string_view fieldName) {
    if (fieldName == "app_name") return 1;
    if (auto n = NumberAfter(fieldName, "_GAMETEXT")) return GameTextPosition(*n);
    if (auto n = NumberAfter(fieldName, "_TEXT_LANG_")) return LanguageNamePosition(*n);
    if (auto n = NumberAfter(fieldName, "_GENERALNAME")) return GeneralNamePosition(*n);
    if (auto n = NumberAfter(fieldName, "_ADMIRALNAME")) return AdmiralNamePosition(*n);
    return std::nullopt;
}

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
    const platform::XmlParseResult parsed = platform::ParseXml(xml);
    if (!parsed.ok) {
        result.problem = parsed.tooDeep ? "its " + parsed.error : "it is not well-formed XML (" + parsed.error + ")";
        return result;
    }
    const platform::XmlNode* root = parsed.Root();
    // The root must be "resources" itself: a prefixed name or a default namespace selects nothing
    // (an empty default namespace is no namespace).
    bool namespaced = false;
    if (root != nullptr)
        for (const auto& [name, value] : root->attributes)
            if (name == "xmlns" && !value.empty()) namespaced = true;
    if (root == nullptr || root->name != "resources" || namespaced) {
        result.problem = root == nullptr ? "it has no root element"
                                         : "its root element is <" + root->name + ">, not a plain <resources>";
        return result;
    }
    int position = 0;
    std::string cut;
    for (const auto& child : root->children) {
        if (position == LanguageData::kEntryCount) break;
        std::string text;
        AppendText(child, text);
        ++position;
        if (CutToCap(text, LanguageData::kTextCap)) cut += (cut.empty() ? "" : ", ") + std::to_string(position);
        result.data.SetText(position, std::move(text));
    }
    result.data.filledEntries = position;
    if (position < LanguageData::kEntryCount)
        result.problem = "it holds " + std::to_string(position) + " of the " +
                         std::to_string(LanguageData::kEntryCount) + " entries";
    if (!cut.empty())
        result.problem += (result.problem.empty() ? "" : "; ") + std::string("entries longer than ") +
                          std::to_string(LanguageData::kTextCap) + " bytes were cut (positions " + cut + ")";
    return result;
}

}  // namespace gridfront
