/*
 * Runs the hand-over dialog that two screens share, and the form of it where both sides are
 * commanders. OnShown resets the flags, the cell copies and the fields, and a subclass's Fill
 * draws the two sides. SubmitData reads the fields and calls the virtual HandOver; when that is
 * done it only raises two flags, and OnFrame does the rest: it refreshes the dialog, calls
 * Completed and returns to the map. The cell copies in state are emptied and rebuilt from the map
 * at each Fill, so edits to them do not last.
 */
#include "screens/units/pop_join_forces.h"

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/generals.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace layout;
using namespace theme;
using Self = JoinForcesDialog;
using actions::kQuantityUnitTypes;

constexpr int kMusic = 30;
constexpr float kSidesHeight = 88, kTypeRowHeight = 40, kTextHeight = 72;
// The row names of the unit types, in the order of the quantities.
constexpr int kTypeTexts[JoinForcesDialog::kRows] = {10202, 10203, 10204, 10205, 10206, 10212, 10213, 10214, 10215};
// Same order as kTypeTexts and the quantities. Each name is also the stem of its row's widgets:
// "Tanks" gives showTanks, textTanks, textTanksReceiver, textTanksGiver and typeTanks.
constexpr const char* kTypeNames[JoinForcesDialog::kRows] = {
    "Troops", "APC", "Tanks", "Artillery", "AntiAir", "TransportShips", "Battleships", "AircraftCarriers", "Submarines"};

// The receiver at the start, the giver at the end: a portrait, its caption and its name each.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "Sides", .in = "Body", .box = Band(Edge::Top, kSidesHeight)},
    {.name = "ReceiverSide", .in = "Sides", .box = Columns(0, 0.5f)},
    {.name = "GiverSide", .in = "Sides", .box = Columns(0.5f, 1)},
    {.name = "generalImageX", .kind = PartKind::Image, .in = "ReceiverSide", .box = Rect(0, 12, kIconLarge, kIconLarge),
     .image = &Self::generalImageX},
    {.name = "generalReceiver", .kind = PartKind::Text, .in = "ReceiverSide",
     .box = Whole().Inset(kIconLarge + kGap, 8, kGap, kSidesHeight / 2), .textRole = TextRole::Small,
     .label = &Self::generalReceiver},
    {.name = "generalNameTextX", .kind = PartKind::Text, .in = "ReceiverSide",
     .box = Whole().Inset(kIconLarge + kGap, kSidesHeight / 2, kGap, 8), .label = &Self::generalNameTextX},
    {.name = "generalImageY", .kind = PartKind::Image, .in = "GiverSide", .box = Rect(0, 12, kIconLarge, kIconLarge),
     .image = &Self::generalImageY},
    {.name = "generalSender", .kind = PartKind::Text, .in = "GiverSide",
     .box = Whole().Inset(kIconLarge + kGap, 8, 0, kSidesHeight / 2), .textRole = TextRole::Small,
     .label = &Self::generalSender},
    {.name = "generalNameTextY", .kind = PartKind::Text, .in = "GiverSide",
     .box = Whole().Inset(kIconLarge + kGap, kSidesHeight / 2, 0, 8), .label = &Self::generalNameTextY},
    {.name = "Rows", .kind = PartKind::Stack, .in = "Body",
     .box = Whole().Inset(0, kSidesHeight + kGap, 0, kTextHeight + kGap), .gap = 6},
    {.name = "joinForcesText", .kind = PartKind::Text, .in = "Body", .box = Band(Edge::Bottom, kTextHeight),
     .longText = true, .label = &Self::joinForcesText},
    {.name = "Answers", .kind = PartKind::Stack, .in = "Buttons", .axis = Stack::Axis::Horizontal, .gap = kGap,
     .stackAlign = Stack::Align::End},
    {.name = "CloseButton", .kind = PartKind::Button, .in = "Answers", .box = Whole().Wide(170), .text = 10133,
     .caption = "clickClose", .action = &Self::goBackButton, .label = &Self::clickClose, .button = &Self::closeButton},
};
// The join button comes last, after any button a dialog adds.
constexpr Part<Self> kJoinButton[] = {
    {.name = "JoinButton", .kind = PartKind::Button, .in = "Answers", .box = Whole().Wide(170),
     .buttonRole = ButtonRole::Main, .caption = "clickJoin", .action = &Self::SubmitData, .label = &Self::clickJoin,
     .button = &Self::joinButton},
};
// clang-format on

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

