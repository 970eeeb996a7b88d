#pragma once
// What the save file holds, and its JSON form.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/records.h"

namespace gridfront {

// The saved game: every list of the game in progress and its map record.
struct GameStateData {
    std::vector<TblPlayerData> tblPlayerData;
    std::vector<TblCountryRelations> tblCountryRelations;
    std::vector<TblRelationsActions> tblRelationsActions;
    std::vector<TblRelationsAgreements> tblRelationsAgreements;
    std::vector<TblRelationsNoSpyOffers> tblRelationsNoSpyOffers;
    std::vector<TblRelationsResearchOffers> tblRelationsResearchOffers;
    std::vector<TblRelationsTradeOffers> tblRelationsTradeOffers;
    std::vector<TblRelationsUnitedNationsOffers> tblRelationsUnitedNationsOffers;
    std::vector<TblRelationsNews> tblRelationsNews;
    std::vector<TblSpyNews> tblSpyNews;
    std::vector<TblWarNews> tblWarNews;
    std::vector<TblUnitedNationsResolutions> tblUnitedNationsResolutions;
    std::vector<TblUnitedNationsVotes> tblUnitedNationsVotes;
    std::vector<TblPlayerStatus> tblPlayerStatus;
    std::vector<TblMarket> tblMarket;
    std::shared_ptr<TblMapData> tblMapData;  // none when no map was made
};

struct SaveData {
    PlayerSettingsData playerSettings;
    std::vector<TblTokens> tblTokens;
    GameStateData game;
};

// Compact JSON of the whole save (the map in its list form).
std::string WriteSaveJson(const SaveData& save);

// The save read from JSON, or nothing with a reason when the text is not a save (not JSON, not
// an object, a part such as "game" or "tblMapData" missing or of the wrong kind, a list longer
// than a game can hold, map lists of unequal length). Inside the records, unknown members are
// ignored, missing ones and ones of the wrong kind take their defaults, and every id read is
// brought into range.
struct SaveReadResult {
    std::optional<SaveData> save;
    std::string error;
    bool languageMended = false;  // the saved language was no configured language and became 1
};
SaveReadResult ReadSaveJson(std::string_view text);

}  // namespace gridfront
