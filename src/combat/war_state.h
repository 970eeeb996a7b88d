#pragma once
// What the war, spy and diplomacy rules read and write of the game in progress: the records of a
// cell, the player and relation working copies with their saved rows, the computer countries'
// memory, the relations news and the spy and achievement fields. Every rule reaches it through
// warstate::State(), so that the rules stay plain code over one object that tests fill by hand.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/battle_state.h"

namespace gridfront::warstate {

// The cell records are those the combat rules share; the spy missions also read the stack's
// commander and the overlay.
using gridfront::CitiesDataEntry;
using gridfront::ResourcesDataEntry;
using gridfront::UnitsDataEntry;

struct MapTileEntry : gridfront::MapTileEntry {
    int _OverlayID = 0;
    int _UnitsGeneralID = 0;
    std::string _UnitsGeneralName;
    int _UnitsGeneralExperienceUsed = 0;
    int _Indicator1 = 0;
};

using UnitList = std::vector<UnitsDataEntry>;

enum class AI_EventType {
    TileConquered = 0,
    TileLost = 1,
    UnitDefeated = 2,
    UnitLost = 3,
    StrategicTargetHit = 4,
    StrategicHitBy = 5,
    DeclaredWar = 6,
    WarDeclaredOn = 7,
    MadePeace = 8,
    AllianceFormed = 9,
    AllianceBroken = 10,
    RelationsImproved = 11,
    RelationsWorsened = 12,
    ReceivedAid = 13,
    GaveAid = 14,
    Threatened = 15,
    ThreatenedBy = 16,
    Betrayed = 17,
    RequestRejected = 18,
    SpySuccessAgainst = 19,
    SpySuccessBy = 20,
    SpyDetected = 21,
};

struct AI_MemoryEvent {
    int Turn = 0;
    AI_EventType EventType = AI_EventType::TileConquered;
    int SubjectPlayerID = 0;
    bool operator==(const AI_MemoryEvent&) const = default;
};

// One player working copy (`MoneyY` is `Y.Money`, `TechEspionageAttacker` is `Attacker.TechEspionage`).
struct PlayerCopy {
    int PlayerID = 0;
    int IsHuman = 0;
    int PlayerFlag = 0;
    int TurnNumber = 0;
    int MapNumberPlayers = 0;
    std::string CountryName;
    std::int32_t Money = 0;
    int Submarines = 0;
    int Drones = 0;
    int Interceptors = 0;
    int Bombers = 0;
    int BallisticMissiles = 0;
    int AntiBallisticMissiles = 0;
    int spyAssassination = 0;
    int spyFactoriesHalted = 0;
    double totalPower = 0;
    int TechMilitaryIndustry = 0, TechCommandNetwork = 0, TechLogisticsNetwork = 0, TechEspionage = 0,
        TechCounterEspionage = 0, TechBlackout = 0, TechUzbekGuards = 0, TechSafeBank = 0;
    int TechTroops = 0, TechArmoredVehicles = 0, TechTanks = 0, TechArtillery = 0, TechAntiAir = 0, TechDrones = 0,
        TechTransportHelicopters = 0, TechAttackHelicopters = 0, TechInterceptors = 0, TechBombers = 0;
    int TechTransportShips = 0, TechBattleships = 0, TechSubmarines = 0, TechAircraftCarriers = 0,
        TechNuclearWarHead = 0, TechSatellite = 0;
};

// One relation (or pact) working copy: an editable copy of a row, and whether the country has a row.
struct RowCopy {
    std::vector<int> ID;                   // `countryRelationsID<slot>`: numberOfPlayers + 1 values
    std::optional<std::vector<int>> Data;  // `countryRelationsData<slot>`: the stored row, none without one
    int totalPartners = 0;                 // pact copies only
};

enum class Pact { NoSpy = 0, Research = 1, Trade = 2, UnitedNations = 3 };

struct RelationsNewsRow {
    int sender = 0, target = 0;
    std::string senderName, targetName;
    int senderFlag = 0, targetFlag = 0;
    int action = 0;
    int A = 0, B = 0, C = 0, D = 0;
    int respond = 0;
    std::vector<int> dataArray;
    int turn = 0;
};

// The Z cell copy that the map's menus fill before a spy mission or a fleet action.
struct CellCopyZ {
    int OwnershipZ = 0, UnitsIDZ = 0, OverlayIDZ = 0;
    int tExtraAntiAirDefenseZ = 0, tExtraAircraftCarriersProtectionZ = 0;
    int dataTroopsZ = 0, dataAPCZ = 0, dataTanksZ = 0, dataArtilleryZ = 0, dataAntiAirZ = 0, dataDronesZ = 0,
        dataTransportHelicoptersZ = 0, dataAttackHelicoptersZ = 0, dataInterceptorsZ = 0, dataBombersZ = 0,
        dataBattleshipsZ = 0, dataAircraftCarriersZ = 0, dataSubmarinesZ = 0;
    int dataInterceptorsSource = 0, dataBombersSource = 0, dataBattleshipsSource = 0, dataAircraftCarriersSource = 0,
        dataSubmarinesSource = 0;
};

class WarState {
public:
    // ---- working copies and the saved rows behind them ----
    PlayerCopy X, Y, Z, ZZ, Attacker, Defender;
    std::map<int, PlayerCopy> playerRows;

