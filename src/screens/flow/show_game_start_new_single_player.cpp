/*
 * Gathers the map, difficulty and flag for a new single-player game. The choices live in the
 * shared state: each button clears its own choice and opens a menu, and Fill shows whatever the
 * state holds when the screen is filled again. startGame has BeginNewGame check the choices, then
 * either raises a message or opens the loading screen, which does the creation.
 */
#include "screens/flow/show_game_start_new_single_player.h"

#include "localisation/text.h"
#include "rules/difficulty.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/new_game_parts.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using new_game::LangID;
using new_game::MapFacts;
using Self = showGameStartNewSinglePlayer;

constexpr float kFlagBox = 150;
// The picture is 120 high and starts at 15, which leaves 15 below it in the box of 150. kFlagName
// starts one gap after its width of 180, so a new picture width has to be changed there too.
constexpr Box kFlagPicture = Rect(kMargin, 15, 180, 120);
constexpr Box kFlagName = Whole().Inset(kMargin + 180 + kGap, 0, kMargin, 0);
// Takes the top 55% of the map panel; InformationText in kParts starts at the same 0.55, so the
// two have to move together.
constexpr Box kMapPicture = Rows(0, 0.55f).Inset(kMargin, kMargin, kMargin, 0);

// The map's picture and facts at the left; the three choices and the chosen flag (in a box of
// each reading direction, one of them shown) at the right; the start at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "MapPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0, 0.6f).Inset(0, 0, kGap / 2, 0)},
    {.name = "InformationText", .kind = PartKind::Text, .in = "MapPanel",
     .box = Rows(0.55f, 1).Inset(kMargin, kGap, kMargin, kGap), .longText = true, .label = &Self::InformationText},
    {.name = "Choices", .kind = PartKind::Stack, .in = "Content", .box = Columns(0.6f, 1).Inset(kGap / 2, 0, 0, 0),
     .gap = kGap},
    {.name = "MapButton", .kind = PartKind::Button, .in = "Choices", .box = Band(Edge::Top, kRowHeight), .text = 10052,
     .caption = "MapButtonText", .action = &Self::loadMenuSelectMap, .label = &Self::MapButtonText,
     .button = &Self::mapButton},
    {.name = "DifficultyButton", .kind = PartKind::Button, .in = "Choices", .box = Band(Edge::Top, kRowHeight),
     .text = 10054, .caption = "DifficultyButtonText", .action = &Self::loadMenuSelectDifficulty,
     .label = &Self::DifficultyButtonText, .button = &Self::difficultyButton},
    {.name = "FlagButton", .kind = PartKind::Button, .in = "Choices", .box = Band(Edge::Top, kRowHeight), .text = 10053,
     .caption = "FlagButtonText", .action = &Self::loadMenuSelectFlag, .label = &Self::FlagButtonText,
     .button = &Self::flagButton},
    {.name = "flagLTR", .kind = PartKind::Panel, .in = "Choices", .box = Band(Edge::Top, kFlagBox),
     .widget = &Self::flagLTR},
    {.name = "flagImageLTR", .kind = PartKind::Image, .in = "flagLTR", .box = kFlagPicture,
     .image = &Self::flagImageLTR},
    {.name = "flagTextLTR", .kind = PartKind::Text, .in = "flagLTR", .box = kFlagName, .align = TextAnchor::MiddleLeft,
     .label = &Self::flagTextLTR},
    {.name = "flagRTL", .kind = PartKind::Panel, .in = "Choices", .box = Band(Edge::Top, kFlagBox),
     .widget = &Self::flagRTL},
    {.name = "flagImageRTL", .kind = PartKind::Image, .in = "flagRTL", .box = kFlagPicture,
     .image = &Self::flagImageRTL},
    {.name = "flagTextRTL", .kind = PartKind::Text, .in = "flagRTL", .box = kFlagName, .align = TextAnchor::MiddleLeft,
     .label = &Self::flagTextRTL},
    {.name = "FootButtons", .kind = PartKind::Stack, .in = "Foot", .axis = Stack::Axis::Horizontal, .gap = kGap,
     .stackAlign = Stack::Align::End},
    {.name = "StartGameButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(260), .text = 10055,
     .buttonRole = ButtonRole::Main, .caption = "StartGameButtonText", .action = &Self::startGame,
     .label = &Self::StartGameButtonText, .button = &Self::startButton},
};
// clang-format on

}  // namespace

