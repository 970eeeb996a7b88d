#pragma once
// The rows of the game's scroll lists: for each list a plain record of the row's display values,
// built by the list screen, and an item that holds one row's widgets (found by name in the row
// copied from the list's template) and fills them from a record. A widget a row lacks is skipped.
// One field list per row (in list_rows.cpp) says each widget's name, kind, place and the record's
// field it shows: it builds the template, binds the item to a row and fills it.
#include <functional>
#include <memory>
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
};
struct GameDiplomacyItem {
    using Data = GameDiplomacyData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GameDiplomacyItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
    int countryID = 0;
    platform::Image* countryFlag;
    platform::Label* countryName;
    platform::Label* countryRelationsStatus;
    platform::Button *flagButton, *relationButton;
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
};
struct GameNewsRelationsItem {
    using Data = GameNewsRelationsData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GameNewsRelationsItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
    int relationsID = 0, senderPlayerID = 0, targetPlayerID = 0, relationsActionID = 0;
    int relationsDataA = 0, relationsDataB = 0, relationsDataC = 0, relationsDataD = 0;
    platform::Image *imgSender, *imgTarget, *imgActionID;
    platform::Label *txtSender, *txtTarget, *txtRelations;
    platform::Button *sentenceButton, *actionButton;
    void UpdateUI(const GameNewsRelationsData& data);
};

// ---- one spy news item ----
struct GameNewsSpyData {
    int SpyID, SpyMissionID;
    std::string ImgSM;
    std::string TxtSpyMission;
};
struct GameNewsSpyItem {
    using Data = GameNewsSpyData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GameNewsSpyItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
    int spyID = 0, spyMissionID = 0;
    platform::Image* imgSM;
    platform::Label* txtSpyMission;
    platform::Button *pictureButton, *sentenceButton;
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
};
struct GameNewsWarItem {
    using Data = GameNewsWarData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GameNewsWarItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
    int warID = 0, warType = 0, attackerID = 0, warDataDBLength = 0;
    bool resultsMission = false;
    platform::Image *imgAttacker, *imgDefender, *ImgWarType;
    platform::Label *txtAttacker, *txtDefender, *txtWarAction;
    platform::Button *sentenceButton, *actionButton;
    void UpdateUI(const GameNewsWarData& data);
};

// ---- one finished game (every value already a display text) ----
struct GamePlayerStatusData {
    std::string CountryFlag;
    std::string CountryName, TotalTiles, TotalCities, TotalFactories, CountryGenerals, CountryAdmirals,
        TotalCanControlLand, GameEndStatus, TotalTurns, EndGameText;
};
struct GamePlayerStatusItem {
    using Data = GamePlayerStatusData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GamePlayerStatusItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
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
};
struct GameRankItem {
    using Data = GameRankData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GameRankItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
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
    int GeneralType;                    // 1 general, 2 admiral
    std::vector<UnitsDataEntry> Units;  // a copy: later changes to the cell do not reach it
    // The record of the stack on the cell with that key ("x_y_z"), holding a copy of its unit
    // groups (none when none are given).
    static GameUnitsListData ForCell(const std::string& cellKey, int generalID, std::string generalName,
                                     int generalLevel, int generalType,
                                     const std::vector<UnitsDataEntry>* units = nullptr);
};
struct GameUnitsListItem {
    static constexpr int kSlots = 5;
    using Data = GameUnitsListData;
    // The row's widgets found by name in a copy of the template; a missing one stays none.
    explicit GameUnitsListItem(platform::Widget& row);
    // The row's template for a list: every widget the item fills, in its place.
    static std::unique_ptr<platform::Widget> Template();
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
