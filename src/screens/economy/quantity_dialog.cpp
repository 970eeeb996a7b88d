/*
 * Runs every deal along one path. Fill asks the trade actions for an offer and the choices it
 * allows and shows the matching buttons; a press goes to totalClicked, which has an action carry
 * the deal out. The kind settles what differs between the dialogs, while the state holds the
 * selected item or country, which must be set before the dialog opens. A refusal raises a message,
 * and a finished purchase or sale marks the parent for refreshing where it needs that, then opens
 * it.
 */
#include "screens/economy/quantity_dialog.h"

#include <string>

#include "localisation/text.h"
#include "rules/constants_general.h"
#include "rules/resources_manager.h"
#include "rules/weapons.h"
#include "screens/ui/layout.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {

using actions::TradeItem;

// A dialog keeps a reference to its kind, not a copy, so these rows have to live as long as the
// screens do.
const QuantityDialogKind kBuyResources{ScreenId::menuBuyResources, Deal::Buy, TradeItem::Resource,
                                       ScreenId::showGameMarket, ReturnScreen::Market, "totalBuy"};
const QuantityDialogKind kBuyWeapons{ScreenId::menuBuyWeapons, Deal::Buy, TradeItem::Weapon,
                                     ScreenId::showGameWeaponsDepotBuy, ReturnScreen::WeaponsDepotBuy, "totalBuy"};
const QuantityDialogKind kBuyCityDefenses{ScreenId::menuSelectCityDefensesBuy, Deal::Buy, TradeItem::CityGarrison,
                                          ScreenId::menuSelectCityDefenses, ReturnScreen::CityDefenses, "totalBuy"};
const QuantityDialogKind kBuyResourceDefenses{ScreenId::menuSelectResourceDefensesBuy, Deal::Buy,
                                              TradeItem::SiteGarrison, ScreenId::menuSelectResourceDefenses,
                                              ReturnScreen::SiteDefenses, "totalBuy"};
// The item is not what a gift deals in: Type and totalClicked look at the deal before they look at
// the item.
const QuantityDialogKind kSendMoney{ScreenId::menuDiplomacySendMoney, Deal::Send, TradeItem::Resource,
                                    ScreenId::showGameDiplomacy, ReturnScreen::Diplomacy, "totalSend"};
const QuantityDialogKind kSellResources{ScreenId::menuSellResources, Deal::Sell, TradeItem::Resource,
                                        ScreenId::showGameMarket, ReturnScreen::Market, "totalSell"};
const QuantityDialogKind kSellWeapons{ScreenId::menuSellWeapons, Deal::Sell, TradeItem::Weapon,
                                      ScreenId::showGameWeaponsDepotSell, ReturnScreen::WeaponsDepotSell, "totalSell"};

namespace {

using namespace theme;
using namespace layout;

// With 25 rungs this is 25: indexes 0 to 24 are the rungs and the last button is All.
constexpr std::size_t kAll = QuantityDialog::kButtons - 1;
// The effect follows the quantity pressed, not the number of units the deal came to.
constexpr int kSingleSound = 1, kManySound = 2;

std::string Amount(std::int64_t value) { return Functions::getFormatedAmountLong(value); }
std::string Suffix(std::size_t i) {
    return i == kAll ? std::string("All") : std::to_string(actions::kQuantityLadder[i]);
}
int QuantityOf(std::size_t i) { return i == kAll ? actions::kAllQuantity : actions::kQuantityLadder[i]; }

}  // namespace

