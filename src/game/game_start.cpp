#include "game/game_start.h"

#include "game/neighbours_wiring.h"
#include "localisation/saved_language.h"
#include "online/online_settings.h"

namespace gridfront {

GameServices StartGameServices(platform::Engine& engine, Language::FontLoader fontLoader) {
    LoadOnlineSettings();
    WireOnlineNeighbours();
    // Holds nothing itself (the id lives in the save), so one for the whole run outlives any engine.
    static SavedLanguageSettings savedLanguage;
    auto& language = engine.Add<Language>(languages::ConfiguredContainers(), savedLanguage,
                                          Language::StartScreenActivator{}, std::move(fontLoader));
    auto& requests = engine.Add<ServerRequestHost>();
    return {language, requests};
}

}  // namespace gridfront
