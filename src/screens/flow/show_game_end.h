#pragma once
// The screen that closes a game when one country is left: the result with its animation and
// sound, the human country and what it held at the end, the historians' verdict on the share of
// the map it held, and a closing sentence. Once per game it books the finished game: a history
// row, one more game completed, the land held added to the command experience, the next map
// unlocked after a win at difficulty 3 on the highest map unlocked, and the account saved and
// sent. From here the player starts anew or goes back to the ended game's map.
#include <functional>

#include "screens/ui/animated_pictures.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameEnd : public Screen {
public:
    explicit showGameEnd(Screens& screens);

    // The achievements screen's report of an achievement just completed; until that screen is in
    // the game, an achievement completed here waits, unreported, for the next account load.
    static inline std::function<void(int achievement)> reportAchievements;

    platform::Label *title, *subTitle, *ResultsText, *CountryText, *TilesTypeTxt, *TilesTxt, *CitiesTypeTxt, *CitiesTxt,
        *FactoriesTypeTxt, *FactoriesTxt, *GeneralsTypeTxt, *GeneralsTxt, *moreTaldrinGamesTxt, *startNewGameTxt,
        *backToMapTxt;
    platform::Image *menuIcon, *CountryImage;
    platform::Widget* CenterLLGO;
    platform::RawImage* animation;
    platform::Button *startNewGameButton, *backToMapButton;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

    void startNewGame();
    void goBackToMap();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnFrame() override;
    void Back() override { startNewGame(); }

private:
    // The unlock notice, when it is due: true when it opened.
    bool UnlockNotice();
};

}  // namespace gridfront
