#pragma once
// What the game sets up once the data folder, the settings and the save file are loaded: the
// server address, the language manager and the host of the server requests. Both components live
// in the engine for the whole run.
#include "localisation/language.h"
#include "online/server_requests.h"
#include "platform/engine.h"

namespace gridfront {

struct GameServices {
    Language& language;
    ServerRequestHost& serverRequests;
};

// The font loader says whether a font path can be drawn here; the SDL back end asks fontconfig.
GameServices StartGameServices(platform::Engine& engine, Language::FontLoader fontLoader);

}  // namespace gridfront
