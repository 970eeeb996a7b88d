/*
 * Follows a language change all the way to the style of real widget labels: the manager raises the
 * change, TextLocalization reacts, and LocalizedWidgetLabel writes font family, alignment and
 * direction into the label. One test walks three labels through a series of languages on a single
 * manager, so each row starts from the state the row before it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/language.h"
#include "localisation/localized_widget_label.h"
#include "localisation/text_localization.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace gridfront {
namespace {

// Starts with English, a valid id, so the manager begins there.
class HeldLanguage : public LanguageSettingsStore {
public:
    int LoadLanguageId() override { return id; }
    void SaveLanguageId(int languageId) override { id = languageId; }
    int id = languages::kEnglish;
};

TEST(LocalizedWidgetLabel, TakesTheFontAndMirrorsTheAlignmentOfEachLanguage) {
    HeldLanguage saved;
    platform::Engine engine;
    // Hebrew's font is taken as missing: its labels fall back to the default font.
    auto& manager = engine.Add<Language>(languages::ConfiguredContainers(), saved, Language::StartScreenActivator{},
                                         [](std::string_view path) { return path != "Fonts/NotoSansHebrew-Regular"; });
    platform::Label right, centre, left;
    // One label for each side and one centred, set before the components are added, since adding
    // them may already mirror the alignment.
    right.style.alignment = TextAnchor::MiddleRight;
    centre.style.alignment = TextAnchor::UpperCenter;
    left.style.alignment = TextAnchor::LowerLeft;
    LocalizedWidgetLabel rightSeen(right), centreSeen(centre), leftSeen(left);
    engine.Add<TextLocalization>(&rightSeen);
    engine.Add<TextLocalization>(&centreSeen);
    engine.Add<TextLocalization>(&leftSeen);
    engine.Frame(0.016);  // the manager starts in English

    using A = TextAnchor;
    // The rows switch direction back and forth, so a label that only ever moved one way would
    // fail: the right label goes left for English, right for Arabic, and left again for 42.
    struct Case {
        int language;
        const char* family;  // empty: the default font
        A right, left;
    } cases[] = {
        {languages::kEnglish, "Noto Sans", A::MiddleLeft, A::LowerLeft},
        {languages::kArabic, "Noto Sans Arabic", A::MiddleRight, A::LowerRight},
        {languages::kPersian, "Noto Sans Arabic", A::MiddleRight, A::LowerRight},
        {42, "Noto Sans CJK JP", A::MiddleLeft, A::LowerLeft},
        {languages::kHebrew, "", A::MiddleRight, A::LowerRight},
        {languages::kUrdu, "Noto Sans Arabic", A::MiddleRight, A::LowerRight},
        {35, "Noto Sans Thai", A::MiddleLeft, A::LowerLeft},
    };
    for (const Case& c : cases) {
        // The frame above has already applied English, so the first row checks the start and not a
        // pick.
        if (c.language != languages::kEnglish) manager.SetLangugae(c.language);
        if (*c.family != '\0')
            EXPECT_EQ(right.style.font.family, c.family) << c.language;
        else
            EXPECT_TRUE(right.style.font.IsDefault()) << c.language;
        EXPECT_EQ(centre.style.font, right.style.font) << c.language;
        EXPECT_EQ(right.style.alignment, c.right) << c.language;
        EXPECT_EQ(left.style.alignment, c.left) << c.language;
        EXPECT_EQ(centre.style.alignment, A::UpperCenter) << c.language;
        // The right label ends on MiddleRight only in a right-to-left language, so the expected
        // direction is read from that column. Hebrew counts as right to left even though its font
        // is missing.
        const bool rightToLeft = c.right == A::MiddleRight;
        EXPECT_EQ(right.style.rightToLeft, rightToLeft) << c.language << ": wrapped lines follow the direction";
        EXPECT_EQ(centre.style.rightToLeft, rightToLeft) << c.language;
    }
    // This test has no fixture to restore the statics, so it does so itself. The checks above are
    // EXPECTs, which carry on after a failure, so these lines are still reached.
    Language::defaultFont = std::string(languages::kEngineDefaultFont);
    Language::isFontLTR = true;
    Language::GlobalLanguageVariable = 0;
}

}  // namespace
}  // namespace gridfront
