/*
 * Lists the tutorial videos and opens the chosen one at its web address. The table gives each row
 * its number, which selectedOption receives and turns into a link together with the saved
 * language. Fill asks for the same links beforehand to decide which rows can be pressed, so the
 * list and the press follow one rule.
 */
#include "screens/flow/menu_select_tutorial.h"

#include "actions/settings_actions.h"
#include "screens/ui/sound.h"
#include "state/save_manager.h"

namespace gridfront {
namespace {

using Self = menuSelectTutorial;

// The videos in their fixed order, each captioned by its subject.
// clang-format off
constexpr MenuOption<Self> kVideos[] = {
    {.name = "option1", .text = 11921, .choose = &Self::selectedOption, .value = 1},
    {.name = "option2", .text = 11922, .choose = &Self::selectedOption, .value = 2},
    {.name = "option3", .text = 11923, .choose = &Self::selectedOption, .value = 3},
    {.name = "option4", .text = 10186, .choose = &Self::selectedOption, .value = 4},
    {.name = "option5", .text = 11925, .choose = &Self::selectedOption, .value = 5},
    {.name = "option6", .text = 11926, .choose = &Self::selectedOption, .value = 6},
    {.name = "option7", .text = 10185, .choose = &Self::selectedOption, .value = 7},
    {.name = "option8", .text = 10189, .choose = &Self::selectedOption, .value = 8},
    {.name = "option9", .text = 11924, .choose = &Self::selectedOption, .value = 9},
    {.name = "option10", .text = 11927, .choose = &Self::selectedOption, .value = 10},
    {.name = "option11", .text = 10582, .choose = &Self::selectedOption, .value = 11},
    {.name = "option12", .text = 10583, .choose = &Self::selectedOption, .value = 12},
    {.name = "option13", .text = 11640, .choose = &Self::selectedOption, .value = 13},
};
// clang-format on
static_assert(std::size(kVideos) == menuSelectTutorial::kOptions);

// Read from the saved settings at each call, so a language changed since the last showing counts
// at once.
int LangID() { return SaveManager::PlayerSettings().langID; }

}  // namespace

menuSelectTutorial::menuSelectTutorial(Screens& owner) : Screen(owner, ScreenId::menuSelectTutorial) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBack(); });
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    rows_.Build(*this, *frame.list, kVideos);
}

// Turns the number 1 to 13 into the row index 0 to 12, and gives null outside that range. Fill
// uses the result without a test because its numbers stay within kOptions.
platform::Button* menuSelectTutorial::Option(int optionNumber) const {
    if (optionNumber < 1 || optionNumber > kOptions) return nullptr;
    return &rows_.Row(static_cast<std::size_t>(optionNumber - 1));
}

void menuSelectTutorial::Fill(const LanguageData& data) {
    menuTitle->text = Txt(data, 10050);
    rows_.Refresh();
    // A video without an address in the settings cannot be opened.
    for (int n = 1; n <= kOptions; ++n) Option(n)->interactable = actions::TutorialVideoLink(n, LangID()).has_value();
    // The thirteenth row stays in view even without an address; only its press is then switched
    // off.
    Option(13)->SetActive(true);
}

void menuSelectTutorial::selectedOption(int optionNumber) {
    const auto link = actions::TutorialVideoLink(optionNumber, LangID());
    // Covers numbers outside the table and videos without an address. It comes before the sound is
    // stopped, so a press that opens nothing leaves the sound playing.
    if (!link) return;
    SoundManager::StopSound();
    // The video opens outside the menu, which stays the current screen.
    actions::OpenTutorialVideo(*link);
}

void menuSelectTutorial::goBack() {
    // Whichever screen led here, the way back is the start screen.
    SoundManager::StopSound();
    Open(ScreenId::showGameStartScreen);
}

}  // namespace gridfront
