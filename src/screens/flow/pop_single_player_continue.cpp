#include "screens/flow/pop_single_player_continue.h"

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/saved_map_repair.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "screens/ui/parts.h"
#include "state/database.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;

}  // namespace

popSinglePlayerContinue::popSinglePlayerContinue(Screens& owner)
    : YesNoDialog(owner, ScreenId::popSinglePlayerContinue, false) {
    // The question above, what "no" does below it.
    layout::Place(*popMessage, layout::Rows(0, 0.55f));
    answerNoTextExplain = &AddText(*popMessage->Parent(), "answerNoTextExplain", TextRole::Small, true);
    layout::Place(*answerNoTextExplain, layout::Rows(0.55f, 1));
    PartsBuilder::FixedText(*this, *answerNoTextExplain, 10158);
}

void popSinglePlayerContinue::Fill(const LanguageData& data) {
    FillQuestion(data, 10156, 10157);
}

void popSinglePlayerContinue::goBackButton() { Open(ScreenId::showGameStartScreen); }

void popSinglePlayerContinue::clickYes() {
    state.getPlayerDataX(1);
    // Played on no map, the computer would move stacks over sea and rock and save that: the game
    // is not continued, and its save stays as it is.
    if (!GameMaps::MapCanBeLoaded(state.X.GameMap)) {
        RaiseMessage(MessageCode::SavedMapCannotBeLoaded, ReturnScreen::StartScreen);
        return;
    }
    // Countries the map does not have: the file is kept aside as an unreadable one would be, told
    // as such, and a new game begins. A file that cannot be moved stays, and is not played.
    if (const auto kept = KeepAsideAGameThatMisfitsItsMap(state, state.X.GameMap); kept.badFileMovedAside) {
        if (kept.movedTo.empty()) {
            RaiseMessage(MessageCode::SavedMapCannotBeLoaded, ReturnScreen::StartScreen);
            return;
        }
        state.initialMapSetupDone = false;
        state.startScreen.keptAsideSaveTold = false;
        if (!TellOfSaveTrouble(ReturnScreen::NewSinglePlayer)) Open(ScreenId::showGameStartNewSinglePlayer);
        return;
    }
    DropCellsOffTheMap(state.X.GameMap);
    // The map of the saved game, whatever the pickers showed last.
    state.currentMapID = state.X.GameMap;
    state.currentMapName = Maps::selectedMapName(state.currentMapID);
    state.X.MapType = Maps::selectedMapType(state.currentMapID);
    state.X.MapNumberPlayers = Maps::selectedMapPlayers(state.currentMapID);
    state.X.MapResources = Maps::selectedMapResources(state.currentMapID);
    state.X.MapTotalTiles = Maps::selectedMapTotalTiles(state.currentMapID);
    GetMapData(state, state.currentMapID, MapManager::Instance);
    state.showMap = false;
    state.loadingMapProcess = true;
    state.mapLoaded = false;
    Open(ScreenId::showGameMainScreen);
}

void popSinglePlayerContinue::clickNo() {
    Database::emptyPlayersDataKeepingHistory(state);
    state.initialMapSetupDone = false;
    Open(ScreenId::showGameStartNewSinglePlayer);
}

}  // namespace gridfront
