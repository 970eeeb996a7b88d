/*
 * Shows the human player's national stock, one row per unit type, with a last row for the nuclear
 * warhead level. The constructor builds the rows and their fixed names; Fill writes the title, the
 * shared depot parts and the quantities, which it reads from state.X. OnShown requests the human
 * player's data and sets the redirect.
 */
#include "screens/war/show_game_weapons_depot.h"

#include <string>

#include "rules/constants_technology.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr int kDepotMusic = 24;
constexpr int kDepotRedirect = 400;
// Serves twice: as the zero-based index of the last row and as the last unit type in Fill's loop.
constexpr int kNuclearRow = 16;
// The rows' widget stems, by unit type 1..16.
constexpr const char* kStems[showGameWeaponsDepot::kRows] = {
    "Troops",  "APCs",           "Tanks",      "Artillery",        "AntiAir",    "Drones",
    "TransportHelicopters", "AttackHelicopters", "Interceptors", "Bombers", "TransportShips", "Battleships",
    "AircraftCarriers", "Submarines", "Ballistic", "AntiBallistic", "Atom"};

}  // namespace

showGameWeaponsDepot::showGameWeaponsDepot(Screens& owner) : DepotScreen(owner, ScreenId::showGameWeaponsDepot) {
    music = kDepotMusic;
    BuildDepot({});
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::string stem = std::string("w") + kStems[i];
        auto& row = AddRow(stem + "Item", 40);
        rowText[i] = &AddText(row, stem + "Text", TextRole::Body);
        Place(*rowText[i], Columns(0, 0.6f).Inset(kGap, 0, 0, 0));
        SetDesignAlignment(*rowText[i], platform::TextAnchor::MiddleLeft);
        rowQuantity[i] = &AddText(row, stem + "Quantity", TextRole::Body);
        Place(*rowQuantity[i], Columns(0.6f, 1).Inset(0, 0, kGap, 0));
        SetDesignAlignment(*rowQuantity[i], platform::TextAnchor::MiddleRight);
        // Text ids follow the row order, from 10202 for row 0 to 10218 for row 16, so reordering
        // the stems would put names on the wrong rows.
        PartsBuilder::FixedText(*this, *rowText[i], 10202 + static_cast<int>(i));
    }
}

void showGameWeaponsDepot::OnShown() {
    state.getPlayerDataX(kHumanPlayerID);
    // The game's menu leads back here.
    state.screenRedirect = kDepotRedirect;
}

void showGameWeaponsDepot::Fill(const LanguageData& data) {
    const WorkingCopy& x = state.X;
    title->text = Txt(data, 10184);
    FillDepot(data);
    // Types count from 1 and rows from 0: type 16 lands in row 15, which leaves row 16 for the
    // warheads.
    for (int type = 1; type <= kNuclearRow; ++type)
        rowQuantity[static_cast<std::size_t>(type - 1)]->text = Functions::getFormatedAmount(*x.UnitStock(type));
    const int level = x.TechNuclearWarHead;
    // Level 2 reads as text 10220, then ": 2 / " and the maximum; at the maximum a text of its own
    // replaces the numbers.
    rowQuantity[kNuclearRow]->text = level == Constants::NuclearWarHeadMaxLevel
                                         ? Txt(data, 10219)
                                         : Prepared(Raw(data, 10220) + ": " + std::to_string(level) + " / " +
                                                    std::to_string(Constants::NuclearWarHeadMaxLevel));
}

void showGameWeaponsDepot::goBackToMap() { ReturnToMap(); }

}  // namespace gridfront
