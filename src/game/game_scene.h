#pragma once
// The game scene: the screens of the game, built in steps behind the launch screen, and the one
// screen host that runs them. The start screen comes up once the scene is built and the language
// manager asks for it.
#include <functional>

#include "game/game_start.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/tilemap.h"
#include "platform/widgets.h"

namespace gridfront {

class Screens;
class Loading;
class MapManager;

class GameScene {
public:
    // The map engine is the run's (MapManager::Instance when none is given); without one the map
    // screen shows no map and no turn can be passed.
    GameScene(platform::Engine& engine, Zorv_Handler& state, Language& language, platform::Canvas& canvas,
              MapManager* map = nullptr);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // The language manager's request to show the start screen; kept until the scene is built.
    void ActivateStartScreen();
    bool Ready() const { return screens_ != nullptr && ready_; }
    Screens& GetScreens() const { return *screens_; }
    Loading& GetLoading() const { return *loading_; }
    // Runs once the scene is built (after the start screen came up, when it was asked for).
    std::function<void()> onReady;

    // What the window draws under the screens: the map through its camera while a game's map is
    // set up and the map screen, or a menu or pop-up over it, is what the player sees.
    struct MapView {
        const platform::TileMap* map = nullptr;
        const platform::Camera* camera = nullptr;
        explicit operator bool() const { return map && camera; }
    };
    MapView VisibleMap() const;

private:
    void Build();

    platform::Engine& engine_;
    Zorv_Handler& state_;
    Language& language_;
    platform::Canvas& canvas_;
    Screens* screens_ = nullptr;
    Loading* loading_ = nullptr;
    MapManager* map_ = nullptr;
    bool ready_ = false;
    bool startAsked_ = false;
};

}  // namespace gridfront
