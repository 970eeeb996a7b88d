#include "screens/flow/show_game_start_screen.h"

#include "online/achievements.h"
#include "online/server_requests.h"
#include "platform/device.h"
#include "platform/input.h"
#include "rules/constants_general.h"
#include "rules/maps_catalogue.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

constexpr int kMusicForNewPlayer = 4;
constexpr int kMusicForReturningPlayer = 11;

PlayerSettingsData& Settings() { return SaveManager::PlayerSettings(); }

}  // namespace

showGameStartScreen::showGameStartScreen(Screens& owner) : Screen(owner, ScreenId::showGameStartScreen) {
    using namespace theme;
    escapePresses = 2;
    state.externalType = 0;
    state.externalUserID.clear();

    platform::Widget& root = Root();
    root.background = kBackground;
    root.blocksPointer = true;

    gameTitle = &AddText(root, "gameTitle", TextRole::Title);
    gameTitle->anchorMin = {0, 0};
    gameTitle->anchorMax = {1, 0};
    gameTitle->offsetMin = {kMargin, 80};
    gameTitle->offsetMax = {-kMargin, 160};
    gameTitle->style.size = gameTitle->style.bestFitMaxSize = kDisplaySize;
    SetDesignAlignment(*gameTitle, platform::TextAnchor::MiddleCenter);

    // The main road: a column of large buttons in the middle of the window.
    auto& column = root.Add<platform::Widget>("MainButtons");
    const float columnHeight = 4 * kButtonHeight + 3 * kGap;
    column.anchorMin = column.anchorMax = {0.5f, 0.5f};
    column.offsetMin = {-170, -columnHeight / 2 + 20};
    column.offsetMax = {170, columnHeight / 2 + 20};
    float y = 0;
    auto place = [&](platform::Widget& w) {
        w.anchorMin = {0, 0};
        w.anchorMax = {1, 0};
        w.offsetMin = {0, y};
        w.offsetMax = {0, y + kButtonHeight};
        y += kButtonHeight + kGap;
    };
    playButton = &AddButton(column, "playButton", ButtonRole::Main, [this] { loadStartSinglePlayerScreen(); },
                            "playButton_txt");
    playButton_txt = playButton->Caption();
    place(*playButton);
    settingsButton = &AddButton(column, "settingsButton", ButtonRole::Normal, [this] { loadSettingScreen(); },
                                "settingsButton_txt");
    settingsButton_txt = settingsButton->Caption();
    place(*settingsButton);
    tutorialButtonGo = &column.Add<platform::Widget>("tutorialButtonGo");
    place(*tutorialButtonGo);
    tutorialButton = &AddButton(*tutorialButtonGo, "tutorialButton", ButtonRole::Normal, [this] { startTutorial(); },
                                "gameTutorialButtonText");
    tutorialButton->Stretch();
    gameTutorialButtonText = tutorialButton->Caption();
    historyButton = &AddButton(column, "historyButton", ButtonRole::Normal, [this] { showPlayerStatus(); }, "historyTxt");
    historyTxt = historyButton->Caption();
    place(*historyButton);

    exitGameGo = &root.Add<platform::Widget>("exitGameGo");
    exitGameGo->anchorMin = exitGameGo->anchorMax = {1, 0};
    exitGameGo->offsetMin = {-(kMargin + kBackButton), kMargin};
    exitGameGo->offsetMax = {-kMargin, kMargin + kBackButton};
    exitButton = &AddButton(*exitGameGo, "exitButton", ButtonRole::Normal, [this] { exitGame(); });
    exitButton->Stretch();

    // The foot: the version at the left, the credits at the right, the links in the middle.
    creditsVersionGo = &AddButton(root, "creditsVersionGo", ButtonRole::Row, [this] { loadCreditsScreen(); }, "versionTxt");
    creditsVersionGo->normalColor = Color::Clear();
    creditsVersionGo->anchorMin = creditsVersionGo->anchorMax = {0, 1};
    creditsVersionGo->offsetMin = {kMargin, -(kMargin + 36)};
    creditsVersionGo->offsetMax = {kMargin + 140, -kMargin};
    versionTxt = creditsVersionGo->Caption();
    theme::Style(*versionTxt, TextRole::Small);
    SetDesignAlignment(*versionTxt, platform::TextAnchor::MiddleLeft);
    creditsGo = &AddButton(root, "creditsGo", ButtonRole::Normal, [this] { loadCreditsScreen(); }, "creditsTxt");
    creditsGo->anchorMin = creditsGo->anchorMax = {1, 1};
    creditsGo->offsetMin = {-(kMargin + 160), -(kMargin + 40)};
    creditsGo->offsetMax = {-kMargin, -kMargin};
    creditsTxt = creditsGo->Caption();

    BottomPanelGO = &root.Add<platform::Widget>("BottomPanelGO");
    const float linkWidth = 96;
    const float panelWidth = 7 * linkWidth + 6 * 8;
    BottomPanelGO->anchorMin = BottomPanelGO->anchorMax = {0.5f, 1};
    BottomPanelGO->offsetMin = {-panelWidth / 2, -(kMargin + 40 + 56)};
    BottomPanelGO->offsetMax = {panelWidth / 2, -(kMargin + 56)};
    float x = 0;
    auto link = [&](const char* name, const char* caption, void (showGameStartScreen::*open)()) {
        auto& button = AddButton(*BottomPanelGO, name, ButtonRole::Normal, [this, open] { (this->*open)(); },
                                 std::string(name) + "_txt");
        button.SetRect(x, 0, linkWidth, 40);
        button.Caption()->text = caption;
        theme::Style(*button.Caption(), TextRole::Small);
        button.Caption()->style.color = kText;
        SetDesignAlignment(*button.Caption(), platform::TextAnchor::MiddleCenter);
        x += linkWidth + 8;
        return &button;
    };
    portalButton = link("portalButton", "Portal", &showGameStartScreen::openPortalURL);
    facebookButton = link("facebookButton", "Facebook", &showGameStartScreen::openFacebookURL);
    instagramButton = link("instagramButton", "Instagram", &showGameStartScreen::openInstegramURL);
    twitterButton = link("twitterButton", "Twitter", &showGameStartScreen::openTwitterURL);
    youtubeButton = link("youtubeButton", "YouTube", &showGameStartScreen::openYoutubeURL);
    tiktokButton = link("tiktokButton", "TikTok", &showGameStartScreen::openTikTokURL);
    discordButton = link("discordButton", "Discord", &showGameStartScreen::openDiscordURL);
}

