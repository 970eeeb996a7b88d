#include "screens/flow/confirmation_dialogs.h"

#include "platform/application.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace layout;

constexpr float kAnswerWidth = 180;

// The message fills the body; no and yes sit at the foot, yes last, at the end.
// clang-format off
constexpr Part<YesNoDialog> kParts[] = {
    {.name = "popMessage", .kind = PartKind::Text, .in = "Body", .longText = true, .label = &YesNoDialog::popMessage},
    {.name = "Answers", .kind = PartKind::Stack, .in = "Buttons", .axis = Stack::Axis::Horizontal, .gap = theme::kGap,
     .stackAlign = Stack::Align::End},
    {.name = "NoButton", .kind = PartKind::Button, .in = "Answers", .box = Whole().Wide(kAnswerWidth), .text = 10010,
     .caption = "answerNo", .action = &YesNoDialog::clickNo, .label = &YesNoDialog::answerNo,
     .button = &YesNoDialog::noButton},
    {.name = "YesButton", .kind = PartKind::Button, .in = "Answers", .box = Whole().Wide(kAnswerWidth), .text = 10011,
     .buttonRole = theme::ButtonRole::Main, .caption = "answerYes", .action = &YesNoDialog::clickYes,
     .label = &YesNoDialog::answerYes, .button = &YesNoDialog::yesButton},
};
// clang-format on

// The disbanding question shows the disbanding's picture before its message.
constexpr Part<popDecideYesOrNo> kDisbandParts[] = {
    {.name = "popImage", .kind = PartKind::Image, .in = "Body", .box = Rect(0, 0, theme::kIconLarge, theme::kIconLarge),
     .image = &popDecideYesOrNo::popImage},
};

}  // namespace

YesNoDialog::YesNoDialog(Screens& owner, ScreenId id, bool yesIsDanger) : Screen(owner, id) {
    const PopupFrame frame = BuildPopup(520, 280, "popTitle");
    popTitle = frame.title;
    BuildParts(*this, kParts);
    if (yesIsDanger) theme::Style(*yesButton, theme::ButtonRole::Danger);
}

void YesNoDialog::FillQuestion(const LanguageData& data, int title, int message) {
    popTitle->text = Txt(data, title);
    popMessage->text = Txt(data, message);
}

void YesNoDialog::Back() {
    clickNo();
}

// ---- disbanding ----

popDecideYesOrNo::popDecideYesOrNo(Screens& owner, RemoveUnit removeUnitFromTile)
    : YesNoDialog(owner, ScreenId::popDecideYesOrNo, true), removeUnitFromTile_(std::move(removeUnitFromTile)) {
    BuildParts(*this, kDisbandParts);
    Place(*popMessage, Whole().Inset(theme::kIconLarge + theme::kGap, 0, 0, 0));
}

void popDecideYesOrNo::Fill(const LanguageData& data) {
    if (state.optionViewScreen == 1) {
        FillQuestion(data, 10446, 10445);
        popImage->SetPicture("Images/units/icon_unit_disband");
    }
}

// Confirmed: the stack goes on the next frame, then the map.
void popDecideYesOrNo::clickYes() {
    if (state.optionViewScreen == 1) state.showDisbandUnit = true;
}

void popDecideYesOrNo::clickNo() {
    ReturnToMap();
}

void popDecideYesOrNo::OnFrame() {
    if (EscapeKey()) return;
    if (!state.showDisbandUnit) return;
    state.showDisbandUnit = false;
    if (removeUnitFromTile_) removeUnitFromTile_(state.clickedPosition);
    clickNo();
}

// ---- leaving the game ----

popExitGame::popExitGame(Screens& owner) : YesNoDialog(owner, ScreenId::popExitGame, false) {}

void popExitGame::Fill(const LanguageData& data) {
    FillQuestion(data, 10008, 10009);
}

void popExitGame::clickYes() { platform::Application::Get().Quit(); }

void popExitGame::clickNo() { OpenKeepingSound(ScreenId::showGameStartScreen); }

// The key never quits: it only goes back to the start screen.
void popExitGame::Back() {
    SoundManager::StopSound();
    clickNo();
}

// ---- wiping the saved game and the account data ----

popClearGameCache::popClearGameCache(Screens& owner) : YesNoDialog(owner, ScreenId::popClearGameCache, true) {}

void popClearGameCache::Fill(const LanguageData& data) {
    FillQuestion(data, 10028, 10044);
}

void popClearGameCache::clickNo() { Open(ScreenId::showGameSettings); }

void popClearGameCache::clickYes() {
    state.accountConnected = false;
    state.connectAccountStatusFinal = 0;
    state.connectedEmail.clear();
    state.connectedPassword.clear();
    state.connectedCode.clear();
    state.codeGet.clear();
    Database::emptyPlayersData(state);
    Database::emptyTokensData();
    Database::createEmptyTokensData();
    // The account data is gone with the record, so this device is no longer connected to it.
    SaveManager::PlayerSettings().connected = 0;
    SaveManager::Save();
    state.startScreen.runConnectionToServer = true;
    Open(ScreenId::showGameStartScreen);
}

}  // namespace gridfront
