#pragma once
// The commander view: everything about the stack on one cell, read only. The commander with owner,
// portrait, name, level, experience and turn cost; this turn's moves and attacks; the engineering
// work on the cell; the strikes from afar with their reach; the skills held; the unit groups with
// their technology; and the army a fleet carries. A foreign stack (after a spy mission) is shown
// with the same texts; nothing is hidden.
#include <array>
#include <string>
#include <vector>

#include "screens/ui/screen.h"
#include "state/records.h"

namespace gridfront {

class popUnitView : public Screen {
public:
    explicit popUnitView(Screens& screens);

    static constexpr int kTexts = 8;  // A..H
    platform::Label *menuTitle, *optionTextData1, *optionTextData2, *menuSubTitle;
    platform::Image *menuIcon, *optionImage, *optionImageIndicator1, *optionImageIndicator2;
    platform::Widget *menuSubTitleShow, *optionTextDataShow2;
    // optionTextInfoA..H and their groups.
    std::array<platform::Label*, kTexts> optionTextInfo{};
    std::array<platform::Widget*, kTexts> optionTextInfoShow{};
    // Unit types 1..16 (index 0 unused): the group and its quantity.
    std::array<platform::Widget*, 17> unitGroup{};
    std::array<platform::Label*, 17> unitQuantity{};
    platform::Button *backButton, *mapButton;

    bool showArtilleryShelling = false, showBattleshipBombardment = false, showSubmarineStriking = false;

    void goBackToMap();
    // After a spy mission back to the map, else to the stack's options.
    void goBackScreen();

protected:
    void Fill(const LanguageData& data) override;
    void Back() override { goBackToMap(); }

private:
    // The text into the block's label, and the block as tall as its lines need.
    static void FitBlock(platform::Widget& block, platform::Label& label, const std::string& text, float width);
    std::string UnitList(const LanguageData& data, const std::vector<UnitsDataEntry>& groups) const;
};

}  // namespace gridfront
