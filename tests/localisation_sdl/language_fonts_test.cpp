#include <gtest/gtest.h>

#include "localisation/language.h"
#include "platform/sdl/sdl_text.h"

namespace gridfront {
namespace {

// A language whose font is not found draws in the default font, which lacks most of these scripts.
TEST(LanguageFonts, EveryLanguageOfTheMenuHasItsFontInstalled) {
    for (int id = 0; id < languages::kConfiguredCount; ++id) {
        if (!languages::IsSelectable(id)) continue;
        EXPECT_TRUE(platform::sdl::FontInstalled(languages::FontFor(id).font)) << id << " " << languages::FontFor(id).font;
    }
}

}  // namespace
}  // namespace gridfront
