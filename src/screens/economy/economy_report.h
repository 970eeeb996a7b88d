#pragma once
// What the economy screens share: the full screen of a report with the player's flag in its
// title bar, the money line over the content, the way to the in-game menu at the foot, and the
// back control and Escape key that return to the map; and the colours of the buy controls.
#include <string>

#include "screens/ui/screen.h"

namespace gridfront {

namespace economy_look {
// A buy control that can be pressed, and one that cannot.
inline constexpr platform::Color kBuyOpen{0, 104, 53, 255};
inline constexpr platform::Color kBuyClosed{130, 0, 40, 255};
// Shows a buy or sell control as open or closed, with its label: the text given, or "---".
void SetBuyControl(platform::Button& button, bool open, const std::string& openText);
// The resource kinds' stems in id order, for the names of their rows' widgets (index 0 unused).
inline constexpr const char* kResourceStems[] = {
    "",       "Wood", "Coal",     "Iron",  "Copper",   "Aluminium",    "Silver",   "Gold",    "Platinum", "Titanium",
    "Gas", "Petroleum", "Gems", "Diamonds", "Uranium", "RareMinerals", "Crystals", "Lithium", "Silicon",
};
}  // namespace economy_look

class EconomyReport : public Screen {
public:
    platform::Label *title = nullptr, *wMoney = nullptr, *menuText = nullptr;
    platform::Image* menuIcon = nullptr;
    platform::Button *backButton = nullptr, *menuButton = nullptr;

    // The in-game menu.
    void showGameMenu();
    // Back to the map, as the back control and the Escape key do.
    void goBack();

protected:
    EconomyReport(Screens& screens, ScreenId id);
    // Builds the frame; returns the content under the money line.
    platform::Widget& BuildReport();
    // The flag, the title and the money line ("$" and the amount unless a line is given).
    void FillHead(const LanguageData& data, int titleText, const std::string& moneyLine = {});
    void Back() override { goBack(); }
    // A row just copied from a list's template reads the way the language does, as the screen's
    // own texts do.
    static void ReadLikeTheLanguage(platform::Widget& row);
};

}  // namespace gridfront
