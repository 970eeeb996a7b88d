#pragma once
// The credits screen: fixed texts, the device's facts for support, and the sound credits' link.
#include "screens/ui/screen.h"

namespace gridfront {

class showGameCreditScreen : public Screen {
public:
    explicit showGameCreditScreen(Screens& screens);
    platform::Label *menuTitle, *subMenuTitle, *creditsText, *androidVersion, *screenMetrics, *screenDensity,
        *screenSize, *networkConnectivityTxt;
    platform::Button* soundCreditsButton;
    void showCredits();
    void loadGameStartScreen();
    void openFreeSFXURL();

protected:
    void Fill(const LanguageData&) override {}
    void OnShown() override { showCredits(); }
    void Back() override { loadGameStartScreen(); }
};

}  // namespace gridfront
