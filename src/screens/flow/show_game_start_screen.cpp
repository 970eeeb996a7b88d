/*
 * Lays out the start screen from a table of parts and then drives it by flags. The first frame
 * resets the run's shared state, loads the maps and picks the road for a new or a returning
 * player. Later work passes through fields of state and flags of the screen: a method sets one,
 * and OnFrame finds it, clears it and acts on it while the screen is shown. Fill decides on each
 * refresh what can be pressed. Link openings keep their own small state, shared by OpenSocial, its
 * delayed routine and OnApplicationPause.
 */
#include "screens/flow/show_game_start_screen.h"

#include <limits>

#include "online/achievements.h"
#include "online/server_requests.h"
#include "platform/device.h"
#include "platform/input.h"
#include "rules/constants_general.h"
#include "rules/maps_catalogue.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameStartScreen;

constexpr int kMusicForNewPlayer = 4;
constexpr int kMusicForReturningPlayer = 11;

// Hands out a reference, so an assignment through it changes the SaveManager's own record;
// SaveManager::Save() is a separate step.
PlayerSettingsData& Settings() { return SaveManager::PlayerSettings(); }

// Four rows and the three gaps between them, to match the four parts placed directly in
// MainButtons; a fifth row would need 5 and 4 here.
constexpr float kColumnHeight = 4 * kButtonHeight + 3 * kGap;
constexpr float kLinkWidth = 96;
constexpr float kLinkHeight = 40;
constexpr Box kMainRoad = Band(Edge::Top, kButtonHeight);
constexpr Box kLink = Whole().Wide(kLinkWidth);

// The game's name at the top, the main road in a column of large buttons in the middle, the leave
// control at the top right; at the foot the version at the left, the credits at the right and the
// links in the middle.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "gameTitle", .kind = PartKind::Text, .box = Band(Edge::Top, 80, 80).Inset(kMargin, 0, kMargin, 0),
     .textRole = TextRole::Title, .align = platform::TextAnchor::MiddleCenter, .label = &Self::gameTitle},
    {.name = "MainButtons", .kind = PartKind::Stack, .box = Centred(340, kColumnHeight).Inset(0, 20, 0, -20), .gap = kGap},
    {.name = "playButton", .kind = PartKind::Button, .in = "MainButtons", .box = kMainRoad, .text = 10007,
     .buttonRole = ButtonRole::Main, .caption = "playButton_txt", .action = &Self::loadStartSinglePlayerScreen,
     .label = &Self::playButton_txt, .button = &Self::playButton},
    {.name = "settingsButton", .kind = PartKind::Button, .in = "MainButtons", .box = kMainRoad, .text = 10013,
     .caption = "settingsButton_txt", .action = &Self::loadSettingScreen, .label = &Self::settingsButton_txt,
     .button = &Self::settingsButton},
    {.name = "tutorialButtonGo", .in = "MainButtons", .box = kMainRoad, .widget = &Self::tutorialButtonGo},
    {.name = "tutorialButton", .kind = PartKind::Button, .in = "tutorialButtonGo", .text = 10045,
     .caption = "gameTutorialButtonText", .action = &Self::startTutorial, .label = &Self::gameTutorialButtonText,
     .button = &Self::tutorialButton},
    {.name = "historyButton", .kind = PartKind::Button, .in = "MainButtons", .box = kMainRoad, .text = 11896,
     .caption = "historyTxt", .action = &Self::showPlayerStatus, .label = &Self::historyTxt,
     .button = &Self::historyButton},
    {.name = "exitGameGo", .box = Band(Edge::Right, kBackButton, kMargin).Inset(0, kMargin, 0, 0).Tall(kBackButton),
     .widget = &Self::exitGameGo},
    {.name = "exitButton", .kind = PartKind::Button, .in = "exitGameGo", .action = &Self::exitGame,
     .button = &Self::exitButton},
    {.name = "creditsVersionGo", .kind = PartKind::Button, .box = Band(Edge::Left, 140, kMargin).Inset(0, 0, 0, kMargin).TallAtFoot(36),
     .buttonRole = ButtonRole::Row, .caption = "versionTxt", .action = &Self::loadCreditsScreen,
     .label = &Self::versionTxt, .button = &Self::creditsVersionGo},
    {.name = "creditsGo", .kind = PartKind::Button, .box = Band(Edge::Right, 160, kMargin).Inset(0, 0, 0, kMargin).TallAtFoot(40),
     .text = 10014, .caption = "creditsTxt", .action = &Self::loadCreditsScreen, .label = &Self::creditsTxt,
     .button = &Self::creditsGo},
    {.name = "BottomPanelGO", .kind = PartKind::Stack, .box = Band(Edge::Bottom, kLinkHeight, kMargin + 56),
     .axis = Stack::Axis::Horizontal, .gap = 8, .stackAlign = Stack::Align::Centre, .widget = &Self::BottomPanelGO},
    {.name = "portalButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink, .caption = "portalButton_txt",
     .action = &Self::openPortalURL, .button = &Self::portalButton},
    {.name = "facebookButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink,
     .caption = "facebookButton_txt", .action = &Self::openFacebookURL, .button = &Self::facebookButton},
    {.name = "instagramButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink,
     .caption = "instagramButton_txt", .action = &Self::openInstegramURL, .button = &Self::instagramButton},
    {.name = "twitterButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink,
     .caption = "twitterButton_txt", .action = &Self::openTwitterURL, .button = &Self::twitterButton},
    {.name = "youtubeButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink,
     .caption = "youtubeButton_txt", .action = &Self::openYoutubeURL, .button = &Self::youtubeButton},
    {.name = "tiktokButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink,
     .caption = "tiktokButton_txt", .action = &Self::openTikTokURL, .button = &Self::tiktokButton},
    {.name = "discordButton", .kind = PartKind::Button, .in = "BottomPanelGO", .box = kLink,
     .caption = "discordButton_txt", .action = &Self::openDiscordURL, .button = &Self::discordButton},
};
// clang-format on

