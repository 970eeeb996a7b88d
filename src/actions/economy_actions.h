#pragma once
// What the human does with the economy: research a technology with money and sell every stock on
// the market at once; and the figures the economy and factories reports read, computed by the
// routines the pass of the turn pays from, so what is shown is what is paid.
//
// The actions keep the contract of actions/diplomacy_actions.h. Research and selling change the
// records in memory; the next save of the game writes them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "state/kinds.h"
#include "state/message_codes.h"
#include "state/working_copy.h"

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::actions {

// ---- research ----

// How a technology's next step is priced.
enum class Pricing {
    Levelled,    // the base price times the level (a level below 1 as 1); up to its cap
    Flat,        // the base price at every level; up to its cap
    Protection,  // the base price; each purchase adds turns of protection, without a cap
};

struct TechnologyRow {
    int id;          // 1..24, the order of the research screen
    int basePrice;
    int cap;         // 0 for the protections
    Pricing pricing;
    bool seaOnly;    // offered only on maps with sea
    int typeText;    // the name's text id
    int description;  // the description's text id; 0 where the information blocks describe it
};

// The 24 technologies in id order.
std::span<const TechnologyRow> Technologies();
// The row of technology 1..24, none for any other id.
const TechnologyRow* TechnologyOf(int technologyID);
// Turns of protection one purchase adds.
inline constexpr int kProtectionTurns = 5;

// A row at or above its cap (never a protection).
bool AtCap(const PlayerCopy& x, const TechnologyRow& row);
// The price of the row's next step after the research partners' discount; none when the step
// has no price (a levelled price that comes to less than 1).
std::optional<int> TechnologyPrice(const PlayerCopy& x, const TechnologyRow& row, int researchPartners);
// Whether the row's buy control is offered: a price the money covers, money above 0, below the
// cap.
bool CanBuyTechnology(const PlayerCopy& x, const TechnologyRow& row, int researchPartners);

struct Research {
    bool bought = false;
    MessageCode message = MessageCode::None;  // not bought: NotEnoughMoney, or None when not offered
    int price = 0;                            // bought: what it cost
};
// The human buys the next step of a technology: loads its copy and research pacts, then refuses
// with NotEnoughMoney when there is no price or the money does not cover it (or is 0 or less). A
// technology at its cap, a naval one on a map without sea or an unknown id is not offered: it is
// refused with no message. Bought: the level rises by 1 (a protection by 5 turns), the price is
// taken and the player's row written in memory.
Research BuyTechnology(Zorv_Handler& s, int technologyID);

// ---- the market ----

// The human sells the whole stock of every resource at the full market price (no deduction, the
// market's offer and prices as they were), the sum kept in range. True when anything was sold;
// then the player's row and the market are written in memory. Negative stocks stay as they are.
bool SellAllResources(Zorv_Handler& s);

// ---- the reports ----

// The economy of the human's coming turn, as the pass will settle it.
struct EconomyFigures {
    int land = 0;
    std::int64_t landIncome = 0;
    int cities = 0, cityIncome = 0;
    int sites = 0;
    std::int64_t resourceValue = 0;  // stocks at market prices
    int tradePartners = 0;
    std::int64_t tradeIncome = 0;
    int researchPartners = 0, researchDiscount = 0;
    int commanders = 0;
    std::int64_t expenses = 0;
    std::int64_t income = 0;
    std::int64_t profit = 0;  // income less expenses, 0 when the expenses reach the income
};
// Loads the human's copy, the market and the trade and research pacts, then counts. Sets
// ownLandX.
EconomyFigures ReadEconomy(Zorv_Handler& s);
// The same figures of the country in the Defender copy, as a spy's economic report tells them:
// its pacts and the market's prices loaded.
EconomyFigures ReadSpiedEconomy(Zorv_Handler& s);

// The human's sites of each kind and their production per turn (index = kind 1..18), as counted
// on the map now; the counts replace the X copy's factories and the production the per-turn
// figures the market shows. Nothing is written to the player's row.
struct FactoryFigures {
    std::array<int, kResourceTypes + 1> sites{}, production{};
};
FactoryFigures ReadFactories(Zorv_Handler& s);

}  // namespace gridfront::actions