// Builds what both dialogs have in common. joinButton and clickJoin are set by the derived
// constructors, which run later, so nothing here may use them.
JoinForcesDialog::JoinForcesDialog(Screens& owner, ScreenId id) : Screen(owner, id) {
    music = kMusic;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 600, "popTitle");
    popTitle = frame.title;
    BuildParts(*this, kParts);
    // The stack "Rows" comes from kParts, built just above; the name here has to match the one in
    // the table.
    platform::Widget& list = *Root().Find("Rows");
    for (int i = 0; i < kRows; ++i) {
        const std::string name = kTypeNames[i];
        Row& row = rows[static_cast<std::size_t>(i)];
        row.group = &Place(list.Add<platform::Widget>("show" + name), Band(Edge::Top, kTypeRowHeight));
        row.name = &AddText(*row.group, "text" + name, TextRole::Body);
        Place(*row.name, Columns(0, 0.36f));
        SetDesignAlignment(*row.name, platform::TextAnchor::MiddleLeft);
        row.receiver = &AddText(*row.group, "text" + name + "Receiver", TextRole::Body);
        Place(*row.receiver, Columns(0.36f, 0.54f));
        SetDesignAlignment(*row.receiver, platform::TextAnchor::MiddleCenter);
        row.giver = &AddText(*row.group, "text" + name + "Giver", TextRole::Body);
        Place(*row.giver, Columns(0.54f, 0.72f));
        SetDesignAlignment(*row.giver, platform::TextAnchor::MiddleCenter);
        row.field = &row.group->Add<platform::InputField>("type" + name);
        Place(*row.field, Columns(0.74f, 1).Inset(0, 2, 0, 2));
        // A throwaway label: Style works on a label, so the body look is made there and copied to
        // the field, whose colour and alignment are then set on top.
        platform::Label look;
        Style(look, TextRole::Body);
        row.field->style = look.style;
        row.field->style.color = kText;
        row.field->style.alignment = platform::TextAnchor::MiddleCenter;
        row.field->fieldColor = kBackground;
        row.field->characterLimit = 11;  // a 32-bit number and its sign
        row.field->cornerRadius = kCornerRadius / 2;
    }
}

std::array<std::string, JoinForcesDialog::kRows> JoinForcesDialog::Typed() const {
    std::array<std::string, kRows> typed;
    for (std::size_t i = 0; i < rows.size(); ++i) typed[i] = rows[i].field->text;
    return typed;
}

// Row i takes quantity i, so the caller's array has to follow the order of kTypeNames.
void JoinForcesDialog::SetFields(const actions::Quantities& quantities) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].field->SetText(std::to_string(quantities[i]));
}

// joinForcesDoneShowText is cleared nowhere else; left set, it would show the text of a finished
// hand-over at the next opening.
void JoinForcesDialog::OnShown() {
    state.message = {};
    activateUpdate = joinForcesDone = joinForcesDoneShowText = false;
    actions::ClearUnitCounts(state.TileZ);
    actions::FillStackCopy(state.TileSource, nullptr);
    actions::FillStackCopy(state.TileTarget, nullptr);
    // The empty list gives zero for every type, so all nine fields read 0.
    SetFields({});
}

// Leaves the fields' text alone, so a refill keeps what has been typed.
void JoinForcesDialog::ClearRows() {
    for (Row& row : rows) {
        row.group->SetActive(false);
        row.receiver->text = row.giver->text = "0";
    }
}

void JoinForcesDialog::FillRowNames(const LanguageData& data) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].name->text = Txt(data, kTypeTexts[i]);
}

void JoinForcesDialog::SubmitData() {
    MapManager* map = MapManager::Instance;
    const auto quantities = actions::ReadQuantities(Typed());
    // Parsing is all or nothing: one bad field stops the whole hand-over. To find it, each field
    // is parsed alone with eight zeros beside it, so of "12" and "abc" the 12 stays and the abc
    // becomes 0.
    if (!quantities) {
        // What is not a whole number reads 0 again; nothing is handed over.
        for (Row& row : rows)
            if (!actions::ReadQuantities({row.field->text, "0", "0", "0", "0", "0", "0", "0", "0"})) row.field->SetText("0");
        state.*Entry().reloadOnce = true;
        screens.RefreshPass();
        return;
    }
    if (!map) return;
    using Step = actions::UnitWorkOutcome::Step;
    const actions::UnitWorkOutcome outcome = HandOver(*map, *quantities);
    if (outcome.step == Step::Refused) {
        // Set before RaiseMessage, so that the unit type the refusal is about is already in
        // state.message when the message is raised.
        state.message.unitType = outcome.unitType;
        RaiseMessage(outcome.message, Return());
        return;
    }
    // A step other than Refused or Done ends here without a message, and the fields keep what was
    // typed.
    if (outcome.step != Step::Done) return;
    // Closing waits for OnFrame, which serves both flags in one frame. The zeroed fields mean that
    // a second press before then submits only zeros.
    activateUpdate = joinForcesDone = true;
    SetFields({});
}