// The links' captions are the networks' own names, the same in every language.
constexpr std::pair<platform::Button* Self::*, const char*> kLinkNames[] = {
    {&Self::portalButton, "Portal"},   {&Self::facebookButton, "Facebook"}, {&Self::instagramButton, "Instagram"},
    {&Self::twitterButton, "Twitter"}, {&Self::youtubeButton, "YouTube"},   {&Self::tiktokButton, "TikTok"},
    {&Self::discordButton, "Discord"},
};

}  // namespace

showGameStartScreen::showGameStartScreen(Screens& owner) : Screen(owner, ScreenId::showGameStartScreen) {
    escapePresses = 2;
    state.externalType = 0;
    state.externalUserID.clear();

    platform::Widget& root = Root();
    root.background = kBackground;
    root.blocksPointer = true;
    // The widget pointers have no initial value. The table's member pointers tell BuildParts which
    // of them to set, so whatever dereferences one has to come after this call.
    BuildParts(*this, kParts);

    gameTitle->style.size = gameTitle->style.bestFitMaxSize = kDisplaySize;
    creditsVersionGo->normalColor = Color::Clear();
    theme::Style(*versionTxt, TextRole::Small);
    SetDesignAlignment(*versionTxt, platform::TextAnchor::MiddleLeft);
    // The link parts name no label in the table, so their captions are reached through the button.
    // They are set once here because Fill does not touch them. The colour follows Style, so kText
    // stays whatever the role sets.
    for (const auto& [button, name] : kLinkNames) {
        platform::Label& caption = *(this->*button)->Caption();
        caption.text = name;
        theme::Style(caption, TextRole::Small);
        caption.style.color = kText;
        SetDesignAlignment(caption, platform::TextAnchor::MiddleCenter);
    }
}

showGameStartScreen::~showGameStartScreen() = default;

