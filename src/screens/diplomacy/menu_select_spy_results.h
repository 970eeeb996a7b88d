#pragma once
// The outcome of one spy mission, the human's just carried out or another country's against the
// human replayed from the spy news: an animation and a sound by mission and result, the spying
// side (unknown to the human when it was not the human) and the spied side, the result, and what
// a successful intelligence mission brought back (the target's military stocks, its economy or
// its technology). The human's own mission carries its follow-ups: a bribed commander's army to
// take over or decline, the spied stack, city or site to look at, the target's mines to reveal.
#include <array>
#include <string>

#include "screens/ui/event_screen.h"
#include "state/records.h"

namespace gridfront {

class MapManager;

class menuSelectSpyResults : public EventScreen {
public:
    // The map engine writes a take-over and shows revealed mines; without one they do nothing.
    menuSelectSpyResults(Screens& screens, MapManager* map);

    // A request to refresh the screen on the next frame.
    static inline bool updateScreen = false;
    // The military report's rows: the 16 unit kinds, then the nuclear warhead.
    static constexpr int kMilitaryRows = kUnitTypes + 1;

    platform::Image *menuIcon, *SenderImage, *TargetImage;
    platform::Label *Title, *SenderText, *TargetText, *ResultsText, *MenuText;
    platform::Button *showResults_btn1, *showResults_btn2, *showResults_btn3, *menuButton;
    platform::Label *showResults_txt1, *showResults_txt2, *showResults_txt3;
    platform::Widget* ReportPanel;
    platform::ScrollList *ScrollViewMilitaryOnCountry, *ScrollViewEconomyOnCountry, *ScrollViewTechnologyOnCountry;

    // A military row: the unit's name and the spied country's stock.
    struct MilitaryRow {
        platform::Label *type, *quantity;
    };
    std::array<MilitaryRow, kMilitaryRows> military{};
    platform::Label *TilesProfitTxt, *CitiesTxt, *FactoriesTxt, *ResourcesTxt, *TradeTxt, *ResearchTxt;
    // A technology row (index = technology id 1..24, 0 unused).
    struct TechnologyRow {
        platform::Widget* row;
        platform::Label *type, *info, *level;
    };
    std::array<TechnologyRow, kTechnologies + 1> technology{};

    void showSelectSpyResults1();  // take over the bribed army
    void showSelectSpyResults2();  // show what was found
    void showSelectSpyResults3();  // decline the army
    void backMainScreen();
    void showGameMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { backMainScreen(); }

private:
    void FillMilitary(const LanguageData& data);
    void FillEconomy(const LanguageData& data);
    void FillTechnology(const LanguageData& data);
    MapManager* map_;
};

}  // namespace gridfront
