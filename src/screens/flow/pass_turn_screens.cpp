/*
 * Runs the two screens around the end of a turn: a loading screen that starts the turn's driver
 * and watches its slider, and the news menu that follows. Showing the loading screen loads the
 * player's data, fills the screen and enables the driver; once the slider stands at 100, OnFrame
 * resets it and opens the news menu. The menu counts the turn's news, sums up the player's
 * position and leads to the separate news screens or the main menu. Both screens read the player's
 * figures from the shared state.X.
 */
#include "screens/flow/pass_turn_screens.h"

#include "combat/spy.h"
#include "localisation/text.h"
#include "map/map_tallies.h"
#include "rules/maps.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;

constexpr int kBackgrounds = 8;
std::string Amount(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

// ======== the pass-turn loading screen ========

showGamePassTurnLoading::showGamePassTurnLoading(Screens& owner) : Screen(owner, ScreenId::showGamePassTurnLoading) {
    music = 37;
    musicLooping = true;
    escapePresses = 3;
    refill = Refill::None;  // filled before the turn starts, so the picture is of the turn being ended
    // The picture covers the whole window (the window's own colour is behind it), with the
    // line and the bar on a panel in the middle: every frame of the turn draws them again.
    Root().blocksPointer = true;
    loadingBackgroundImage = &AddImage(Root(), "loadingBackgroundImage");
    loadingBackgroundImage->Stretch();
    loadingBackgroundImage->preserveAspect = false;
    auto& band = AddPanel(Root(), "Band");
    // Both anchors at the centre make the offsets a fixed size: 640 by 140 units, whatever the
    // window's size.
    band.anchorMin = band.anchorMax = {0.5f, 0.5f};
    band.offsetMin = {-320, -90};
    band.offsetMax = {320, 50};
    pleaseWaitTxt = &AddText(band, "pleaseWaitTxt", TextRole::Title);
    pleaseWaitTxt->anchorMin = pleaseWaitTxt->anchorMax = {0.5f, 0};
    pleaseWaitTxt->offsetMin = {-300, 20};
    pleaseWaitTxt->offsetMax = {300, 70};
    SetDesignAlignment(*pleaseWaitTxt, TextAnchor::MiddleCenter);
    progress = &band.Add<platform::Slider>("slider");
    theme::StyleProgress(*progress);
    // Measured from the same edge of the band as the text: the text spans 20 to 70 and the bar 90
    // to 106, so they stay 20 units apart.
    progress->anchorMin = progress->anchorMax = {0.5f, 0};
    progress->offsetMin = {-260, 90};
    progress->offsetMax = {260, 106};
    // OnFrame waits for exactly 100, so the slider's range has to reach that value.
    progress->maxValue = 100;
}

// Turns 1 to 8 have a picture of their own, so turn 5 gives background_passturn5. Another number,
// such as 0 or 9, gets a drawn one.
std::string showGamePassTurnLoading::GetRandomSprite(int turnNumber) {
    const int n = turnNumber >= 1 && turnNumber <= kBackgrounds ? turnNumber : Functions::generateNum(kBackgrounds, 1);
    return "Images/backgrounds/background_passturn" + std::to_string(n);
}

void showGamePassTurnLoading::OnShown() {
    // This turn's news may ask for an interstitial advert afresh.
    state.showingAds = state.requestInterstitial = false;
    // The data is loaded before the refresh because Fill picks the picture by state.X.TurnNumber,
    // and both come before the driver starts to change the turn.
    state.getPlayerDataX(1);
    screens.RefreshPass();
    // Its slider is shown with it, and the turn starts.
    if (driver_) {
        // Switching off first makes the next call a real change from disabled to enabled, even if
        // the driver was still on.
        driver_->SetEnabled(false);
        driver_->SetEnabled(true);
    }
}

void showGamePassTurnLoading::OnHidden() {
    // A driver left enabled would go on working behind another screen.
    if (driver_) driver_->SetEnabled(false);
}

void showGamePassTurnLoading::OnFirstFrame() { progress->SetValue(0); }

void showGamePassTurnLoading::Fill(const LanguageData& data) {
    loadingBackgroundImage->SetPicture(GetRandomSprite(state.X.TurnNumber));
    pleaseWaitTxt->text = Txt(data, 10154);
}

void showGamePassTurnLoading::OnFrame() {
    // The driver sets 100 only in the last step of the turn, after it saved the game.
    if (progress->Value() == 100) {
        // Slider and shared counter go back to zero before the screen changes, so a later turn
        // doesn't begin with a finished bar and leave at once.
        progress->SetValue(0);
        PassTurnMain::progressBar = 0;
        redirectToNewsScreen();
        // The redirect may already have hidden this screen, and the escape key must not then be
        // handled for it.
        if (!IsShown()) return;
    }
    EscapeKey();
}

void showGamePassTurnLoading::redirectToNewsScreen() {
    // OnFrame has already cleared the bar when it calls this; the test serves a call made while it
    // still stands at 100.
    if (progress->Value() == 100) progress->SetValue(0);
    SoundManager::StopSound();
    Open(ScreenId::menuSelectNews);
}

void showGamePassTurnLoading::backToStartScreen() {
    // Clears the bar at whatever value it has reached, since this way out may be taken in the
    // middle of a turn.
    progress->SetValue(0);
    SoundManager::StopSound();
    Open(ScreenId::showGameStartScreen);
}

// ======== the news menu ========

menuSelectNews::menuSelectNews(Screens& owner) : Screen(owner, ScreenId::menuSelectNews) {
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    // Adds a row whose caption is named after it, such as OptionWarText for OptionWar. The number
    // is copied into the handler and must match a case in selectedNewsOption.
    auto option = [&](const char* name, int news) {
        auto& row = AddMenuRow(*frame.list, name, [this, news] { selectedNewsOption(news); }, std::string(name) + "Text");
        return &row;
    };
    warButton = option("OptionWar", 1);
    spyButton = option("OptionSpy", 2);
    relationsButton = option("OptionRelations", 3);
    OptionTextWar = warButton->Caption();
    OptionTextSpy = spyButton->Caption();
    OptionTextRelations = relationsButton->Caption();
    // Wraps a text in a box of fixed height, with the text stretched inside it and inset on all
    // four sides.
    auto block = [&](const char* name, float height) {
        auto& box = frame.list->Content().Add<platform::Widget>(std::string(name) + "Box");
        box.SetRect(0, 0, 10, height);
        auto& text = AddText(box, name, TextRole::Body, true);
        text.Stretch();
        text.offsetMin = {kGap, kGap / 2};
        text.offsetMax = {-kGap, -kGap / 2};
        return &text;
    };
    // Two lines, of the taller Arabic line height too, at the smallest window.
    menuExtraTop = block("menuExtraTop", 72);
    menuExtraMenu = block("menuExtraMenu", 120);
    menuExtraMenu->style.color = kTextDim;
    menuButton = &AddMenuRow(*frame.list, "MenuButton", [this] { goBackToMenu(); }, "MenuText");
    MenuText = menuButton->Caption();
}

void menuSelectNews::OnShown() { state.getPlayerDataX(1); }

void menuSelectNews::OnFrame() {
    // A handled escape may have closed the screen, so a pending refresh is left for a later frame.
    if (EscapeKey()) return;
    if (updateScreen) {
        // Cleared before the refresh, so one request leads to one refresh and a request raised
        // during it is kept.
        updateScreen = false;
        state.menuSelectNewsReloadOnce = true;
        screens.RefreshPass();
    }
}

void menuSelectNews::Fill(const LanguageData& data) {
    // Lines joined from several pieces take the raw texts and go through Prepared once as a whole;
    // a caption made of a single text uses Txt instead.
    const auto T = [&data](int id) { return Raw(data, id); };
    const WorkingCopy& x = state.X;
    menuTitle->text = Txt(data, 11773);
    const int warOwn = Database::countWarNewsPlayer(x.PlayerID);
    const int relationsOwn = Database::countPlayerRelationsNews(x.PlayerID);
    // With two players a single count is shown. On larger maps, 7 war reports of which 2 are the
    // player's own appear as 7 / 2, each number with its label.
    if (x.MapNumberPlayers == 2) {
        OptionTextWar->text = Prepared(T(10402) + " - " + std::to_string(warOwn));
        OptionTextRelations->text = Prepared(T(10400) + " - " + std::to_string(relationsOwn));
    } else {
        // Beside the human's own, the news of the whole turn.
        auto both = [&](int title, int all, int own) {
            return Prepared(T(title) + " - " + T(11766) + ": " + std::to_string(all) + " / " + T(11767) + ": " +
                            std::to_string(own));
        };
        OptionTextWar->text = both(10402, Database::countWarNews(), warOwn);
        OptionTextRelations->text = both(10400, Database::countRelationsNews(), relationsOwn);
    }
    // Only the player's own spy news is counted, whatever the number of players.
    OptionTextSpy->text = Prepared(T(10401) + " - " + std::to_string(Database::checkSpyNews(x.PlayerID)));
    menuExtraTop->text = Prepared(T(11768) + ": " + Amount(x.TurnNumber) + "\r\n" + T(10881) + ": $" + Amount(x.Money));

    state.ownLandX = CountPlayerLandOwn(state, x.PlayerID);
    // Land that can be held is the map's tiles less the unwalkable ones: 500 tiles with 120
    // unwalkable give 380. Both figures stay in the shared state and are read back for the text
    // below.
    state.totalCanControlLand = x.MapTotalTiles - Maps::selectedMapTotalUnWalkableTiles(x.GameMap);
    menuExtraMenu->text =
        Prepared(T(11766) + " " + T(10959) + ": " + Amount(TotalPlayerGenerals(state, x.PlayerID)) + " - " + T(11766) +
                 " " + T(10404) + ": " + Amount(TotalPlayerAdmirals(state, x.PlayerID)) + "\r\n" + T(11769) + ": " +
                 Amount(Spy::GetMaxSpyActions(x.TechEspionage)) + " - " + T(11770) + ": " +
                 Amount(x.TechLogisticsNetwork) + "\r\n" + T(11771) + ": " + Amount(state.ownLandX) + " km - " +
                 T(11772) + ": " + Amount(state.totalCanControlLand) + " km");
    MenuText->text = Txt(data, 10181);
    // A row whose news screen doesn't exist is greyed out rather than left to open nothing.
    warButton->interactable = Exists(ScreenId::showGameNewsWar);
    spyButton->interactable = Exists(ScreenId::showGameNewsSpy);
    relationsButton->interactable = Exists(ScreenId::showGameNewsRelations);
}

void menuSelectNews::selectedNewsOption(int newsSelected) {
    // The sound stops for an unknown number too, although no screen is opened then.
    SoundManager::StopSound();
    switch (newsSelected) {
        case 1: Open(ScreenId::showGameNewsWar); break;
        case 2: Open(ScreenId::showGameNewsSpy); break;
        case 3: Open(ScreenId::showGameNewsRelations); break;
        default: break;
    }
}

void menuSelectNews::goBackToScreen() { ReturnToMap(); }

void menuSelectNews::goBackToMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
