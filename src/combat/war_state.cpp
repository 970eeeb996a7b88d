#include "combat/war_state.h"

#include <algorithm>

#include "localisation/text.h"

namespace gridfront::warstate {

WarState& State() {
    static WarState state;
    return state;
}

int UnitTechnology(const PlayerCopy& copy, int unitType) {
    switch (unitType) {
        case 1:
            return copy.TechTroops;
        case 2:
            return copy.TechArmoredVehicles;
        case 3:
            return copy.TechTanks;
        case 4:
            return copy.TechArtillery;
        case 5:
            return copy.TechAntiAir;
        case 6:
            return copy.TechDrones;
        case 7:
            return copy.TechTransportHelicopters;
        case 8:
            return copy.TechAttackHelicopters;
        case 9:
            return copy.TechInterceptors;
        case 10:
            return copy.TechBombers;
        case 11:
            return copy.TechTransportShips;
        case 12:
            return copy.TechBattleships;
        case 13:
            return copy.TechAircraftCarriers;
        case 14:
            return copy.TechSubmarines;
        default:
            return 0;
    }
}

int RowEntry(const std::vector<int>& row, int i) {
    return (i >= 0 && static_cast<std::size_t>(i) < row.size()) ? row[static_cast<std::size_t>(i)] : 0;
}

void WarState::getPlayerData(PlayerCopy& slot, int playerID) const {
    slot = PlayerCopy{};
    const auto it = playerRows.find(playerID);
    if (playerID > 0 && it != playerRows.end()) slot = it->second;
    if (&slot == &Defender) {
        // The land battle's routines read the Defender's unit technologies from their own copy.
        auto& tech = battlestate::Current().defenderTech;
        tech.fill(0);
        for (int type = 1; type <= 14; ++type) tech[static_cast<std::size_t>(type)] = UnitTechnology(slot, type);
    }
}

void WarState::updatePlayerData(const PlayerCopy& slot) {
    if (slot.PlayerID > 0) playerRows[slot.PlayerID] = slot;
}

int WarState::getTechnologyByUnitPlayerZ(int unitType) const { return UnitTechnology(Z, unitType); }

namespace {
// A copy of numberOfPlayers + 1 entries; entries missing from a short row read as 0.
std::vector<int> CopyOfRow(const std::vector<int>& row, int numberOfPlayers) {
    std::vector<int> copy(static_cast<std::size_t>(std::max(numberOfPlayers, 0) + 1), 0);
    for (std::size_t i = 0; i < copy.size(); ++i) copy[i] = RowEntry(row, static_cast<int>(i));
    return copy;
}
}  // namespace

void WarState::getCountryRelationsData(RowCopy& slot, int playerID, int numberOfPlayers) const {
    const auto it = relationRows.find(playerID);
    if (it == relationRows.end()) {
        slot.Data.reset();  // the editable copy keeps what it held
        return;
    }
    slot.Data = it->second;
    slot.ID = CopyOfRow(it->second, numberOfPlayers);
}

void WarState::updateCountryRelations(const RowCopy& slot, int playerID) {
    if (playerID > 0) relationRows[playerID] = slot.ID;
}

void WarState::getRelationsOffersData(Pact kind, RowCopy& slot, int playerID, int numberOfPlayers) const {
    const auto& rows = pactRows[static_cast<std::size_t>(kind)];
    const auto it = rows.find(playerID);
    slot.Data.reset();
    slot.ID = CopyOfRow(it == rows.end() ? std::vector<int>{} : it->second, numberOfPlayers);
    if (it != rows.end()) slot.Data = it->second;
    slot.totalPartners = static_cast<int>(std::count_if(slot.ID.begin(), slot.ID.end(), [](int v) { return v > 0; }));
}

void WarState::updateRelationsOffers(Pact kind, const RowCopy& slot, int playerID) {
    if (playerID > 0) pactRows[static_cast<std::size_t>(kind)][playerID] = slot.ID;
}

void WarState::addRelationsNews(RelationsNewsRow row) {
    if (row.sender <= 0) return;
    row.turn = actualTurnNumber;
    relationsNews.push_back(std::move(row));
}

void WarState::CompleteAchievement(int n) {
    if (n < 1 || n > 30) return;
    const auto i = static_cast<std::size_t>(n);
    if (achievement[i] != 0 || completedAchievement[i] != 0) return;
    completedAchievement[i] = 1;
    activateAchievement = n;
}

bool WarState::IsPlayerActive(int playerID) const {
    return std::find(activePlayers.begin(), activePlayers.end(), playerID) != activePlayers.end();
}

bool WarState::IsRightToLeftLanguage() const {
    return languageId == 2 || languageId == 3 || languageId == 18 || languageId == 22;
}

std::string WarState::GetText(std::string_view id) const {
    if (Text) return Text(id);
    return GameText(id);
}

UnitList DefendersFromTileEntity(const gridfront::MapTileEntry* tile, int entityOwnerIfKnown) {
    UnitList list;
    if (tile == nullptr) return list;
    const int owner = entityOwnerIfKnown != 0 ? entityOwnerIfKnown : tile->_Ownership;
    auto add = [&](int type, int count) {
        if (count >= 1) list.push_back({0, owner, type, count});
    };
    if (tile->_CityID >= 1 && !tile->_CitiesData.empty()) {
        for (const CitiesDataEntry& c : tile->_CitiesData) {
            if (c._CityDesignatedID != tile->_CityID) continue;
            add(1, c._CityDefendingTroops);
            add(2, c._CityDefendingAPCs);
            add(3, c._CityDefendingTanks);
            add(4, c._CityDefendingArtillery);
            add(5, c._CityDefendingAntiAir);
            break;
        }
        return list;
    }
    if (tile->_ResourceID >= 1 && !tile->_ResourcesData.empty()) {
        for (const ResourcesDataEntry& r : tile->_ResourcesData) {
            if (r._ResourceDesignatedID != tile->_ResourceID) continue;
            add(1, r._ResourceDefendingTroops);
            add(2, r._ResourceDefendingAPCs);
            add(3, r._ResourceDefendingTanks);
            add(5, r._ResourceDefendingAntiAir);
            break;
        }
    }
    return list;
}

}  // namespace gridfront::warstate
