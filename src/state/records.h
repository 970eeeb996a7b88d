#pragma once
// The saved record types of a game, and the cell coordinate they are keyed by.
//
// Members carry the record's field names without the leading underscore; the save file writes
// each under its name with the underscore (`_PlayerID`). Where a cell's lists or the map record's
// rules and revealed-mines table are shared between the live cell store and the map record, they
// are shared objects (std::shared_ptr); everything else is a plain value.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "state/cells.h"
#include "state/ordered_map.h"

namespace gridfront {

// Kind ids used across the records.
inline constexpr int kUnitTypes = 16;       // unit types 1..16
inline constexpr int kResourceTypes = 18;   // resource kinds 1..18
inline constexpr int kTechnologies = 24;    // technologies 1..24
inline constexpr int kPlayerDataValues = 83;
inline constexpr int kWarDataValues = 68;
inline constexpr int kMaxPlayers = 12;
inline constexpr int kHumanPlayerID = 1;  // the human always plays country 1
inline constexpr int kMaps = 23;  // maps 1..23
// The highest level of technologies 1..24 (index 0 unused). The three protections (6 to 8) hold
// the turns they still run, at most the 5 they are bought for.
inline constexpr std::array<int, kTechnologies + 1> kTechnologyMaxLevels = {
    0, 7, 20, 10, 20, 20, 5, 5, 5, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 50, 10};
// No game comes near this turn; a turn number read from a save is held below it, so that passing
// turns can never overflow it.
inline constexpr int kMaxTurnNumber = 1000000;

// Resource kind names in id order (1..18); index 0 is unused.
extern const std::array<std::string_view, kResourceTypes + 1> kResourceNames;

// A list a cell holds. Lists are objects of their own so that the live cell store and the map
// record can hold the same list where the map engine shares it.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;
template <class T>
SharedList<T> NewList(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
}
// The items of a list; a list set to none reads as empty.
template <class T>
const std::vector<T>& Items(const SharedList<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}
// Entry i of a stored row, 0 when the row is too short or i is negative.
inline int RowEntry(const std::vector<int>& row, int i) {
    return (i >= 0 && static_cast<std::size_t>(i) < row.size()) ? row[static_cast<std::size_t>(i)] : 0;
}

struct CitiesDataEntry {
    int CityDesignatedID = 0;
    int CityOwnership = 0;
    std::string CityName;
    int CityLevel = 0;  // 1..10
    int CityDefendingTroops = 0;
    int CityDefendingAPCs = 0;
    int CityDefendingTanks = 0;
    int CityDefendingArtillery = 0;
    int CityDefendingAntiAir = 0;
    bool CityMain = false;  // the country's main city
    int CityAttacksUsed = 0;
    int CityAttacksAllow = 0;
    int CityReinforcementCooldown = 0;
    bool operator==(const CitiesDataEntry&) const = default;
};

struct ResourcesDataEntry {
    int ResourceDesignatedID = 0;
    int ResourceOwnership = 0;
    int ResourceType = 0;   // 1..18
    int ResourceLevel = 0;  // 1..5
    int ResourceDefendingTroops = 0;
    int ResourceDefendingAPCs = 0;
    int ResourceDefendingTanks = 0;
    int ResourceDefendingAntiAir = 0;
    bool operator==(const ResourcesDataEntry&) const = default;
};

struct UnitsDataEntry {
    int UnitDesignatedID = 0;
    int UnitOwnership = 0;
    int UnitType = 0;  // 1..16
    int UnitQuantity = 0;
    bool operator==(const UnitsDataEntry&) const = default;
};

struct SkillsDataEntry {
    int SkillType = 0;  // 1..12
    int SkillLevel = 0;
    bool operator==(const SkillsDataEntry&) const = default;
};

// One map cell. Build it with designated initialisers; every list starts as a new empty list,
// and Normalize() replaces a list that was set to none by a new empty one.
struct MapTileEntry {
    Cell TileLocation;
    int OverlayID = 0;  // 0..11
    int Ownership = 0;  // owning country, 0 none
    int EngineeringIndicator = 0;
    int CityID = 0;
    SharedList<CitiesDataEntry> CitiesData = NewList<CitiesDataEntry>();
    int ResourceID = 0;
    SharedList<ResourcesDataEntry> ResourcesData = NewList<ResourcesDataEntry>();
    int UnitsID = 0;
    int UnitsOwnership = 0;
    int UnitsGeneralID = 0;
    int UnitsGeneralType = 0;  // 1 general on land, 2 admiral at sea
    std::string UnitsGeneralName;
    int UnitsGeneralExperienceUsed = 0;
    int UnitsGeneralExperienceGot = 0;
    SharedList<SkillsDataEntry> UnitsGeneralSkills = NewList<SkillsDataEntry>();
    int UnitsMovementUsed = 0;
    int UnitsMovementAllow = 0;
    int UnitsAttacksUsed = 0;
    int UnitsAttacksAllow = 0;
    SharedList<UnitsDataEntry> UnitsData = NewList<UnitsDataEntry>();
    int Indicator1 = 0;
    bool Indicator2 = false;
    bool IsSeaTile = false;
    bool IsWalkable = false;
    bool IsVisible = false;
    bool IsCarryingUnit = false;
    int LoadedUnitID = 0;
    int LoadedUnitOriginalGeneralID = 0;
    int LoadedUnitOriginalGeneralType = 0;
    std::string LoadedUnitOriginalGeneralName;
    int LoadedUnitOriginalExperienceUsed = 0;
    int LoadedUnitOriginalExperienceGot = 0;
    SharedList<SkillsDataEntry> LoadedUnitOriginalSkills = NewList<SkillsDataEntry>();
    int LoadedUnitOriginalMovementUsed = 0;
    int LoadedUnitOriginalMovementAllow = 0;
    int LoadedUnitOriginalAttacksUsed = 0;
    int LoadedUnitOriginalAttacksAllow = 0;
    SharedList<UnitsDataEntry> LoadedUnitData = NewList<UnitsDataEntry>();
    int InitialTransportShipsWhenLoaded = 0;

