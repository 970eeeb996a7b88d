/*
 * Lays out a garrison list from a table of unit types and fills in its figures. The derived screen
 * supplies the table, loading, title, pictures, figures and fill purchase; Fill calls Load first,
 * because the rest may read the copy it loads. A buy button stores its unit type in the state and
 * opens the purchase dialog. The fill button buys through the map engine, then asks for a reload
 * and a refresh.
 */
#include "screens/cities/garrison_screen.h"

#include "screens/cities/city_parts.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

// The columns of a row: the unit type, its garrison, its room, the buy button.
constexpr Box kType = Columns(0, 0.36f), kDefending = Columns(0.36f, 0.58f), kCanHave = Columns(0.58f, 0.8f),
              kBuy = Columns(0.8f, 1);
constexpr platform::Color kCanBuy{0, 104, 53, 255}, kCannotBuy{130, 0, 40, 255};

}  // namespace

GarrisonScreen::GarrisonScreen(Screens& owner, ScreenId id, MapManager* map, std::vector<RowDesign> design,
                               ScreenId options, ScreenId dialog)
    : PlaceMenu(owner, id, false), map_(map), options_(options), dialog_(dialog) {
    music = 33;

    auto& headers = AddListBlock(List(), "Headers", 40);
    auto header = [&](const char* name, const Box& box, int text) {
        auto& label = AddText(headers, name, TextRole::Small, true);
        // Headers and rows use the same column boxes, so a changed column moves both together.
        Place(label, box.Inset(2, 0, 2, 0));
        SetDesignAlignment(label, platform::TextAnchor::LowerLeft);
        PartsBuilder::FixedText(*this, label, text);
        return &label;
    };
    unitTypeText = header("unitTypeText", kType, 10221);
    unitsDefendingText = header("unitsDefendingText", kDefending, 10882);
    unitsCanHaveText = header("unitsCanHaveText", kCanHave, 10883);

    for (const RowDesign& d : design) {
        // The prefix keeps widget names apart between rows: "troops" gives troopsRow,
        // troopsTypeText, troopsIconBuy and so on.
        const std::string prefix = d.prefix;
        auto& block = AddListBlock(List(), prefix + "Row", kButtonHeight, true);
        Row row{d.unitType};
        auto text = [&](const std::string& name, const Box& box) {
            auto& label = AddText(block, prefix + name, TextRole::Body);
            Place(label, box.Inset(kGap / 2, 0, 2, 0));
            SetDesignAlignment(label, platform::TextAnchor::MiddleLeft);
            return &label;
        };
        row.TypeText = text("TypeText", kType);
        PartsBuilder::FixedText(*this, *row.TypeText, d.text);
        row.Defending = text("Defending", kDefending);
        row.CanHave = text("CanHave", kCanHave);
        // Copied for the click handler, which outlives the constructor; `d` refers into the
        // `design` parameter, which does not.
        const int type = d.unitType;
        row.IconBuy = &AddButton(block, prefix + "IconBuy", ButtonRole::Normal, [this, type] { buyUnits(type); },
                                 prefix + "Buy");
        Place(*row.IconBuy, kBuy.Inset(2, 4, 4, 4));
        row.BuyBtn = &AddImage(*row.IconBuy, prefix + "BuyBtn");
        // A strip under the caption in the colour of the row's state; the button keeps its own faces.
        Place(*row.BuyBtn, Band(Edge::Bottom, 4).Inset(kGap / 2, 0, kGap / 2, 0));
        row.Buy = row.IconBuy->Caption();
        rows.push_back(row);
    }

    maxAllBtn = &AddMenuRow(List(), "maxAllBtn", [this] { maxAllClicked(); }, "maxAllBtntxt");
    Style(*maxAllBtn, ButtonRole::Main);
    maxAllBtntxt = maxAllBtn->Caption();
    PartsBuilder::FixedText(*this, *maxAllBtntxt, 10884);
    mapButton = &AddMenuRow(List(), "MapButton", [this] { goBackToMapScreen(); }, "MapButtonText");
    PartsBuilder::FixedText(*this, *mapButton->Caption(), 10180);
}

void GarrisonScreen::OnShown() { state.getPlayerDataX(1); }

const GarrisonScreen::Row* GarrisonScreen::RowOf(int unitType) const {
    for (const Row& row : rows)
        if (row.unitType == unitType) return &row;
    return nullptr;
}

void GarrisonScreen::Fill(const LanguageData& data) {
    // When the place is gone the player returns to the options menu before the title or the
    // figures read a copy that was not loaded.
    if (!Load()) {
        goBackToScreen();
        return;
    }
    const int money = state.X.Money;
    menuTitle->text = Prepared(Title(data));
    Pictures();
    // Matched to `rows` by index alone, so a derived screen must return one pair per row, in the
    // order of its design table.
    const auto figures = Figures();
    bool room = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const auto [current, capacity] = figures[i];
        row.Defending->text = cities::Amount(current);
        row.CanHave->text = cities::Amount(capacity);
        // With money 500, a type at 8 of 10 can be bought; at 10 of 10, or with money 0, the row
        // shows "---" in the other colour. The price of a unit plays no part here.
        const bool canBuy = money > 0 && current < capacity;
        room = room || current < capacity;
        row.Buy->text = canBuy ? Txt(data, 10224) : "---";
        // Without a registered dialog the button cannot be pressed, though its caption and colour
        // still follow `canBuy`.
        row.IconBuy->interactable = canBuy && Exists(dialog_);
        row.BuyBtn->background = canBuy ? kCanBuy : kCannotBuy;
    }
    // `room` ignores money, so both are tested: the button hides when each type is full, and also
    // when there is room but no money.
    maxAllBtn->SetActive(room && money >= 1);
}

void GarrisonScreen::buyUnits(int unitType) {
    // Set before opening, because Open passes nothing but the screen id.
    state.selectedWeaponType = unitType;
    Open(dialog_);
}

void GarrisonScreen::maxAllClicked() {
    SoundManager::StopSound();
    if (!map_) return;
    // The sound depends on the outcome, but the reload and refresh below follow any outcome, so
    // the figures are read afresh even when nothing was bought.
    if (FillAll(*map_).step == actions::Step::Done) cities::PlayDealSound(*this);
    // What the place holds now, read from the cell again.
    state.*Entry().reloadOnce = true;
    screens.RefreshPass();
}

void GarrisonScreen::goBackToScreen() { Open(options_); }

void GarrisonScreen::goBackToMapScreen() { ReturnToMap(); }

}  // namespace gridfront
