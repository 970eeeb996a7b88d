#pragma once
// What the human buys and sells: resources on the market, units for the national stock, garrison
// units for a city or a site of its own, units sold back, and money given to an ally. Every deal
// is a quantity of the one ladder of 25 rungs, or all that can be had; quantities are never typed.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screens, the tools and the tests alike; a refusal changes and saves nothing. Market and
// weapons trades stay in memory until the next save; a garrison purchase and a gift are saved at
// once. Sums that could pass the 32-bit range are made in 64 bits: a price the money cannot pay is
// refused, money and stocks that would pass the range are held at its top.
#include <array>
#include <cstdint>
#include <vector>

#include "state/message_codes.h"

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::actions {

// The rungs of the ladder, and the tap that takes all that can be had.
inline constexpr std::array<int, 25> kQuantityLadder = {1,    5,    10,   25,   50,    75,    100,   125,   150,
                                                        200,  250,  500,  750,  1000,  1500,  2000,  2500,  5000,
                                                        7500, 10000, 15000, 20000, 25000, 50000, 100000};
inline constexpr int kAllQuantity = 999999;

// What a deal is about: a market resource (1..18), a unit type of the national stock (1..16), or
// garrison units (1..5) of the city or site on the cell the player picked (`clickedPosition`).
enum class TradeItem { Resource, Weapon, CityGarrison, SiteGarrison };

// What one opening of a dialog offers: the price of one unit and the most that can be had (both
// 0 when nothing can).
struct Offer {
    int unitPrice = 0;
    int most = 0;
};

// How many units of a type (1..16) the money buys; 0 below the price of one.
int AffordableUnits(int money, int unitType);

// The purchase of `type`, from the human's money as saved (and the market's availability for a
// resource, the room left in the garrison for garrison units).
Offer PurchaseOffer(Zorv_Handler& s, TradeItem item, int type);
// The sale of `type` from the human's stock; troops and garrisons are not sold.
Offer SaleOffer(Zorv_Handler& s, TradeItem item, int type);

// The ladder's rungs a dialog shows for an offer, in ladder order, and whether it shows All: a
// purchase shows every rung up to the most and All; a sale does the same but hides the rungs 1
// and 5 for armoured vehicles, tanks and artillery, and hides All when a shown rung is the most.
struct Choices {
    std::vector<int> rungs;
    bool all = false;
};
Choices PurchaseChoices(const Offer& offer);
Choices SaleChoices(TradeItem item, int type, const Offer& offer);

// What a sale of `quantity` pays: 80 % of quantity x price, in single precision, rounded to the
// nearest (halves to even); the product is made in 64 bits.
std::int64_t SaleProceeds(int quantity, int unitPrice);

enum class DealStep {
    Done,     // carried out
    Refused,  // a check failed: the message dialog shows `message`
    Back,     // nothing done and nothing to say: the dialog returns to its parent
};

struct DealOutcome {
    DealStep step = DealStep::Back;
    MessageCode message = MessageCode::None;  // Refused: why
    int quantity = 0;                         // Done: how many
    std::int64_t total = 0;                   // Done: what was paid or received
    bool saved = false;                       // Done: the save file was written
    int most = 0;  // Refused for the money: the most the player could have had (the message names it)
};

// The tap on rung `tap` (or kAllQuantity) of a purchase. Refused with CannotAffordQuantity when the
// money cannot pay the total or there is nothing to pay for; a garrison purchase of nothing, or
// for a cell that no longer holds the player's city or site, goes back without a word. A resource
// also takes from the market's availability; garrison units stand in the city or site at once,
// and the game is saved.
DealOutcome Buy(Zorv_Handler& s, TradeItem item, int type, int tap);
// The tap of a sale: refused with NothingToSell when the tap or the proceeds are below 1. A sold
// resource goes back to the market's availability.
DealOutcome Sell(Zorv_Handler& s, TradeItem item, int type, int tap);
// The gift of money to `targetCountryID`: the tap's amount, or all the money. Refused with
// NoMoneyToSend when it is not above 0 or more than the money; a target that is no other country
// of the game goes back without a word. A gift is the turn's diplomatic step toward that country:
// it is in the relations news, marked as taken, saved, and handed to the diplomacy results.
DealOutcome SendMoney(Zorv_Handler& s, int targetCountryID, int tap);

}  // namespace gridfront::actions
