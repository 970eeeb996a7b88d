/*
 * Builds a three-row menu from a table whose rows share one handler and differ in the value they
 * pass, 1 to 3. The handler leaves that value in the shared state for the popup it opens, and the
 * fill uses the connection status to choose the title and the rows on offer.
 */
#include "screens/flow/menu_connect_account.h"

#include "screens/flow/pop_connect_user.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuConnectAccount;

// clang-format off
constexpr MenuOption<Self> kTypes[] = {
    {.name = "connect", .text = 10100, .choose = &Self::selectConnectType, .value = 1},
    {.name = "load", .text = 10103, .choose = &Self::selectConnectType, .value = 2},
    {.name = "forgot", .text = 10104, .choose = &Self::selectConnectType, .value = 3},
};
// clang-format on

}  // namespace

menuConnectAccount::menuConnectAccount(Screens& owner) : Screen(owner, ScreenId::menuConnectAccount) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBackToScreen(); });
    menuTitle = frame.title;
    scrollViewCheck = frame.list;
    rows_.Build(*this, *frame.list, kTypes);
    connectOptionLL1 = &rows_.Row(0);
    connectOptionLL2 = &rows_.Row(1);
    connectOptionLL3 = &rows_.Row(2);
}

void menuConnectAccount::Fill(const LanguageData& data) {
    // The saved flag can only raise the status to 1; any other saved value leaves the status as it
    // was.
    if (SaveManager::PlayerSettings().connected == 1) state.connectAccountStatusFinal = 1;
    const bool connected = state.connectAccountStatusFinal == 1;
    menuTitle->text = Txt(data, connected ? 10105 : 10102);
    rows_.Refresh();
    // Switched after the refresh, so that the connection status has the last word on whether these
    // two rows show.
    connectOptionLL2->SetActive(!connected);
    connectOptionLL3->SetActive(!connected);
}

void menuConnectAccount::selectConnectType(int connectType) {
    state.connectType = connectType;
    popConnectUser::loadScreenOnce = true;
    OpenKeepingSound(ScreenId::popConnectUser);
}

void menuConnectAccount::goBackToScreen() { Open(ScreenId::showGamePackages); }

}  // namespace gridfront
