#pragma once
// The rows of the game's scroll lists: for each list a plain record of the row's display values,
// built by the list screen, and an item that holds one row's widgets (found by name in the row
// copied from the list's template) and fills them from a record. A widget a row lacks is skipped.
#include <functional>
#include <string>
#include <vector>

#include "localisation/language_data.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "state/cells.h"
#include "state/records.h"

namespace gridfront {

class Zorv_Handler;

// ---- one other country of the diplomacy list ----
struct GameDiplomacyData {
    int CountryID;
    std::string CountryFlag;  // picture path
    std::string CountryName;
    std::string CountryRelationsStatus;
    GameDiplomacyData(int countryID, std::string countryFlag, std::string countryName, std::string countryRelationsStatus);
};
struct GameDiplomacyItem {
    explicit GameDiplomacyItem(platform::Widget& row);
    int countryID = 0;
    platform::Image* countryFlag;
    platform::Label* countryName;
    platform::Label* countryRelationsStatus;
    void UpdateUI(const GameDiplomacyData& data);
};

// ---- one relations news item of the turn ----
struct GameNewsRelationsData {
    int RelationsID;
    std::string ImgSender, ImgTarget;
    std::string TxtSender, TxtTarget, TxtRelations;
    std::string ImgActionID;
    int SenderPlayerID, TargetPlayerID, RelationsActionID, RelationsDataA, RelationsDataB, RelationsDataC,
        RelationsDataD;
    GameNewsRelationsData(int relationsID, std::string imgSender, std::string imgTarget, std::string txtSender,
                          std::string txtTarget, std::string txtRelations, std::string imgActionID, int senderPlayerID,
                          int targetPlayerID, int relationsActionID, int relationsDataA, int relationsDataB,
                          int relationsDataC, int relationsDataD);
};
struct GameNewsRelationsItem {
    explicit GameNewsRelationsItem(platform::Widget& row);
    int relationsID = 0, senderPlayerID = 0, targetPlayerID = 0, relationsActionID = 0;
    int relationsDataA = 0, relationsDataB = 0, relationsDataC = 0, relationsDataD = 0;
    platform::Image *imgSender, *imgTarget, *imgActionID;
    platform::Label *txtSender, *txtTarget, *txtRelations;
    void UpdateUI(const GameNewsRelationsData& data);
};

// ---- one spy news item ----
struct GameNewsSpyData {
    int SpyID, SpyMissionID;
    std::string ImgSM;
    std::string TxtSpyMission;
    GameNewsSpyData(int spyID, int spyMissionID, std::string imgSM, std::string txtSpyMission);
};
struct GameNewsSpyItem {
    explicit GameNewsSpyItem(platform::Widget& row);
    int spyID = 0, spyMissionID = 0;
    platform::Image* imgSM;
    platform::Label* txtSpyMission;
    void UpdateUI(const GameNewsSpyData& data);
};

// ---- one war news item ----
struct GameNewsWarData {
    int WarID, WarType;
    bool ResultsMission;
    int AttackerID, WarDataDBLength;
    std::string ImgAttacker, ImgDefender;  // a hidden attacker shows the unknown flag
    std::string TxtAttacker, TxtDefender, TxtWarAction;
    std::string ImgWarType;
    GameNewsWarData(int warID, int warType, bool resultsMission, int attackerID, int warDataDBLength,
                    std::string imgAttacker, std::string imgDefender, std::string txtAttacker, std::string txtDefender,
                    std::string txtWarAction, std::string imgWarType);
};
struct GameNewsWarItem {
    explicit GameNewsWarItem(platform::Widget& row);
    int warID = 0, warType = 0, attackerID = 0, warDataDBLength = 0;
    bool resultsMission = false;
    platform::Image *imgAttacker, *imgDefender, *ImgWarType;
    platform::Label *txtAttacker, *txtDefender, *txtWarAction;
    void UpdateUI(const GameNewsWarData& data);
};

// ---- one finished game (every value already a display text) ----
struct GamePlayerStatusData {
    std::string CountryFlag;
    std::string CountryName, TotalTiles, TotalCities, TotalFactories, CountryGenerals, CountryAdmirals,
        TotalCanControlLand, GameEndStatus, TotalTurns, EndGameText;
    GamePlayerStatusData(std::string countryFlag, std::string countryName, std::string totalTiles,
                         std::string totalCities, std::string totalFactories, std::string countryGenerals,
                         std::string countryAdmirals, std::string totalCanControlLand, std::string gameEndStatus,
                         std::string totalTurns, std::string endGameText);
};
struct GamePlayerStatusItem {
    explicit GamePlayerStatusItem(platform::Widget& row);
    platform::Image* countryFlag;
    platform::Label *countryName, *totalTiles, *totalCities, *totalFactories, *countryGenerals, *countryAdmirals,
        *totalCanControlLand, *gameEndStatus, *totalTurns, *endGameText;
    void UpdateUI(const GamePlayerStatusData& data);
};

// ---- one country of the ranks table ----
struct GameRankData {
    std::string CountryFlag;
    platform::Color CountryColor;  // its colour on the current map
    std::string CountryName;
    int CountryTiles, CountryGenerals, CountryAdmirals, CountryAllies;
    GameRankData(std::string countryFlag, platform::Color countryColor, std::string countryName, int countryTiles,
                 int countryGenerals, int countryAdmirals, int countryAllies);
};
struct GameRankItem {
    explicit GameRankItem(platform::Widget& row);
    platform::Image *countryFlag, *countryColor;
    platform::Label *countryName, *countryTiles, *countryGenerals, *countryAdmirals, *countryAllies;
    void UpdateUI(const GameRankData& data);
};

// ---- one stack of the human on the map ----
struct GameUnitsListData {
    Cell Location;  // from the cell key; (0, 0, 0) when the key is not three integers
    int GeneralID;  // 0 without a commander
    std::string GeneralName;
    int GeneralLevel;
    int GeneralType;  // 1 general, 2 admiral
    std::vector<UnitsDataEntry> Units;  // a copy: later changes to the cell do not reach it
    GameUnitsListData(const std::string& location, int generalID, std::string generalName, int generalLevel,
                      int generalType, const std::vector<UnitsDataEntry>* units = nullptr);
};
struct GameUnitsListItem {
    static constexpr int kSlots = 5;
    explicit GameUnitsListItem(platform::Widget& row);
    platform::Image* generalImage;
    platform::Label* generalText;
    platform::Widget* unitSlot[kSlots];
    platform::Image* unitImage[kSlots];
    platform::Label* unitText[kSlots];
    platform::Button* unitShowTxt;
    platform::Label* showButtonText;
    Cell itemLocation;
    // Fills the row: the commander, the unit groups of the five lowest unit types (with the
    // technology of their owner), and the show button calling the action with the row's cell.
    void UpdateUI(Zorv_Handler& state, const GameUnitsListData& data, const LanguageData& languageData,
                  const std::function<void(const Cell&)>& showAction);
};

}  // namespace gridfront
