#include "screens/ui/list_rows.h"

#include <algorithm>

#include "localisation/language.h"
#include "localisation/text.h"
#include "rules/generals.h"
#include "rules/weapons.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

template <class T>
T* Named(platform::Widget& row, std::string_view name) {
    if (row.name == name) return dynamic_cast<T*>(&row);
    return row.Find<T>(name);
}
void SetText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void SetPicture(platform::Image* image, const std::string& path) {
    if (image) image->SetPicture(path);
}
std::string Prepared(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

}  // namespace

// ---- diplomacy ----

GameDiplomacyData::GameDiplomacyData(int countryID, std::string countryFlag, std::string countryName,
                                     std::string countryRelationsStatus)
    : CountryID(countryID),
      CountryFlag(std::move(countryFlag)),
      CountryName(std::move(countryName)),
      CountryRelationsStatus(std::move(countryRelationsStatus)) {}

GameDiplomacyItem::GameDiplomacyItem(platform::Widget& row)
    : countryFlag(Named<platform::Image>(row, "countryFlag")),
      countryName(Named<platform::Label>(row, "countryName")),
      countryRelationsStatus(Named<platform::Label>(row, "countryRelationsStatus")) {}

void GameDiplomacyItem::UpdateUI(const GameDiplomacyData& data) {
    countryID = data.CountryID;
    SetPicture(countryFlag, data.CountryFlag);
    SetText(countryName, data.CountryName);
    SetText(countryRelationsStatus, data.CountryRelationsStatus);
}

// ---- relations news ----

GameNewsRelationsData::GameNewsRelationsData(int relationsID, std::string imgSender, std::string imgTarget,
                                             std::string txtSender, std::string txtTarget, std::string txtRelations,
                                             std::string imgActionID, int senderPlayerID, int targetPlayerID,
                                             int relationsActionID, int relationsDataA, int relationsDataB,
                                             int relationsDataC, int relationsDataD)
    : RelationsID(relationsID),
      ImgSender(std::move(imgSender)),
      ImgTarget(std::move(imgTarget)),
      TxtSender(std::move(txtSender)),
      TxtTarget(std::move(txtTarget)),
      TxtRelations(std::move(txtRelations)),
      ImgActionID(std::move(imgActionID)),
      SenderPlayerID(senderPlayerID),
      TargetPlayerID(targetPlayerID),
      RelationsActionID(relationsActionID),
      RelationsDataA(relationsDataA),
      RelationsDataB(relationsDataB),
      RelationsDataC(relationsDataC),
      RelationsDataD(relationsDataD) {}

GameNewsRelationsItem::GameNewsRelationsItem(platform::Widget& row)
    : imgSender(Named<platform::Image>(row, "imgSender")),
      imgTarget(Named<platform::Image>(row, "imgTarget")),
      imgActionID(Named<platform::Image>(row, "imgActionID")),
      txtSender(Named<platform::Label>(row, "txtSender")),
      txtTarget(Named<platform::Label>(row, "txtTarget")),
      txtRelations(Named<platform::Label>(row, "txtRelations")) {}

void GameNewsRelationsItem::UpdateUI(const GameNewsRelationsData& data) {
    relationsID = data.RelationsID;
    SetPicture(imgSender, data.ImgSender);
    SetPicture(imgTarget, data.ImgTarget);
    SetText(txtSender, data.TxtSender);
    SetText(txtTarget, data.TxtTarget);
    SetText(txtRelations, data.TxtRelations);
    SetPicture(imgActionID, data.ImgActionID);
    senderPlayerID = data.SenderPlayerID;
    targetPlayerID = data.TargetPlayerID;
    relationsActionID = data.RelationsActionID;
    relationsDataA = data.RelationsDataA;
    relationsDataB = data.RelationsDataB;
    relationsDataC = data.RelationsDataC;
    relationsDataD = data.RelationsDataD;
}

// ---- spy news ----

GameNewsSpyData::GameNewsSpyData(int spyID, int spyMissionID, std::string imgSM, std::string txtSpyMission)
    : SpyID(spyID), SpyMissionID(spyMissionID), ImgSM(std::move(imgSM)), TxtSpyMission(std::move(txtSpyMission)) {}

GameNewsSpyItem::GameNewsSpyItem(platform::Widget& row)
    : imgSM(Named<platform::Image>(row, "imgSM")), txtSpyMission(Named<platform::Label>(row, "txtSpyMission")) {}

void GameNewsSpyItem::UpdateUI(const GameNewsSpyData& data) {
    spyID = data.SpyID;
    spyMissionID = data.SpyMissionID;
    SetPicture(imgSM, data.ImgSM);
    SetText(txtSpyMission, data.TxtSpyMission);
}

// ---- war news ----

