#pragma once
// Units from the national stock to a commander beside one of the country's cities: the country on
// one side, the commander on the other, a row per unit type of the commander's kind, and a button
// that hands over the whole stock of that kind.
#include "screens/units/pop_join_forces.h"

namespace gridfront {

class popCityJoinForces : public JoinForcesDialog {
public:
    explicit popCityJoinForces(Screens& screens);

    platform::Button* sendAllBtn;
    platform::Label* sendAllBtntxt;

    // The whole stock of the commander's kind in the fields, then the join.
    void sendAllClicked();

protected:
    void Fill(const LanguageData& data) override;
    actions::UnitWorkOutcome HandOver(MapManager& map, const actions::Quantities& quantities) override;
    ReturnScreen Return() const override { return ReturnScreen::CityJoinForces; }
    void Completed() override;
};

}  // namespace gridfront
