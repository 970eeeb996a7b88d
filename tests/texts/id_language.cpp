/*
 * Builds a language whose game texts identify themselves, and checks a real language against the
 * table of fills a composer uses. IdLanguage and Filled share one bracket format, so an expected
 * string matches a composed one only when the text, the values and their order agree. TextFaults
 * compares the placeholders listed for each id with those found in its wording.
 */
#include "texts/id_language.h"

#include <map>
#include <set>

#include "localisation/language_data.h"
#include "localisation/text.h"
#include "support/english.h"

namespace gridfront::testing_texts {

namespace {

std::string Bracketed(int id, const std::vector<std::string_view>& parts) {
    std::string text = "[" + std::to_string(id);
    for (const auto part : parts) (text += ' ') += part;
    return text + "]";
}

// The words in braces a text holds, such as "{targetCountry}".
std::set<std::string> PlaceholdersIn(const std::string& text) {
    std::set<std::string> found;
    // The search resumes just after the last opening brace, so "{a{b}" yields both "{a{b}" and
    // "{b}"; a brace that is never closed ends it.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) break;
        found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

}  // namespace

IdLanguage::IdLanguage(const TextFills& fills) {
    // Every id gets its bare number first; the fills then overwrite theirs, so the order matters,
    // and the last of two fills for one id wins.
    for (int id = LanguageData::kFirstGameText; id <= LanguageData::kLastGameText; ++id) Set(id, Bracketed(id, {}));
    for (const auto& fill : fills) Set(fill.id, Bracketed(fill.id, fill.placeholders));
}

void IdLanguage::Set(int id, std::string text) { language_.SetText(GameTextId(id), std::move(text)); }

std::string Filled(int id, const std::vector<std::string_view>& values) { return Bracketed(id, values); }

std::vector<std::string> TextFaults(const LanguageData& language, const TextFills& fills) {
    std::vector<std::string> faults;
    std::map<int, std::set<std::string>> wanted;
    for (const auto& fill : fills) {
        const std::set<std::string> placeholders(fill.placeholders.begin(), fill.placeholders.end());
        // emplace keeps the first listing of an id; a second one is only compared with it.
        const auto [at, added] = wanted.emplace(fill.id, placeholders);
        if (!added && at->second != placeholders)
            faults.push_back(GameTextId(fill.id) + ": listed twice with different placeholders");
    }
    // The map is ordered, so these faults come by ascending id, after those of double listings.
    for (const auto& [id, placeholders] : wanted) {
        const std::string name = GameTextId(id);
        const std::string& text = language.Field(name);
        if (text.empty()) {
            faults.push_back(name + ": no text");
            // Without this, an empty text would also be reported for each placeholder it lacks.
            continue;
        }
        const auto held = PlaceholdersIn(text);
        for (const auto& p : placeholders)
            if (!held.contains(p)) faults.push_back(name + ": lacks " + p + " in \"" + text + "\"");
        for (const auto& p : held)
            if (!placeholders.contains(p)) faults.push_back(name + ": holds " + p + ", which is never filled, in \"" + text + "\"");
    }
    return faults;
}

std::vector<std::string> EnglishTextFaults(const TextFills& fills) { return TextFaults(testsupport::English(), fills); }

}  // namespace gridfront::testing_texts
