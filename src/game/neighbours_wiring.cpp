#include "game/neighbours_wiring.h"

#include <string>

#include "combat/spy.h"
#include "combat/war_catalogue.h"
#include "localisation/language.h"
#include "localisation/text.h"
#include "online/neighbours.h"
#include "rules/difficulty.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"

namespace gridfront {

void WireOnlineNeighbours() {
    ResetNeighbours();
    OnlineNeighbours& n = Neighbours();
    n.text = [](int id) { return GameText("_GAMETEXT" + std::to_string(id)); };
    n.currentLanguage = [] { return Language::GlobalLanguageVariable > 0 ? Language::GlobalLanguageVariable : 1; };
    n.MapTitleText = &Maps::MapTitleText;
    n.MapTypeText = &Maps::MapTypeText;
    n.MapSizeText = &Maps::MapSizeText;
    n.selectedMapTextSize = &Maps::selectedMapTextSize;
    n.GetMapInfo = [](int mapID) {
        const auto info = GameMaps::GetMapInfo(mapID);
        return OnlineMapInfo{info.MapType, info.MapPlayers, info.MapResources, info.MapTotalTiles};
    };
    n.GetSpyMissionText = &Spy::GetSpyMissionText;
    n.GetSpyMissionExplainText1 = &Spy::GetSpyMissionExplainText1;
    n.GetSpyMissionExplainText2 = &Spy::GetSpyMissionExplainText2;
    n.GetSpySuccessRateExplainText1 = &Spy::GetSpySuccessRateExplainText1;
    n.GetSpyMissionCost = &Spy::GetSpyMissionCost;
    n.GetWarMissionExplainTextLTR = &War::GetWarMissionExplainTextLTR;
    n.GetWarMissionExplainTextRTL = &War::GetWarMissionExplainTextRTL;
    n.difficultyTitleText = &Difficulty::difficultyTitleText;
}

}  // namespace gridfront
