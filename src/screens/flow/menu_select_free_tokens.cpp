/*
 * Offers ways to earn tokens, with each row passing its value to selectedOption, which starts a
 * social bonus, shares an invitation, opens the achievements or asks for an advert. Adverts and
 * finished bonuses do not change the screen on the spot: they leave flags in the shared state or
 * in this object, and OnFrame clears each flag before acting on it. The fill rebuilds the captions
 * with their amounts and hides offers that are used up.
 */
#include "screens/flow/menu_select_free_tokens.h"

#include "actions/token_actions.h"
#include "platform/device.h"
#include "screens/flow/new_game_parts.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectFreeTokens;

// clang-format off
constexpr MenuOption<Self> kOfferTable[] = {
    {.name = "Facebook", .text = 10015, .choose = &Self::selectedOption, .value = 1},
    {.name = "Instagram", .text = 10016, .choose = &Self::selectedOption, .value = 2},
    {.name = "Twitter", .text = 10017, .choose = &Self::selectedOption, .value = 3},
    {.name = "Youtube", .text = 10018, .choose = &Self::selectedOption, .value = 4},
    {.name = "Tiktok", .text = 10019, .choose = &Self::selectedOption, .value = 5},
    {.name = "Discord", .text = 10020, .choose = &Self::selectedOption, .value = 6},
    {.name = "Reported", .text = 11647, .choose = &Self::selectedOption, .value = 7},
    {.name = "Invite", .text = 11648, .choose = &Self::selectedOption, .value = 8},
    {.name = "Advert", .text = 11649, .choose = &Self::selectedOption, .value = Self::kAdvertOffer},
    {.name = "Achievements", .text = 10192, .choose = &Self::selectedOption, .value = 10,
     .offered = &Self::OffersAchievements},
};
// clang-format on
static_assert(std::size(kOfferTable) == Self::kOffers.size());

constexpr int kInviteBonus = 200;  // what the invitation's label promises; the server grants it
constexpr int kAchievementsOffer = 10;

}  // namespace

menuSelectFreeTokens::menuSelectFreeTokens(Screens& owner) : Screen(owner, ScreenId::menuSelectFreeTokens) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBackToScreen(); });
    menuTitle = frame.title;
    scrollViewCheck = frame.list;
    rows_.Build(*this, *frame.list, kOfferTable);
    // Table rows count from 0 and option from 1, so the advert, whose value is 777, is found at
    // option[9] and not under its value.
    for (std::size_t i = 0; i < rows_.Count(); ++i) option[i + 1] = &rows_.Row(i);
}

// The achievements row names this as its condition in the table, since choosing it opens that
// screen.
bool menuSelectFreeTokens::OffersAchievements() const { return Exists(ScreenId::menuSelectAchievements); }

// Clears what an earlier visit may have left pending. A stale rewardAdsRedirect, for example,
// would send the player to the shop on the first frame.
void menuSelectFreeTokens::OnShown() {
    state.freeTokensAdded = 0;
    state.userChoseToWatchAd = state.showRewardVideo = state.rewardAdsRedirect = false;
    state.requestRewardAds = true;
    // Drawn on every showing, whatever the opener asked.
    state.menuSelectFreeTokensReloadOnce = true;
}

void menuSelectFreeTokens::Fill(const LanguageData& data) {
    messageInvite = Prepared(Raw(data, 10325) + "\r\n" + Raw(data, 10001) + "\r\n" + Raw(data, 10326));
    if (languages::IsRightToLeft(Language::GlobalLanguageVariable)) messageInvite = Prepared(messageInvite);
    // Each drawing forgets the chosen offer, so selectedFreeOption has to be used before the next
    // fill.
    resetParameters();
    menuTitle->text = Txt(data, 10098);
    const std::string tokens = " " + Raw(data, 11640);
    auto offer = [&](int id, int amount) { return Raw(data, id) + " + " + new_game::Amount(amount) + tokens; };
    // Comes first, so that the composed captions and the visibility set below have the last word
    // over the table's.
    rows_.Refresh();
    for (int n = 1; n <= actions::kSocialNetworks; ++n) {
        // The ids run with the networks, 10015 for the first and 10020 for the sixth, as in the
        // table.
        option[n]->Caption()->text = Prepared(offer(10014 + n, actions::kSocialBonus));
        option[n]->SetActive(!actions::SocialBonusTaken(state, n));
    }
    option[7]->Caption()->text = Prepared(offer(11647, actions::kSocialBonus));
    // This row is always hidden, yet it keeps its slot so that the invitation, the advert and the
    // achievements stay at 8, 9 and 10.
    option[7]->SetActive(false);
    option[8]->Caption()->text = Prepared(offer(11648, kInviteBonus));
    // The caption shows how many rewards are left out of the account's limit; when none are left
    // the row disappears.
    const int left = actions::kAdvertRewardsPerAccount - state.CheckVideoRewards;
    option[9]->Caption()->text = Prepared(Raw(data, 11649) + " " + offer(11650, actions::kAdvertReward) + " " +
                                          std::to_string(left) + " / " +
                                          std::to_string(actions::kAdvertRewardsPerAccount) + " ");
    option[9]->SetActive(state.CheckVideoRewards < actions::kAdvertRewardsPerAccount);
    option[10]->Caption()->text = Txt(data, 10192);
}