    void Normalize();
    // Same values, lists compared by content.
    bool SameAs(const MapTileEntry& other) const;
};

using CellSet = OrderedSet<Cell, platform::CellPosHash>;
// Revealer player id -> mine-owner player id -> cells of the mines that revealer has seen.
using RevealedMinesTable = OrderedMap<int, OrderedMap<int, CellSet>>;

// One revealer and mine-owner pair of the revealed-mines table, as the save file holds it.
struct RevealedMineEntry {
    int RevealerID = 0;
    int TargetID = 0;
    std::vector<Cell> Coordinates;
    bool operator==(const RevealedMineEntry&) const = default;
};

// The map of the current game.
struct TblMapData {
    int MapID = 0;  // 1..23, 0 none
    int MapType = 0;
    int Width = 0;
    int Height = 0;
    int TotalTiles = 0;
    int TotalCities = 0;
    int TotalResources = 0;
    std::shared_ptr<std::vector<int>> MapRules;  // none at creation
    TileStore TileDataByKey;                      // the record's cells by cell key

    TblMapData() = default;
    TblMapData(int mapID, int mapType, int width, int height, int totalTiles, int totalCities, int totalResources,
               std::shared_ptr<std::vector<int>> mapRules);

    // Stores the entry under the cell's key, replacing any entry of that key.
    void SetTileEntry(const Cell& cell, TilePtr entry);
    // A new dictionary by cell built from the keys on every call (keys that are not three
    // integers are skipped); the entries are the record's own objects.
    OrderedMap<Cell, TilePtr, platform::CellPosHash> TileData() const;
    const std::shared_ptr<RevealedMinesTable>& RevealedMinesData() const { return revealedMines_; }
    // Setting none stores a new empty table.
    void SetRevealedMinesData(std::shared_ptr<RevealedMinesTable> table);

private:
    std::shared_ptr<RevealedMinesTable> revealedMines_ = std::make_shared<RevealedMinesTable>();
};

// The map record in the list form the save file holds.
struct TblMapDataSerializable {
    int MapID = 0;
    int MapType = 0;
    int Width = 0;
    int Height = 0;
    int TotalTiles = 0;
    int TotalCities = 0;
    int TotalResources = 0;
    std::shared_ptr<std::vector<int>> MapRules;
    std::vector<std::string> tileDataKeys;
    std::vector<TilePtr> tileDataValues;  // parallel to the keys
    std::vector<RevealedMineEntry> revealedMineEntries;