void showGameStartScreen::Start(platform::Routine routine) {
    // Without a runner the routine is not handed on, and the caller is not told.
    if (platform::Scheduler* runner = screens.RoutineRunner()) runner->Start(this, std::move(routine));
}

// ---- each showing ----

void showGameStartScreen::OnShown() {
    state.showAds = state.requestInterstitial = state.rewardAdsRedirect = state.sawRewardScreen = false;
    state.showingAds = state.showRewardCoolDown = false;
    Settings().ads = 0;
    // The count stops at the largest int, as adding one more would overflow a signed value. The
    // thresholds of this screen compare it: below 3 for a new player, above 9 for the version
    // check, above 10 for the row of links.
    if (Settings().login < std::numeric_limits<int>::max()) Settings().login += 1;
    SaveManager::Save();
    // A token table of no row or of several is replaced by the empty record.
    const int rows = Database::checkTokensTable();
    if (rows != 1) {
        // Emptying comes first: with three rows, adding the empty record alone would leave four.
        Database::emptyTokensData();
        Database::createEmptyTokensData();
    }
    // The refresh pass follows (no music here).
}

// ---- the first start of the run ----

void showGameStartScreen::OnFirstFrame() {
    reloadScreen = reloadScreenAgain = updateTokensTable = false;
    state.newGameStarted = false;
    state.showAds = false;
    state.showGameStartScreenReloadOnce = true;
    // Cleared before GetGameVersionData is called below, so that the reset cannot wipe out an
    // answer. OnFrame looks at checkVersionStatus only once this flag is set.
    state.checkGameVersionInServer = false;
    state.requestInterstitial = state.rewardAdsRedirect = state.sawRewardScreen = false;
    state.showingAds = state.showRewardCoolDown = false;
    Settings().ads = 0;
    state.leaveApp = false;
    state.countBackClicks = 0;
    state.currentMapID = 0;
    state.currentMapName.clear();
    state.currentMapData.reset();
    GameMaps::LoadMapInfos();
    state.requestRewardAds = true;
    // Runs as a routine of its own; the start-up goes on without waiting for it to end.
    Start(Functions::AskForPermissions());
    state.deviceUniqueID = Functions::AndroidIdRetriever();
    if (Settings().login > 9) GetGameVersionData(state);
    // A count of 2 still takes the new player's road, 3 the returning player's.
    if (Settings().login < 3) loadForNewPlayer();
    else loadForReturingPlayer();
    // Has to follow the branch above: loadForNewPlayer sets gameParametersAdded to 1, and this
    // call chooses its own road by that value.
    runAfterOnCreate();
}

void showGameStartScreen::loadForNewPlayer() {
    // Once the update notice was shown in this run it takes the place of the language choice, and
    // gameParametersAdded is left as it was.
    if (state.serverScreens.showUpdateGameOnce) {
        loadPopupUpdateNow();
        return;
    }
    Start(SoundManager::PlaySoundThread(Sound::getScreenMusic(kMusicForNewPlayer), false));
    Settings().gameParametersAdded = 1;
    SaveManager::Save();
    // The music goes on into the language menu.
    OpenKeepingSound(ScreenId::menuSelectLanguage);
}

void showGameStartScreen::loadForReturingPlayer() {
    Start(SoundManager::PlaySoundThread(Sound::getScreenMusic(kMusicForReturningPlayer), false));
}

void showGameStartScreen::runAfterOnCreate() {
    // With no token row there is nothing to read. The 1 written here is not the 2 that Fill looks
    // for, so the next fill asks OnFrame for a rebuild.
    if (Database::checkTokensTable() == 0) {
        Settings().gameParametersAdded = 1;
        return;
    }
    const int added = Settings().gameParametersAdded;
    if (added == 1 || added == 2) {
        // The token information is fetched before uID is looked at. A uID of 0 or 1 goes through
        // checkPlayerData, 2 and above straight to the connection.
        state.getTokensInformation();
        if (state.uID < 2) checkPlayerData();  // not registered yet
        else state.startScreen.runConnectionToServer = true;
    } else {
        // Any other value, such as 0, means the record has to be built anew; OnFrame does that on
        // its next pass.
        updateTokensTable = true;
    }
}

