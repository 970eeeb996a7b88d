/*
 * Maps the request type, the last status and the connected flag to a View, which Fill lays over
 * one fixed set of widgets. The buttons hand the typed fields and the shared state to the token
 * actions, and the outcome is read back from that state when updateConnectScreen asks for a
 * redraw. Fill also writes to the state: it can move the request type on and clear the kept
 * password, so drawing the form is itself a step of the flow.
 */
#include "screens/flow/pop_connect_user.h"

#include "actions/token_actions.h"
#include "screens/ui/layout.h"
#include "screens/ui/sound.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using View = popConnectUser::View;

constexpr float kWidth = 560, kHeight = 470;
constexpr float kFieldHeight = 64;

// A refusal's message by the status the server answered, and the one for any other status.
struct StatusText {
    // A text id of 0 means no such line. The status of a Refusals::other entry is not compared
    // with anything, so the tables write 0 there.
    int status, line1, line2 = 0, line2b = 0;
};
struct Refusals {
    // An initializer_list only refers to its entries. They live as long as the constants below
    // because each constant is brace-initialised in place; a Refusals built inside a function and
    // returned would be left with dangling entries.
    std::initializer_list<StatusText> byStatus;
    StatusText other;
};
// Replaces all three line ids of the view and leaves its fields, buttons and title alone. For a
// load request with status 3, the lines become 10115, then 10113 and 10114 joined on the second
// line.
View WithMessage(View v, const Refusals& refusals, int status) {
    StatusText text = refusals.other;
    for (const StatusText& t : refusals.byStatus)
        if (t.status == status) text = t;
    v.line1 = text.line1, v.line2 = text.line2, v.line2b = text.line2b;
    return v;
}

const Refusals kConnectRefusals{{{2, 11662}, {3, 11663}, {4, 10113}, {5, 10114}, {6, 10116}, {7, 10117}}, {0, 10101}};
// Status numbers are read per request: 3 gives 11663 when connecting but 10115 here, so the tables
// cannot be merged.
const Refusals kLoadRefusals{{{2, 11662}, {3, 10115, 10113, 10114}, {4, 10118}, {5, 11663}}, {0, 10112}};
// With both ids 0, a status outside this list shows an empty message rather than a general error.
const Refusals kAskCodeRefusals{{{2, 11662}, {3, 10115}, {4, 11626, 11629}, {5, 10118}}, {0, 0}};
const Refusals kCodeRefusals{{{2, 11662}, {3, 10115}, {4, 11630, 11629}}, {0, 11628, 11629}};

}  // namespace

// The order of the tests matters: a connected device gets the connected page whatever the type and
// status. For types 1 to 4, status 1 is success and any other number, 0 included, takes the
// refusal branch. No view turns on both the connect and the load button.
View popConnectUser::ViewFor(int type, int s, bool connected) {
    View v;
    if (connected || (type == 1 && s == 1)) {
        v = {.title = 10106, .connectLabel = 10111, .line1 = 10105, .withEmail = true, .forgetPassword = true};
    } else if (type == 1) {
        v = WithMessage({.title = 10106, .connectLabel = 10111, .email = true, .password = true, .connectButton = true},
                        kConnectRefusals, s);
    } else if (type == 2 && s == 1) {
        v = {.title = 10103, .line1 = 10105, .withEmail = true, .forgetPassword = true};
    } else if (type == 2) {
        v = WithMessage({.title = 10103, .email = true, .password = true, .loadButton = true}, kLoadRefusals, s);
    } else if (type == 3 && s == 1) {
        // This page asks for the code, so the type moves to 4 and the next answer is judged as an
        // answer to the code.
        v = {.title = 10104, .connectLabel = 11626, .line1 = 10119, .line2 = 11629, .code = true, .connectButton = true,
             .nextType = 4};
    } else if (type == 3) {
        v = WithMessage({.title = 10104, .connectLabel = 11627, .email = true, .connectButton = true}, kAskCodeRefusals,
                        s);
    } else if (type == 4 && s == 1) {
        v = {.title = 10104, .line1 = 11628, .line2 = 11629, .email = true, .password = true, .loadButton = true,
             .nextType = 2, .forgetPassword = true};
    } else if (type == 4) {
        v = WithMessage({.title = 10104, .connectLabel = 11626, .code = true, .connectButton = true, .nextType = 3},
                        kCodeRefusals, s);
    } else {
        // For an unknown type the title, label and message stay, but the default false flags still
        // hide the fields and both action buttons.
        v.keep = true;
    }
    return v;
}

