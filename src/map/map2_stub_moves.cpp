// STUB: stand-ins for the shelling strikes' shared routines, which another branch builds; this
// file goes when that branch joins. They follow the game's rules as that branch will have them.
#include "combat/battle_garrison.h"
#include "map/map_manager.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront {

BattleCalculator::UnitList MapManager::GetDefendersFromTileEntity(const TilePtr& tileEntry, int entityOwner) const {
    auto list = BattleCalculator::GetDefendersFromTileEntity(tileEntry.get(), entityOwner);
    for (UnitsDataEntry& u : list) u.UnitOwnership = entityOwner;
    return list;
}

int MapManager::GetExperienceForUnitDestroyed(int unitType) {
    static constexpr int kExperience[] = {0, 1, 10, 20, 15, 30, 75, 100, 250, 500, 750, 100, 2500, 5000, 3000};
    return unitType >= 1 && unitType <= 14 ? kExperience[unitType] : 0;
}

void MapManager::AwardExperienceToGeneral(const TilePtr& generalTileEntry, int experienceAmount) {
    if (!generalTileEntry || generalTileEntry->UnitsID <= 0 || generalTileEntry->UnitsGeneralID <= 0 ||
        experienceAmount <= 0)
        return;
    generalTileEntry->UnitsGeneralExperienceGot =
        AddClamped(generalTileEntry->UnitsGeneralExperienceGot, experienceAmount);
    state_.mapTileData.set(generalTileEntry->TileLocation, generalTileEntry);
}

void MapManager::UpdateWarLossesFromBattleResult(const BattleCalculator::BattleResult& battleResult) {
    for (int type = 1; type <= 14; ++type) {
        state_.AddAttackerLost(type, battleResult.AttackerLosses.Get(type));
        state_.AddDefenderLost(type, battleResult.DefenderLosses.Get(type));
    }
}

}  // namespace gridfront
