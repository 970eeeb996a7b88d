/*
 * Builds the shop screen where tokens are exchanged for game options, one list row per option, and
 * keeps it in step with the player's account. The constructor creates the widgets once; Fill later
 * rewrites their texts and decides which rows show and which buttons work. Methods that change
 * something raise reloadScreen, and OnFrame ends by calling RedrawRequest. Server traffic goes
 * through flags in the shared state: reloadTokensData raises them and OnFrame turns them into a
 * post. A purchase holds isTransactionInProgress from the press until its callback or a refusal,
 * which blocks a second purchase meanwhile.
 */
#include "screens/flow/show_game_packages.h"

#include "actions/token_actions.h"
#include "localisation/text.h"
#include "online/game_packages.h"
#include "online/server_requests.h"
#include "screens/flow/new_game_parts.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = showGamePackages;
using actions::OptionState;

constexpr int kShopMusic = 37;
constexpr int kOptionView = 777;  // the information pop-up's view of an option
constexpr float kCostWidth = 110, kInfoWidth = 48, kBuyWidth = 170;
// Width kept free at the right of a row: 170 + 48 + 110 = 328 plus three gaps. The heading and the
// rows take their insets from this same sum, so a changed column width moves both together.
constexpr float kRowEnd = kBuyWidth + kInfoWidth + kCostWidth + 3 * kGap;

// The facts at the left, the options in a list at the right, the ways on at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "FactsPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0, 0.34f).Inset(0, 0, kGap / 2, 0)},
    {.name = "Facts", .kind = PartKind::Stack, .in = "FactsPanel", .box = Whole().Inset(kMargin / 2, kMargin / 2, kMargin / 2, 0),
     .gap = kGap},
    {.name = "subTitle", .kind = PartKind::Text, .in = "Facts", .box = Band(Edge::Top, 64), .longText = true,
     .label = &Self::subTitle},
    {.name = "TaldrinInfoData", .kind = PartKind::Text, .in = "Facts", .box = Band(Edge::Top, 300), .longText = true,
     .align = TextAnchor::UpperLeft, .label = &Self::TaldrinInfoData},
    {.name = "TaldrinContactInfo", .kind = PartKind::Text, .in = "Facts", .box = Band(Edge::Top, 150),
     .textRole = TextRole::Small, .longText = true, .align = TextAnchor::UpperLeft, .label = &Self::TaldrinContactInfo},
    {.name = "OptionsSide", .in = "Content", .box = Columns(0.34f, 1).Inset(kGap / 2, 0, 0, 0)},
    {.name = "Heading", .in = "OptionsSide", .box = Band(Edge::Top, 32)},
    {.name = "typeText", .kind = PartKind::Text, .in = "Heading", .box = Whole().Inset(kGap, 0, kRowEnd, 0),
     .textRole = TextRole::Small, .align = TextAnchor::MiddleLeft, .label = &Self::typeText},
    {.name = "tokensCostText", .kind = PartKind::Text, .in = "Heading",
     .box = Whole().Inset(0, 0, kRowEnd - kCostWidth, 0).WideAtEnd(kCostWidth), .textRole = TextRole::Small,
     .align = TextAnchor::MiddleCenter, .label = &Self::tokensCostText},
    {.name = "scrollViewContent", .kind = PartKind::List, .in = "OptionsSide", .box = Whole().Inset(0, 40, 0, 0),
     .list = &Self::scrollViewContent},
    {.name = "FootButtons", .kind = PartKind::Stack, .in = "Foot", .axis = Stack::Axis::Horizontal, .gap = kGap,
     .stackAlign = Stack::Align::End},
    {.name = "ContactButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(kButtonWidth), .text = 10094,
     .caption = "contactText", .action = &Self::contactUSByEmail, .label = &Self::contactText,
     .button = &Self::contactButton},
    {.name = "AccountButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(kButtonWidth), .text = 10102,
     .caption = "accountText", .action = &Self::connectUser, .label = &Self::accountText,
     .button = &Self::accountButton},
    {.name = "ReloadButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(kButtonWidth), .text = 10099,
     .caption = "ReloadTokensText", .action = &Self::reloadTokensData, .label = &Self::ReloadTokensText,
     .button = &Self::reloadButton},
    {.name = "FreeTokensButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(kButtonWidth),
     .text = 10098, .buttonRole = ButtonRole::Main, .caption = "FreeTokensText", .action = &Self::showFreeTokensScreen,
     .label = &Self::FreeTokensText, .button = &Self::freeTokensButton},
};
// clang-format on

std::string OptionName(int n, const char* what) { return std::string(what) + std::to_string(n); }

}  // namespace

