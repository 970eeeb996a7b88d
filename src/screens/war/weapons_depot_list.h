#pragma once
// What the depot's buy and sell lists share: one row per unit type with its name, the national
// stock and the unit price, and a button that opens the quantity dialog for that type. Which rows
// a player sees follows the Military Industry level, the player's own technology of the type and,
// for ships, whether the map has sea.
#include <array>

#include "screens/war/depot_frame.h"
#include "state/working_copy.h"

namespace gridfront {

class WeaponsDepotList : public DepotScreen {
public:
    // Unit types 1..16 (index 0 unused); a list without a type has no row for it.
    static constexpr std::size_t kTypes = 17;
    std::array<platform::Widget*, kTypes> rowItem{};
    std::array<platform::Label*, kTypes> rowType{}, rowOwn{}, rowPrice{}, rowButtonText{};
    std::array<platform::Button*, kTypes> rowButton{};

    // Whether a country sees the type's row: its Military Industry step reached (on a map with
    // sea for ships) and, for the types with a technology of their own, that technology at 1 or more.
    static bool RowShown(const PlayerCopy& x, int unitType);

    void backToGameWeaponsDepot();

protected:
    enum class Side { Buy, Sell };
    WeaponsDepotList(Screens& screens, ScreenId id, Side side);
    // The rows shown and their name, stock and price; the buttons are the list's own.
    void FillRows(const LanguageData& data);
    void OnShown() override;
    void OnFrame() override;
    void Back() override { backToGameWeaponsDepot(); }
    // What the list's own tab asks for: a refresh on the next frame.
    bool& RefreshRequest() const;
    // The row's button: the quantity dialog of that type.
    virtual void selectWeapon(int unitType) = 0;

    Side side_;
};

}  // namespace gridfront
