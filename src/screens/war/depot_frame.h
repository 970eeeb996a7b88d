#pragma once
// What the weapons depot's screens share: the full-screen frame with the country's flag that opens
// the game's menu, the money line under the title, the tab bar of the three depot lists, and the
// list of rows. The hub and the buy and sell lists show the tabs; the units list shows none.
#include <string>

#include "screens/ui/screen.h"

namespace gridfront {

class DepotScreen : public Screen {
public:
    DepotScreen(Screens& screens, ScreenId id);

    platform::Label* title;
    platform::Label* wMoney;
    platform::Label* MilitaryIndustryText = nullptr;  // the buy and sell lists
    platform::Image* menuIcon;
    platform::Button* menuButton;
    platform::Label *Buy_txt = nullptr, *Sell_txt = nullptr, *Units_txt = nullptr;
    platform::Button *buyTab = nullptr, *sellTab = nullptr, *unitsTab = nullptr;

    // The tabs: each opens its list (the list shown refreshes instead), and the flag the menu.
    virtual void showBuyMilitary();
    virtual void showSellMilitary();
    void showMilitaryUnits();
    void showGameMenu();

protected:
    struct Options {
        bool tabs = true;
        bool industry = false;    // the Military Industry line beside the money
        const char* headers[3] = {nullptr, nullptr, nullptr};  // column headers over the rows
    };
    // Builds the frame; the rows go into `list`.
    void BuildDepot(const Options& options);
    // The flag, the money line, the tab labels and the industry line, from the X copy.
    void FillDepot(const LanguageData& data);
    // A row of the list: `height` points tall, its widgets placed by the caller.
    platform::Widget& AddRow(const std::string& name, float height);

    platform::ScrollList* list = nullptr;
    platform::Label* headerLabels[3] = {nullptr, nullptr, nullptr};
};

}  // namespace gridfront
