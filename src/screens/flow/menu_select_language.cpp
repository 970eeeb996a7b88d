/*
 * Lists the languages in a fixed order and switches the game to the one chosen. A table ties each
 * row to a language id, which the fill uses to find the name and font and which a click passes on
 * to the settings action. That action can put another screen in front, in which case the menu
 * opens itself again at the same scroll position. Leaving goes to the start screen, with a redraw
 * requested first.
 */
#include "screens/flow/menu_select_language.h"

#include "actions/settings_actions.h"
#include "state/save_manager.h"

namespace gridfront {
namespace {

using Self = menuSelectLanguage;

// The languages in the menu's order, each with its id; every row's caption is the language's
// name as the current language writes it (set by the fill).
// clang-format off
constexpr MenuOption<Self> kLanguageTable[] = {
    {.name = "English", .text = 0, .choose = &Self::SetLangugae, .value = 1},
    {.name = "German", .text = 0, .choose = &Self::SetLangugae, .value = 11},
    {.name = "French", .text = 0, .choose = &Self::SetLangugae, .value = 10},
    {.name = "Spanish", .text = 0, .choose = &Self::SetLangugae, .value = 4},
    {.name = "Portuguese", .text = 0, .choose = &Self::SetLangugae, .value = 14},
    {.name = "Turkish", .text = 0, .choose = &Self::SetLangugae, .value = 5},
    {.name = "Arabic", .text = 0, .choose = &Self::SetLangugae, .value = 2},
    {.name = "Indonesian", .text = 0, .choose = &Self::SetLangugae, .value = 8},
    {.name = "Dutch", .text = 0, .choose = &Self::SetLangugae, .value = 12},
    {.name = "Vietnamese", .text = 0, .choose = &Self::SetLangugae, .value = 6},
    {.name = "ChineseS", .text = 0, .choose = &Self::SetLangugae, .value = 15},
    {.name = "Russian", .text = 0, .choose = &Self::SetLangugae, .value = 7},
    {.name = "Polish", .text = 0, .choose = &Self::SetLangugae, .value = 20},
    {.name = "Greek", .text = 0, .choose = &Self::SetLangugae, .value = 19},
    {.name = "Romanian", .text = 0, .choose = &Self::SetLangugae, .value = 9},
    {.name = "Czech", .text = 0, .choose = &Self::SetLangugae, .value = 28},
    {.name = "ChineseT", .text = 0, .choose = &Self::SetLangugae, .value = 21},
    {.name = "Azerbaijani", .text = 0, .choose = &Self::SetLangugae, .value = 30},
    {.name = "Hungarian", .text = 0, .choose = &Self::SetLangugae, .value = 27},
    {.name = "Malay", .text = 0, .choose = &Self::SetLangugae, .value = 26},
    {.name = "Italian", .text = 0, .choose = &Self::SetLangugae, .value = 13},
    {.name = "Bulgarian", .text = 0, .choose = &Self::SetLangugae, .value = 33},
    {.name = "Croatian", .text = 0, .choose = &Self::SetLangugae, .value = 34},
    {.name = "Thai", .text = 0, .choose = &Self::SetLangugae, .value = 35},
    {.name = "Korean", .text = 0, .choose = &Self::SetLangugae, .value = 36},
    {.name = "Japanese", .text = 0, .choose = &Self::SetLangugae, .value = 42},
    {.name = "Hebrew", .text = 0, .choose = &Self::SetLangugae, .value = 3},
    {.name = "Persian", .text = 0, .choose = &Self::SetLangugae, .value = 18},
    {.name = "Serbian", .text = 0, .choose = &Self::SetLangugae, .value = 25},
    {.name = "Ukranian", .text = 0, .choose = &Self::SetLangugae, .value = 41},
    {.name = "Slovak", .text = 0, .choose = &Self::SetLangugae, .value = 17},
    {.name = "Bangla", .text = 0, .choose = &Self::SetLangugae, .value = 16},
    {.name = "Bosnian", .text = 0, .choose = &Self::SetLangugae, .value = 24},
    {.name = "Albanian", .text = 0, .choose = &Self::SetLangugae, .value = 31},
    {.name = "Latvian", .text = 0, .choose = &Self::SetLangugae, .value = 29},
    {.name = "Uzbek", .text = 0, .choose = &Self::SetLangugae, .value = 32},
    {.name = "Urdu", .text = 0, .choose = &Self::SetLangugae, .value = 22},
    {.name = "Georgian", .text = 0, .choose = &Self::SetLangugae, .value = 23},
    {.name = "Hindi", .text = 0, .choose = &Self::SetLangugae, .value = 37},
};
// clang-format on
static_assert(std::size(kLanguageTable) == menuSelectLanguage::kLanguages);

}  // namespace

menuSelectLanguage::menuSelectLanguage(Screens& owner) : Screen(owner, ScreenId::menuSelectLanguage) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { redirectToStartScreen(); });
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    // Rows are built from the same table that LanguageRow and the fill walk through, so row i
    // always belongs to table entry i.
    rows_.Build(*this, *frame.list, kLanguageTable);
}

