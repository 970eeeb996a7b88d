#pragma once
// The settings screen of the start road: the account number, the sound switch (also the S key),
// and the roads to the language menu, the window or full screen, the keyboard keys, clearing the
// cache, deleting the account and the token shop.
#include "screens/ui/screen.h"

namespace gridfront {

class showGameSettings : public Screen {
public:
    explicit showGameSettings(Screens& screens);

    platform::Label *settings_top_txt, *Language_txt, *PlayerID_txt, *ClearGameCache_txt, *deleteAccountButtonText,
        *sound_txt, *sound_switch_on_txt, *sound_switch_off_txt, *ScreenSize_txt, *Keyboard_txt, *packages_txt;
    platform::Widget *ScreenSizeGO, *KeyboardGO, *PlayerIDGO, *clearGameCacheGO, *deleteAccountGO, *CenterLLGO,
        *soundONPanel, *soundOFFPanel;
    platform::Button *backButton, *languageButton, *soundButton, *screenSizeButton, *keyboardButton,
        *clearGameCacheButton, *deleteAccountButton, *packagesButton;

    void SoundButtonPressed();
    void loadMenuPopupLanguage();
    void loadPopupClearGameCache();
    void showDeleteAccount();
    void loadPackagesScreen();
    void showKeyboardKeys();
    void selectScreenSize();
    void loadGameStartScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnFrame() override;
    void Back() override { loadGameStartScreen(); }
};

}  // namespace gridfront
