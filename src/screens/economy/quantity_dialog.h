#pragma once
// The one quantity dialog, docked beside the map: how many of one thing to buy or sell, or how much
// money to give, chosen from the ladder of 25 quantities and All. A row of the kinds below makes
// each of the game's seven dialogs: what it deals in, where the player comes from and returns to,
// and where a refusal's message leads. It shows only the quantities that can be had, carries out
// the tapped one through the trade actions, and returns to its parent (a gift to the diplomacy
// results).
#include <array>

#include "actions/trade_actions.h"
#include "screens/ui/screen.h"

namespace gridfront {

enum class Deal { Buy, Sell, Send };

struct QuantityDialogKind {
    ScreenId id;
    Deal deal;
    actions::TradeItem item;
    ScreenId parent;          // the way back, and where a deal returns
    ReturnScreen refusedTo;   // where the message of a refusal leads
    const char* buttonStem;   // the ladder's buttons are <stem>1 ... <stem>100000, <stem>All
};

// The seven dialogs.
extern const QuantityDialogKind kBuyResources, kBuyWeapons, kBuyCityDefenses, kBuyResourceDefenses, kSendMoney,
    kSellResources, kSellWeapons;

class QuantityDialog : public Screen {
public:
    QuantityDialog(Screens& screens, const QuantityDialogKind& kind);

    // The 25 rungs, then All.
    static constexpr std::size_t kButtons = actions::kQuantityLadder.size() + 1;
    platform::Label* menuTitle;
    platform::Image* menuIcon;
    std::array<platform::Label*, kButtons> OptionText{};
    std::array<platform::Button*, kButtons> buttons{};
    // What this opening offers (the send dialog offers the money itself).
    actions::Offer offer;

    // The press on a ladder button: the rung, or actions::kAllQuantity.
    void totalClicked(int quantity);
    void goBackToScreen();
    const QuantityDialogKind& Kind() const { return kind_; }

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    int Type() const;
    std::string ItemName() const;
    std::string RungText(const LanguageData& data, int quantity) const;
    const QuantityDialogKind& kind_;
};

}  // namespace gridfront
