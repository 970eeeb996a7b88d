/*
 * Pins a handful of shared numbers from the constants header and ties them to the functions that
 * hand the same numbers out. Some checks fix exact values, but most only hold a range or an
 * ordering, so a number can be retuned without touching the test while it keeps its relation to
 * the others. The last test compares the weapon and commander lookups with the named constants, so
 * changing only one side fails.
 */
#include "rules/constants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "online/achievements.h"
#include "rules/generals.h"
#include "rules/weapons.h"
#include "state/kinds.h"

using namespace gridfront;

// The umbrella header brings every domain's numbers. Most are read where the rules need them; these
// are the ones the server, the screens and the turn lean on in ways a slip would break.
TEST(Constants, TheServerReadsTheVersionAsThreeNumbers) {
    EXPECT_EQ(Constants::GameVersionNum, "1.1.7");
    const std::string version(Constants::GameVersionNum);
    int dots = 0;
    for (char c : version) {
        // Each character must be a dot or a digit, so "1.1.7" gives two dots and three numbers,
        // while a suffix such as "1.1.7b" would fail. The cast is needed because isdigit is
        // undefined for negative char values.
        if (c == '.')
            ++dots;
        else
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << version;
    }
    EXPECT_EQ(dots, 2) << version;
}

TEST(Constants, TheAchievementCountMatchesTheRewards) {
    // The count must equal the last achievement id that pays out: that id earns tokens and the
    // next one earns none. Adding a reward without raising the count breaks the second check.
    EXPECT_GT(Achievements::RewardTokens(Constants::TotalAchievements), 0);
    EXPECT_EQ(Achievements::RewardTokens(Constants::TotalAchievements + 1), 0);
}

TEST(Constants, PercentagesAndTurnCountsStayInTheirRange) {
    for (int percent : {Constants::TaxesOnEverySell, Constants::MaxResearchDiscountPercent}) {
        EXPECT_GE(percent, 0);
        // The upper bound is strict: 0 passes and 100 does not.
        EXPECT_LT(percent, 100);
    }
    for (int turns : {Constants::AiMemoryTurns, Constants::BlackoutProtectionTime, Constants::UzbekGuardsProtectionTime,
                      Constants::SafeBankProtectionTime})
        EXPECT_GE(turns, 1);
    // A commander can always move, and moves at least as often as it attacks.
    EXPECT_GE(Constants::GeneralBaseUnitsAttacksAllow, 1);
    EXPECT_GE(Constants::GeneralBaseUnitsMovementAllow, Constants::GeneralBaseUnitsAttacksAllow);
    EXPECT_GE(Constants::CommandNetworkBase, 1);
    EXPECT_GE(Constants::LogisticsNetworkMaxLevel, 1);
    EXPECT_GE(Constants::NuclearWarHeadMaxLevel, 1);
}

TEST(Constants, PricesAndUpkeepArePositive) {
    EXPECT_GT(Constants::tileOwnershipProfit, 0);
    EXPECT_GT(Constants::RelationsTradeProfitPerShip, 0);
    EXPECT_GT(Constants::basedQuantity, 0);
    EXPECT_GT(Constants::CityHireGeneralBaseCost, 0);
    // A commander's upkeep grows per level by less than its base.
    EXPECT_GT(Constants::GeneralTurnExtraLevelCost, 0);
    EXPECT_LT(Constants::GeneralTurnExtraLevelCost, Constants::GeneralTurnBaseCost);
}

TEST(Constants, SpyPricesArePositiveAndTheDroneIsTheCheapest) {
    namespace C = Constants;
    const int prices[] = {C::MilitaryIntelligenceSpyCost, C::CauseDissensionSpyCost,
                          C::AssassinateGeneralSpyCost,   C::DisruptCommunicationSpyCost,
                          C::BribeGeneralSpyCost,         C::AssassinateLeaderSpyCost,
                          C::EconomicIntelligenceSpyCost, C::TechnologicalIntelligenceSpyCost,
                          C::BombAirbaseSpyCost,          C::SabotageTechnologySpyCost,
                          C::DamageEconomySpyCost,        C::StealMoneySpyCost,
                          C::FrameACountrySpyCost,        C::SabotageMissilesSpyCost,
                          C::RigElectionsSpyCost,         C::CyberAttackSpyCost,
                          C::InfiltrateWarRoomSpyCost,    C::SatelliteSpyCost};
    for (int price : prices) {
        // The comparison is strict, so a price equal to the drone's also fails. Together with the
        // positive drone price below, it makes the listed prices positive too.
        EXPECT_GT(price, C::DronesSpyCost);
    }
    EXPECT_GT(C::DronesSpyCost, 0);
}

TEST(Constants, LookupsAgreeWithTheNamedValues) {
    EXPECT_EQ(Weapons::GetUnitPrice(unit::TransportShips), Constants::TransportShipsCost);
    EXPECT_EQ(Weapons::GetUnitPrice(unit::Battleships), Constants::BattleshipsCost);
    // Skills are looked up by number, so renumbering them would pair these lookups with the wrong
    // constants.
    EXPECT_EQ(Generals::GetSkillMaxLevel(1), Constants::GeneralSkillAllowPlaceMinesMaxLevel);
    EXPECT_EQ(Generals::GetSkillMaxLevel(3), Constants::GeneralSkillAllowFortifyMaxLevel);
    EXPECT_EQ(Generals::GetSkillUpgradeCost(9, 0), Constants::GeneralSkillRemoveGeneralTurnCost);
}
