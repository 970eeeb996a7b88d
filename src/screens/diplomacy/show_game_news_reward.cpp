/*
 * Chooses a promotion from the turn number and the player's settings, describes it and carries out
 * its action. The choice is not stored: Fill and actionClicked each ask Current(), so text and
 * button agree as long as turn and settings stay the same between them. OnShown loads the player's
 * data that Current() reads and marks the turn's promotion as shown, which keeps the relations
 * news from opening it again when the popup is closed.
 */
#include "screens/diplomacy/show_game_news_reward.h"

#include "platform/device.h"
#include "platform/pictures.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameNewsReward;
using Promotion = showGameNewsReward::Promotion;

// These amounts go into the promotion's text. No tokens are granted in this code, so changing a
// number here changes the wording alone.
constexpr int kInviteTokens = 200, kFollowTokens = 100;
constexpr int kFromNews = 3;  // the token shop's way back leads to the news menu
constexpr int kShopEffect = 6, kGiftEffect = 3;

// The follow promotions: the turn, the setting that says the network is followed already, the
// free option, and the texts.
struct Follow {
    int turn;
    // Points to a member of the settings, so one loop in Current() can test a different setting
    // for each row. Zero means the network is still to be offered.
    int PlayerSettingsData::*taken;
    int freeOption, title, body, action;
};
// The turns differ from one another and from those Current() tests by itself, so the order of the
// rows decides nothing. The free option is not the row's position: turn 49 has 6 and turn 57 has
// 5.
constexpr Follow kFollows[] = {
    {21, &PlayerSettingsData::facebook, 1, 10015, 11641, 10026},
    {27, &PlayerSettingsData::instagram, 2, 10016, 11642, 10029},
    {35, &PlayerSettingsData::twitter, 3, 10017, 11643, 10026},
    {41, &PlayerSettingsData::youtube, 4, 10018, 11644, 10029},
    {49, &PlayerSettingsData::discord, 6, 10020, 11645, 10029},
    {57, &PlayerSettingsData::tiktok, 5, 10019, 11646, 10029},
};

// The animation over the text, the close and action buttons at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "Panel", .box = Rect(kMargin, kGap, 48, 32), .image = &Self::menuIcon},
    {.name = "Animation", .in = "Body", .box = Fractions(0.5f, 0.3f, 0.5f, 0.3f)},
    {.name = "resultsText", .kind = PartKind::Text, .in = "Body", .box = Rows(0.6f, 1), .longText = true,
     .align = platform::TextAnchor::MiddleCenter, .label = &Self::resultsText},
    {.name = "FootButtons", .kind = PartKind::Stack, .in = "Buttons", .axis = Stack::Axis::Horizontal, .gap = kGap,
     .stackAlign = Stack::Align::End},
    {.name = "cancelAction", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(kButtonWidth), .text = 10006,
     .caption = "cancelActionText", .action = &Self::backToGameNewsRelations, .label = &Self::cancelActionText,
     .button = &Self::cancelAction},
    {.name = "sendAction", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(kButtonWidth),
     .buttonRole = ButtonRole::Main, .caption = "sendActionText", .action = &Self::actionClicked,
     .label = &Self::sendActionText, .button = &Self::sendAction},
};
// clang-format on

}  // namespace

showGameNewsReward::showGameNewsReward(Screens& owner) : Screen(owner, ScreenId::showGameNewsReward) {
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 600, "title");
    title = frame.title;
    // The left inset clears the menu icon, which starts at kMargin and is 48 wide, plus a gap. The
    // right side gets the same inset so that the title stays in the middle of the panel.
    Place(*title, Band(Edge::Top, 48, kGap).Inset(kMargin + 48 + kGap, 0, kMargin + 48 + kGap, 0));
    BuildParts(*this, kParts);
    // Has to follow BuildParts, which makes the Animation part that is looked up here.
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    Place(*animation, Centred(GifPlayer::kWidgetSize * 0.6f, GifPlayer::kWidgetSize * 0.6f));
    // Pictures 1 and 2 are the two OnShown chooses between. One that can't be loaded is left out.
    for (int n : {1, 2})
        if (auto texture = platform::Pictures::Get("Images/animations/" + Animations::GetOtherGifs(n)))
            gifDataContainer.gifDatas.push_back({texture});
}

// Turns are compared for equality, so a promotion whose turn has passed is not made up for later.
// On turn 21 with login at 5 and facebook at 0 the result is Follow with title 10015 and free
// option 1; with login at 3 no condition holds and the result is None.
showGameNewsReward::Chosen showGameNewsReward::Current() const {
    const int turn = state.X.TurnNumber;
    const PlayerSettingsData& settings = SaveManager::PlayerSettings();
    if (turn == 11 || turn == 71) return {Promotion::Invite, 10193, 11652, 10021};
    if (turn == 13 && settings.review == 0 && settings.login >= 7) return {Promotion::Review, 10023, 10024, 10022};
    for (const Follow& f : kFollows)
        if (turn == f.turn && settings.*f.taken == 0 && settings.login >= 4)
            return {Promotion::Follow, f.title, f.body, f.action, f.freeOption};
    if ((turn == 7 || turn == 63) && state.packagesBought == 0 && settings.login >= 4)
        return {Promotion::TokenShop, 11639, 11668, 11671};
    return {};
}

