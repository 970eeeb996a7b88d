#pragma once
// The game scene: the screens of the game, built in steps behind the launch screen, and the one
// screen host that runs them. The start screen comes up once the scene is built and the language
// manager asks for it.
#include <functional>

#include "game/game_start.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace gridfront {

class Screens;
class Loading;

class GameScene {
public:
    GameScene(platform::Engine& engine, Zorv_Handler& state, Language& language, platform::Canvas& canvas);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // The language manager's request to show the start screen; kept until the scene is built.
    void ActivateStartScreen();
    bool Ready() const { return screens_ != nullptr && ready_; }
    Screens& GetScreens() const { return *screens_; }
    Loading& GetLoading() const { return *loading_; }
    // Runs once the scene is built (after the start screen came up, when it was asked for).
    std::function<void()> onReady;

private:
    void Build();

    platform::Engine& engine_;
    Zorv_Handler& state_;
    Language& language_;
    platform::Canvas& canvas_;
    Screens* screens_ = nullptr;
    Loading* loading_ = nullptr;
    bool ready_ = false;
    bool startAsked_ = false;
};

}  // namespace gridfront