QuantityDialog::QuantityDialog(Screens& owner, const QuantityDialogKind& kind) : Screen(owner, kind.id), kind_(kind) {
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    scrollViewCheck = frame.list;
    auto& iconBox = AddListBlock(*frame.list, "menuIconBox", kIconLarge + kGap);
    menuIcon = &AddImage(iconBox, "menuIcon");
    Place(*menuIcon, Centred(kIconLarge, kIconLarge));
    // A gift has nothing to picture.
    iconBox.SetActive(kind.deal != Deal::Send);
    for (std::size_t i = 0; i < kButtons; ++i) {
        // Copied into the handler, since the loop's variables are gone by the time of a press. The
        // button, its text and its quantity share one index, which Fill relies on.
        const int quantity = QuantityOf(i);
        buttons[i] = &AddMenuRow(*frame.list, kind.buttonStem + Suffix(i), [this, quantity] { totalClicked(quantity); },
                                 "OptionText" + Suffix(i));
        OptionText[i] = buttons[i]->Caption();
    }
    theme::Style(*buttons[kAll], kind.deal == Deal::Sell ? ButtonRole::Danger : ButtonRole::Main);
}

// Gives the id that the offers, actions and names work with. Both garrison kinds use the selected
// weapon type, as the depots do; only resources have a selection of their own. For a gift the
// receiving country takes the item's place.
int QuantityDialog::Type() const {
    if (kind_.deal == Deal::Send) return state.targetCountryID;
    return kind_.item == TradeItem::Resource ? state.selectedResourcesType : state.selectedWeaponType;
}

std::string QuantityDialog::ItemName() const {
    return kind_.item == TradeItem::Resource ? ResourcesManager::GetResourceText(Type())
                                             : Weapons::GetWeaponText(Type());
}

// Clears both marks at each opening, so that nothing left by an earlier message carries over.
void QuantityDialog::OnShown() { state.message.generalErrorShow = state.message.redirectToScreen = 0; }

std::string QuantityDialog::RungText(const LanguageData& data, int quantity) const {
    const bool all = quantity == actions::kAllQuantity;
    // All stands for offer.most, so Fill must set the offer before it asks for the texts.
    const int n = all ? offer.most : quantity;
    switch (kind_.deal) {
        case Deal::Send:
            // The text is empty when the player cannot give the amount: with $500 a quantity of
            // 1,000 has none, while All reads 500. Below $1 even All is empty.
            if (state.X.Money < 1 || (!all && state.X.Money < quantity)) return {};
            return ReplaceAll(Raw(data, 10363), "{moneyToSend}", Amount(all ? state.X.Money : quantity));
        case Deal::Sell: {
            // With nothing to sell the profit is 0, and SaleProceeds is not asked.
            const std::int64_t profit = offer.most > 0 ? actions::SaleProceeds(n, offer.unitPrice) : 0;
            std::string text = ReplaceAll(Raw(data, 10232), "{numberOfUnits}", Amount(n));
            return Prepared(ReplaceAll(std::move(text), "{totalProfit}", Amount(profit)));
        }
        case Deal::Buy: break;
    }
    // Only purchases get this far. n is widened before the multiplication because 100,000 units at
    // $30,000 make 3,000,000,000, more than a 32-bit int holds.
    const std::string total = " - $" + Amount(std::int64_t{n} * offer.unitPrice);
    if (kind_.item == TradeItem::Resource) {
        if (all) return Prepared(Raw(data, 10227) + " " + Amount(n) + " " + ItemName() + total);
        return Prepared(Amount(n) + " " + ItemName() + total);
    }
    // All is tested before the single unit, so an All that comes to 1 still uses the wording for
    // many.
    if (all) return Prepared(Raw(data, 10227) + " " + Amount(n) + " " + Raw(data, 10226) + total);
    if (n == 1) return Prepared("1 " + Raw(data, 10225) + total);
    return Prepared(Amount(n) + " " + Raw(data, 10226) + total);
}

