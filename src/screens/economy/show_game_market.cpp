/*
 * Builds the market table once and then rewrites its texts and controls from two copies in the
 * state, the human's and the market's. OnShown refreshes both copies, and Fill reads them through
 * references. A row's buy or sell control stores the resource id in the state and opens a dialog,
 * while the control in the foot sells all stocks directly and asks for a redraw.
 */
#include "screens/economy/show_game_market.h"

#include <cstdlib>
#include <string>

#include "localisation/text.h"
#include "rules/resources_manager.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "actions/economy_actions.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr int kMusic = 2;
constexpr int kManyEffect = 2;
constexpr float kLineHeight = 44;
constexpr float kHeadHeight = 28;

// The price change: a rise in green, a fall in red, no change in the body colour (the report's
// dark ground would hide black).
constexpr platform::Color kRise{0, 255, 0, 255}, kFall{255, 0, 0, 255};

// The columns of a row and of the heads over the list.
constexpr float kEdges[] = {0.005f, 0.2f, 0.32f, 0.44f, 0.56f, 0.68f, 0.78f, 0.89f, 0.995f};
// Nine edges give eight columns, so i must stay within 0 to 7: texts in 0 to 5, buy in 6, sell in
// 7. Column(6), for example, runs from 0.78 to 0.89 of the width.
constexpr Box Column(int i) {
    return Columns(kEdges[i], kEdges[i + 1]).Inset(kGap / 2, 4, kGap / 2, 4);
}

