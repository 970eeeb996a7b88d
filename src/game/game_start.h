#pragma once
// What the game sets up once the data folder, the settings and the save file are loaded: the
// central state, the server address, the online texts' lookups into the other subsystems, the
// language manager and the host of the server requests. The components live in the engine for the
// whole run.
#include "localisation/language.h"
#include "online/server_requests.h"
#include <memory>

#include "platform/engine.h"

namespace gridfront {

class Zorv_Handler;
class MapManager;

// Owns the run's one central state object and publishes it as Zorv_Handler::Instance.
class CentralState : public platform::Component {
public:
    CentralState();
    ~CentralState() override;
    Zorv_Handler& State() { return *state_; }

private:
    std::unique_ptr<Zorv_Handler> state_;
};

struct GameServices {
    Zorv_Handler& state;
    Language& language;
    ServerRequestHost& serverRequests;
    MapManager& map;  // the map engine, kept across scene changes
};

// The font loader says whether a font path can be drawn here; the SDL back end asks fontconfig.
// The activator brings the start screen up when the language manager asks for it.
GameServices StartGameServices(platform::Engine& engine, Language::FontLoader fontLoader,
                               Language::StartScreenActivator activateStartScreen = {});

}  // namespace gridfront
