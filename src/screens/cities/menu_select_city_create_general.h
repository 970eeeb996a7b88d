#pragma once
// Recruiting a commander at the main city for a fixed price: a general with a small army on a free
// land cell beside it, or, on a map with sea, an admiral with a transport ship on a free sea cell.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

class menuSelectCityCreateGeneral : public Screen {
public:
    // Without a map engine nothing can be recruited.
    menuSelectCityCreateGeneral(Screens& screens, MapManager* map);

    platform::Label *menuTitle, *OptionText1, *OptionText2;
    platform::Button *armyGeneral, *fleetAdmiral, *backButton;

    void createNewGeneral();
    void createNewAdmiral();
    void goBackToScreen();
    void goBackToMapScreen();
    bool GeneralShown() const;
    bool AdmiralShown() const;

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    void Recruit(int commanderType);
    MapManager* map_;
    MenuRows rows_;
};

}  // namespace gridfront
