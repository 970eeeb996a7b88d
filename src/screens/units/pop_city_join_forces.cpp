/*
 * Fills and completes the dialog that moves units from the human country's stock to the commander
 * at state.GeneralSource. Fill copies the commander's stack into state.TileSource, reads the stock
 * from state.X and shows the rows and buttons that fit the commander's kind. Both buttons here end
 * in the base class's SubmitData, which calls HandOver; Completed then runs from the base OnFrame,
 * before the way back to the map.
 */
#include "screens/units/pop_city_join_forces.h"

#include "map/cell_store.h"
#include "rules/flags.h"
#include "rules/generals.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace layout;
using namespace theme;
using Self = popCityJoinForces;
using actions::kQuantityUnitTypes;

// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "SendAllButton", .kind = PartKind::Button, .in = "Answers", .box = Whole().Wide(170), .text = 11781,
     .caption = "sendAllBtntxt", .action = &Self::sendAllClicked, .label = &Self::sendAllBtntxt,
     .button = &Self::sendAllBtn},
    {.name = "JoinButton", .kind = PartKind::Button, .in = "Answers", .box = Whole().Wide(170), .text = 10894,
     .buttonRole = ButtonRole::Main, .caption = "clickJoin", .action = &Self::SubmitData, .label = &Self::clickJoin,
     .button = &Self::joinButton},
};
// clang-format on

}  // namespace

// The base constructor has already built the "Answers" stack and its close button, so the two
// buttons here line up after it.
popCityJoinForces::popCityJoinForces(Screens& owner) : JoinForcesDialog(owner, ScreenId::popCityJoinForces) {
    BuildParts(*this, kParts);
}

void popCityJoinForces::Fill(const LanguageData& data) {
    CellCopy& source = state.TileSource;
    ClearRows();
    // Emptied first, so that with no commander on the cell the copy keeps no stack from an earlier
    // fill.
    actions::FillStackCopy(source, nullptr);
    const TilePtr commander = GetTileInfo(state, state.GeneralSource);
    int K = 0;
    if (commander && commander->UnitsID > 0) {
        actions::FillStackCopy(source, commander);
        // The receiving side is the commander's land: its owner's colours.
        source.UnitsOwnership = commander->Ownership;
        K = commander->UnitsGeneralType;
    }
    state.getPlayerDataX(kHumanPlayerID);
    const WorkingCopy& x = state.X;
    const std::size_t first = K == Generals::AdmiralType ? actions::kLandFields : 0;
    // The rows run from first up to, but not including, last. A general gets 0 to kLandFields, an
    // admiral kLandFields to kRows, and no commander 0 to 0, which hides every row and both
    // buttons.
    const std::size_t last = K == Generals::GeneralType ? actions::kLandFields : K == Generals::AdmiralType ? kRows : 0;
    bool stockOfKind = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const int stock = *x.UnitStock(kQuantityUnitTypes[i]);
        row.group->SetActive(i >= first && i < last);
        row.field->interactable = stock > 0;
        row.receiver->text = Functions::getFormatedAmount(actions::UnitCount(source, kQuantityUnitTypes[i]));
        row.giver->text = Functions::getFormatedAmount(stock);
        // Stock of the other kind does not count: a country with tanks but no ships offers an
        // admiral neither button.
        if (i >= first && i < last && stock > 0) stockOfKind = true;
    }
    joinButton->SetActive(stockOfKind);
    sendAllBtn->SetActive(stockOfKind);
    popTitle->text = Txt(data, 10900);
    generalReceiver->text = Prepared("+ " + Raw(data, 10903));
    generalSender->text = Prepared("- " + Raw(data, 10902));
    FillRowNames(data);
    generalImageX->SetPicture(K == Generals::AdmiralType ? Generals::GetAdmiralSprite(source.UnitsGeneralID)
                                                         : Generals::GetGeneralSprite(source.UnitsGeneralID));
    generalNameTextX->text = source.UnitsGeneralName;
    generalNameTextY->text = Prepared(x.CountryName);
    generalImageY->SetPicture(Flags::flagImage(x.PlayerFlag));
    int text = 11866;
    if (joinForcesDoneShowText) text = 10896;
    else if (stockOfKind) text = K == Generals::AdmiralType ? 11867 : 10901;
    joinForcesText->text = Txt(data, text);
}

void popCityJoinForces::sendAllClicked() {
    const auto whole = actions::WholeStockFor(state);
    if (!whole) return;
    // SubmitData takes the quantities from the fields' text, so they have to be written there
    // first.
    SetFields(*whole);
    SubmitData();
}

actions::UnitWorkOutcome popCityJoinForces::HandOver(MapManager& map, const actions::Quantities& quantities) {
    return actions::JoinForcesFromCity(map, quantities);
}

// The commander's view follows: the map reads it from the cell pressed.
void popCityJoinForces::Completed() {
    state.clickedPosition = state.GeneralSource;
    // Fill put the owner of the land in this field, so that is what TileZ receives, not the
    // stack's own UnitsOwnership.
    state.TileZ.UnitsOwnership = state.TileSource.UnitsOwnership;
}

}  // namespace gridfront