popConnectUser::popConnectUser(Screens& owner) : Screen(owner, ScreenId::popConnectUser) {
    const PopupFrame frame = BuildPopup(kWidth, kHeight, "popTitle");
    popTitle = frame.title;
    auto& lines = frame.body->Add<Stack>("Lines", Stack::Axis::Vertical, kGap);
    Place(lines, Whole());
    messageAccount = &AddText(lines, "messageAccount", TextRole::Body, true);
    Place(*messageAccount, Band(Edge::Top, 96));
    auto field = [&](const char* group, const char* hintName, platform::Label*& hint, const char* inputName,
                     platform::InputField*& input, platform::Widget*& option) {
        // The hint and its input share one parent, so Fill hides or shows the pair by switching
        // that parent.
        option = &Place(lines.Add<platform::Widget>(group), Band(Edge::Top, kFieldHeight));
        hint = &AddText(*option, hintName, TextRole::Small);
        Place(*hint, Band(Edge::Top, 20));
        SetDesignAlignment(*hint, TextAnchor::MiddleLeft);
        input = &option->Add<platform::InputField>(inputName);
        Place(*input, Band(Edge::Bottom, 40));
        // A field reads as the body text does, on the dark of the window's background.
        platform::Label look;
        theme::Style(look, TextRole::Body);
        input->style = look.style;
        input->fieldColor = kBackground;
    };
    field("emailOption", "hintEmail", hintEmail, "emailInputField", emailInputField, emailOption);
    field("passwordOption", "hintPassword", hintPassword, "passwordInputField", passwordInputField, passwordOption);
    field("codeOption", "hintCode", hintCode, "codeInputField", codeInputField, codeOption);
    passwordInputField->maskCharacters = true;

    auto& answers = Place(frame.buttons->Add<Stack>("Answers", Stack::Axis::Horizontal, kGap, Stack::Align::End), Whole());
    closeButton = &AddButton(answers, "closeButton", ButtonRole::Normal, [this] { goBackButton(); }, "closeTxt");
    Place(*closeButton, Whole().Wide(150));
    closeTxt = closeButton->Caption();
    loadDataButton = &AddButton(answers, "loadDataButton", ButtonRole::Main, [this] { LoadData(); }, "loadDataTxt");
    Place(*loadDataButton, Whole().Wide(170));
    loadDataTxt = loadDataButton->Caption();
    connectDataButton =
        &AddButton(answers, "connectDataButton", ButtonRole::Main, [this] { ConnectData(); }, "connectTxt");
    Place(*connectDataButton, Whole().Wide(170));
    connectTxt = connectDataButton->Caption();
}

void popConnectUser::OnShown() {
    emailInputField->SetText("");
    passwordInputField->SetText("");
    codeInputField->SetText("");
    // The static flag is used up by the first showing after it was raised and passed on as a
    // reload request in the state.
    if (loadScreenOnce) {
        loadScreenOnce = false;
        state.popConnectUserReloadOnce = true;
    }
}

void popConnectUser::Fill(const LanguageData& data) {
    // The saved setting can only turn the connected status on here; a 1 already in the state stays
    // even if the setting is not 1.
    if (SaveManager::PlayerSettings().connected == 1) state.connectAccountStatusFinal = 1;
    const View v = ViewFor(state.connectType, state.connectDataStatus, state.connectAccountStatusFinal == 1);
    if (v.title) popTitle->text = Prepared(Raw(data, 10109) + " " + Raw(data, v.title));
    if (v.connectLabel) connectTxt->text = Txt(data, v.connectLabel);
    if (!v.keep) {
        std::string message = v.line1 ? Raw(data, v.line1) : "";
        if (v.withEmail) message += " " + state.connectedEmail;
        if (v.line2) message += "\r\n" + Raw(data, v.line2);
        if (v.line2b) message += " - " + Raw(data, v.line2b);
        messageAccount->text = Prepared(message);
    }
    emailOption->SetActive(v.email);
    passwordOption->SetActive(v.password);
    codeOption->SetActive(v.code);
    connectDataButton->SetActive(v.connectButton);
    loadDataButton->SetActive(v.loadButton);
    // The type changes after the view was chosen, so this drawing still shows the old step and the
    // next Fill starts from the new one.
    if (v.nextType) state.connectType = v.nextType;
    if (v.forgetPassword) state.connectedPassword.clear();
    hintEmail->text = Txt(data, 10107);
    hintPassword->text = Txt(data, 10108);
    hintCode->text = Txt(data, 11626);
    loadDataTxt->text = Txt(data, 10110);
    closeTxt->text = Txt(data, 10133);
}

void popConnectUser::ConnectData() {
    // All three texts are sent, hidden fields included. Only OnShown empties them, so an e-mail
    // typed in an earlier step still goes along with the code.
    actions::SendConnectData(state, {emailInputField->text, passwordInputField->text, codeInputField->text});
}

void popConnectUser::LoadData() {
    actions::SendLoadData(state, {emailInputField->text, passwordInputField->text, codeInputField->text});
}

void popConnectUser::OnFrame() {
    if (EscapeKey() || !IsShown()) return;
    if (state.updateConnectScreen) {
        // Lowered before the redraw so one raise gives one redraw. While the screen is hidden the
        // flag is left untouched and is picked up once it shows again.
        state.updateConnectScreen = false;
        RequestRedraw();
    }
    RedrawRequest();
}

void popConnectUser::goBackButton() { Open(ScreenId::showGamePackages); }

}  // namespace gridfront