    static TblMapDataSerializable From(const TblMapData& map);
    // Nothing when the two lists differ in length. Keys that are not three integers are skipped;
    // each cell's location is set from its key.
    std::optional<TblMapData> ToMapData() const;
};

// The saved row of one country.
struct TblPlayerData {
    int PlayerID = 0;
    int GameMap = 0;
    int MapType = 0;
    int MapNumberPlayers = 0;
    int MapResources = 0;
    int MapTotalTiles = 0;
    int IsHuman = 0;  // 1 for the human
    int Flag = 0;
    std::string CountryName;
    int GameDifficulty = 0;
    int TurnNumber = 0;
    // The computer player's focus and savings: kept for the run only, never written to the file.
    int AiFocus = 0;
    int AiFocusTurnsRemaining = 0;
    std::int64_t AiSavingsForTech = 0;
    std::int64_t AiSavingsForEconomy = 0;
    std::int64_t AiSavingsForMilitary = 0;
    // 0 money, 1..6 spy and war counters, 7..22 unit stocks, 23..46 technology levels,
    // 47..64 resource stocks, 65..82 factory counts.
    std::array<int, kPlayerDataValues> PlayerData{};
    bool operator==(const TblPlayerData&) const = default;
};

// Relation level 1 (war) .. 10 (alliance) this country holds towards each country id; its own
// entry is 100, entry 0 is unused.
struct TblCountryRelations {
    int CRPlayerID = 0;
    std::vector<int> CountryRelationsCountryData;
    bool operator==(const TblCountryRelations&) const = default;
};

// Above 0: this country already took a diplomatic action towards that country this turn.
struct TblRelationsActions {
    int RAPlayerID = 0;
    std::vector<int> RelationsActionsData;
    bool operator==(const TblRelationsActions&) const = default;
};

// Pact rows by country id: a value above 0 means a pact of that kind with that country.
struct TblRelationsNoSpyOffers {
    int CountryID = 0;
    std::vector<int> RelationsNoSpyOffersData;
    bool operator==(const TblRelationsNoSpyOffers&) const = default;
};
struct TblRelationsResearchOffers {
    int CountryID = 0;
    std::vector<int> RelationsResearchOffersData;
    bool operator==(const TblRelationsResearchOffers&) const = default;
};
struct TblRelationsTradeOffers {
    int CountryID = 0;
    std::vector<int> RelationsTradeOffersData;
    bool operator==(const TblRelationsTradeOffers&) const = default;
};
struct TblRelationsUnitedNationsOffers {
    int CountryID = 0;
    std::vector<int> RelationsUnitedNationsOffersData;
    bool operator==(const TblRelationsUnitedNationsOffers&) const = default;
};
// Carried by the save file; no game action fills these three.
struct TblRelationsAgreements {
    int CountryID = 0;
    std::vector<int> RelationsAgreementsData;
    bool operator==(const TblRelationsAgreements&) const = default;
};
struct TblUnitedNationsResolutions {
    int ResolutionID = 0;
    std::vector<int> ResolutionData;
    bool operator==(const TblUnitedNationsResolutions&) const = default;
};
struct TblUnitedNationsVotes {
    int VoteID = 0;
    std::vector<int> VoteData;
    bool operator==(const TblUnitedNationsVotes&) const = default;
};

struct TblRelationsNews {
    int RelationsID = 0;
    int SenderCountryID = 0;
    int TargetCountryID = 0;
    std::string SenderName;
    std::string TargetName;
    int SenderFlag = 0;
    int TargetFlag = 0;
    int RelationsAction = 0;
    int RelationsDataA = 0;
    int RelationsDataB = 0;
    int RelationsDataC = 0;
    int RelationsDataD = 0;
    int RelationsRespond = 0;  // 0 one-sided, 100 accepted, 200 refused, 300 awaiting an answer
    std::vector<int> RelationsDataArray;
    int RelationsTurnNumber = 0;
    bool operator==(const TblRelationsNews&) const = default;
};

struct TblSpyNews {
    int SpyID = 0;
    int PrimaryCountryID = 0;
    int TargetCountryID = 0;
    int SpyMissionID = 0;
    int SpyDataA = 0;
    int SpyDataB = 0;
    std::string SpyDataC;
    std::string SpyDataD;
    bool ResultsSpyMission = false;
    int SpyReadStatus = 0;
    int SpyTurnNumber = 0;
    bool operator==(const TblSpyNews&) const = default;
};

struct TblWarNews {
    int WarID = 0;
    int PrimaryCountryID = 0;
    int TargetCountryID = 0;
    int FlagAttacker = 0;
    int FlagDefender = 0;
    std::string AttackerName;
    std::string DefenderName;
    int ActionID = 0;
    bool ResultsWarMission = false;
    int WarStatus = 0;
    std::array<int, kWarDataValues> WarBattleData{};
    int WarTurnNumber = 0;
    bool operator==(const TblWarNews&) const = default;
};

// Availability, price and last change of the 18 resources, indexed by resource id (0 unused).
// The file names them `_Available<Resource>`, `_Price<Resource>`, `_Change<Resource>`.
struct TblMarket {
    int MarketID = 0;
    std::array<int, kResourceTypes + 1> Available{};
    std::array<int, kResourceTypes + 1> Price{};
    std::array<int, kResourceTypes + 1> Change{};
    bool operator==(const TblMarket&) const = default;
};

// The local token record: the account line, enciphered (Base64 text).
struct TblTokens {
    int UserID = 0;
    std::string TokensData;
    bool operator==(const TblTokens&) const = default;
};

// One finished game.
struct TblPlayerStatus {
    int StatusID = 0;
    int PlayerCountryID = 0;  // the player's flag id
    int TotalTiles = 0;
    int TotalCities = 0;
    int TotalFactories = 0;
    int TotalGenerals = 0;
    int TotalAdmirals = 0;
    int TotalCanControlLand = 0;
    int GameEndStatus = 0;  // 1 won, 2 lost
    int TotalTurns = 0;
    bool operator==(const TblPlayerStatus&) const = default;
};

// The player's settings on this device.
struct PlayerSettingsData {
    bool sound = true;
    int langID = 1;
    int login = 1;
    int review = 0;
    int facebook = 0;
    int instagram = 0;
    int twitter = 0;
    int youtube = 0;
    int discord = 0;
    int tiktok = 0;
    int ads = 0;
    int connected = 0;
    int gameParametersAdded = 1;
    std::string referrerData;
    // 1 once the end of the saved game was booked in the history, so that the same ended game
    // loaded again after a restart is not counted twice; cleared with the saved game.
    int gameBooked = 0;
    bool operator==(const PlayerSettingsData&) const = default;
};

enum class AI_EventType : int {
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

// An event a computer country remembers about another; never saved.
struct AI_MemoryEvent {
    int Turn = 0;
    AI_EventType EventType = AI_EventType::TileConquered;
    int SubjectPlayerID = 0;
    Cell TileLocation;  // (0, 0, 0) when none is given
    AI_MemoryEvent() = default;
    AI_MemoryEvent(int turn, AI_EventType eventType, int subjectPlayerID, std::optional<Cell> tileLocation = {})
        : Turn(turn), EventType(eventType), SubjectPlayerID(subjectPlayerID), TileLocation(tileLocation.value_or(Cell{})) {}
    bool operator==(const AI_MemoryEvent&) const = default;
};

}  // namespace gridfront
