#include "screens/flow/new_game_parts.h"

#include "localisation/text.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "screens/ui/theme.h"
#include "state/functions.h"
#include "state/save_manager.h"

namespace gridfront::new_game {

using namespace theme;

int LangID() { return SaveManager::PlayerSettings().langID; }
std::string Amount(int value) { return Functions::getFormatedAmount(value); }

void Columns(platform::Widget& w, float x0, float x1, float gapLeft, float gapRight) {
    w.anchorMin = {x0, 0};
    w.anchorMax = {x1, 1};
    w.offsetMin = {gapLeft, 0};
    w.offsetMax = {-gapRight, 0};
}

void Band(platform::Widget& w, float y, float h, float inset) {
    w.anchorMin = {0, 0};
    w.anchorMax = {1, 0};
    w.offsetMin = {inset, y};
    w.offsetMax = {-inset, y + h};
}

void AtRowEnd(platform::Widget& w) {
    w.anchorMin = w.anchorMax = {1, 0.5f};
    w.offsetMin = {-(kMargin + kIconSmall), -kIconSmall / 2};
    w.offsetMax = {-kMargin, kIconSmall / 2};
}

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