// The order matters: BuildParts sets the label and list pointers named in kParts, so typeText,
// tokensCostText and scrollViewContent can be used only after it.
showGamePackages::showGamePackages(Screens& owner) : Screen(owner, ScreenId::showGamePackages) {
    music = kShopMusic;
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    PartsBuilder::FixedText(*this, *Title, 10191);
    BuildParts(*this, kParts);
    PartsBuilder::FixedText(*this, *typeText, 10221);
    PartsBuilder::FixedText(*this, *tokensCostText, 10096);
    scrollViewCheck = scrollViewContent;
    scrollViewCheck->spacing = kGap / 2;

    // Rows are added in the order of this list, so the no-ads option comes last whatever its
    // number is.
    std::vector<int> numbers;
    for (int n = 1; n <= actions::kLastGameOption; ++n) numbers.push_back(n);
    numbers.push_back(actions::kNoAdsOption);
    for (int n : numbers) {
        OptionRow& r = options[n];
        r.row = &AddListBlock(*scrollViewContent, OptionName(n, "option"), kRowHeight, true);
        r.optionText = &AddText(*r.row, OptionName(n, "optionText"), TextRole::Body);
        Place(*r.optionText, Whole().Inset(kGap, 0, kRowEnd, 0));
        SetDesignAlignment(*r.optionText, TextAnchor::MiddleLeft);
        r.TokenCostText = &AddText(*r.row, OptionName(n, "TokenCostText"), TextRole::Body);
        Place(*r.TokenCostText, Whole().Inset(0, 0, kRowEnd - kCostWidth, 0).WideAtEnd(kCostWidth));
        SetDesignAlignment(*r.TokenCostText, TextAnchor::MiddleCenter);
        // The row number is captured by value because the press comes long after the loop has
        // ended.
        r.optionInfo = &AddButton(*r.row, OptionName(n, "optionInfo"), ButtonRole::Normal,
                                  [this, n] { showOptionInformation(n); }, OptionName(n, "optionInfoTxt"));
        r.optionInfo->Caption()->text = "?";
        // The offset clears the buy button: its own gap from the edge, its width of 170, then one
        // more gap.
        Place(*r.optionInfo, AtEnd(kInfoWidth, 40, kBuyWidth + 2 * kGap));
        r.optionBuy = &AddButton(*r.row, OptionName(n, "optionBuy"), ButtonRole::Main, [this, n] { selectedOption(n); },
                                 OptionName(n, "optionBuyTxt"));
        // Kept because Fill changes this caption with the option's state, while the "?" above is
        // written once and stays.
        r.optionBuyTxt = r.optionBuy->Caption();
        Place(*r.optionBuy, AtEnd(kBuyWidth, 40, kGap));
    }
}

// reloadScreen is cleared first because checkPlayerData raises it again, so a showing ends with a
// redraw requested. Clearing runConnectionToServer drops a request still pending from before,
// which OnFrame would otherwise act on.
void showGamePackages::OnShown() {
    reloadScreen = false;
    state.serverScreens.runConnectionToServer = false;
    // The list goes to its top and the music starts the first time in a run only.
    if (!shownBefore_) {
        shownBefore_ = true;
    } else {
        scrollViewCheck = nullptr;
        music = 0;
    }
    state.getTokensInformation();
    checkPlayerData();
    if (Database::verifyPlayingGame() > 0) state.getPlayerDataX(kHumanPlayerID);
}

void showGamePackages::Fill(const LanguageData& data) {
    subTitle->text = Prepared(Raw(data, 10027) + " " + Functions::getFormatedAmount(state.tokensNum) +
                              " - ID: " + std::to_string(state.uID) + "\r\n(" + Raw(data, 10002) + ")");
    TaldrinInfoData->text =
        Prepared(Raw(data, 10089) + " " + Raw(data, 10090) + " " + Raw(data, 10091) + " " + Raw(data, 10092));
    const GameSettings& settings = GameSettings::Current();
    // A line whose address is not set up says nothing and goes.
    std::string contact;
    // Either line may be missing. The line break is added only when the contact line is there, so
    // a lone portal line starts at the top, and with neither address the text is empty.
    if (!settings.contactEmail.empty()) contact = ReplaceAll(Raw(data, 10088), "{companyEmail}", settings.contactEmail);
    if (!settings.portalPage.empty()) {
        if (!contact.empty()) contact += "\r\n";
        contact += ReplaceAll(Raw(data, 11885), "{companyPortal}", settings.portalPage);
    }
    TaldrinContactInfo->text = Prepared(contact);
    contactButton->interactable = !settings.contactEmail.empty();
    accountButton->interactable = Exists(ScreenId::menuConnectAccount);
    freeTokensButton->interactable = Exists(ScreenId::menuSelectFreeTokens);

    const int memory = Functions::GetSystemMemory();
    const bool infoOpens = Exists(ScreenId::popInformationView);
    // Rows are hidden, not removed, so the pointers in options stay valid and a later Fill can
    // show a row again. The caption is written for Owned and Open only; in another state it keeps
    // the text it had.
    for (auto& [n, r] : options) {
        r.optionText->text = Prepared(GamePackages::packagesTitleText(n));
        r.TokenCostText->text = std::to_string(GamePackages::packagesTokensCost(n));
        const OptionState owned = actions::OptionStateOf(state, n);
        if (owned == OptionState::Owned) r.optionBuyTxt->text = Txt(data, 10260);
        if (owned == OptionState::Open) r.optionBuyTxt->text = Txt(data, 10224);
        r.row->SetActive(actions::OptionRowShown(n, memory));
        r.optionInfo->interactable = infoOpens;
    }
    // Passing the flag here keeps the buttons blocked when a redraw falls in the middle of a
    // purchase.
    SetAllBuyButtonsInteractable(!isTransactionInProgress);
}

