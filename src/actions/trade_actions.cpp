/*
 * Quotes and carries out the human's trades: resources and units bought and sold, garrison units
 * placed in a city or site, and money given to another country. Each call first loads the saved
 * human into s.X, and for quotes, buys and sales the market too, then works on those copies. A buy
 * or sale makes its offer afresh and turns the tap into a quantity against it, so an offer shown
 * earlier does not decide. Money and stocks change only after the checks, and the changed copies
 * are then written back.
 */
#include "actions/trade_actions.h"

#include <algorithm>

#include "map/map_manager.h"
#include "rules/constants_general.h"
#include "rules/resources_manager.h"
#include "rules/weapons.h"
#include "state/numbers.h"
#include "state/records.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

constexpr int kSendMoney = 9;

// The garrison a city or a site holds, by garrison type 1..5 (a site holds no artillery).
struct GarrisonFields {
    int CitiesDataEntry::*city;
    int ResourcesDataEntry::*site;
};
// Row type - 1 belongs to garrison type 1..5. The null site pointer makes GarrisonField return
// null for artillery at a site, so such a purchase gets an empty offer.
constexpr GarrisonFields kGarrison[] = {
    {&CitiesDataEntry::CityDefendingTroops, &ResourcesDataEntry::ResourceDefendingTroops},
    {&CitiesDataEntry::CityDefendingAPCs, &ResourcesDataEntry::ResourceDefendingAPCs},
    {&CitiesDataEntry::CityDefendingTanks, &ResourcesDataEntry::ResourceDefendingTanks},
    {&CitiesDataEntry::CityDefendingArtillery, nullptr},
    {&CitiesDataEntry::CityDefendingAntiAir, &ResourcesDataEntry::ResourceDefendingAntiAir},
};
constexpr int kGarrisonTypes = 5;

bool Garrison(TradeItem item) { return item == TradeItem::CityGarrison || item == TradeItem::SiteGarrison; }

// The player's own city or site on the picked cell: the entry whose id is the cell's.
struct Holding {
    TilePtr tile;
    CitiesDataEntry* city = nullptr;
    ResourcesDataEntry* site = nullptr;
    explicit operator bool() const { return city || site; }
};
// The pointers found lead into the tile's own lists, so a write through them changes the tile
// itself; the tile is kept beside them because Buy hands it to UpdateMapTile. An empty Holding
// covers a missing map, a cell of another owner and an id with no entry.
Holding HoldingAt(const Zorv_Handler& s, TradeItem item) {
    Holding h;
    if (!MapManager::Instance) return h;
    h.tile = MapManager::Instance->GetTileData(s.clickedPosition);
    // Without the test on PlayerID, a player id of 0 would match a cell whose Ownership is 0.
    if (!h.tile || h.tile->Ownership != s.X.PlayerID || s.X.PlayerID <= 0) return h;
    if (item == TradeItem::CityGarrison && h.tile->CityID > 0 && h.tile->CitiesData) {
        for (CitiesDataEntry& city : *h.tile->CitiesData)
            if (city.CityDesignatedID == h.tile->CityID) {
                h.city = &city;
                break;
            }
    }
    if (item == TradeItem::SiteGarrison && h.tile->ResourceID > 0 && h.tile->ResourcesData) {
        for (ResourcesDataEntry& site : *h.tile->ResourcesData)
            if (site.ResourceDesignatedID == h.tile->ResourceID) {
                h.site = &site;
                break;
            }
    }
    return h;
}
int* GarrisonField(const Holding& h, int type) {
    if (type < 1 || type > kGarrisonTypes) return nullptr;
    const GarrisonFields& f = kGarrison[type - 1];
    if (h.city) return &(h.city->*f.city);
    if (h.site && f.site) return &(h.site->*f.site);
    return nullptr;
}