void showGameNewsReward::OnShown() {
    // The turn number and the flag are read from state.X, so this load must come first.
    state.getPlayerDataX(1);
    state.getTokensInformation();
    const int turn = state.X.TurnNumber;
    // Picks picture and sound as a pair: turns 7 and 63, and turn 13 while review is 0, get
    // picture 2 with kShopEffect; other turns get picture 1 with kGiftEffect.
    const bool shop = (turn == 13 && SaveManager::PlayerSettings().review == 0) || turn == 7 || turn == 63;
    gifPlayer.gifData = gifDataContainer.Find(Animations::GetOtherGifs(shop ? 2 : 1));
    gifPlayer.Show(screens.RoutineRunner(), *animation);
    if (platform::Scheduler* runner = screens.RoutineRunner())
        runner->Start(this, SoundManager::PlaySoundThread(Sound::getSoundEffect(shop ? kShopEffect : kGiftEffect), true));
    // Once a turn: the relations news does not open the promotion again this turn.
    state.showedPopupMessage = true;
}

void showGameNewsReward::OnHidden() { gifPlayer.Hide(); }

void showGameNewsReward::Fill(const LanguageData& data) {
    // The pieces are fetched raw and joined, and the finished body goes through Prepared once as a
    // whole.
    const auto T = [&data](int id) { return Raw(data, id); };
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    const Chosen chosen = Current();
    // Without a promotion the action button is hidden and the texts are left alone, while the
    // close button still leads back.
    sendAction->SetActive(chosen.promotion != Promotion::None);
    if (chosen.promotion == Promotion::None) return;
    std::string body;
    switch (chosen.promotion) {
        case Promotion::Invite:
            // The second line names the reward, with 200 tokens here and 100 for a follow, each
            // written by getFormatedAmount.
            body = T(11652) + "\r\n" + T(11648) + " + " + Functions::getFormatedAmount(kInviteTokens) + " " + T(11640);
            break;
        case Promotion::Follow:
            body = T(chosen.body) + "\r\n" + T(10025) + " + " + Functions::getFormatedAmount(kFollowTokens) + " " +
                   T(11640);
            break;
        case Promotion::TokenShop:
            body = T(11668) + "\r\n" + T(11669) + "\r\n" + T(11670);
            break;
        default:
            // The review promotion comes here, since its body is a single text.
            body = T(chosen.body);
            break;
    }
    title->text = Txt(data, chosen.title);
    resultsText->text = Prepared(body);
    sendActionText->text = Txt(data, chosen.action);
    // The follow and shop actions lead to screens of the account; without them there is nothing to do.
    sendAction->interactable = (chosen.promotion != Promotion::Follow || Exists(ScreenId::menuSelectFreeTokens)) &&
                               (chosen.promotion != Promotion::TokenShop || Exists(ScreenId::showGamePackages));
}

void showGameNewsReward::actionClicked() {
    const Chosen chosen = Current();
    switch (chosen.promotion) {
        case Promotion::None:
            break;
        case Promotion::Invite: {
            const LanguageData& data = screens.GetLanguage().getLanguageText();
            const std::string invite = Prepared(Raw(data, 10325) + "\r\n" + Raw(data, 10001) + "\r\n" + Raw(data, 10326));
            // The invitation is composed before the screen is left, and the share sheet then opens
            // over the map.
            ReturnToMap();
            platform::ShareSheet::Get().Share({invite, Functions::buildReferralURL(state), false});
            break;
        }
        case Promotion::Review: {
            // Set and saved before the page opens, so the choice is kept even if the player
            // doesn't come back from it. From then on Current() no longer returns Review.
            SaveManager::PlayerSettings().review = 1;
            SaveManager::Save();
            const std::string& page = GameSettings::Current().gameWebPage;
            if (!page.empty()) platform::Links::Get().Open(page);
            break;
        }
        case Promotion::Follow:
            // The free-tokens screen follows the network and grants its tokens.
            state.selectedFreeOption = chosen.freeOption;
            // The chosen network must be in the state before this opens, as it is the only thing
            // handed over to that screen here.
            Open(ScreenId::menuSelectFreeTokens);
            break;
        case Promotion::TokenShop:
            state.redirectFromPackages = kFromNews;
            Open(ScreenId::showGamePackages);
            break;
    }
}

// The list rebuilds its rows each time it is shown.
void showGameNewsReward::backToGameNewsRelations() { Open(ScreenId::showGameNewsRelations); }

void showGameNewsReward::showGameNewsMenu() { Open(ScreenId::menuSelectNews); }

void showGameNewsReward::showGameMainMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
