#pragma once
// The game options the player unlocks with tokens: 1 to 50 (owned flags gameOption1..50) and 51,
// no advertisements (noAdsOption). Pictures are returned as resource paths.
#include <string>

namespace gridfront {

struct Account;

class GamePackages {
public:
    static std::string packagesImage(int select);
    static std::string packagesTitleText(int select);
    static std::string packagesTitleShortText(int select);
    // The description, then the price and the player's balance.
    static std::string packagesInfoText(const Account& account, int select);
    static int packagesTokensCost(int select);
    static std::string packageImageStatus(int packageStatus);

    // The map an option unlocks (4..29), 0 for an option that is not a map.
    static int MapOfOption(int select);
};

}  // namespace gridfront
