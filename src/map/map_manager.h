#pragma once
// The map engine: one component for the whole run that sets the current game's map up, keeps the
// live cell store and the map record in step, draws the cells on the tile layers and moves the
// camera. It reaches the central state through the reference it is given.
#include "platform/engine.h"

namespace gridfront {

class Zorv_Handler;

class MapManager : public platform::Component {
public:
    explicit MapManager(Zorv_Handler& state);
    ~MapManager() override;
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    // The one map engine object while it exists.
    static MapManager* Instance;

    Zorv_Handler& State() { return state_; }

    // ---- record persistence and placement ----

    // ---- set-up, tile layers, drawing and camera ----

    // ---- authoring ----

private:
    Zorv_Handler& state_;

    // ---- record persistence and placement: fields ----

    // ---- set-up, tile layers, drawing and camera: fields ----

    // ---- authoring: fields ----
};

}  // namespace gridfront
