#pragma once
// The token shop: the balance and player id, the options tokens unlock with their prices and buy
// buttons, and the ways to free tokens, the account and the contact mail.
#include <map>

#include "screens/ui/screen.h"

namespace gridfront {

class showGamePackages : public Screen {
public:
    explicit showGamePackages(Screens& screens);

    platform::Label *Title, *subTitle, *FreeTokensText, *ReloadTokensText, *typeText, *tokensCostText,
        *TaldrinInfoData, *TaldrinContactInfo, *contactText, *accountText;
    platform::ScrollList* scrollViewContent;
    platform::Button *freeTokensButton, *reloadButton, *contactButton, *accountButton;

    // One option's row: its title, price, information and buy buttons.
    struct OptionRow {
        platform::Widget* row = nullptr;
        platform::Label* optionText = nullptr;
        platform::Label* TokenCostText = nullptr;
        platform::Button* optionBuy = nullptr;
        platform::Label* optionBuyTxt = nullptr;
        platform::Button* optionInfo = nullptr;
    };
    std::map<int, OptionRow> options;  // by option number: 1..43 and 51

    // A spend waits for the server: further spends do nothing and every buy button is off.
    bool isTransactionInProgress = false;
    // Account rows the last account check counted.
    int accountCheck = 0;

    void selectedOption(int optionNumber);
    void showOptionInformation(int optionNumber);
    void showFreeTokensScreen();
    void reloadTokensData();
    void contactUSByEmail();
    void connectUser();
    void goBack();
    void checkPlayerData();
    void SetAllBuyButtonsInteractable(bool isInteractable);

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBack(); }

private:
    bool shownBefore_ = false;
};

}  // namespace gridfront