showGameStartNewSinglePlayer::showGameStartNewSinglePlayer(Screens& owner)
    : Screen(owner, ScreenId::showGameStartNewSinglePlayer) {
    music = 9;
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    backButton = frame.back;
    PartsBuilder::FixedText(*this, *Title, 10051);
    BuildParts(*this, kParts);
    // The preview is a widget type of its own and isn't in kParts, so it is added by hand. That
    // has to follow BuildParts, which makes the "MapPanel" it goes into.
    mapImage = &Root().Find("MapPanel")->Add<new_game::MapPreview>("mapImage");
    Place(*mapImage, kMapPicture);
}

void showGameStartNewSinglePlayer::OnShown() {
    // Clears the error and the return screen of an earlier message, so a failed start doesn't
    // carry over into this showing.
    state.message.generalErrorShow = 0;
    state.message.redirectToScreen = 0;
}

void showGameStartNewSinglePlayer::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    // No picture stands for a map not chosen yet.
    mapImage->SetActive(state.selectedMap >= 1);
    if (state.selectedMap >= 1) mapImage->Show(state.selectedMap);
    if (state.selectedMap < 1) {
        InformationText->text = Txt(data, 11921);
    } else {
        std::string info = Maps::MapTitleText(state.selectedMap) + "\r\n" + MapFacts(data, state.selectedMap, false);
        // The difficulty is shown only below a chosen map. Picked first, it stays in the state but
        // isn't seen until a map is picked as well.
        if (state.selectedDifficulty >= 1)
            info += T(10054) + ": " + Difficulty::difficultyTitleText(state.selectedDifficulty) + "\r\n";
        InformationText->text = Prepared(info);
    }

    const int lang = LangID();
    const bool rtl = languages::IsRightToLeft(lang);
    // Exactly one of the two boxes is shown, and only that one gets its text and picture below.
    // The hidden one keeps its old content, so a change of reading direction needs a new fill.
    flagRTL->SetActive(rtl);
    flagLTR->SetActive(!rtl);
    platform::Image* image = rtl ? flagImageRTL : flagImageLTR;
    if (rtl) {
        // The country names are fixed in every language: shown as they are, without preparing.
        flagTextRTL->text = Flags::flagText(state.selectedFlag);
        // Hebrew gets a fixed size of 32; the other right-to-left languages are fitted between 10
        // and 20. Both branches set bestFit because the label keeps its style between fills:
        // without it, Hebrew chosen after one of the others would still be shrunk.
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
    // A flag of 0 or less means none is chosen, and the question mark stands in for it. image
    // already points into the box being shown.
    image->SetPicture(state.selectedFlag <= 0 ? "Images/icons/icon_question" : Flags::flagImage(state.selectedFlag));
}

void showGameStartNewSinglePlayer::loadMenuSelectMap() {
    // The choice is dropped on the way into the menu, so coming back without picking leaves no
    // map: Fill then hides the preview and shows text 11921.
    state.markedMap = state.selectedMap = 0;
    Open(ScreenId::menuSelectMap);
}

void showGameStartNewSinglePlayer::loadMenuSelectDifficulty() {
    // Mark and choice are cleared together, so the menu doesn't open with the old difficulty still
    // marked.
    state.markedDifficulty = state.selectedDifficulty = 0;
    Open(ScreenId::menuSelectDifficulty);
}

void showGameStartNewSinglePlayer::loadMenuSelectFlag() {
    // Until a new flag is picked the state holds 0, which Fill shows as the question mark.
    state.selectedFlag = 0;
    Open(ScreenId::popSelectFlags);
}

void showGameStartNewSinglePlayer::goBackScreen() { Open(ScreenId::showGameStartScreen); }

// A code of 0 from BeginNewGame means the start may go on. Any other code is cast straight to
// MessageCode, so the two sets of numbers have to match.
void showGameStartNewSinglePlayer::startGame() {
    // The same start as every new game: the choice checked, the old game cleared (the history of
    // finished games stays with the player's career) and the chosen map's facts written.
    if (const int code = BeginNewGame(state); code != 0) {
        RaiseMessage(static_cast<MessageCode>(code), ReturnScreen::NewSinglePlayer);
        // Leaves before the unlock notice is touched and before the loading screen opens, so a
        // refused start keeps the player here with the choices as they were.
        return;
    }
    // A map unlocked by the game before this one may be announced again.
    state.unlockNotice.unlockedNewMap = false;
    // Opened last, because showing that screen restarts the creation worker, which needs what
    // BeginNewGame has prepared.
    Open(ScreenId::showGameStartNewLoading);
}

}  // namespace gridfront