    RowCopy RelX, RelY, RelZ, RelYY, RelZZ, RelAttacker, RelDefender;
    std::map<int, std::vector<int>> relationRows;
    std::array<RowCopy, 4> PactX, PactZ;
    std::array<std::map<int, std::vector<int>>, 4> pactRows;

    CellCopyZ Cell;

    // ---- fields of the game in progress ----
    int TurnNumberX = 0;
    int MapNumberPlayersX = 0;
    int relationsSelected = 0, relationsStatus = 0, relationsRespond = 0, actualTurnNumber = 0;
    int spySelectedMission = 0;
    int optionViewScreen = 0;
    int spyDataA = 0, spyDataB = 0;
    std::string spyDataC, spyDataD;
    std::array<int, 31> achievement{}, completedAchievement{};  // index 1..30
    int activateAchievement = 0;
    std::map<int, std::vector<AI_MemoryEvent>> aiMemory;
    std::vector<RelationsNewsRow> relationsNews;
    std::vector<int> activePlayers;  // ids that still hold their main city
    int languageId = 1;

    // ---- services of the reference tables and the language ----
    std::function<int(int experienceUsed)> GetGeneralLevel = [](int) { return 1; };
    std::function<int(int level, const std::array<int, 13>& counts)> GetGeneralMilitaryValue =
        [](int, const std::array<int, 13>&) { return 0; };
    std::function<std::string(std::string_view id)> Text;  // empty: the current language's table

    // ---- operations ----
    void getPlayerData(PlayerCopy& slot, int playerID) const;
    void getDefenderPlayerData(int playerID) { getPlayerData(Defender, playerID); }
    void getPlayerDataY(int playerID) { getPlayerData(Y, playerID); }
    void getPlayerDataZ(int playerID) { getPlayerData(Z, playerID); }
    void getPlayerDataZZ(int playerID) { getPlayerData(ZZ, playerID); }
    void updatePlayerData(const PlayerCopy& slot);
    int getTechnologyByUnitPlayerZ(int unitType) const;

    void getCountryRelationsData(RowCopy& slot, int playerID, int numberOfPlayers) const;
    void updateCountryRelations(const RowCopy& slot, int playerID);
    void getRelationsOffersData(Pact kind, RowCopy& slot, int playerID, int numberOfPlayers) const;
    void updateRelationsOffers(Pact kind, const RowCopy& slot, int playerID);

    void AddMemoryEvent(int playerID, AI_MemoryEvent event) { aiMemory[playerID].push_back(event); }
    void addRelationsNews(RelationsNewsRow row);
    void CompleteAchievement(int n);
    bool IsPlayerActive(int playerID) const;
    bool IsRightToLeftLanguage() const;
    std::string GetText(std::string_view id) const;
};

WarState& State();

// The technology of unit type 1..14 in a player copy; 0 for other types.
int UnitTechnology(const PlayerCopy& copy, int unitType);

// Entry i of a row, 0 when the row is too short or i is negative.
int RowEntry(const std::vector<int>& row, int i);

// The garrison of a cell's city or resource site as a unit list.
UnitList DefendersFromTileEntity(const gridfront::MapTileEntry* tile, int entityOwnerIfKnown);

}  // namespace gridfront::warstate