// The place of a unit type in the counts, which keep the saved order (battleships first).
std::size_t CountIndex(int unitType) {
    // These two types sit in each other's place: by the plain rule of type minus 1, transport
    // ships (11) would be at 10 and battleships (12) at 11. The other types keep the rule, so 13
    // is at 12.
    if (unitType == unit::TransportShips) return 11;
    if (unitType == unit::Battleships) return 10;
    return static_cast<std::size_t>(unitType - 1);
}

// The pointer leads into s.X, so a change through it needs updatePlayerDataX afterwards. Resources
// counts from 1, so type 1 is at index 1. Garrison items have no stock here and give null.
int* Stock(Zorv_Handler& s, TradeItem item, int type) {
    if (item == TradeItem::Resource) return type >= 1 && type <= kResourceTypes ? &s.X.Resources[static_cast<std::size_t>(type)] : nullptr;
    if (item == TradeItem::Weapon) return s.X.UnitStock(type);
    return nullptr;
}

// The copies a deal reads, as saved: the human and the market.
void LoadCopies(Zorv_Handler& s) {
    s.getPlayerDataX(kHumanPlayerID);
    s.getMarketData();
}

int Quantity(int tap, const Offer& offer) { return tap == kAllQuantity ? offer.most : tap; }

Offer PurchaseOfferLoaded(Zorv_Handler& s, TradeItem item, int type) {
    const int money = s.X.Money;
    switch (item) {
        case TradeItem::Resource: {
            if (type < 1 || type > kResourceTypes) return {};
            std::array<int, ResourcesManager::ResourceKinds> prices{};
            // The market's prices start at index 1 and the cost calculation takes them from 0, so
            // type 3 is read at index 2.
            std::copy(s.market.Price.begin() + 1, s.market.Price.end(), prices.begin());
            const int price = prices[static_cast<std::size_t>(type - 1)];
            if (money < price) return {};
            const int canBuy = ResourcesManager::GetResourcesCosts(money, prices)[static_cast<std::size_t>(type - 1)];
            // The smaller of what the money buys and what the market has: money for 40 with 25
            // available offers 25. A negative availability counts as 0.
            return {price, std::max(0, std::min(canBuy, s.market.Available[static_cast<std::size_t>(type)]))};
        }
        case TradeItem::Weapon: {
            const int price = Weapons::GetUnitPrice(type);
            if (price <= 0 || money < price) return {};
            return {price, AffordableUnits(money, type)};
        }
        case TradeItem::CityGarrison:
        case TradeItem::SiteGarrison: {
            const Holding h = HoldingAt(s, item);
            // Past this test h.city or h.site is set, which the choice of level below depends on.
            if (!GarrisonField(h, type)) return {};
            const int price = Weapons::GetUnitPrice(type);
            if (money < price) return {};
            Weapons::Garrison current{};
            for (int t = 1; t <= kGarrisonTypes; ++t)
                if (const int* field = GarrisonField(h, t)) current[static_cast<std::size_t>(t - 1)] = *field;
            const int level = h.city ? h.city->CityLevel : h.site->ResourceLevel;
            const auto canBuy = Weapons::GetMaxDefensesCanBuy(money, h.city ? 1 : 2, level, current);
            return {price, canBuy[static_cast<std::size_t>(type - 1)]};
        }
    }
    return {};
}

Offer SaleOfferLoaded(Zorv_Handler& s, TradeItem item, int type) {
    if (item == TradeItem::Weapon && type == unit::Troops) return {};
    const int* stock = Stock(s, item, type);
    if (!stock || *stock <= 0) return {};
    const int price = item == TradeItem::Resource ? s.market.Price[static_cast<std::size_t>(type)] : Weapons::GetUnitPrice(type);
    return {price, *stock};
}

bool ShowsSmallRungs(TradeItem item, int type) {
    return !(item == TradeItem::Weapon &&
             (type == unit::ArmoredVehicles || type == unit::Tanks || type == unit::Artillery));
}

}  // namespace

