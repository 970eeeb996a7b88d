/*
 * Shows one of two pages depending on whether state.deleteAccountProcess equals kDeleted.
 * Confirming calls the delete action and asks for a redraw, and a later change can ask for another
 * through serverScreens.reloadScreen. The cancel button serves both pages: it leaves for another
 * screen while the account exists and quits the game once it is deleted.
 */
#include "screens/flow/pop_delete_account.h"

#include "actions/token_actions.h"
#include "platform/application.h"
#include "screens/ui/layout.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

// Only this value counts as deleted; any other, 0 included, shows the question again.
constexpr int kDeleted = 1;

}  // namespace

popDeleteAccount::popDeleteAccount(Screens& owner) : Screen(owner, ScreenId::popDeleteAccount) {
    const PopupFrame frame = BuildPopup(520, 300, "popTitle");
    popTitle = frame.title;
    popMessage = &AddText(*frame.body, "popMessage", TextRole::Body, true);
    Place(*popMessage, Whole());
    auto& answers = Place(frame.buttons->Add<Stack>("Answers", Stack::Axis::Horizontal, kGap, Stack::Align::End), Whole());
    answerCancelGO = &AddButton(answers, "answerCancelGO", ButtonRole::Normal, [this] { clickCancel(); },
                                "answerCancel");
    Place(*answerCancelGO, Whole().Wide(170));
    answerCancel = answerCancelGO->Caption();
    answerDeleteGO = &AddButton(answers, "answerDeleteGO", ButtonRole::Danger, [this] { clickYesDelete(); },
                                "answerDelete");
    Place(*answerDeleteGO, Whole().Wide(170));
    answerDelete = answerDeleteGO->Caption();
}

void popDeleteAccount::OnShown() { state.popDeleteAccountReloadOnce = true; }

void popDeleteAccount::Fill(const LanguageData& data) {
    popTitle->text = Txt(data, 11941);
    const bool deleted = state.deleteAccountProcess == kDeleted;
    if (deleted) {
        popMessage->text = Prepared(Raw(data, 11944) + "\r\n" + Raw(data, 11945));
        // The delete button's caption is not set on this page because the button is hidden below.
        answerCancel->text = Txt(data, 10133);
    } else {
        popMessage->text = Prepared(Raw(data, 11942) + "\r\n" + Raw(data, 11943));
        answerCancel->text = Txt(data, 11947);
        answerDelete->text = Txt(data, 11946);
    }
    answerDeleteGO->SetActive(!deleted);
}

void popDeleteAccount::clickYesDelete() {
    actions::DeleteAccount(state);
    // Fill reads deleteAccountProcess again, so whatever the action has already changed there
    // shows at the next redraw.
    RequestRedraw();
}

void popDeleteAccount::clickCancel() {
    SoundManager::StopSound();
    // Back comes through here too, so after a deletion the Escape route also ends the game instead
    // of opening a screen.
    if (state.deleteAccountProcess == kDeleted) {
        QuitGame();
        return;
    }
    // The settings screen opens this pop-up; until it is in the game, the start screen stands in
    // for it, so the pop-up can always be left.
    Open(Exists(ScreenId::showGameSettings) ? ScreenId::showGameSettings : ScreenId::showGameStartScreen);
}

void popDeleteAccount::QuitGame() {
    SoundManager::StopSound();
    state.leaveApp = true;
    platform::Application::Get().Quit();
}

void popDeleteAccount::OnFrame() {
    if (EscapeKey() || !IsShown()) return;
    if (state.serverScreens.reloadScreen) {
        // Lowered first, so each raise leads to a single redraw; a hidden pop-up leaves the flag
        // standing.
        state.serverScreens.reloadScreen = false;
        RequestRedraw();
    }
    RedrawRequest();
}

}  // namespace gridfront
