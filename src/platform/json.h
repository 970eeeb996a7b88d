#pragma once
// JSON for the save file and the server's replies (nlohmann-json). Parsing never throws.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform {

using Json = nlohmann::json;
// An insertion-ordered object, where the order of members matters to the reader.
using OrderedJson = nlohmann::ordered_json;

// The parsed document, or nothing when the text is not JSON.
inline std::optional<Json> ParseJson(std::string_view text) {
    Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// Compact text of a document; invalid UTF-8 is replaced rather than thrown on.
inline std::string DumpJson(const Json& doc) {
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
