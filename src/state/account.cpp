/*
 * Moves the player's token values between memory and an encrypted text record in the save data.
 * Writing lists the fields as decimal texts, joins and encrypts them; reading reverses this on top
 * of defaults, so a record that cannot be read leaves those defaults. The order of values is fixed
 * by position, so tokenLineValues and getTokensInformation must change together.
 */
#include "state/account.h"

#include <algorithm>
#include <charconv>

#include "state/database.h"
#include "state/functions.h"
#include "state/mcrypt.h"
#include "state/records.h"
#include "state/save_manager.h"

namespace gridfront {

// ---- tokens ----

std::vector<std::string> Account::tokenLineValues() const {
    std::vector<std::string> v;
    v.reserve(57);
    v.push_back(std::to_string(packagesBought));
    v.push_back(std::to_string(tokensNum));
    v.push_back(std::to_string(tokensUsed));
    // Index 0 is left out, so option n sits at position n + 2: option 1 at 3, option 50 at 52.
    for (int i = 1; i <= 50; ++i) v.push_back(std::to_string(gameOption[i]));
    v.push_back(std::to_string(noAdsOption));
    v.push_back(std::to_string(uGamesCompleted));
    v.push_back(std::to_string(uExperience));
    v.push_back(std::to_string(uMaxMapUnlocked));
    return v;
}

void Account::loadEmptyAccount() {
    uID = packagesBought = tokensNum = tokensUsed = 0;
    gameOption.fill(0);
    noAdsOption = uGamesCompleted = uExperience = 0;
    uMaxMapUnlocked = 3;
}

void Account::getTokensInformation() {
    loadEmptyAccount();
    const auto& tokens = SaveManager::Data().tblTokens;
    if (tokens.empty()) return;
    // Set before decryption, so an unreadable record still leaves its row's id in memory for a
    // later update to match.
    uID = tokens.front().UserID;
    const auto line = MCrypt::DecryptRecord(tokens.front().TokensData);
    if (!line) return;
    const auto texts = Functions::convertStringToArray2(*line);
    if (texts.size() < 56) return;
    // The whole text must be an int in range; "12x" and an empty text both give 0.
    auto value = [&](std::size_t i) {
        int v = 0;
        const std::string& t = texts[i];
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        return ec == std::errc() && ptr == t.data() + t.size() ? v : 0;
    };
    packagesBought = value(0);
    tokensNum = value(1);
    tokensUsed = value(2);
    for (int i = 1; i <= 50; ++i) gameOption[i] = value(2 + static_cast<std::size_t>(i));
    noAdsOption = value(53);
    uGamesCompleted = value(54);
    uExperience = value(55);
    // A record of 56 values lacks this entry and keeps the default 3.
    if (texts.size() >= 57) uMaxMapUnlocked = std::clamp(value(56), 3, kMaps);
}

void Account::addTokensRow() {
    Database::addTokensData({uID, MCrypt::EncryptRecord(Functions::convertArrayToString2(tokenLineValues()))});
}

void Account::updateTokensInformation() {
    auto& tokens = SaveManager::Data().tblTokens;
    for (auto& row : tokens) {
        if (row.UserID != uID) continue;
        row.TokensData = MCrypt::EncryptRecord(Functions::convertArrayToString2(tokenLineValues()));
        SaveManager::Save();
        return;
    }
    Database::emptyTokensData();
    Database::createEmptyTokensData();
}

}  // namespace gridfront
