/*
 * Gives the new-game screens their shared pieces: the text with a map's facts, and a preview that
 * keeps the map's shape. Show stores the picture and the proportions read from the catalogue, and
 * the next layout fits the box to them.
 */
#include "screens/flow/new_game_parts.h"

#include <algorithm>
#include <charconv>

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
    // Returns the plain text of an id; preparing the finished text for display is left to the
    // caller.
    const auto T = [&data](int id) { return data.Field(GameTextId(id)); };
    std::string text = T(10146) + ": " + Maps::MapTypeText(info.MapType) + "\r\n";
    text += T(10147) + ": " + Amount(info.MapPlayers) + "\r\n";
    text += T(10148) + ": " + Amount(info.MapResources) + "\r\n";
    text += T(10150) + ": " + Maps::MapSizeText(Maps::selectedMapTextSize(map));
    if (withSizeText) text += " - " + info.MapSize;
    text += "\r\n" + T(10149) + ": " + Amount(info.MapTotalTiles) + "\r\n";
    return text;
}

float MapProportions(int map) {
    // The catalogue writes a map's size as "22x11".
    const std::string size = Maps::selectedMapSize(map);
    const auto cross = size.find('x');
    // Without an "x" there is nothing to divide, and the shape counts as square.
    if (cross == std::string::npos) return 1;
    int width = 0, height = 0;
    const char* text = size.data();
    std::from_chars(text, text + cross, width);
    std::from_chars(text + cross + 1, text + size.size(), height);
    // A side that cannot be read stays 0 and gives 1, so the result is always above 0. "22x11"
    // gives 2.
    return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
}

void MapPreview::Show(int map) {
    SetPicture(Maps::mapImage(map));
    proportions = MapProportions(map);
}

// Each field of the picture is copied by hand, so a field added to MapPreview has to be added here
// too.
std::unique_ptr<platform::Widget> MapPreview::CloneSelf() const {
    auto copy = std::make_unique<MapPreview>(name);
    CopyBaseTo(*copy);
    copy->sprite = sprite;
    copy->color = color;
    copy->preserveAspect = preserveAspect;
    copy->proportions = proportions;
    return copy;
}

void MapPreview::LayoutChildren() {
    // The place's box narrowed (or lowered) to the map's shape, around the same middle.
    const float width = std::min(rect_.width, rect_.height * proportions);
    // In a box of 300 by 200, proportions of 2 give 300 by 150, and proportions of 1 give 200 by
    // 200. The test keeps a zero from being divided by.
    const float height = proportions > 0 ? width / proportions : rect_.height;
    rect_ = {rect_.x + (rect_.width - width) / 2, rect_.y + (rect_.height - height) / 2, width, height};
    // Comes last, so the base class works with the box already fitted.
    Image::LayoutChildren();
}

}  // namespace gridfront::new_game
