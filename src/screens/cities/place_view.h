#pragma once
// The design the city and site views share, read-only: the owner's flag, the place's picture and
// name, the garrison it holds by unit type, and text blocks of what it is, holds, may hold and (for
// a city) fires. They show the human's own places and foreign ones that a spy mission revealed;
// after a spy mission every way out leads to the map.
#include <string>
#include <vector>

#include "screens/ui/screen.h"

namespace gridfront {

class PlaceView : public Screen {
public:
    platform::Label *menuTitle, *optionTextData, *optionTextInfoA, *optionTextInfoB, *optionTextInfoC;
    platform::Image *menuIcon, *optionImage;
    platform::Button *backButton, *mapButton;
    // The garrison's count labels, in the order of the unit types the place holds.
    std::vector<platform::Label*> quantities;

    void goBackToMap();
    void goBackScreen();

protected:
    // `unitTypes`: the garrison's types in the order shown; `nameLines`: whether the place's name
    // runs over several lines (their spacing changes right to left).
    PlaceView(Screens& screens, ScreenId id, std::vector<int> unitTypes, ScreenId options, bool nameLines);

    // The place read into the Z cell copy and its owner into the Z working copy; false when gone.
    virtual bool Load() = 0;
    virtual void FillPlace(const LanguageData& data) = 0;

    void Fill(const LanguageData& data) final;
    void Back() override { goBackToMap(); }
    // A text block of the list, `lines` lines of body text tall.
    platform::Label& AddBlock(const std::string& name, int lines);
    platform::Widget* header_ = nullptr;

private:
    platform::ScrollList* list_ = nullptr;
    ScreenId options_;
};

}  // namespace gridfront