GameNewsWarData::GameNewsWarData(int warID, int warType, bool resultsMission, int attackerID, int warDataDBLength,
                                 std::string imgAttacker, std::string imgDefender, std::string txtAttacker,
                                 std::string txtDefender, std::string txtWarAction, std::string imgWarType)
    : WarID(warID),
      WarType(warType),
      ResultsMission(resultsMission),
      AttackerID(attackerID),
      WarDataDBLength(warDataDBLength),
      ImgAttacker(std::move(imgAttacker)),
      ImgDefender(std::move(imgDefender)),
      TxtAttacker(std::move(txtAttacker)),
      TxtDefender(std::move(txtDefender)),
      TxtWarAction(std::move(txtWarAction)),
      ImgWarType(std::move(imgWarType)) {}

GameNewsWarItem::GameNewsWarItem(platform::Widget& row)
    : imgAttacker(Named<platform::Image>(row, "imgAttacker")),
      imgDefender(Named<platform::Image>(row, "imgDefender")),
      ImgWarType(Named<platform::Image>(row, "ImgWarType")),
      txtAttacker(Named<platform::Label>(row, "txtAttacker")),
      txtDefender(Named<platform::Label>(row, "txtDefender")),
      txtWarAction(Named<platform::Label>(row, "txtWarAction")) {}

void GameNewsWarItem::UpdateUI(const GameNewsWarData& data) {
    warID = data.WarID;
    warType = data.WarType;
    resultsMission = data.ResultsMission;
    attackerID = data.AttackerID;
    warDataDBLength = data.WarDataDBLength;
    SetPicture(imgAttacker, data.ImgAttacker);
    SetPicture(imgDefender, data.ImgDefender);
    SetText(txtAttacker, data.TxtAttacker);
    SetText(txtDefender, data.TxtDefender);
    SetText(txtWarAction, data.TxtWarAction);
    SetPicture(ImgWarType, data.ImgWarType);
}

// ---- finished games ----

GamePlayerStatusData::GamePlayerStatusData(std::string countryFlag, std::string countryName, std::string totalTiles,
                                           std::string totalCities, std::string totalFactories,
                                           std::string countryGenerals, std::string countryAdmirals,
                                           std::string totalCanControlLand, std::string gameEndStatus,
                                           std::string totalTurns, std::string endGameText)
    : CountryFlag(std::move(countryFlag)),
      CountryName(std::move(countryName)),
      TotalTiles(std::move(totalTiles)),
      TotalCities(std::move(totalCities)),
      TotalFactories(std::move(totalFactories)),
      CountryGenerals(std::move(countryGenerals)),
      CountryAdmirals(std::move(countryAdmirals)),
      TotalCanControlLand(std::move(totalCanControlLand)),
      GameEndStatus(std::move(gameEndStatus)),
      TotalTurns(std::move(totalTurns)),
      EndGameText(std::move(endGameText)) {}

GamePlayerStatusItem::GamePlayerStatusItem(platform::Widget& row)
    : countryFlag(Named<platform::Image>(row, "countryFlag")),
      countryName(Named<platform::Label>(row, "countryName")),
      totalTiles(Named<platform::Label>(row, "totalTiles")),
      totalCities(Named<platform::Label>(row, "totalCities")),
      totalFactories(Named<platform::Label>(row, "totalFactories")),
      countryGenerals(Named<platform::Label>(row, "countryGenerals")),
      countryAdmirals(Named<platform::Label>(row, "countryAdmirals")),
      totalCanControlLand(Named<platform::Label>(row, "totalCanControlLand")),
      gameEndStatus(Named<platform::Label>(row, "gameEndStatus")),
      totalTurns(Named<platform::Label>(row, "totalTurns")),
      endGameText(Named<platform::Label>(row, "endGameText")) {}

void GamePlayerStatusItem::UpdateUI(const GamePlayerStatusData& data) {
    SetPicture(countryFlag, data.CountryFlag);
    SetText(countryName, data.CountryName);
    SetText(totalTiles, data.TotalTiles);
    SetText(totalCities, data.TotalCities);
    SetText(totalFactories, data.TotalFactories);
    SetText(countryGenerals, data.CountryGenerals);
    SetText(countryAdmirals, data.CountryAdmirals);
    SetText(totalCanControlLand, data.TotalCanControlLand);
    SetText(gameEndStatus, data.GameEndStatus);
    SetText(totalTurns, data.TotalTurns);
    SetText(endGameText, data.EndGameText);
}

// ---- ranks ----

GameRankData::GameRankData(std::string countryFlag, platform::Color countryColor, std::string countryName,
                           int countryTiles, int countryGenerals, int countryAdmirals, int countryAllies)
    : CountryFlag(std::move(countryFlag)),
      CountryColor(countryColor),
      CountryName(std::move(countryName)),
      CountryTiles(countryTiles),
      CountryGenerals(countryGenerals),
      CountryAdmirals(countryAdmirals),
      CountryAllies(countryAllies) {}

