/*
 * Moves the account copy to and from the token rows and gives the account load access to its
 * fields by index. Values in a row are known by position alone, so TokenLine,
 * createEmptyTokensData and getTokensInformation must change together. AccountMember follows a
 * separate order.
 */
#include "online/online_handler.h"

#include "online/server_protocol.h"

namespace gridfront {

OnlineHandlerStandIn* OnlineHandlerStandIn::Instance = nullptr;

std::string OnlineHandlerStandIn::TokenLine() const {
    std::vector<int> v{packagesBought, tokensNum, tokensUsed};
    for (int n = 1; n <= 50; ++n) v.push_back(gameOption[n]);
    v.insert(v.end(), {noAdsOption, uGamesCompleted, uExperience, uMaxMapUnlocked});
    return JoinValues(v);
}

void OnlineHandlerStandIn::createEmptyTokensData() {
    // Matches TokenLine's 57 values: 3 counters, 50 options and 4 more, the last being the highest
    // unlocked map, 3.
    std::vector<int> v(56, 0);
    v.push_back(3);
    tokenRows.push_back({1, JoinValues(v)});
    Save();
}

void OnlineHandlerStandIn::loadEmptyAccount() {
    uID = packagesBought = tokensNum = tokensUsed = 0;
    gameOption.fill(0);
    noAdsOption = uGamesCompleted = uExperience = 0;
    uMaxMapUnlocked = 3;
}

void OnlineHandlerStandIn::getTokensInformation() {
    loadEmptyAccount();
    if (tokenRows.empty()) return;
    const TokenRow& row = tokenRows.front();
    uID = row.UserID;
    std::vector<int> v;
    std::size_t at = 0;
    while (at <= row.line.size()) {
        // min turns npos into the line's length, so the last value is read and the loop then ends.
        const std::size_t comma = std::min(row.line.find(',', at), row.line.size());
        v.push_back(ParseDecimalInt(std::string_view(row.line).substr(at, comma - at)).value_or(0));
        at = comma + 1;
    }
    // A shorter row leaves the empty account's values with the row's uID; a row of exactly 56
    // lacks the map value and gets 3 below.
    if (v.size() < 56) return;
    packagesBought = v[0];
    tokensNum = v[1];
    tokensUsed = v[2];
    for (int n = 1; n <= 50; ++n) gameOption[n] = v[2 + n];
    noAdsOption = v[53];
    uGamesCompleted = v[54];
    uExperience = v[55];
    uMaxMapUnlocked = v.size() > 56 ? v[56] : 3;
}

void OnlineHandlerStandIn::addTokensRow() {
    tokenRows.push_back({uID, TokenLine()});
    Save();
}

void OnlineHandlerStandIn::updateTokensInformation() {
    for (TokenRow& row : tokenRows) {
        if (row.UserID == uID) {
            row.line = TokenLine();
            Save();
            return;
        }
    }
    // With no row for uID, all rows give way to one empty row for user 1, while the fields in
    // memory stay as they are.
    emptyTokensData();
    createEmptyTokensData();
}

// Index 4 is gameOption[1], 54 to 67 go through rest, 68 is achievement[1], and 98 or above gives
// uMaxMapUnlocked.
int& AccountMember(OnlineHandler& h, std::size_t i) {
    if (i == 0) return h.uID;
    if (i == 1) return h.packagesBought;
    if (i == 2) return h.tokensNum;
    if (i == 3) return h.tokensUsed;
    if (i <= 53) return h.gameOption[i - 3];
    int* const rest[] = {&h.noAdsOption,     &h.bonusFacebook,   &h.bonusTwitter,      &h.bonusYoutube,
                         &h.bonusInstagram,  &h.bonusDiscord,    &h.bonusTiktok,       &h.bonusNewsletter,
                         &h.bonusFeedback,   &h.CheckVideoRewards, &h.uGamesCompleted, &h.uExperience,
                         &h.newPlayer,       &h.allowPackages};
    if (i <= 67) return *rest[i - 54];
    if (i <= 97) return h.achievement[i - 67];
    return h.uMaxMapUnlocked;
}

}  // namespace gridfront