// The ids do not follow the row order, so the table is searched: id 11 is found at row 1, right
// after English, and id 38, which no row has, gives null. Callers must be ready for the null.
platform::Button* menuSelectLanguage::LanguageRow(int languageId) const {
    for (std::size_t i = 0; i < std::size(kLanguageTable); ++i)
        if (kLanguageTable[i].value == languageId) return &rows_.Row(i);
    return nullptr;
}

void menuSelectLanguage::Fill(const LanguageData& data) {
    // The title is written before the loop, while the global language is still the player's own.
    menuTitle->text = Txt(data, 10005);
    // Every name is written in its own script: drawn in its language's font and, for the
    // right-to-left ones, shaped as that language is, whatever the current language.
    const int current = Language::GlobalLanguageVariable;
    for (std::size_t i = 0; i < std::size(kLanguageTable); ++i) {
        const int id = kLanguageTable[i].value;
        // The lookup may find no position for an id; the row then gets an empty caption and the
        // others are still filled.
        const auto position = LanguageData::LanguageNamePosition(id);
        platform::Label& caption = *rows_.Row(i).Caption();
        // The preparation goes by the global language, so it is switched for this one call and put
        // back at once. Left changed, it would make later texts come out in the form of the last
        // row's language. For the Arabic row the value goes to 2 and straight back to the current
        // id.
        Language::GlobalLanguageVariable = id;
        caption.text = Prepared(position ? data.Text(*position) : std::string());
        Language::GlobalLanguageVariable = current;
        // A font that fails to load leaves the caption with the font it already has.
        if (const auto font = platform::Fonts::Load(languages::FontFor(id).font)) caption.style.font = *font;
    }
    rows_.Refresh();
}

void menuSelectLanguage::SetLangugae(int value) {
    // Read before the choice is made, because the choice can close this menu and the position has
    // to be carried over to the next opening.
    const float scrolled = scrollViewCheck->ScrollOffset();
    actions::ChooseLanguage(screens.GetLanguage(), value);
    // The choice brings the start screen up beneath, refilled in the new language; the menu stays
    // where the player was in it, for a second choice.
    if (!IsShown()) {
        // Opens over whichever screen is in front now, and leaves the sound playing. If the choice
        // left the menu showing, none of this is needed.
        screens.Open(screens.Shown(), ScreenId::menuSelectLanguage, Screens::SoundOnOpen::Keep);
        // The old offset is applied as a relative move, so it restores the place when the reopened
        // list starts at its top.
        scrollViewCheck->ScrollBy(scrolled);
    }
}

void menuSelectLanguage::redirectToStartScreen() {
    // Requested before the opening, so that the start screen is drawn afresh and does not come
    // back with texts from an earlier language.
    screens.RequestRedraw(ScreenId::showGameStartScreen);
    OpenKeepingSound(ScreenId::showGameStartScreen);
}

void menuSelectLanguage::OnFrame() {
    // The base class's work for the frame comes first; the check below is an addition to it and
    // does not replace it.
    Screen::OnFrame();
    // A save from before the language was ever chosen reads as English.
    if (SaveManager::PlayerSettings().langID == 0) SaveManager::PlayerSettings().langID = 1;
}

}  // namespace gridfront
