/*
 * Shows a fixed list of key descriptions. The constructor makes one boxed label for each line, and
 * the fill joins key names and translated texts into the lines and writes them in order.
 */
#include "screens/flow/menu_select_keyboard.h"

#include <string>

#include "screens/ui/layout.h"
#include "screens/ui/sound.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr float kLineHeight = 64;
constexpr Box kLineText = Whole().Inset(kGap, 4, kGap, 4);

}  // namespace

menuSelectKeyboard::menuSelectKeyboard(Screens& owner) : Screen(owner, ScreenId::menuSelectKeyboard) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBack(); });
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    for (int n = 1; n <= kLines; ++n) {
        const std::string name = "optionText" + std::to_string(n);
        auto& box = AddListBlock(*frame.list, name + "Box", kLineHeight, true);
        auto& text = AddText(box, name, TextRole::Body, true);
        Place(text, kLineText);
        // Slot 0 stays empty, so that the index matches the number in the label's name.
        optionText[static_cast<std::size_t>(n)] = &text;
    }
}

void menuSelectKeyboard::Fill(const LanguageData& data) {
    // The pieces are joined raw and each finished line is prepared once, as a whole.
    const auto T = [&data](int id) { return Raw(data, id); };
    menuTitle->text = Txt(data, 10035);
    // Must hold kLines entries: one more does not compile, and one fewer leaves the last label
    // blank.
    const std::string lines[kLines] = {
        "Esc - " + T(10006),
        T(10047) + " - " + T(10048),
        "+/- " + T(10049),
        "S - " + T(10030) + " " + T(10031) + " / " + T(10032),
        T(10423),
        T(10424),
        "H - " + T(11928),
        "U - " + T(11929),
        "M - " + T(11930),
        "R - " + T(11931),
    };
    for (int n = 1; n <= kLines; ++n) optionText[static_cast<std::size_t>(n)]->text = Prepared(lines[n - 1]);
}

void menuSelectKeyboard::goBack() {
    SoundManager::StopSound();
    Open(ScreenId::showGameSettings);
}

}  // namespace gridfront