// The range test guards the index: CountIndex(0) would turn -1 into a huge unsigned number.
int AffordableUnits(int money, int unitType) {
    if (unitType < 1 || unitType > kUnitTypes) return 0;
    return Weapons::GetUnitsCosts(money)[CountIndex(unitType)];
}

Offer PurchaseOffer(Zorv_Handler& s, TradeItem item, int type) {
    LoadCopies(s);
    return PurchaseOfferLoaded(s, item, type);
}

Offer SaleOffer(Zorv_Handler& s, TradeItem item, int type) {
    LoadCopies(s);
    return SaleOfferLoaded(s, item, type);
}

Choices PurchaseChoices(const Offer& offer) {
    Choices c;
    if (offer.most < 1) return c;
    for (int rung : kQuantityLadder)
        if (offer.most >= rung) c.rungs.push_back(rung);
    c.all = true;
    return c;
}

Choices SaleChoices(TradeItem item, int type, const Offer& offer) {
    Choices c;
    if (offer.most < 1) return c;
    const bool small = ShowsSmallRungs(item, type);
    for (int rung : kQuantityLadder)
        if (offer.most >= rung && (small || rung > 5)) c.rungs.push_back(rung);
    // All is dropped only when a shown rung already means the same: a most of 25 needs no All, a
    // most of 30 does. Tanks with a most of 5 have rung 5 hidden, so All is their only choice.
    c.all = std::find(c.rungs.begin(), c.rungs.end(), offer.most) == c.rungs.end();
    return c;
}

// Three units at 7 make 21, of which 80 % is 16.8, paid as 17. A float holds every whole number
// only up to 16777216, so a larger product may already be rounded before the tax is taken.
std::int64_t SaleProceeds(int quantity, int unitPrice) {
    const std::int64_t value = std::int64_t{quantity} * unitPrice;
    const float kept = static_cast<float>(100 - Constants::TaxesOnEverySell) / 100.0f;
    const double proceeds = static_cast<double>(static_cast<float>(value) * kept);
    // Beyond the int range the float's own rounding is the only one left to do.
    if (proceeds >= 2147483647.0 || proceeds <= -2147483648.0) return static_cast<std::int64_t>(proceeds);
    return RoundHalfEven(proceeds);
}

DealOutcome Buy(Zorv_Handler& s, TradeItem item, int type, int tap) {
    LoadCopies(s);
    const Offer offer = PurchaseOfferLoaded(s, item, type);
    const int n = Quantity(tap, offer);
    const std::int64_t total = std::int64_t{n} * offer.unitPrice;
    WorkingCopy& x = s.X;
    const DealOutcome refused{DealStep::Refused, MessageCode::CannotAffordQuantity, 0, 0, false, offer.most};
    if (Garrison(item) && n <= 0) return {};
    // A fixed rung on an empty offer is caught by the total: 50 units at price 0 make 0. A total
    // that passes is at most the money, so the subtraction below cannot go under 0.
    if (x.Money < total || n <= 0 || total <= 0 || n > offer.most) return refused;

    if (Garrison(item)) {
        const Holding h = HoldingAt(s, item);
        int* field = GarrisonField(h, type);
        if (!field) return {};
        x.Money = AddClamped(x.Money, -total);
        *field = AddClamped(*field, n);
        // The units were written into the tile through the field, so the tile is handed back to
        // the map. The payment is put back before the save is made, not after it.
        MapManager::Instance->UpdateMapTile(s.clickedPosition, h.tile, x.IsHuman);
        s.updatePlayerDataX();
        MapManager::Instance->SaveMapDataToDatabase();
        return {DealStep::Done, MessageCode::None, n, total, true};
    }
    int* stock = Stock(s, item, type);
    x.Money = AddClamped(x.Money, -total);
    *stock = AddClamped(*stock, n);
    s.updatePlayerDataX();
    if (item == TradeItem::Resource) {
        int& available = s.market.Available[static_cast<std::size_t>(type)];
        available = AddClamped(available, -n);
        s.updateMarketData();
    }
    return {DealStep::Done, MessageCode::None, n, total};
}