void showGameStartScreen::checkPlayerData() {
    // The row count is asked again on the next line instead of being kept, because this step can
    // change it: one row in both tables empties the token table, and the 0 found then leads to a
    // registration. One token row without a temporary one posts no registration.
    if (Database::checkTokensTable() == 1 && Database::checkTempTokensTable() == 1) Database::emptyTokensData();
    if (Database::checkTokensTable() == 0) PostGameRegisterData(state);
    state.startScreen.runConnectionToServer = true;
}

// ---- every frame ----

void showGameStartScreen::OnFrame() {
    // When EscapeKey returns true the frame ends here. While the screen is not shown the flags
    // below are left as they are, and are looked at once it is shown again.
    if (EscapeKey() || !IsShown()) return;
    if (reloadScreenAgain) {
        reloadScreenAgain = false;
        RequestRedraw();
    }
    RedrawRequest();
    if (updateTokensTable) {
        updateTokensTable = false;
        RebuildTokenRecord();
    }
    if (state.checkGameVersionInServer) {
        state.checkGameVersionInServer = false;
        if (state.checkVersionStatus == 0 && Settings().login > 9) state.serverScreens.showUpdateGamePopup = true;
    }
    // Also catches a flag raised just above, in the same frame. showUpdateGameOnce is set before
    // the notice is raised and is not cleared here, so this block shows the notice once; later
    // ones come from Gated.
    if (state.serverScreens.showUpdateGamePopup && !state.serverScreens.showUpdateGameOnce) {
        state.serverScreens.showUpdateGamePopup = false;
        state.serverScreens.showUpdateGameOnce = true;
        loadPopupUpdateNow();
        // Raising the notice can take this screen away; the server work below then waits for a
        // later frame.
        if (!IsShown()) return;
    }
    // The connection flag is cleared along with the status, so a frame that finds both sends one
    // load request, not a second one on the next frame.
    if (state.RegisterPlayerStatus == 1 || state.RegisterPlayerStatus == 3) {
        state.RegisterPlayerStatus = 0;
        state.startScreen.runConnectionToServer = false;
        PostGameLoadUserData(state);
    } else if (state.startScreen.runConnectionToServer) {
        state.startScreen.runConnectionToServer = false;
        PostGameLoadUserData(state);
    }
    // While reloadScreen is still on, the status keeps its 1 and is taken in a later frame, so an
    // answer is not lost behind a pending reload.
    if (state.LoadPlayerDataStatus == 1 && !reloadScreen) {
        state.LoadPlayerDataStatus = 0;
        reloadScreen = true;
    }
    // Requests of the free-tokens menu to open a network's page.
    const std::pair<bool Account::*, void (showGameStartScreen::*)()> calls[] = {
        {&Account::callFacebook, &showGameStartScreen::openFacebookURL},
        {&Account::callInstegram, &showGameStartScreen::openInstegramURL},
        {&Account::callTwitter, &showGameStartScreen::openTwitterURL},
        {&Account::callYoutube, &showGameStartScreen::openYoutubeURL},
        {&Account::callTikTok, &showGameStartScreen::openTikTokURL},
        {&Account::callDiscord, &showGameStartScreen::openDiscordURL},
    };
    // Each flag is cleared before its page is opened. If two are set in one frame, both app links
    // are opened in table order, but only the later web page remains as the fallback, since
    // OpenSocial drops the earlier one.
    for (const auto& [flag, open] : calls) {
        if (!(state.*flag)) continue;
        state.*flag = false;
        (this->*open)();
    }
    if (IsShown()) TellOfSaveTrouble(ReturnScreen::StartScreen);
}

