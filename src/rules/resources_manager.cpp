/*
 * Answers questions about a resource kind or a technology level from constant tables, and keeps no
 * state of its own. An unknown kind or level never fails: numbers come back as 0, text ids as
 * empty and pictures as the wood icon. Two ways of indexing meet here: the table of kinds is
 * indexed by the kind itself, while arrays passed in or returned hold kind k at k - 1.
 */
#include "rules/resources_manager.h"

#include <string_view>

#include "rules/constants_places.h"
#include "rules/shown_text.h"

namespace gridfront::ResourcesManager {
namespace {

// One row of kKinds, whose blank row 0 lets a kind serve directly as the index. Row order is
// therefore the kind number, and the text ids rely on the same order.
struct Kind {
    int baseCost;
    std::string_view icon;  // after "Images/resources/icon_resource_"
    std::string_view site;  // after "Images/resources/"
};

// Picture names other than wood's icon and the wood and coal sites are our own choice.
constexpr std::array<Kind, ResourceKinds + 1> kKinds = {{
    {0, "", ""},
    {Constants::priceBaseWood, "wood", "wood_factory"},
    {Constants::priceBaseCoal, "coal", "coal_mine"},
    {Constants::priceBaseIron, "iron", "iron_mine"},
    {Constants::priceBaseCopper, "copper", "copper_mine"},
    {Constants::priceBaseAluminium, "aluminium", "aluminium_factory"},
    {Constants::priceBaseSilver, "silver", "silver_mine"},
    {Constants::priceBaseGold, "gold", "gold_mine"},
    {Constants::priceBasePlatinum, "platinum", "platinum_mine"},
    {Constants::priceBaseTitanium, "titanium", "titanium_mine"},
    {Constants::priceBaseGas, "gas", "gas_field"},
    {Constants::priceBasePetroleum, "petroleum", "petroleum_field"},
    {Constants::priceBaseGems, "gems", "gems_mine"},
    {Constants::priceBaseDiamonds, "diamonds", "diamonds_mine"},
    {Constants::priceBaseUranium, "uranium", "uranium_mine"},
    {Constants::priceBaseRareMinerals, "rareminerals", "rareminerals_mine"},
    {Constants::priceBaseCrystals, "crystals", "crystals_mine"},
    {Constants::priceBaseLithium, "lithium", "lithium_field"},
    {Constants::priceBaseSilicon, "silicon", "silicon_factory"},
}};

// Text ids run on in kind order from these two numbers: kind 1 has 10297 and 10058, kind 3 has
// 10299 and 10060.
constexpr int kFirstResourceText = 10297;
constexpr int kFirstFactoryText = 10058;
constexpr std::string_view kWoodIcon = "Images/resources/icon_resource_wood";

// Guards the table lookups; without it a kind below 0 or above the last would read outside kKinds.
bool KnownKind(int kind) { return kind >= 1 && kind <= ResourceKinds; }

// Level 0 gives 0 whatever the table holds there. The tables have six entries, so ResourceMaxLevel
// must not go above 5.
int AtLevel(const std::array<int, 6>& table, int level) {
    return level >= 1 && level <= Constants::ResourceMaxLevel ? table[level] : 0;
}

// Writes into the caller's array and hands the value back. An unknown kind leaves the array
// untouched and returns 0, which looks the same as storing a 0.
int StoreForKind(int kind, int value, std::array<int, ResourceKinds>& table) {
    if (!KnownKind(kind)) return 0;
    table[kind - 1] = value;
    return value;
}

}  // namespace

std::string GetResourceTextId(int id) {
    return KnownKind(id) ? RulesText::GameTextId(kFirstResourceText + id - 1) : std::string();
}
std::string GetFactoryResourceTextId(int id) {
    return KnownKind(id) ? RulesText::GameTextId(kFirstFactoryText + id - 1) : std::string();
}
// An unknown kind passes an empty id on, leaving ShownOrUnknown to choose what is shown.
std::string GetResourceText(int id) { return RulesText::ShownOrUnknown(GetResourceTextId(id)); }
std::string GetFactoryResourceText(int id) { return RulesText::ShownOrUnknown(GetFactoryResourceTextId(id)); }

std::string GetResourceSprite(int id) {
    // Kind 1 can share the fallback because its own icon is the wood icon.
    if (id < 2 || id > ResourceKinds) return std::string(kWoodIcon);
    return "Images/resources/icon_resource_" + std::string(kKinds[id].icon);
}
std::string GetFactoryResourceSprite(int id) {
    // The fallback is the wood icon and not a site picture.
    if (!KnownKind(id)) return std::string(kWoodIcon);
    return "Images/resources/" + std::string(kKinds[id].site);
}

int GetResourceBaseCost(int kind) { return KnownKind(kind) ? kKinds[kind].baseCost : 0; }
int GetResourceTechnologyLevelCost(int level, int kind) {
    // The kind's base cost times the level's entry, so an unknown kind or level makes the whole
    // cost 0.
    return GetResourceBaseCost(kind) * AtLevel(Constants::ResourceTechnologyLevelCost, level);
}
int GetResourceTechnologyLevelGetEveryTurn(int level) {
    return AtLevel(Constants::ResourceTechnologyLevelGetEveryTurn, level);
}
int GetResourceTechnologyLevelDefendingTroops(int level) {
    return AtLevel(Constants::ResourceTechnologyLevelDefendingTroops, level);
}
int GetResourceTechnologyLevelDefendingAPCs(int level) {
    return AtLevel(Constants::ResourceTechnologyLevelDefendingAPCs, level);
}
int GetResourceTechnologyLevelDefendingTanks(int level) {
    return AtLevel(Constants::ResourceTechnologyLevelDefendingTanks, level);
}
int GetResourceTechnologyLevelDefendingAntiAir(int level) {
    return AtLevel(Constants::ResourceTechnologyLevelDefendingAntiAir, level);
}

// Each count is what the whole sum would buy of that kind alone, not a shared purchase: with 100
// money, prices of 30 and 40 give 3 and 2.
std::array<int, ResourceKinds> GetResourcesCosts(int money, const std::array<int, ResourceKinds>& prices) {
    std::array<int, ResourceKinds> counts{};
    for (int i = 0; i < ResourceKinds; ++i) {
        const int price = prices[i];
        // The price test also prevents a division by zero; a kind with no positive price, or one
        // too dear, keeps the count 0.
        if (money > 0 && price > 0 && money >= price) counts[i] = money / price;
    }
    return counts;
}

// The array belongs to the caller, and a second call for the same kind replaces the number instead
// of adding to it.
int GetFactoriesNumbersX(int kind, int n, std::array<int, ResourceKinds>& factoriesX) {
    return StoreForKind(kind, n, factoriesX);
}
int GetFactoriesProductionX(int kind, int production, std::array<int, ResourceKinds>& factoriesGetX) {
    return StoreForKind(kind, production, factoriesGetX);
}

}  // namespace gridfront::ResourcesManager
