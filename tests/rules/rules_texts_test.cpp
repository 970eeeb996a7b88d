// Every text the reference tables can show has an English text. The ids here are computed from
// numbers, so a scan of the source for written-out ids would not see them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "localisation/language_data.h"
#include "localisation/test_language.h"
#include "platform/resources.h"
#include "support/english.h"
#include "rules/cities.h"
#include "rules/difficulty.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "rules/resources_manager.h"
#include "rules/technology.h"
#include "rules/weapons.h"

namespace gridfront {
namespace {

using testsupport::English;

// The range first to last is inclusive, and id maps each number in it to a text id.
struct Lookup {
    const char* name;
    int first;
    int last;
    std::function<std::string(int)> id;
};

TEST(RulesTexts, EveryTextTheTablesCanShowHasAnEnglishText) {
    // Must stay alive during the loops below. MapTitleText, MapTypeText and MapSizeText return
    // texts rather than ids, and only under this language are the two the same.
    ScopedTestLanguage ids;  // every text reads as its own id, so the map texts give their ids
    // The lambdas adapt functions whose parameters do not fit Lookup: main city takes a bool, and
    // generals and admirals share one function that takes the commander type first. The ranges add
    // up to 338 lookups.
    const std::vector<Lookup> lookups = {
        {"difficulty title", 1, 5, &Difficulty::difficultyTitleTextId},
        {"difficulty description", 1, 5, &Difficulty::difficultyInfoTextId},
        {"main city", 0, 1, [](int main) { return Cities::MainCityTextId(main == 1); }},
        {"general", 1, 100, [](int id) { return Generals::GetGeneralTextId(1, id); }},
        {"admiral", 1, 100, [](int id) { return Generals::GetGeneralTextId(2, id); }},
        {"commander type", 1, 2, &Generals::GetGeneralTypeTextId},
        {"resource", 1, 18, &ResourcesManager::GetResourceTextId},
        {"resource site", 1, 18, &ResourcesManager::GetFactoryResourceTextId},
        {"technology", 1, 24, &Technology::GetTechnologyNameId},
        {"weapon", 1, 16, &Weapons::GetWeaponTextId},
        {"check status", 0, 1, &Weapons::GetCheckStatusTextId},
        {"map title", 1, 29, &Maps::MapTitleText},
        {"terrain type", 1, 10, &Maps::MapTypeText},
        {"size class", 1, 7, &Maps::MapSizeText},
    };
    for (const auto& lookup : lookups) {
        for (int n = lookup.first; n <= lookup.last; ++n) {
            const std::string id = lookup.id(n);
            // An unknown id ends the test at once, because the check after it reads the field of
            // that id. An empty text is only recorded, so one run lists every text that is
            // missing.
            ASSERT_TRUE(LanguageData::PositionOf(id)) << lookup.name << " " << n << " asks for '" << id << "'";
            EXPECT_FALSE(English().Field(id).empty()) << lookup.name << " " << n << ": " << id << " has no text";
        }
    }
}

TEST(RulesTexts, EveryTextGetterTurnsBackslashNIntoALineBreak) {
    struct Getter {
        const char* name;
        std::function<std::string()> text;
    };
    // Each getter is called twice under different languages, so it has to be a function to call
    // and not a text fetched in advance. One valid argument per getter is enough, since the line
    // break does not depend on the number.
    const std::vector<Getter> getters = {
        {"difficulty title", [] { return Difficulty::difficultyTitleText(1); }},
        {"difficulty description", [] { return Difficulty::difficultyInfoText(2); }},
        {"main city", [] { return Cities::MainCityText(true); }},
        {"general", [] { return Generals::GetGeneralText(1, 5); }},
        {"admiral", [] { return Generals::GetGeneralText(2, 5); }},
        {"commander type", [] { return Generals::GetGeneralTypeText(2); }},
        {"resource", [] { return ResourcesManager::GetResourceText(3); }},
        {"resource site", [] { return ResourcesManager::GetFactoryResourceText(3); }},
        {"technology", [] { return Technology::GetTechnologyName(9); }},
        {"weapon", [] { return Weapons::GetWeaponText(12); }},
        {"check status", [] { return Weapons::GetCheckStatusText(1); }},
        {"map title", [] { return Maps::MapTitleText(23); }},
        {"terrain type", [] { return Maps::MapTypeText(10); }},
        {"size class", [] { return Maps::MapSizeText(4); }},
    };
    for (const auto& getter : getters) {
        // The getter itself reveals which id it asks for, so no ids are written out here. The
        // inner block ends the first test language before the second one is set up.
        std::string id;
        {
            ScopedTestLanguage ids;
            id = getter.text();
        }
        // The doubled backslash puts a real backslash and an n into the text, 10 characters in
        // all. The getter must return 9, with one line break in their place.
        ScopedTestLanguage texts({{id, "North\\nSea"}});
        EXPECT_EQ(getter.text(), "North\nSea") << getter.name << " (" << id << ")";
    }
}

}  // namespace
}  // namespace gridfront
