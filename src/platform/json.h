#pragma once
// JSON for the save file and the server's replies (nlohmann-json). Parsing never throws.
#include <nlohmann/json.hpp>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

using Json = nlohmann::json;
// An insertion-ordered object, where the order of members matters to the reader.
using OrderedJson = nlohmann::ordered_json;

// Deeper documents are refused: copying and writing a document recurse once per level, so the
// file must not choose the depth. The save reader has the same limit.
inline constexpr std::size_t kMaxJsonDepth = 200;

// Whether no array or object in the text is nested deeper than the limit (strings are skipped;
// the syntax itself is the parser's business).
inline bool JsonDepthWithin(std::string_view text, std::size_t limit = kMaxJsonDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

// The parsed document, or nothing when the text is not JSON or is nested too deeply.
inline std::optional<Json> ParseJson(std::string_view text) {
    if (!JsonDepthWithin(text)) return std::nullopt;
    Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// Compact text of a document; invalid UTF-8 is replaced rather than thrown on.
inline std::string DumpJson(const Json& doc) {
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