std::string N0(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

showGameMarket::showGameMarket(Screens& owner) : EconomyReport(owner, ScreenId::showGameMarket) {
    music = kMusic;
    refill = Refill::OnNextFrame;
    platform::Widget& report = BuildReport();
    // The heads use the same Column boxes as the row texts, so a change to kEdges moves both
    // together.
    auto head = [&](const char* name, int text, int column) {
        platform::Label& label = AddText(report, name, TextRole::Small);
        Place(label, Column(column).Tall(kHeadHeight));
        PartsBuilder::FixedText(*this, label, text);
        return &label;
    };
    typeText = head("typeText", 10221, 0);
    ownText = head("ownText", 10222, 1);
    getEveryTurnText = head("getEveryTurnText", 10294, 2);
    availableText = head("availableText", 10295, 3);
    priceText = head("priceText", 10223, 4);
    changeText = head("changeText", 10296, 5);

    scrollViewCheck = &AddList(report, "scrollViewCheck");
    // The list starts 32 below the top of the report: 28 for the heads and a gap of 4.
    Place(*scrollViewCheck, Whole().Inset(0, kHeadHeight + 4, 0, 0));
    scrollViewCheck->spacing = 4;
    for (int r = 1; r <= kResourceTypes; ++r) {
        const std::string stem = economy_look::kResourceStems[r];
        Row& row = rows[static_cast<std::size_t>(r)];
        auto& box = AddListBlock(*scrollViewCheck, "resource" + stem, kLineHeight, true);
        auto text = [&](const std::string& name, int column) {
            platform::Label& label = AddText(box, name, TextRole::Body);
            Place(label, Column(column));
            SetDesignAlignment(label, platform::TextAnchor::MiddleLeft);
            return &label;
        };
        row.type = text("resourceType" + stem, 0);
        row.own = text("resourceOwn" + stem + "_txt", 1);
        row.get = text("resourceGet" + stem + "_txt", 2);
        row.available = text("resourceAvailable" + stem + "_txt", 3);
        row.price = text("resourcePrice" + stem + "_txt", 4);
        row.change = text("resourceChange" + stem + "_txt", 5);
        // The id is captured by value because the click comes after the loop has ended, when a
        // reference to r would dangle.
        row.buy = &AddButton(box, "resourceBuy" + stem, ButtonRole::Normal, [this, r] { resourcesBuy(r); },
                             "resourceBuy" + stem + "Txt");
        Place(*row.buy, Column(6));
        row.sell = &AddButton(box, "resourceSell" + stem, ButtonRole::Normal, [this, r] { resourcesSell(r); },
                              "resourceSell" + stem + "Txt");
        Place(*row.sell, Column(7));
    }
    // The result is used without a null test, so a widget named Foot must already stand under the
    // root here.
    platform::Widget& foot = *Root().Find("Foot");
    sellAllBtn = &AddButton(foot, "sellAllBtn", ButtonRole::Main, [this] { sellAllClicked(); }, "sellAllBtntxt");
    Place(*sellAllBtn, Band(Edge::Right, kButtonWidth));
    sellAllBtntxt = sellAllBtn->Caption();
    PartsBuilder::FixedText(*this, *sellAllBtntxt, 11868);
}

void showGameMarket::OnShown() {
    state.getPlayerDataX(1);
    state.getMarketData();
    state.screenRedirect = 300;
}

void showGameMarket::Fill(const LanguageData& data) {
    const PlayerCopy& x = state.X;
    const MarketCopy& m = state.market;
    FillHead(data, 10183, Prepared(ReplaceAll(Raw(data, 10578), "{money}", N0(x.Money))));
    // A control whose dialog is not among the screens stays closed, whatever the money or the
    // stock.
    const bool dialogs = Exists(ScreenId::menuBuyResources), saleDialogs = Exists(ScreenId::menuSellResources);
    bool anyStock = false;
    for (int r = 1; r <= kResourceTypes; ++r) {
        const auto k = static_cast<std::size_t>(r);
        Row& row = rows[k];
        const int stock = x.Resources[k], price = m.Price[k], change = m.Change[k];
        anyStock = anyStock || stock >= 1;
        row.type->text = Prepared(ResourcesManager::GetResourceText(r));
        row.own->text = N0(stock);
        row.get->text = N0(state.FactoriesGetX[k]);
        row.available->text = N0(m.Available[k]);
        row.price->text = "$" + N0(price);
        // The sign goes before the dollar: 5 gives "+$5" and -5 gives "-$5". The value is widened
        // before it is negated, since the lowest int has no positive counterpart in int.
        row.change->text = change > 0   ? "+$" + std::to_string(change)
                           : change < 0 ? "-$" + std::to_string(-static_cast<long long>(change))
                                        : "$0";
        row.change->style.color = change > 0 ? kRise : change < 0 ? kFall : kText;
        // The test is for a single unit: with a price of 40, money of 40 opens the control and 39
        // does not.
        economy_look::SetBuyControl(*row.buy, dialogs && x.Money >= price, Txt(data, 10224));
        economy_look::SetBuyControl(*row.sell, saleDialogs && canUseMarket && stock > 0, Txt(data, 10231));
    }
    // One kind with a stock of at least 1 is enough to show the control; with no stock at all it
    // is hidden.
    sellAllBtn->SetActive(anyStock);
}

// The open call takes only a screen id, so the chosen kind travels in the state and has to be
// stored first.
void showGameMarket::resourcesBuy(int buyID) {
    state.selectedResourcesType = buyID;
    OpenKeepingSound(ScreenId::menuBuyResources);
}

void showGameMarket::resourcesSell(int sellID) {
    state.selectedResourcesType = sellID;
    OpenKeepingSound(ScreenId::menuSellResources);
}

void showGameMarket::sellAllClicked() {
    // Stopped before the sale, so that the stop cannot cut off the effect started below.
    SoundManager::StopSound();
    // The effect needs both a sale that reports success and a routine runner; the redraw is
    // requested in either case.
    if (actions::SellAllResources(state)) {
        if (platform::Scheduler* runner = screens.RoutineRunner())
            runner->Start(this, SoundManager::PlaySoundThread(Sound::getSoundEffect(kManyEffect), false));
    }
    RequestRedraw();
}

}  // namespace gridfront
