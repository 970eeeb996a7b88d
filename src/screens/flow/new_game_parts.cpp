#include "screens/flow/new_game_parts.h"

#include "localisation/text.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "state/functions.h"
#include "state/save_manager.h"

namespace gridfront::new_game {

int LangID() { return SaveManager::PlayerSettings().langID; }
std::string Amount(int value) { return Functions::getFormatedAmount(value); }

std::string MapFacts(const LanguageData& data, int map, bool withSizeText) {
    const GameMaps::MapInfo info = GameMaps::GetMapInfo(map);
    const auto T = [&data](int id) { return data.Field(GameTextId(id)); };
    std::string text = T(10146) + ": " + Maps::MapTypeText(info.MapType) + "\r\n";
    text += T(10147) + ": " + Amount(info.MapPlayers) + "\r\n";
    text += T(10148) + ": " + Amount(info.MapResources) + "\r\n";
    text += T(10150) + ": " + Maps::MapSizeText(Maps::selectedMapTextSize(map));
    if (withSizeText) text += " - " + info.MapSize;
    text += "\r\n" + T(10149) + ": " + Amount(info.MapTotalTiles) + "\r\n";
    return text;
}

}  // namespace gridfront::new_game
