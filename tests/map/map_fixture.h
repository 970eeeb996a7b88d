#pragma once
// The map engine in an engine of its own, over the fixture's central state.
#include <gtest/gtest.h>

#include "map/map_manager.h"
#include "platform/engine.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace maptest {

class MapTest : public testsupport::GameTest {
protected:
    gridfront::Zorv_Handler& State() { return globals.State(); }
    gridfront::MapManager& Map() {
        if (!map_) map_ = &engine_.Add<gridfront::MapManager>(State());
        return *map_;
    }
    // Map n set up for a continued game without a record, with its countries.
    gridfront::MapManager& SetUpMap(int mapNumber, bool newGame = false) {
        State().currentMapName = gridfront::Maps::selectedMapName(mapNumber);
        State().currentMapID = mapNumber;
        State().X.MapNumberPlayers = gridfront::Maps::selectedMapPlayers(mapNumber);
        Map().SetupMap(State().currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, newGame);
        return Map();
    }
    platform::Engine& GetEngine() { return engine_; }

private:
    platform::Engine engine_;
    gridfront::MapManager* map_ = nullptr;
};

}  // namespace maptest
