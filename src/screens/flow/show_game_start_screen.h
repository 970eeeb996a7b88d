#pragma once
// The start screen: the first screen of the game and the hub of the start road. Its first showing
// in a run does the start-up (launch count, local token record, map catalogue, device id, version
// check, language choice on a first start, registration and account load); while shown it
// watches the server's answers. Two Escape presses ask whether to leave the game.
#include <cstdint>
#include <string>

#include "screens/ui/screen.h"

namespace gridfront {

class showGameStartScreen : public Screen {
public:
    explicit showGameStartScreen(Screens& screens);
    ~showGameStartScreen() override;

    bool reloadScreenAgain = false;
    bool updateTokensTable = false;
    // An app link was opened and its web page waits as the fallback.
    bool _isAttemptingExternalApp = false;
    std::string _currentFallbackUrl;

    platform::Label *playButton_txt, *settingsButton_txt, *gameTutorialButtonText, *creditsTxt, *versionTxt,
        *historyTxt, *gameTitle;
    platform::Widget *BottomPanelGO, *exitGameGo, *tutorialButtonGo;
    platform::Button *playButton, *settingsButton, *tutorialButton, *historyButton, *creditsGo, *creditsVersionGo,
        *exitButton;
    platform::Button *facebookButton, *instagramButton, *twitterButton, *youtubeButton, *tiktokButton,
        *discordButton, *portalButton;

    void loadStartSinglePlayerScreen();
    void loadSettingScreen();
    void startTutorial();
    void loadCreditsScreen();
    void showPlayerStatus();
    void exitGame();
    void loadPopupUpdateNow();
    void openFacebookURL();
    void openInstegramURL();
    void openTwitterURL();
    void openYoutubeURL();
    void openTikTokURL();
    void openDiscordURL();
    void openPortalURL();
    void checkPlayerData();
    void achievementsCheck();
    void reportAchievements(int achievementDone);

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Back() override { exitGame(); }
    bool HasReloadGuard() const override { return false; }
    void OnApplicationPause(bool paused) override;

private:
    // The play, settings, tutorial and credits buttons show the update notice instead, once it
    // was shown in this run.
    bool Gated();
    void loadForNewPlayer();
    void loadForReturingPlayer();
    void runAfterOnCreate();
    void RebuildTokenRecord();
    void OpenSocial(const std::string& appLink, const std::string& webPage);
    platform::Routine OpenWebURLAfterDelay(double seconds);
    void Start(platform::Routine routine);
    std::uint64_t fallback_ = 0;
};

}  // namespace gridfront