void QuantityDialog::Fill(const LanguageData& data) {
    const int type = Type();
    actions::Choices choices;
    switch (kind_.deal) {
        case Deal::Buy:
            offer = actions::PurchaseOffer(state, kind_.item, type);
            choices = actions::PurchaseChoices(offer);
            menuTitle->text = Prepared(Raw(data, 10224) + " " + ItemName());
            break;
        case Deal::Sell:
            offer = actions::SaleOffer(state, kind_.item, type);
            choices = actions::SaleChoices(kind_.item, type, offer);
            menuTitle->text = Prepared(Raw(data, 10231) + " " + ItemName() + "\r\n" + Raw(data, 10230) + ": " +
                                       std::to_string(Constants::TaxesOnEverySell) + "%");
            break;
        case Deal::Send:
            // Brings in the human player's data before the money is read from state.X.
            state.getPlayerDataX(kHumanPlayerID);
            // For a gift the offer serves to choose the rungs; RungText takes the amount from
            // state.X.Money instead.
            offer = {0, state.X.Money};
            choices = actions::PurchaseChoices(offer);
            menuTitle->text = Txt(data, 10336);
            break;
    }
    const bool resource = kind_.item == TradeItem::Resource;
    menuIcon->SetPicture(resource ? ResourcesManager::GetResourceSprite(type) : Weapons::GetWeaponImage(type));
    // Every button is hidden first, because the last fill may have shown others. Hidden ones get
    // their texts too.
    for (std::size_t i = 0; i < kButtons; ++i) {
        OptionText[i]->text = RungText(data, QuantityOf(i));
        buttons[i]->SetActive(false);
    }
    // Rungs are matched by value, so their order in the choices does not matter, and a number that
    // is not on the ladder shows no button.
    for (std::size_t i = 0; i < kAll; ++i)
        for (int rung : choices.rungs)
            if (rung == actions::kQuantityLadder[i]) buttons[i]->SetActive(true);
    buttons[kAll]->SetActive(choices.all);
}

// The quantity may be actions::kAllQuantity; it is handed on as it is, and the action settles the
// real number. Gifts are handled apart, because they end on another screen and mark no parent.
void QuantityDialog::totalClicked(int quantity) {
    if (kind_.deal == Deal::Send) {
        const actions::DealOutcome sent = actions::SendMoney(state, state.targetCountryID, quantity);
        if (sent.step == actions::DealStep::Refused) {
            RaiseMessage(sent.message, kind_.refusedTo);
        } else if (sent.step == actions::DealStep::Back) {
            goBackToScreen();
        } else {
            // Asked for before the opening, so that the results are drawn for this gift and not
            // for an earlier one.
            screens.RequestRedraw(ScreenId::showGameDiplomacyResults);
            Open(ScreenId::showGameDiplomacyResults);
        }
        return;
    }
    const int type = Type();
    const actions::DealOutcome outcome = kind_.deal == Deal::Buy ? actions::Buy(state, kind_.item, type, quantity)
                                                                 : actions::Sell(state, kind_.item, type, quantity);
    if (outcome.step == actions::DealStep::Refused) {
        // Stored before the message is raised, so that it is there when the message shows. Other
        // refusals leave the old number in place.
        if (outcome.message == MessageCode::CannotAffordQuantity) state.unitsMaxCanBuy = outcome.most;
        RaiseMessage(outcome.message, kind_.refusedTo);
        return;
    }
    if (outcome.step == actions::DealStep::Back) {
        // Returns without a refresh mark or a sound, unlike a finished deal.
        goBackToScreen();
        return;
    }
    // The parent shows the new stock and money at once.
    if (kind_.parent == ScreenId::showGameWeaponsDepotBuy) state.updateWeaponsDepotBuyData = true;
    // The marks are set before Open, so the parent finds them when it shows. The two garrison
    // lists have none here.
    if (kind_.parent == ScreenId::showGameWeaponsDepotSell) state.updateWeaponsDepotSellData = true;
    if (kind_.parent == ScreenId::showGameMarket) screens.RequestRedraw(ScreenId::showGameMarket);
    Open(kind_.parent);
    // After the opening, which stops the sound: the deal's effect replaces the parent's music.
    if (platform::Scheduler* runner = screens.RoutineRunner())
        runner->Start(this, SoundManager::PlaySoundThread(
                                Sound::getSoundEffect(quantity == 1 ? kSingleSound : kManySound), false));
}

void QuantityDialog::goBackToScreen() { Open(kind_.parent); }

}  // namespace gridfront