void menuSelectFreeTokens::resetParameters() { state.selectedFreeOption = 0; }

void menuSelectFreeTokens::selectedOption(int selectOption) {
    state.selectedFreeOption = selectOption;
    if (selectOption >= 1 && selectOption <= 7) {
        redirectToSocial(1);
    } else if (selectOption == 8) {
        // A copy taken before the screens change, so that the shared text does not depend on what
        // happens to messageInvite meanwhile.
        const std::string text = messageInvite;
        Open(ScreenId::showGamePackages);
        platform::ShareSheet::Get().Share({text, Functions::buildReferralURL(state), false});
    } else if (selectOption == kAchievementsOffer) {
        // Clears the mark, so that the achievements open with the plain list and no detail panel.
        state.markedAchievement = 0;
        Open(ScreenId::menuSelectAchievements);
    } else if (selectOption == kAdvertOffer) {
        // During the cool-down a click on the advert row has no effect.
        if (!state.showRewardCoolDown) UserChoseToWatchAd();
    }
}

void menuSelectFreeTokens::redirectToSocial(int type) {
    // The callback ignores its result: for type 1 both flags are set whether or not the update
    // succeeded, and for other types nothing follows. It captures this, so the screen must outlive
    // the pending update.
    const auto bonus = actions::TakeSocialBonus(state, [this, type](bool) {
        if (type == 1) backPackages = updateData = true;
    });
    if (bonus.refusal != MessageCode::None) RaiseMessage(bonus.refusal, ReturnScreen::Packages);
}

void menuSelectFreeTokens::UserChoseToWatchAd() { state.userChoseToWatchAd = true; }

void menuSelectFreeTokens::OnFrame() {
    // When this returns early the flags stay set, and are dealt with on a later frame.
    if (EscapeKey() || !IsShown()) return;
    // The advertising side: the desktop's service loads nothing and shows nothing, so a request
    // to watch ends at once as an advert that could not be shown.
    if (state.requestRewardAds) state.requestRewardAds = false;
    if (state.userChoseToWatchAd) {
        state.userChoseToWatchAd = false;
        // An advert that cannot be shown sets the redirect, which the block further down carries
        // out in this same frame. One that was shown pays only if the reward was granted.
        if (!platform::Advertising::ShowRewarded()) state.rewardAdsRedirect = true;
        else if (platform::Advertising::RewardGranted()) actions::RewardAdvert(state);
    }
    if (state.showRewardVideo) {
        state.showRewardVideo = false;
        RequestRedraw();
    }
    // Returns at once after opening the shop; a finished bonus still waiting in updateData and
    // backPackages is left for a later frame.
    if (state.rewardAdsRedirect) {
        state.rewardAdsRedirect = false;
        Open(ScreenId::showGamePackages);
        return;
    }
    // The bonus callback sets this flag and backPackages together, so one frame requests the
    // redraw and then leaves for the shop.
    if (updateData) {
        updateData = false;
        RequestRedraw();
    }
    if (backPackages) {
        backPackages = false;
        goBackToScreen();
        return;
    }
    RedrawRequest();
}

void menuSelectFreeTokens::goBackToScreen() {
    OpenKeepingSound(ScreenId::showGamePackages);
}

}  // namespace gridfront
