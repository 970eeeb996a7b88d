/*
 * Resets the table of online lookups and fills it from the map, spy, war, difficulty, end-game and
 * language code; some entries are plain function pointers, the others lambdas that adapt the
 * arguments or supply the game state.
 */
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
#include "state/zorv_handler.h"
#include "texts/end_game.h"

namespace gridfront {

void WireOnlineNeighbours(const Zorv_Handler& state) {
    ResetNeighbours();
    OnlineNeighbours& n = Neighbours();
    n.text = [](int id) { return GameText(GameTextId(id)); };
    // The id is 0 until the language manager starts; 1 (English) stands in for it, so an early
    // caller still gets a real language.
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
    // The lambda keeps a reference to the state, not a copy, so each call reads the values of that
    // moment.
    n.GetSpySuccessRateExplainText1 = [&state](int id) { return Spy::GetSpySuccessRateExplainText1(state, id); };
    n.GetSpyMissionCost = &Spy::GetSpyMissionCost;
    n.GetWarMissionExplainTextLTR = [&state](int id) { return War::GetWarMissionExplainTextLTR(state, id); };
    n.GetWarMissionExplainTextRTL = [&state](int id) { return War::GetWarMissionExplainTextRTL(state, id); };
    n.difficultyTitleText = &Difficulty::difficultyTitleText;
    n.CommandRankLevelText = &EndGame::CommandRankLevelText;
}

}  // namespace gridfront