// True is a permission, not a command: an option that is Owned stays disabled even then, since
// only Open ones can be bought.
void showGamePackages::SetAllBuyButtonsInteractable(bool isInteractable) {
    for (auto& [n, r] : options)
        r.optionBuy->interactable = isInteractable && actions::OptionStateOf(state, n) == OptionState::Open;
}

// The flag is set before SpendTokens, so the callback finds it set whenever it runs. The callback
// ignores the result it is given and reloads the account in both cases. It captures this, so the
// screen must still exist when it is called.
void showGamePackages::selectedOption(int optionNumber) {
    if (isTransactionInProgress) return;
    isTransactionInProgress = true;
    SetAllBuyButtonsInteractable(false);
    SoundManager::StopSound();
    const actions::TokenSpend spend = actions::SpendTokens(state, optionNumber, [this](bool) {
        reloadTokensData();
        isTransactionInProgress = false;
    });
    // A refusal has to release the flag here, or later presses would return at the top. The
    // buttons themselves are enabled again by the next Fill.
    if (spend.refusal != MessageCode::None) {
        isTransactionInProgress = false;
        RaiseMessage(spend.refusal, ReturnScreen::Packages);
        return;
    }
    reloadScreen = true;
}

// The stored result also decides whether OnFrame takes up arriving token data, which needs a value
// above 0.
void showGamePackages::checkPlayerData() {
    accountCheck = actions::CheckAccount(state);
    reloadScreen = true;
}

// Sends nothing itself. OnFrame posts only when both flags are set; with runConnectionToServer
// alone it clears that flag and makes no request.
void showGamePackages::reloadTokensData() {
    state.serverScreens.runConnectionToServer = true;
    state.finishToRunServer = true;
    checkPlayerData();
    reloadScreen = true;
}

// While Escape is handled or the screen is hidden, the flags are left untouched and wait for a
// later frame. Both are cleared before the post, so one request is sent once, and a flag raised
// during the call survives to the next frame.
void showGamePackages::OnFrame() {
    if (EscapeKey() || !IsShown()) return;
    if (state.serverScreens.runConnectionToServer) {
        state.serverScreens.runConnectionToServer = false;
        if (state.finishToRunServer) {
            state.finishToRunServer = false;
            PostGameLoadUserData(state);
        }
    }
    // Until accountCheck is above 0, gotTokensData stays set, so the news of arrived data is not
    // lost. This runs before RedrawRequest so that the raised reloadScreen is already in place
    // there.
    if (accountCheck > 0 && state.gotTokensData) {
        state.gotTokensData = false;
        state.getTokensInformation();
        reloadScreen = true;
    }
    RedrawRequest();
}

// The origin is used once and reset before leaving. With 3 the news menu opens; if nothing sets
// the value again, the next return finds 0 and goes to the start screen, as does a value such as
// 2.
void showGamePackages::goBack() {
    const int from = state.redirectFromPackages;
    state.redirectFromPackages = 0;
    if (from == 1) Open(ScreenId::menuSelectDifficulty);
    else if (from == 3) Open(ScreenId::menuSelectNews);
    else Open(ScreenId::showGameStartScreen);
}

void showGamePackages::showFreeTokensScreen() { Open(ScreenId::menuSelectFreeTokens); }

void showGamePackages::connectUser() { Open(ScreenId::menuConnectAccount); }

// Both fields are written before Open so that the pop-up finds them. For option 4 they hold 4 and
// 777.
void showGamePackages::showOptionInformation(int optionNumber) {
    state.optionViewText = optionNumber;
    state.optionViewScreen = kOptionView;
    Open(ScreenId::popInformationView);
}

// The sound stops even when there is no address. Fill disables the button in that case, and the
// check here also covers a call from elsewhere. The player's ID goes into the message text.
void showGamePackages::contactUSByEmail() {
    SoundManager::StopSound();
    const std::string& to = GameSettings::Current().contactEmail;
    if (to.empty()) return;
    Functions::sendEmail(to, "Contact Gridfront", "Hello,\r\nMy ID: " + std::to_string(state.uID) + "\r\nMessage: ");
}

}  // namespace gridfront
