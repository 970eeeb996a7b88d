#include "game/game_start.h"

#include "map/map_manager.h"

#include "game/neighbours_wiring.h"
#include "localisation/saved_language.h"
#include "online/online_settings.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"

namespace gridfront {

CentralState::CentralState() : state_(std::make_unique<Zorv_Handler>()) { Zorv_Handler::Instance = state_.get(); }
CentralState::~CentralState() {
    if (Zorv_Handler::Instance == state_.get()) Zorv_Handler::Instance = nullptr;
}

GameServices StartGameServices(platform::Engine& engine, Language::FontLoader fontLoader,
                               Language::StartScreenActivator activateStartScreen) {
    LoadOnlineSettings();
    auto& state = engine.Add<CentralState>().State();
    WireOnlineNeighbours(state);
    // Holds nothing itself (the id lives in the save), so one for the whole run outlives any engine.
    static SavedLanguageSettings savedLanguage;
    auto& language = engine.Add<Language>(languages::ConfiguredContainers(), savedLanguage,
                                          std::move(activateStartScreen), std::move(fontLoader));
    auto& requests = engine.Add<ServerRequestHost>();
    auto& map = engine.Add<MapManager>(state);
    // A new game's first map set-up lays the starting position with the map's set-up script.
    map.loadMapData = [&map](int mapNumber) { Maps::loadMapData(map, mapNumber); };
    return {state, language, requests, map};
}

}  // namespace gridfront