GameRankItem::GameRankItem(platform::Widget& row)
    : countryFlag(Named<platform::Image>(row, "countryFlag")),
      countryColor(Named<platform::Image>(row, "countryColor")),
      countryName(Named<platform::Label>(row, "countryName")),
      countryTiles(Named<platform::Label>(row, "countryTiles")),
      countryGenerals(Named<platform::Label>(row, "countryGenerals")),
      countryAdmirals(Named<platform::Label>(row, "countryAdmirals")),
      countryAllies(Named<platform::Label>(row, "countryAllies")) {}

void GameRankItem::UpdateUI(const GameRankData& data) {
    SetPicture(countryFlag, data.CountryFlag);
    if (countryColor) countryColor->color = data.CountryColor;
    SetText(countryName, data.CountryName);
    SetText(countryTiles, Functions::getFormatedAmount(data.CountryTiles));
    SetText(countryGenerals, Functions::getFormatedAmount(data.CountryGenerals));
    SetText(countryAdmirals, Functions::getFormatedAmount(data.CountryAdmirals));
    SetText(countryAllies, Functions::getFormatedAmount(data.CountryAllies));
}

// ---- units ----

GameUnitsListData::GameUnitsListData(const std::string& location, int generalID, std::string generalName,
                                     int generalLevel, int generalType, const std::vector<UnitsDataEntry>* units)
    : Location(ParseCellKey(location).value_or(Cell{0, 0, 0})),
      GeneralID(generalID),
      GeneralName(std::move(generalName)),
      GeneralLevel(generalLevel),
      GeneralType(generalType),
      Units(units ? *units : std::vector<UnitsDataEntry>{}) {}

GameUnitsListItem::GameUnitsListItem(platform::Widget& row)
    : generalImage(Named<platform::Image>(row, "generalImage")),
      generalText(Named<platform::Label>(row, "generalText")),
      unitShowTxt(Named<platform::Button>(row, "unitShowTxt")),
      showButtonText(Named<platform::Label>(row, "showButtonText")) {
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        unitSlot[i] = Named<platform::Widget>(row, "unitSlot" + n);
        unitImage[i] = Named<platform::Image>(row, "unitImage" + n);
        unitText[i] = Named<platform::Label>(row, "unitText" + n);
    }
}

void GameUnitsListItem::UpdateUI(Zorv_Handler& state, const GameUnitsListData& data, const LanguageData& languageData,
                                 const std::function<void(const Cell&)>& showAction) {
    const auto T = [&languageData](int id) { return languageData.Field(GameTextId(id)); };
    itemLocation = data.Location;

    const bool commander = data.GeneralID > 0;
    if (generalImage) generalImage->SetActive(commander);
    if (generalText) generalText->SetActive(commander);
    if (commander) {
        SetPicture(generalImage, data.GeneralType == 2 ? Generals::GetAdmiralSprite(data.GeneralID)
                                                       : Generals::GetGeneralSprite(data.GeneralID));
        SetText(generalText, Prepared(Prepared(data.GeneralName) + "\n" + T(data.GeneralType == 2 ? 10079 : 10448) +
                                      ": " + Functions::getFormatedAmount(data.GeneralLevel)));
    }

    for (platform::Widget* slot : unitSlot)
        if (slot) slot->SetActive(false);
    std::vector<UnitsDataEntry> units = data.Units;
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitsDataEntry& a, const UnitsDataEntry& b) { return a.UnitType < b.UnitType; });
    // The owner of the row's first group gives the technology of every slot.
    if (!units.empty()) state.getPlayerDataZZ(units.front().UnitOwnership);
    const std::string levelLabel = FirstWord(T(10185));
    for (std::size_t i = 0; i < units.size() && i < static_cast<std::size_t>(kSlots); ++i) {
        const UnitsDataEntry& unit = units[i];
        if (unitSlot[i]) unitSlot[i]->SetActive(true);
        SetPicture(unitImage[i], Weapons::GetWeaponImage(unit.UnitType));
        SetText(unitText[i], Prepared(Weapons::GetWeaponText(unit.UnitType) + "\n" + T(10520) + ": " +
                                      Functions::getFormatedAmount(unit.UnitQuantity) + "\n" + levelLabel + ": " +
                                      std::to_string(state.getTechnologyByUnitPlayerZZ(unit.UnitType))));
    }

    if (unitShowTxt) {
        unitShowTxt->onClick.RemoveAllListeners();
        if (showAction) unitShowTxt->onClick.AddListener([showAction, at = itemLocation] { showAction(at); });
    }
    SetText(showButtonText, Prepared(T(10521)));
}

}  // namespace gridfront
