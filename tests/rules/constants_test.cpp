#include "rules/constants.h"

#include <gtest/gtest.h>

#include "rules/generals.h"
#include "rules/weapons.h"

using namespace gridfront;

// The umbrella header brings every domain's numbers; the values that no lookup hands out are
// checked here against what the server, the screens and the turn rely on.
TEST(Constants, ValuesReadDirectly) {
    EXPECT_EQ(Constants::GameVersionNum, "1.1.7");
    const std::pair<int, int> cases[] = {
        {Constants::TotalAchievements, 30},
        {Constants::tileOwnershipProfit, 100},
        {Constants::RelationsTradeProfitPerShip, 25},
        {Constants::GeneralTurnBaseCost, 2500},
        {Constants::GeneralTurnExtraLevelCost, 200},
        {Constants::AiMemoryTurns, 10},
        {Constants::LogisticsNetworkMaxLevel, 10},
        {Constants::NuclearWarHeadMaxLevel, 50},
        {Constants::TaxesOnEverySell, 20},
        {Constants::CommandNetworkBase, 3},
        {Constants::MaxResearchDiscountPercent, 50},
        {Constants::BlackoutProtectionTime, 5},
        {Constants::UzbekGuardsProtectionTime, 5},
        {Constants::SafeBankProtectionTime, 5},
        {Constants::GeneralBaseUnitsMovementAllow, 3},
        {Constants::GeneralBaseUnitsAttacksAllow, 1},
        {Constants::CityHireGeneralBaseCost, 500000},
        {Constants::basedQuantity, 4999999},
        {Constants::DronesSpyCost, 2500},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "row " << i;
}

TEST(Constants, LookupsAgreeWithTheNamedValues) {
    EXPECT_EQ(Weapons::GetUnitPrice(11), Constants::TransportShipsCost);
    EXPECT_EQ(Weapons::GetUnitPrice(12), Constants::BattleshipsCost);
    EXPECT_EQ(Generals::GetSkillMaxLevel(1), Constants::GeneralSkillAllowPlaceMinesMaxLevel);
    EXPECT_EQ(Generals::GetSkillMaxLevel(3), Constants::GeneralSkillAllowFortifyMaxLevel);
    EXPECT_EQ(Generals::GetSkillUpgradeCost(9, 0), Constants::GeneralSkillRemoveGeneralTurnCost);
}