showGameStartScreen::~showGameStartScreen() = default;

void showGameStartScreen::Start(platform::Routine routine) {
    if (platform::Scheduler* runner = screens.RoutineRunner()) runner->Start(this, std::move(routine));
}

// ---- each showing ----

void showGameStartScreen::OnShown() {
    state.showAds = state.requestInterstitial = state.rewardAdsRedirect = state.sawRewardScreen = false;
    state.showingAds = state.showRewardCoolDown = false;
    Settings().ads = 0;
    Settings().login += 1;
    SaveManager::Save();
    // A token table of no row or of several is replaced by the empty record.
    const int rows = Database::checkTokensTable();
    if (rows != 1) {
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
    Start(Functions::AskForPermissions());
    state.deviceUniqueID = Functions::AndroidIdRetriever();
    if (Settings().login > 9) GetGameVersionData(state);
    if (Settings().login < 3) loadForNewPlayer();
    else loadForReturingPlayer();
    runAfterOnCreate();
}

void showGameStartScreen::loadForNewPlayer() {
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
    if (Database::checkTokensTable() == 0) {
        Settings().gameParametersAdded = 1;
        return;
    }
    const int added = Settings().gameParametersAdded;
    if (added == 1 || added == 2) {
        state.getTokensInformation();
        if (state.uID < 2) checkPlayerData();  // not registered yet
        else state.startScreen.runConnectionToServer = true;
    } else {
        updateTokensTable = true;
    }
}

void showGameStartScreen::checkPlayerData() {
    if (Database::checkTokensTable() == 1 && Database::checkTempTokensTable() == 1) Database::emptyTokensData();
    if (Database::checkTokensTable() == 0) PostGameRegisterData(state);
    state.startScreen.runConnectionToServer = true;
}

// ---- every frame ----

void showGameStartScreen::OnFrame() {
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
    if (state.serverScreens.showUpdateGamePopup && !state.serverScreens.showUpdateGameOnce) {
        state.serverScreens.showUpdateGamePopup = false;
        state.serverScreens.showUpdateGameOnce = true;
        loadPopupUpdateNow();
        if (!IsShown()) return;
    }
    if (state.RegisterPlayerStatus == 1 || state.RegisterPlayerStatus == 3) {
        state.RegisterPlayerStatus = 0;
        state.startScreen.runConnectionToServer = false;
        PostGameLoadUserData(state);
    } else if (state.startScreen.runConnectionToServer) {
        state.startScreen.runConnectionToServer = false;
        PostGameLoadUserData(state);
    }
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
    for (const auto& [flag, open] : calls) {
        if (!(state.*flag)) continue;
        state.*flag = false;
        (this->*open)();
    }
}

void showGameStartScreen::RebuildTokenRecord() {
    Database::emptyTokensData();
    Database::createEmptyTokensData();
    state.getTokensInformation();
    state.updateTokensInformation();
    Settings().gameParametersAdded = 2;
    SaveManager::Save();
}

// ---- the fill, on every refresh pass ----

void showGameStartScreen::Fill(const LanguageData& data) {
    if (Settings().gameParametersAdded != 2) updateTokensTable = true;
    gameTitle->text = Prepared(data.Field("app_name"));
    playButton_txt->text = Txt(data, 10007);
    settingsButton_txt->text = Txt(data, 10013);
    gameTutorialButtonText->text = Txt(data, 10045);
    creditsTxt->text = Txt(data, 10014);
    historyTxt->text = Txt(data, 11896);
    versionTxt->text = "Ver: " + std::string(Constants::GameVersionNum);
    tutorialButtonGo->SetActive(true);
    creditsGo->interactable = creditsVersionGo->interactable = true;
    BottomPanelGO->SetActive(Settings().login > 10);
    exitGameGo->SetActive(false);
    // What leads to a screen the game does not have yet is shown, but cannot be pressed.
    settingsButton->interactable = Exists(ScreenId::showGameSettings);
    tutorialButton->interactable = Exists(ScreenId::menuSelectTutorial);
    historyButton->interactable = Exists(ScreenId::showGamePlayerStatus);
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
    if (!state.serverScreens.showUpdateGameOnce) return false;
    loadPopupUpdateNow();
    return true;
}

void showGameStartScreen::loadStartSinglePlayerScreen() {
    if (Gated()) return;
    if (Database::verifyPlayingGame() <= 0) {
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
    if (Gated()) return;
    SoundManager::StopSound();
    ShowWithoutFlag(ScreenId::showGameCreditScreen);
}

void showGameStartScreen::showPlayerStatus() { Open(ScreenId::showGamePlayerStatus); }

void showGameStartScreen::exitGame() { Open(ScreenId::popExitGame); }

void showGameStartScreen::loadPopupUpdateNow() {
    RaiseMessage(MessageCode::UpdateAvailable, ReturnScreen::StartScreen);
}

void showGameStartScreen::achievementsCheck() {
    for (int id = 1; id <= 30; ++id)
        if (Achievements::activateAchievementCheck(state, id)) reloadScreenAgain = true;
}

void showGameStartScreen::reportAchievements(int) {}

// ---- links ----

void showGameStartScreen::openFacebookURL() {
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
    if (fallback_ != 0 && screens.RoutineRunner()) screens.RoutineRunner()->Stop(fallback_);
    fallback_ = 0;
    _currentFallbackUrl = webPage;
    _isAttemptingExternalApp = true;
    if (!appLink.empty()) platform::Links::Get().Open(appLink);
    if (platform::Scheduler* runner = screens.RoutineRunner()) fallback_ = runner->Start(this, OpenWebURLAfterDelay(1));
}

platform::Routine showGameStartScreen::OpenWebURLAfterDelay(double seconds) {
    co_await platform::WaitSeconds{seconds};
    if (_isAttemptingExternalApp && !_currentFallbackUrl.empty()) platform::Links::Get().Open(_currentFallbackUrl);
    _isAttemptingExternalApp = false;
    _currentFallbackUrl.clear();
    fallback_ = 0;
}

void showGameStartScreen::OnApplicationPause(bool paused) {
    if (!paused || !_isAttemptingExternalApp) return;
    if (fallback_ != 0 && screens.RoutineRunner()) screens.RoutineRunner()->Stop(fallback_);
    fallback_ = 0;
    _isAttemptingExternalApp = false;
    _currentFallbackUrl.clear();
}

}  // namespace gridfront
