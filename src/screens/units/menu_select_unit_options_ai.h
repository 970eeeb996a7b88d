#pragma once
// The menu of a cell of another country, docked beside the map: the target (a city, a resource
// site or a commander) with its picture, and the three roads against its owner: spy missions,
// diplomacy and war actions. It readies what those screens read (the clicked cell's copy, the
// target's record, the human as the attacker) and opens the chosen one; it changes nothing itself.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectUnitOptionsAI : public Screen {
public:
    explicit menuSelectUnitOptionsAI(Screens& screens);

    platform::Label *menuTitle, *OptionText1, *OptionText2, *OptionText3;
    platform::Button *OptionTextShow1, *diplomacyButton, *warButton, *backButton;
    platform::Image* unitImage;

    void showSpyMissions();
    void showDiplomacyOptions();
    void showWarActions();
    void goBackToScreen();
    // Spy missions can reach the target: a city or a commander, or a site that the satellites
    // (level 10 and up) or the drones can see.
    bool SpyOffered() const;

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
    void OnFrame() override;
    void Back() override { goBackToScreen(); }

private:
    // The common part of the three roads: the target handed over, then the opening.
    void OpenAgainstTarget(ScreenId target);
    MenuRows rows_;
    bool nothingThere_ = false;  // the fill found no foreign cell: back to the map on the frame
};

}  // namespace gridfront
