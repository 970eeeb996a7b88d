#pragma once
// The diplomatic actions the human may take toward one other country, with their prices: each is
// shown by the relation toward that country and the pacts in force. A choice is checked and
// carried out by the diplomacy action, then the results show it; sending money and military
// assistance open their dialogs instead.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuDiplomacy : public Screen {
public:
    explicit menuDiplomacy(Screens& screens);
    static constexpr int kActions = 22;

    // How many countries are at war with the human, counted when the menu is shown.
    int CountriesAtWarX = 0;

    platform::Label *menuTitle, *menuSubTitle;
    platform::Button* backButton;

    void selectedDiplomacyAction(int relationsSelected);
    void goBackToScreen();
    // Whether row n (1..22) is shown, from the rows loaded when the menu was shown.
    bool RowShown(int n) const;
    platform::Button& Row(int n) const { return rows_.Row(static_cast<std::size_t>(n - 1)); }

    // Whether choosing action n can come to anything: the rules carry out nothing for some.
    static bool HasEffect(int n);

    template <int N>
    bool Shows() const {
        return RowShown(N);
    }
    template <int N>
    bool Offers() const {
        return HasEffect(N);
    }

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
