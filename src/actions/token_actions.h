#pragma once
// What the player does with tokens in the token shop: which options the account holds, and a
// spend of tokens on one of them.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screen, the tools and the tests alike; a refused spend changes nothing, writes nothing and
// sends nothing.
#include <functional>
#include <string>

#include "state/message_codes.h"

namespace gridfront {
struct Account;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::actions {

// The options the shop sells: 1 to 43 and 51 (no advertisements).
inline constexpr int kNoAdsOption = 51;
inline constexpr int kLastGameOption = 43;
bool IsShopOption(int option);

// Owned: the account holds it (a map option also when the map is unlocked by play). Open: it can
// be bought. Neither: a flag value the account should not hold; the shop leaves it alone.
enum class OptionState { Owned, Open, Neither };
OptionState OptionStateOf(const Account& account, int option);

// Whether the shop lists the option on a device with that much memory: the two largest maps need
// more than 3500 MB, and the options 37 to 42 are not sold.
bool OptionRowShown(int option, int memoryMegabytes);

struct TokenSpend {
    MessageCode refusal = MessageCode::None;  // None: the spend went through
    bool saved = false;                       // the save file was written
};

// Spends the option's price on it: refused without an account (a device holds user id 1 until it
// registers), with too few tokens, for an option held already, and for the option without
// advertisements while the account never bought tokens. A spend takes the tokens, marks the
// option held, writes the token record and the save, and sends the token update to the server;
// `onComplete` runs when the server has answered or could not be reached, either way.
TokenSpend SpendTokens(Zorv_Handler& s, int option, std::function<void(bool)> onComplete = {});

// The account's side of a shop opening: a device with a real account row loads the account from
// the server; one without registers first (the reply asks for the load). The local token row is
// never dropped here: the server's load replaces it when it arrives, so nothing bought or played
// for is lost while the server cannot be reached. Returns the number of account rows counted.
int CheckAccount(Zorv_Handler& s);

// ---- free tokens ----

// Offers 1 to 6 follow the game on a social network, once for 100 tokens; 7 is reported to the
// server without a bonus.
inline constexpr int kSocialNetworks = 6;
inline constexpr int kSocialBonus = 100;
// Whether this device or the account has taken that network's bonus (1..6).
bool SocialBonusTaken(const Zorv_Handler& s, int network);

// Takes the social bonus of the offer in s.selectedFreeOption: marks it taken on the device and
// the account, adds its tokens, writes the token record and the save, asks the start screen to
// open the network's page and sends the token update (`onComplete` runs when it has ended).
// Refused without an account, as a spend is; an offer that is not social, or a bonus taken
// already, does nothing.
TokenSpend TakeSocialBonus(Zorv_Handler& s, std::function<void(bool)> onComplete = {});

// A watched rewarded advert: 20 tokens, at most 5 per account, reported to the server (which may
// take them back). False when the account has had its 5.
inline constexpr int kAdvertReward = 20;
inline constexpr int kAdvertRewardsPerAccount = 5;
bool RewardAdvert(Zorv_Handler& s);

// ---- achievements ----

// The completions the achievements screen finds itself, the first that applies per call: 10
// satellite levels (17), 50 nuclear warheads (18), 20, 30 and 40 resource sites held (28, 29, 30).
// Reads the human's working copy and the map. Returns the achievement completed, or 0.
int CompleteAchievementsFound(Zorv_Handler& s);

// Claims a completed achievement's reward: marks it taken and reports the claim to the server,
// which grants the tokens (none are added here). Refused without an account, as a spend is; an
// achievement that is not claimable does nothing (refusal None, nothing saved).
TokenSpend ClaimAchievement(Zorv_Handler& s, int achievement);

// ---- the account ----

// What the player typed in the account pop-up, sent as typed (the server judges it).
struct AccountFields {
    std::string email, password, code;
};

// The connect button: by s.connectType, connects the e-mail and password to the account (1),
// asks for a recovery code (3) or sends the code (4). The load button: loads the account of that
// e-mail and password onto this device (type 2). Each keeps the fields for the request, clears
// the last status and starts the request; false when the type has no such request.
bool SendConnectData(Zorv_Handler& s, const AccountFields& fields);
bool SendLoadData(Zorv_Handler& s, const AccountFields& fields);

// Forgets what was typed and asks the server to delete the account; the reply sets
// s.deleteAccountProcess (1 deleted: the saved game and the account are reset, 2 not).
void DeleteAccount(Zorv_Handler& s);

}  // namespace gridfront::actions
