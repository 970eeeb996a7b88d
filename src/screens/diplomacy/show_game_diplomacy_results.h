#pragma once
// One diplomatic event: the two countries with their flags and names, the event's sentence, its
// animation and sound. An offer a computer country made to the human and that waits for an
// answer is answered here, Agree or Refuse.
#include <string>

#include "screens/ui/event_screen.h"

namespace gridfront {

class showGameDiplomacyResults : public EventScreen {
public:
    explicit showGameDiplomacyResults(Screens& screens);

    // A request to refresh the texts and buttons on the next frame.
    static inline bool updateScreen = false;

    platform::Image *menuIcon, *SenderImage, *TargetImage;
    platform::Label *Title, *SenderText, *TargetText, *ResultsText, *agreeActionText, *refuseActionText, *MenuText;
    platform::Button *agreeAction, *refuseAction, *menuButton;

    void AgreeToOffer();
    void RefuseOffer();
    void backToDiplomacyScreen();
    void showGameMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { backToDiplomacyScreen(); }

private:
    // The sheet of an animation key, painted the first time it is asked for; none for a key of no
    // diplomatic event.
    const GifData* Sheet(const std::string& key);
    // The animation and the sound of the event as it stands.
    void PlayDiplomaticEvent();
    void Answer(bool agree);
};

}  // namespace gridfront