void showGameStartScreen::RebuildTokenRecord() {
    // The order matters: the old rows go, the empty record is made, and only then is the token
    // information read into state and updated from it.
    Database::emptyTokensData();
    Database::createEmptyTokensData();
    state.getTokensInformation();
    state.updateTokensInformation();
    // The 2 ends the requests for a rebuild: Fill no longer sets updateTokensTable, and once saved
    // it lets runAfterOnCreate go straight to reading the record.
    Settings().gameParametersAdded = 2;
    SaveManager::Save();
}

// ---- the fill, on every refresh pass ----

void showGameStartScreen::Fill(const LanguageData& data) {
    // A new player arrives with 1, so this asks for a rebuild; RebuildTokenRecord leaves 2, and
    // the next fill asks for none.
    if (Settings().gameParametersAdded != 2) updateTokensTable = true;
    gameTitle->text = Prepared(data.Field("app_name"));
    versionTxt->text = "Ver: " + std::string(Constants::GameVersionNum);
    tutorialButtonGo->SetActive(true);
    creditsGo->interactable = creditsVersionGo->interactable = true;
    // Hidden at a login count of 10, shown from 11 on.
    BottomPanelGO->SetActive(Settings().login > 10);
    // The leave control is built but hidden on every fill; exitGame is still reached through
    // Back().
    exitGameGo->SetActive(false);
    // What leads to a screen the game does not have yet is shown, but cannot be pressed.
    settingsButton->interactable = Exists(ScreenId::showGameSettings);
    tutorialButton->interactable = Exists(ScreenId::menuSelectTutorial);
    historyButton->interactable = Exists(ScreenId::showGamePlayerStatus);
    // One of the two addresses is enough for a network's button, as OpenSocial copes with either
    // being empty. The portal has only a page.
    const GameSettings& links = GameSettings::Current();
    portalButton->interactable = !links.portalPage.empty();
    facebookButton->interactable = !links.facebookApp.empty() || !links.facebookWeb.empty();
    instagramButton->interactable = !links.instagramApp.empty() || !links.instagramWeb.empty();
    twitterButton->interactable = !links.twitterApp.empty() || !links.twitterWeb.empty();
    youtubeButton->interactable = !links.youtubeApp.empty() || !links.youtubeWeb.empty();
    tiktokButton->interactable = !links.tiktokApp.empty() || !links.tiktokWeb.empty();
    discordButton->interactable = !links.discordApp.empty() || !links.discordWeb.empty();
}

// ---- buttons ----

bool showGameStartScreen::Gated() {
    // True means that the notice was raised in place of the caller's action, so the caller must do
    // nothing more. Before the first notice this has no effect and returns false.
    if (!state.serverScreens.showUpdateGameOnce) return false;
    loadPopupUpdateNow();
    return true;
}

void showGameStartScreen::loadStartSinglePlayerScreen() {
    if (Gated()) return;
    if (Database::verifyPlayingGame() <= 0) {
        // A new set-up starts with no choice left over from an earlier one. When a game is in
        // progress the choices are left alone.
        state.selectedMap = state.markedMap = state.selectedDifficulty = state.markedDifficulty = state.selectedFlag = 0;
        Open(ScreenId::showGameStartNewSinglePlayer);
    } else {
        Open(ScreenId::popSinglePlayerContinue);
    }
}

void showGameStartScreen::loadSettingScreen() {
    if (!Gated()) Open(ScreenId::showGameSettings);
}

void showGameStartScreen::startTutorial() {
    if (!Gated()) Open(ScreenId::menuSelectTutorial);
}

void showGameStartScreen::loadCreditsScreen() {
    // Asked before the sound is stopped, so the music is not cut off when the notice comes up
    // instead of the credits.
    if (Gated()) return;
    SoundManager::StopSound();
    ShowWithoutFlag(ScreenId::showGameCreditScreen);
}

// Does not ask Gated, and neither does exitGame, so both still work after the update notice.
void showGameStartScreen::showPlayerStatus() { Open(ScreenId::showGamePlayerStatus); }

void showGameStartScreen::exitGame() { Open(ScreenId::popExitGame); }

