/*
 * Runs the difficulty choice of a new game on top of a shared option picker. Marking a row stores
 * its number and asks for a reload, after which the fill describes that level in the panel.
 * Confirming copies the mark to the selected difficulty and moves on to the single-player screen,
 * or raises a message when the level is still locked.
 */
#include "screens/flow/menu_select_difficulty.h"

#include "localisation/text.h"
#include "online/game_packages.h"
#include "rules/difficulty.h"
#include "screens/flow/new_game_parts.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace new_game;

constexpr int kDifficulties = 5;

}  // namespace

menuSelectDifficulty::menuSelectDifficulty(Screens& owner)
    : OptionPicker(owner, ScreenId::menuSelectDifficulty, kDifficulties, 10121) {
    // The captions have consecutive text ids: 10122 for row 1 up to 10126 for row 5.
    for (int n = 1; n <= kDifficulties; ++n) PartsBuilder::FixedText(*this, *RowOf(n).text, 10121 + n);
    for (int n = 2; n <= kDifficulties; ++n) {
        Row& row = RowOf(n);
        AddStatus(row, n);
        // The lock control lies over the status icon.
        row.locked = &AddButton(*row.row, "optionLocked" + std::to_string(n), ButtonRole::Normal,
                                [this] { showPackagesScreen(); });
        layout::Place(*row.locked, layout::BoxOf(*row.status));
        // Transparent whether enabled or disabled, so the status icon underneath stays visible in
        // both cases.
        row.locked->normalColor = row.locked->disabledColor = platform::Color::Clear();
    }
}

void menuSelectDifficulty::Fill(const LanguageData& data) {
    state.getTokensInformation();
    const int marked = state.markedDifficulty;
    ShowPanel(marked >= 1);
    // With nothing marked the panel is hidden, and no title, money or picture is looked up for
    // level 0.
    if (marked >= 1) {
        textTitle->text = Difficulty::difficultyTitleText(marked);
        textInfo->text = Prepared(Raw(data, 10120) + ": $" + Amount(Difficulty::SetStartGameMoney(marked)) + "\r\n" +
                                  Raw(data, 11789) + "\r\n" + Difficulty::difficultyInfoText(marked));
        optionImage->SetPicture(Difficulty::difficultyImage(marked));
    }
    ShowStatus(RowOf(2), 1);
    ShowStatus(RowOf(3), 1);
    // Both levels depend on the one entry gameOption[1], so they lock and unlock together.
    for (int n : {4, 5}) {
        RowOf(n).status->SetPicture(GamePackages::packageImageStatus(state.gameOption[1]));
        // The token shop sells the option; its control works once the shop is in the game.
        RowOf(n).locked->interactable = state.gameOption[1] != 1 && Exists(ScreenId::showGamePackages);
    }

    const int lang = LangID();
    textInfo->style.bestFit = !languages::KeepsLongTextsAtFullSize(lang);
    AlignTexts();
    textInfo->style.lineSpacing = languages::IsRightToLeft(lang) ? -1 : 1;
}

void menuSelectDifficulty::markOption(int optionNumber) {
    state.markedDifficulty = optionNumber;
    reloadScreen = true;
}

void menuSelectDifficulty::selectedOption() {
    const int d = state.markedDifficulty;
    // With gameOption[1] at 0, level 3 goes through and level 4 raises the message; with any other
    // value both go through.
    if (state.gameOption[1] != 0 || (d != 4 && d != 5)) {
        state.selectedDifficulty = d;
        Open(ScreenId::showGameStartNewSinglePlayer);
    } else {
        RaiseMessage(MessageCode::ChoiceLocked, ReturnScreen::Difficulty);
    }
}

void menuSelectDifficulty::showPackagesScreen() {
    state.redirectFromPackages = 1;
    Open(ScreenId::showGamePackages);
}

}  // namespace gridfront