DealOutcome Sell(Zorv_Handler& s, TradeItem item, int type, int tap) {
    LoadCopies(s);
    const Offer offer = SaleOfferLoaded(s, item, type);
    const int n = Quantity(tap, offer);
    const std::int64_t proceeds = offer.most > 0 ? SaleProceeds(n, offer.unitPrice) : 0;
    // One unit at price 1 still sells, as 0.8 rounds to 1; the test on the proceeds stops a price
    // of 0. Passing also means the offer was not empty, so the stock pointer below is valid and n
    // is no more than the stock.
    if (tap < 1 || proceeds < 1 || n > offer.most) return {DealStep::Refused, MessageCode::NothingToSell};

    int* stock = Stock(s, item, type);
    s.X.Money = AddClamped(s.X.Money, proceeds);
    *stock -= n;
    s.updatePlayerDataX();
    if (item == TradeItem::Resource) {
        int& available = s.market.Available[static_cast<std::size_t>(type)];
        available = AddClamped(available, n);
        s.updateMarketData();
    }
    return {DealStep::Done, MessageCode::None, n, proceeds};
}

DealOutcome SendMoney(Zorv_Handler& s, int targetCountryID, int tap) {
    s.getPlayerDataX(kHumanPlayerID);
    WorkingCopy& x = s.X;
    const int human = x.PlayerID;
    if (human <= 0 || targetCountryID < 1 || targetCountryID > x.MapNumberPlayers || targetCountryID == human)
        return {};
    const int amount = tap == kAllQuantity ? x.Money : tap;
    s.sendMoneyX = amount;
    if (amount > x.Money || amount <= 0 || x.Money <= 0) return {DealStep::Refused, MessageCode::NoMoneyToSend};
    // The receiver is loaded only once the amount is good, and one that comes back without a
    // positive id ends the gift before any money moves.
    s.getPlayerDataY(targetCountryID);
    WorkingCopy& y = s.Y;
    if (y.PlayerID <= 0) return {};

    // The amount lies between 1 and the money, so a plain subtraction does; the receiver's sum
    // could pass the int range and is clamped.
    x.Money -= amount;
    y.Money = AddClamped(y.Money, amount);
    s.updatePlayerDataX();
    s.updatePlayerDataY();
    s.relationsRespond = 0;
    s.addRelationsNews(human, targetCountryID, x.CountryName, y.CountryName, x.PlayerFlag, y.PlayerFlag, kSendMoney,
                       amount, 0, 0, 0, 0, {0});
    // The human's actions are loaded before one entry is marked and written back; the size test
    // keeps a short list from being written past its end.
    s.getRelationsActionsDataX(human, x.MapNumberPlayers);
    if (static_cast<std::size_t>(targetCountryID) < x.relationsActionsID.size())
        x.relationsActionsID[static_cast<std::size_t>(targetCountryID)] = 1;
    s.updateRelationsActionsX(1, human);
    // Comes after the money, the news and the mark are written. A failed save does not undo the
    // gift: the outcome is still Done, with saved false.
    const bool saved = SaveManager::Save();

    // The event the diplomacy results show: this gift, the player's own.
    s.relationsSelected = kSendMoney;
    s.relationsActionID = kSendMoney;
    s.relationsSenderCountryID = human;
    s.relationsTargetCountryID = targetCountryID;
    s.relationsSenderName = x.CountryName;
    s.relationsTargetName = y.CountryName;
    s.relationsSenderFlag = x.PlayerFlag;
    s.relationsTargetFlag = y.PlayerFlag;
    s.relationsDataA = amount;
    s.backToNews = false;
    return {DealStep::Done, MessageCode::None, 1, amount, saved};
}

}  // namespace gridfront::actions
