#pragma once
// Handing units to a commander: from another commander beside it (popJoinForces), or from the
// national stock through a city beside it (popCityJoinForces). Both show the receiver and the
// giver side by side, a row per unit type with what each side holds and the quantity to hand
// over, and close on the frame after the hand-over, asking the map for the receiver's view.
#include <array>
#include <string>

#include "actions/unit_works_actions.h"
#include "screens/ui/screen.h"

namespace gridfront {

class JoinForcesDialog : public Screen {
public:
    static constexpr int kRows = 9;  // troops .. anti-air, transport ships .. submarines
    // One unit type's row: its name, the receiver's and the giver's quantity, the field.
    struct Row {
        platform::Widget* group = nullptr;
        platform::Label* name = nullptr;
        platform::Label* receiver = nullptr;
        platform::Label* giver = nullptr;
        platform::InputField* field = nullptr;
    };
    std::array<Row, kRows> rows{};
    platform::Label *popTitle, *generalReceiver, *generalSender, *generalNameTextX, *generalNameTextY, *joinForcesText;
    platform::Image *generalImageX, *generalImageY;
    platform::Label *clickClose, *clickJoin;
    platform::Button *closeButton, *joinButton;
    bool activateUpdate = false, joinForcesDone = false, joinForcesDoneShowText = false;

    // The join button.
    void SubmitData();
    void goBackButton();
    // The quantities as typed.
    std::array<std::string, kRows> Typed() const;

protected:
    JoinForcesDialog(Screens& screens, ScreenId id);
    // The hand-over of the typed quantities.
    virtual actions::UnitWorkOutcome HandOver(MapManager& map, const actions::Quantities& quantities) = 0;
    virtual ReturnScreen Return() const = 0;
    // After a hand-over, before the map is asked for the receiver's view.
    virtual void Completed() {}
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBackButton(); }
    void SetFields(const actions::Quantities& quantities);
    // Labels and counts at zero, every row hidden.
    void ClearRows();
    void FillRowNames(const LanguageData& data);
};

class popJoinForces : public JoinForcesDialog {
public:
    explicit popJoinForces(Screens& screens);

protected:
    void Fill(const LanguageData& data) override;
    actions::UnitWorkOutcome HandOver(MapManager& map, const actions::Quantities& quantities) override;
    ReturnScreen Return() const override { return ReturnScreen::JoinForces; }
};

}  // namespace gridfront
