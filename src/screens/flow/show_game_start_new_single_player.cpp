#include "screens/flow/show_game_start_new_single_player.h"

#include "localisation/text.h"
#include "rules/difficulty.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/new_game_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace new_game;

}  // namespace

showGameStartNewSinglePlayer::showGameStartNewSinglePlayer(Screens& owner)
    : Screen(owner, ScreenId::showGameStartNewSinglePlayer) {
    music = 9;
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    backButton = frame.back;

    auto& mapPanel = AddPanel(*frame.content, "MapPanel");
    Columns(mapPanel, 0, 0.6f, 0, kGap / 2);
    mapImage = &AddImage(mapPanel, "mapImage");
    mapImage->anchorMin = {0, 0};
    mapImage->anchorMax = {1, 0.55f};
    mapImage->offsetMin = {kMargin, kMargin};
    mapImage->offsetMax = {-kMargin, 0};
    InformationText = &AddText(mapPanel, "InformationText", TextRole::Body, true);
    InformationText->anchorMin = {0, 0.55f};
    InformationText->anchorMax = {1, 1};
    InformationText->offsetMin = {kMargin, kGap};
    InformationText->offsetMax = {-kMargin, -kGap};

    auto& choices = frame.content->Add<platform::Widget>("Choices");
    Columns(choices, 0.6f, 1, kGap / 2, 0);
    float y = 0;
    auto choice = [&](const char* name, const char* caption, void (showGameStartNewSinglePlayer::*open)()) {
        auto& button = AddButton(choices, name, ButtonRole::Normal, [this, open] { (this->*open)(); }, caption);
        Band(button, y, kRowHeight);
        y += kRowHeight + kGap;
        return &button;
    };
    mapButton = choice("MapButton", "MapButtonText", &showGameStartNewSinglePlayer::loadMenuSelectMap);
    MapButtonText = mapButton->Caption();
    difficultyButton =
        choice("DifficultyButton", "DifficultyButtonText", &showGameStartNewSinglePlayer::loadMenuSelectDifficulty);
    DifficultyButtonText = difficultyButton->Caption();
    flagButton = choice("FlagButton", "FlagButtonText", &showGameStartNewSinglePlayer::loadMenuSelectFlag);
    FlagButtonText = flagButton->Caption();

    // The chosen flag, in a box of each reading direction; one of them is shown.
    auto flagBox = [&](const char* group, const char* image, const char* text, platform::Image*& img,
                       platform::Label*& label) {
        auto& box = AddPanel(choices, group);
        Band(box, y, 150);
        img = &AddImage(box, image);
        img->SetRect(kMargin, 15, 180, 120);
        label = &AddText(box, text, TextRole::Body);
        label->Stretch();
        label->offsetMin = {kMargin + 180 + kGap, 0};
        label->offsetMax = {-kMargin, 0};
        SetDesignAlignment(*label, TextAnchor::MiddleLeft);
        return &box;
    };
    flagLTR = flagBox("flagLTR", "flagImageLTR", "flagTextLTR", flagImageLTR, flagTextLTR);
    flagRTL = flagBox("flagRTL", "flagImageRTL", "flagTextRTL", flagImageRTL, flagTextRTL);

    startButton = &AddButton(*frame.foot, "StartGameButton", ButtonRole::Main, [this] { startGame(); },
                             "StartGameButtonText");
    StartGameButtonText = startButton->Caption();
    ArrangeButtons(*frame.foot, 260);
}

void showGameStartNewSinglePlayer::OnShown() {
    state.message.generalErrorShow = 0;
    state.message.redirectToScreen = 0;
}

void showGameStartNewSinglePlayer::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    Title->text = Txt(data, 10051);
    MapButtonText->text = Txt(data, 10052);
    FlagButtonText->text = Txt(data, 10053);
    DifficultyButtonText->text = Txt(data, 10054);
    StartGameButtonText->text = Txt(data, 10055);

    mapImage->SetPicture(Maps::mapImage(state.selectedMap));
    if (state.selectedMap < 1) {
        InformationText->text = Txt(data, 11921);
    } else {
        std::string info = Maps::MapTitleText(state.selectedMap) + "\r\n" + MapFacts(data, state.selectedMap, false);
        if (state.selectedDifficulty >= 1)
            info += T(10054) + ": " + Difficulty::difficultyTitleText(state.selectedDifficulty) + "\r\n";
        InformationText->text = Prepared(info);
    }

    const int lang = LangID();
    const bool rtl = languages::IsRightToLeft(lang);
    flagRTL->SetActive(rtl);
    flagLTR->SetActive(!rtl);
    platform::Image* image = rtl ? flagImageRTL : flagImageLTR;
    if (rtl) {
        // The country names are fixed in every language: shown as they are, without preparing.
        flagTextRTL->text = Flags::flagText(state.selectedFlag);
        if (lang == languages::kHebrew) {
            flagTextRTL->style.size = 32;
            flagTextRTL->style.bestFit = false;
        } else {
            flagTextRTL->style.size = flagTextRTL->style.bestFitMaxSize = 20;
            flagTextRTL->style.bestFit = true;
            flagTextRTL->style.bestFitMinSize = 10;
        }
    } else {
        flagTextLTR->text = Flags::flagText(state.selectedFlag);
    }
    image->SetPicture(state.selectedFlag <= 0 ? "Images/icons/icon_question" : Flags::flagImage(state.selectedFlag));
}

void showGameStartNewSinglePlayer::loadMenuSelectMap() {
    state.markedMap = state.selectedMap = 0;
    Open(ScreenId::menuSelectMap);
}

void showGameStartNewSinglePlayer::loadMenuSelectDifficulty() {
    state.markedDifficulty = state.selectedDifficulty = 0;
    Open(ScreenId::menuSelectDifficulty);
}

void showGameStartNewSinglePlayer::loadMenuSelectFlag() {
    state.selectedFlag = 0;
    Open(ScreenId::popSelectFlags);
}

void showGameStartNewSinglePlayer::goBackScreen() { Open(ScreenId::showGameStartScreen); }

void showGameStartNewSinglePlayer::startGame() {
    // The same start as every new game: the choice checked, the old game cleared (the history of
    // finished games stays with the player's career) and the chosen map's facts written.
    if (const int code = BeginNewGame(state); code != 0) {
        RaiseMessage(static_cast<MessageCode>(code), ReturnScreen::NewSinglePlayer);
        return;
    }
    // A map unlocked by the game before this one may be announced again.
    state.unlockNotice.unlockedNewMap = false;
    Open(ScreenId::showGameStartNewLoading);
}

}  // namespace gridfront
