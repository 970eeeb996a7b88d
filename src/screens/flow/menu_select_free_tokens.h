#pragma once
// The free tokens menu, docked beside what lies under it: a bonus for following the game on each
// social network, the invitation to friends, the rewarded advert and the way to the achievements.
// It returns to the token shop.
#include <array>
#include <string>

#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectFreeTokens : public Screen {
public:
    explicit menuSelectFreeTokens(Screens& screens);

    // The offers in their rows' order: the six networks, the reported offer 7 (no row of its
    // own), the invitation 8, the advert 777 and the achievements 10.
    static constexpr int kAdvertOffer = 777;
    static constexpr std::array<int, 10> kOffers{1, 2, 3, 4, 5, 6, 7, 8, kAdvertOffer, 10};

    platform::Label* menuTitle;
    // The offer rows 1..10 (index 0 unused; row 9 is the advert's).
    std::array<platform::Button*, 11> option{};
    std::string messageInvite;
    // The social bonus's token update has ended: redraw, then back to the shop.
    bool backPackages = false, updateData = false;

    void selectedOption(int selectOption);
    // The social bonus of state.selectedFreeOption; type 1 from this menu, 0 from elsewhere.
    void redirectToSocial(int type);
    void UserChoseToWatchAd();
    void goBackToScreen();
    void resetParameters();
    bool OffersAchievements() const;

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
