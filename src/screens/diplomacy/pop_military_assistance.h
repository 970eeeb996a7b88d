#pragma once
// Units of eight types given from the national stocks to an ally, typed into one field per type;
// the gift uses up the turn's diplomatic step toward that country and shows in the results.
#include <array>

#include "actions/diplomacy_actions.h"
#include "screens/ui/screen.h"

namespace gridfront {

class popMilitaryAssistance : public Screen {
public:
    explicit popMilitaryAssistance(Screens& screens);
    static constexpr std::size_t kTypes = actions::kAssistanceUnitTypes.size();

    // In the order of the unit types given: armoured vehicles, tanks, artillery, anti-air, attack
    // helicopters, interceptors, battleships, submarines.
    std::array<platform::InputField*, kTypes> inputs{};
    std::array<platform::Label*, kTypes> displayTexts{};
    platform::Label *popTitle, *clickCloseText, *clickSendText, *sentAidText;
    platform::Button *clickClose, *clickSend;
    platform::Widget* sentAidGO;

    // Requests handled on the next frame, and whether the sent notice shows.
    bool activateUpdate = false, forcesSent = false, forcesSentShowText = false;

    void SubmitData();
    void goBackButton();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBackButton(); }
};

}  // namespace gridfront
