/*
 * Maps an indicator id to its picture path by a plain table lookup, with the selection picture as
 * the answer for ids outside the table.
 */
#include "rules/indicators.h"

#include <array>
#include <string_view>

namespace gridfront::Indicators {
namespace {

constexpr std::string_view kDefault = "Images/icons/main_select_green";

// Entry 0 repeats the default so that ids 1 to 20 index the table directly; the order of the
// entries is what gives each id its picture.
constexpr std::array<std::string_view, 21> kSprites = {
    kDefault,
    "Images/units/icon_land_mine",
    "Images/units/icon_land_mine_red",
    "Images/units/icon_land_mine_green",
    "Images/icons/icon_active_green",
    "Images/icons/icon_active_red",
    "Images/icons/icon_greendot",
    "Images/icons/icon_orangedot",
    "Images/icons/icon_reddot",
    "Images/icons/icon_enter",
    "Images/icons/main_select_green",
    "Images/icons/icon_money_plus",
    "Images/units/icon_fortify_shield",
    "Images/units/icon_fortify_shield_green",
    "Images/units/icon_fortify_shield_red",
    "Images/units/icon_fortify_shield_activated",
    "Images/units/icon_land_mine_explode",
    "Images/units/icon_sea_mine",
    "Images/units/icon_sea_mine_explode",
    "Images/units/icon_sea_mine_green",
    "Images/units/icon_sea_mine_red",
};

}  // namespace

// The range test guards the index, so negative ids also get the default.
std::string GetIndicatorsSprite(int id) { return std::string(id >= 1 && id <= 20 ? kSprites[id] : kDefault); }

}  // namespace gridfront::Indicators
