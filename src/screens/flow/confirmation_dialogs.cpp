#include "screens/flow/confirmation_dialogs.h"

#include "platform/application.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

YesNoDialog::YesNoDialog(Screens& owner, ScreenId id, bool yesIsDanger) : Screen(owner, id) {
    const PopupFrame frame = BuildPopup(520, 280, "popTitle");
    popTitle = frame.title;
    popMessage = &AddText(*frame.body, "popMessage", theme::TextRole::Body, true);
    popMessage->Stretch();
    noButton = &AddButton(*frame.buttons, "NoButton", theme::ButtonRole::Normal, [this] { clickNo(); }, "answerNo");
    yesButton = &AddButton(*frame.buttons, "YesButton", yesIsDanger ? theme::ButtonRole::Danger : theme::ButtonRole::Main,
                           [this] { clickYes(); }, "answerYes");
    answerNo = noButton->Caption();
    answerYes = yesButton->Caption();
    ArrangeButtons(*frame.buttons, 180);
}

void YesNoDialog::FillQuestion(const LanguageData& data, int title, int message) {
    popTitle->text = Txt(data, title);
    popMessage->text = Txt(data, message);
}

void YesNoDialog::FillAnswers(const LanguageData& data) {
    answerNo->text = Txt(data, 10010);
    answerYes->text = Txt(data, 10011);
}

void YesNoDialog::Back() {
    clickNo();
}

// ---- disbanding ----

popDecideYesOrNo::popDecideYesOrNo(Screens& owner, RemoveUnit removeUnitFromTile)
    : YesNoDialog(owner, ScreenId::popDecideYesOrNo, true), removeUnitFromTile_(std::move(removeUnitFromTile)) {
    popImage = &AddImage(*popMessage->Parent(), "popImage");
    popImage->SetRect(0, 0, theme::kIconLarge, theme::kIconLarge);
    popMessage->offsetMin.x = theme::kIconLarge + theme::kGap;
}

void popDecideYesOrNo::Fill(const LanguageData& data) {
    if (state.optionViewScreen == 1) {
        FillQuestion(data, 10446, 10445);
        popImage->SetPicture("Images/units/icon_unit_disband");
    }
    FillAnswers(data);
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
    FillAnswers(data);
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
    FillAnswers(data);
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
