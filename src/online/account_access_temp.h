/*
 * Holds the token balance and achievement flags, indexed directly by number 1 to 30.
 */
#pragma once
#include <array>
namespace gridfront {
struct TempAccount {
    int tokensNum = 0;
    std::array<int, 31> achievement{};
    std::array<int, 31> completedAchievement{};
};
TempAccount& TempAccountValues();
}  // namespace gridfront
