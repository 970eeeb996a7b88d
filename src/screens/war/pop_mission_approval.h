#pragma once
// The last step before a war action or a spy mission is carried out: the target, the limits of
// the turn and what was used of them, the action or mission with its picture, name, explanation
// and (for a mission) its price and chances; confirming carries it out, cancelling goes back to
// the options it came from, or to the map for loading and unloading.
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

class popMissionApproval : public Screen {
public:
    // The map engine carries the actions out; without one, confirming does nothing.
    popMissionApproval(Screens& screens, MapManager* map);

    platform::Label *menuTitle, *menuSubTitle1, *menuSubTitle2, *optionTextData, *sendActionText, *cancelActionText;
    platform::Label *optionTextInfoA, *optionTextInfoB, *optionTextInfoC, *optionTextInfoD, *optionTextInfoE,
        *optionTextInfoF, *optionTextInfoG;
    platform::Widget *optionTextInfoAShow, *optionTextInfoBShow, *optionTextInfoCShow, *optionTextInfoDShow,
        *optionTextInfoEShow, *optionTextInfoFShow, *optionTextInfoGShow;
    platform::Image *topImage, *optionImage;
    platform::Button *sendButton, *cancelButton;

    // The two modes, chosen by `optionViewScreen`.
    static constexpr int kSpyMode = 1, kWarMode = 2;

    void sendAction();
    void goBack();
    void goBackToMap();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBack(); }

private:
    void FillTarget(const LanguageData& data, std::string& name);
    void SendSpyMission();
    void SendWarAction();
    // The screen, or the map while that screen is not in the game yet (what was done is saved).
    void OpenOrMap(ScreenId target, bool keepSound = true);
    MapManager* map_;
};

}  // namespace gridfront
