/*
 * Parses the English language file on the first call and keeps the result; an unreadable resource
 * gives empty language data.
 */
#include "support/english.h"

#include "platform/resources.h"

namespace testsupport {

const gridfront::LanguageData& English() {
    static const gridfront::LanguageData english = [] {
        const auto xml = platform::Resources::ReadText("lang/1_en.xml");
        return xml ? gridfront::ParseLanguageFile(*xml).data : gridfront::LanguageData{};
    }();
    return english;
}

}  // namespace testsupport
