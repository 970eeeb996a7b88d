/*
 * Takes eight typed quantities and hands them to the assistance action in one call. One index ties
 * together the field, its label, its text number and the unit type in kAssistanceUnitTypes.
 * SubmitData does not change screens itself: it sets activateUpdate and forcesSent, and the next
 * OnFrame draws the sent notice and opens the results. The target country has to be in
 * state.targetCountryID before the dialog is shown.
 */
#include "screens/diplomacy/pop_military_assistance.h"

#include "online/server_protocol.h"
#include "rules/flags.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = popMilitaryAssistance;

constexpr int kMusic = 23;
constexpr float kFieldRow = 44;
constexpr float kFieldWidth = 140;
// The labels of the unit types, in the order of the fields.
constexpr int kLabels[] = {10203, 10204, 10205, 10206, 10209, 10210, 10213, 10215};
// Only the number of labels is checked here. Their order has to follow kAssistanceUnitTypes by
// hand, or a stock would appear under another unit's name.
static_assert(std::size(kLabels) == popMilitaryAssistance::kTypes);

// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "Fields", .kind = PartKind::Stack, .in = "Body", .gap = 4},
    {.name = "sentAidGO", .kind = PartKind::Panel, .in = "Body", .box = Band(Edge::Bottom, 40), .widget = &Self::sentAidGO},
    {.name = "sentAidText", .kind = PartKind::Text, .in = "sentAidGO", .box = Whole().Inset(kGap, 0, kGap, 0),
     .longText = true, .label = &Self::sentAidText},
    {.name = "clickClose", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Left, kButtonWidth), .text = 10133,
     .caption = "clickCloseText", .action = &Self::goBackButton, .label = &Self::clickCloseText, .button = &Self::clickClose},
    {.name = "clickSend", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Right, kButtonWidth), .text = 10374,
     .buttonRole = ButtonRole::Main, .caption = "clickSendText", .action = &Self::SubmitData,
     .label = &Self::clickSendText, .button = &Self::clickSend},
};
// clang-format on

}  // namespace

popMilitaryAssistance::popMilitaryAssistance(Screens& owner) : Screen(owner, ScreenId::popMilitaryAssistance) {
    music = kMusic;
    // The height grows with the fields: 8 * (44 + 4) = 384 for the rows, 3 * 48 = 144 for the
    // fixed bands, plus three gaps and two margins.
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 48 + 3 * kGap + kTypes * (kFieldRow + 4) + 48 + 2 * kMargin + 48,
                                        "popTitle");
    popTitle = frame.title;
    BuildParts(*this, kParts);
    auto& fields = *Root().Find("Fields");
    for (std::size_t i = 0; i < kTypes; ++i) {
        // Names count from 1 and the arrays from 0: militaryType1 is inputs[0].
        const std::string n = std::to_string(i + 1);
        auto& row = fields.Add<platform::Widget>("Field" + n);
        Place(row, Band(Edge::Top, kFieldRow));
        displayTexts[i] = &AddText(row, "displayText" + n, TextRole::Body);
        // The label stops short of the right end by the field's width and a gap, which keeps it
        // clear of the input.
        Place(*displayTexts[i], Whole().Inset(0, 0, kFieldWidth + kGap, 0));
        SetDesignAlignment(*displayTexts[i], platform::TextAnchor::MiddleLeft);
        auto& input = row.Add<platform::InputField>("militaryType" + n);
        Place(input, AtEnd(kFieldWidth, kFieldRow - 8));
        input.style.size = kBodySize;
        input.style.color = kBackground;
        input.style.alignment = platform::TextAnchor::MiddleCenter;
        // The longest case is -2147483648, with 11 characters.
        input.characterLimit = 11;  // a 32-bit number and its sign
        inputs[i] = &input;
    }
}

void popMilitaryAssistance::OnShown() {
    // A message left from an earlier refusal is cleared, along with the requests and the sent
    // notice of the last gift.
    state.message.generalErrorShow = 0;
    state.message.redirectToScreen = 0;
    activateUpdate = forcesSent = forcesSentShowText = false;
    // The stocks shown are the human's now, and the title names the ally even after a message.
    state.getPlayerDataX(1);
    state.getPlayerDataY(state.targetCountryID);
    // Zero is a valid number, so fields the player leaves alone do not hold up the submission.
    for (platform::InputField* input : inputs) input->SetText("0");
}

void popMilitaryAssistance::Fill(const LanguageData& data) {
    const WorkingCopy& x = state.X;
    popTitle->text = Prepared(Raw(data, 10340) + " " + Flags::flagText(state.Y.PlayerFlag));
    // UnitStock gives a pointer that is read directly, so each type in kAssistanceUnitTypes must
    // have a stock.
    for (std::size_t i = 0; i < kTypes; ++i)
        displayTexts[i]->text = Prepared(Raw(data, kLabels[i]) + ": " +
                                         Functions::getFormatedAmount(*x.UnitStock(actions::kAssistanceUnitTypes[i])));
    sentAidGO->SetActive(forcesSentShowText);
    sentAidText->text = Txt(data, 10376);
}

void popMilitaryAssistance::SubmitData() {
    actions::AssistanceQuantities quantities{};
    // All fields are read before the action is called, so a bad entry in the last one leaves the
    // stocks untouched, even if the first seven were valid.
    for (std::size_t i = 0; i < kTypes; ++i) {
        const auto value = ParseDecimalInt(inputs[i]->text);
        // A field that holds no whole number sends nothing: the dialog only shows itself again.
        if (!value) {
            RequestRedraw();
            return;
        }
        quantities[i] = *value;
    }
    const actions::DiplomaticOutcome outcome = actions::GiveMilitaryAssistance(state, state.targetCountryID, quantities);
    // A refusal goes to the message screen, which is told to come back to this dialog.
    if (outcome.step == actions::DiplomaticStep::Refused) {
        RaiseMessage(outcome.message, ReturnScreen::MilitaryAssistance);
        return;
    }
    // Any outcome but a completed gift ends here, with the typed numbers kept and no notice.
    if (outcome.step != actions::DiplomaticStep::CarriedOut) return;
    for (platform::InputField* input : inputs) input->SetText("0");
    activateUpdate = forcesSent = true;
}

void popMilitaryAssistance::OnFrame() {
    // When the escape key is handled, the rest of the frame is skipped and pending requests stay
    // set.
    if (EscapeKey()) return;
    if (activateUpdate) {
        activateUpdate = false;
        // Set before the redraw is requested, because Fill reads it to show the notice.
        forcesSentShowText = true;
        RequestRedraw();
    }
    // The redraw is dealt with before the screen change below, so the notice and the reduced
    // stocks are drawn first.
    RedrawRequest();
    if (forcesSent) {
        forcesSent = false;
        // The results screen is asked to refresh before it opens.
        showGameDiplomacyResults::updateScreen = true;
        Open(ScreenId::showGameDiplomacyResults);
    }
}

void popMilitaryAssistance::goBackButton() { Open(ScreenId::showGameDiplomacy); }

}  // namespace gridfront