void showGameStartScreen::loadPopupUpdateNow() {
    RaiseMessage(MessageCode::UpdateAvailable, ReturnScreen::StartScreen);
}

void showGameStartScreen::achievementsCheck() {
    // Goes through ids 1 to 30 without stopping at the first hit, so each one is checked. However
    // many succeed, the single flag leads to one redraw request in OnFrame.
    for (int id = 1; id <= 30; ++id)
        if (Achievements::activateAchievementCheck(state, id)) reloadScreenAgain = true;
}

void showGameStartScreen::reportAchievements(int) {}

// ---- links ----

void showGameStartScreen::openFacebookURL() {
    // Both arguments are strings, so a swapped pair would still compile: the app link goes first,
    // the web page second.
    OpenSocial(GameSettings::Current().facebookApp, GameSettings::Current().facebookWeb);
}
void showGameStartScreen::openInstegramURL() {
    OpenSocial(GameSettings::Current().instagramApp, GameSettings::Current().instagramWeb);
}
void showGameStartScreen::openTwitterURL() {
    OpenSocial(GameSettings::Current().twitterApp, GameSettings::Current().twitterWeb);
}
void showGameStartScreen::openYoutubeURL() {
    OpenSocial(GameSettings::Current().youtubeApp, GameSettings::Current().youtubeWeb);
}
void showGameStartScreen::openTikTokURL() {
    OpenSocial(GameSettings::Current().tiktokApp, GameSettings::Current().tiktokWeb);
}
void showGameStartScreen::openDiscordURL() {
    OpenSocial(GameSettings::Current().discordApp, GameSettings::Current().discordWeb);
}

void showGameStartScreen::openPortalURL() {
    SoundManager::StopSound();
    if (!GameSettings::Current().portalPage.empty()) platform::Links::Get().Open(GameSettings::Current().portalPage);
}

// The app link first; when no app takes it the game is not paused, and after a second the web
// page opens instead.
void showGameStartScreen::OpenSocial(const std::string& appLink, const std::string& webPage) {
    SoundManager::StopSound();
    // Drops a fallback still waiting from an earlier link, so pressing two networks within a
    // second does not open the first one's web page late. A fallback_ of 0 means that none is
    // waiting.
    if (fallback_ != 0 && screens.RoutineRunner()) screens.RoutineRunner()->Stop(fallback_);
    fallback_ = 0;
    _currentFallbackUrl = webPage;
    // Set before the link is opened, so a pause that follows at once already finds the attempt
    // under way.
    _isAttemptingExternalApp = true;
    // With no app link nothing opens now, and the web page follows after the same one-second wait.
    if (!appLink.empty()) platform::Links::Get().Open(appLink);
    if (platform::Scheduler* runner = screens.RoutineRunner()) fallback_ = runner->Start(this, OpenWebURLAfterDelay(1));
}

platform::Routine showGameStartScreen::OpenWebURLAfterDelay(double seconds) {
    co_await platform::WaitSeconds{seconds};
    // Both values are read after the wait, not before it, so a pause in between can still call the
    // page off. An empty page opens nothing.
    if (_isAttemptingExternalApp && !_currentFallbackUrl.empty()) platform::Links::Get().Open(_currentFallbackUrl);
    _isAttemptingExternalApp = false;
    _currentFallbackUrl.clear();
    // The routine forgets its own number as it ends, so a later OpenSocial does not try to stop
    // one that has finished.
    fallback_ = 0;
}

void showGameStartScreen::OnApplicationPause(bool paused) {
    // A pause during an attempt is taken to mean that an app took the link: if it comes after 0.3
    // seconds, the page due at 1 second does not open. Resuming, and pauses with no attempt under
    // way, change nothing.
    if (!paused || !_isAttemptingExternalApp) return;
    if (fallback_ != 0 && screens.RoutineRunner()) screens.RoutineRunner()->Stop(fallback_);
    fallback_ = 0;
    _isAttemptingExternalApp = false;
    _currentFallbackUrl.clear();
}

}  // namespace gridfront
