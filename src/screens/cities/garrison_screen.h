#pragma once
// The design the city and site garrison screens share: per unit type, how many units defend the
// place against how many its level allows, a purchase dialog per type, and a fill that buys, type
// after type in row order, as many units as the room left and the money allow.
#include <string>
#include <utility>
#include <vector>

#include "actions/city_actions.h"
#include "screens/cities/place_menu.h"

namespace gridfront {

class MapManager;

class GarrisonScreen : public PlaceMenu {
public:
    struct Row {
        int unitType = 0;
        platform::Label *TypeText = nullptr, *Defending = nullptr, *CanHave = nullptr, *Buy = nullptr;
        platform::Button* IconBuy = nullptr;
        platform::Image* BuyBtn = nullptr;  // the buy button's colour: green when it can buy, else dark red
    };
    platform::Label *unitTypeText, *unitsDefendingText, *unitsCanHaveText, *maxAllBtntxt;
    platform::Button *maxAllBtn, *mapButton;
    std::vector<Row> rows;

    // The purchase dialog for the unit type, over the place's Z cell copy.
    void buyUnits(int unitType);
    void maxAllClicked();
    void goBackToScreen();
    void goBackToMapScreen();
    // The row of a unit type, none when the place holds no such units.
    const Row* RowOf(int unitType) const;

protected:
    struct RowDesign {
        int unitType;
        const char* prefix;
        int text;
    };
    GarrisonScreen(Screens& screens, ScreenId id, MapManager* map, std::vector<RowDesign> design, ScreenId options,
                   ScreenId dialog);

    // The place read into the Z cell copy; false when it is gone.
    virtual bool Load() = 0;
    // Each row's garrison and room at the place's level, in row order.
    virtual std::vector<std::pair<int, int>> Figures() const = 0;
    virtual std::string Title(const LanguageData& data) const = 0;
    virtual void Pictures() = 0;
    virtual actions::Outcome FillAll(MapManager& map) = 0;

    void Fill(const LanguageData& data) final;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MapManager* map_;
    ScreenId options_, dialog_;
};

}  // namespace gridfront
