#pragma once
// The language menu of the start and settings screens: the game's 39 languages, each under its
// own name; a choice makes the language current on every screen at once and keeps it for the
// next starts. Its back control always leads to the start screen.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectLanguage : public Screen {
public:
    explicit menuSelectLanguage(Screens& screens);
    static constexpr int kLanguages = 39;

    platform::Label* menuTitle;
    platform::Button* backButton;
    // The row of a language id; none for an id the menu does not offer.
    platform::Button* LanguageRow(int languageId) const;

    void SetLangugae(int value);
    void redirectToStartScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnFrame() override;
    void Back() override { redirectToStartScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