void JoinForcesDialog::goBackButton() { ReturnToMap(); }

// After a hand-over a single frame refreshes the dialog, calls Completed and leaves for the map.
// During an AI turn it stops short of the map, and the dialog stays open with the text of the
// finished hand-over.
void JoinForcesDialog::OnFrame() {
    if (EscapeKey()) return;
    if (activateUpdate) {
        activateUpdate = false;
        // Set before the refresh, because Fill chooses its text by this flag.
        joinForcesDoneShowText = true;
        state.*Entry().reloadOnce = true;
        screens.RefreshPass();
    }
    if (joinForcesDone) {
        joinForcesDone = false;
        // Comes before goBackButton, so that what Completed writes to state, such as the city
        // dialog's clickedPosition, is in place when the map takes over.
        Completed();
        if (!state.isAITurnInProgress) {
            state.showUnitInformation = true;
            goBackButton();
        }
        return;
    }
    RedrawRequest();
}

// ---- between two commanders ----

popJoinForces::popJoinForces(Screens& owner) : JoinForcesDialog(owner, ScreenId::popJoinForces) {
    // kJoinButton is a table of the base class's parts, so the base is named as the template
    // argument. The button has no text id in the table; Fill sets its caption.
    BuildParts<JoinForcesDialog>(*this, kJoinButton);
}

void popJoinForces::Fill(const LanguageData& data) {
    CellCopy& source = state.TileSource;
    CellCopy& target = state.TileTarget;
    const TilePtr receiver = GetTileInfo(state, state.GeneralSource);
    // 0 stands for no receiver on the cell: source then stays empty and no row is shown.
    const int R = receiver && receiver->UnitsID > 0 ? receiver->UnitsGeneralType : 0;
    ClearRows();
    actions::FillStackCopy(source, nullptr);
    actions::FillStackCopy(target, nullptr);
    const TilePtr giver = GetTileInfo(state, state.GeneralTarget);
    if (R > 0) actions::FillStackCopy(source, receiver);
    if (giver && giver->UnitsID > 0) actions::FillStackCopy(target, giver);
    // Rows of the receiver's kind that either side holds.
    const std::size_t first = R == Generals::AdmiralType ? actions::kLandFields : 0;
    const std::size_t last = R == Generals::GeneralType ? actions::kLandFields : R == Generals::AdmiralType ? kRows : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        // Units of the other kind count as 0 on both sides, which hides their rows.
        const bool ofKind = i >= first && i < last;
        const int mine = ofKind ? actions::UnitCount(source, kQuantityUnitTypes[i]) : 0;
        const int theirs = ofKind ? actions::UnitCount(target, kQuantityUnitTypes[i]) : 0;
        // A type that only one side holds still shows. Between generals, with 100 troops here, 50
        // tanks there and no APC on either side, the troops and tanks rows appear and the APC row
        // does not.
        row.group->SetActive(mine > 0 || theirs > 0);
        row.field->interactable = row.group->IsActiveSelf();
        row.receiver->text = Amount(mine);
        row.giver->text = Amount(theirs);
    }
    popTitle->text = Txt(data, 10421);
    clickClose->text = Txt(data, 10133);
    clickJoin->text = Txt(data, 10450);
    generalReceiver->text = Prepared("+ " + Raw(data, 10453));
    generalSender->text = Prepared("- " + Raw(data, 10452));
    FillRowNames(data);
    auto portrait = [](const CellCopy& c) {
        return c.UnitsGeneralType == Generals::AdmiralType ? Generals::GetAdmiralSprite(c.UnitsGeneralID)
                                                           : Generals::GetGeneralSprite(c.UnitsGeneralID);
    };
    generalImageX->SetPicture(portrait(source));
    generalNameTextX->text = source.UnitsGeneralName;
    generalImageY->SetPicture(portrait(target));
    generalNameTextY->text = target.UnitsGeneralName;
    joinForcesText->text = Txt(data, joinForcesDoneShowText ? 10451 : 10456);
}

actions::UnitWorkOutcome popJoinForces::HandOver(MapManager& map, const actions::Quantities& quantities) {
    return actions::JoinForces(map, quantities);
}

}  // namespace gridfront
