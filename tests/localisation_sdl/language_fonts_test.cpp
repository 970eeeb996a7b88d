#include <gtest/gtest.h>

#include <string>

#include "localisation/language.h"
#include "platform/sdl/sdl_text.h"

namespace gridfront {
namespace {

// A language whose font is not found draws in the default font, which lacks most of these scripts.
TEST(LanguageFonts, EveryLanguageOfTheMenuHasItsFontInstalled) {
    for (int id = 0; id < languages::kConfiguredCount; ++id) {
        if (!languages::IsSelectable(id)) continue;
        const std::string font = languages::FontFor(id).font;
        EXPECT_TRUE(platform::sdl::FontInstalled(font)) << id << " " << font;
    }
}

}  // namespace
}  // namespace gridfront
