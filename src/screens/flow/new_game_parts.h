#pragma once
// Small pieces the new-game screens and their pickers share: the facts of a map, its preview,
// the saved language and amounts.
#include <memory>
#include <string>
#include <utility>

#include "localisation/language.h"
#include "platform/widgets.h"

namespace gridfront::new_game {

int LangID();
std::string Amount(int value);

// The facts of a map from the catalogue, one per line.
std::string MapFacts(const LanguageData& data, int map, bool withSizeText);

// A map's width over its height in cells; 1 for ids that are not maps.
float MapProportions(int map);

// A map's picture in the map's own proportions: as large as fits in the box its place gives it,
// centred there, and stretched to fill that shape (a painted stand-in is square).
class MapPreview : public platform::Image {
public:
    explicit MapPreview(std::string name = {}) : Image(std::move(name)) { preserveAspect = false; }
    // The map's picture and shape.
    void Show(int map);
    float proportions = 1;  // width over height

protected:
    std::unique_ptr<platform::Widget> CloneSelf() const override;
    void LayoutChildren() override;
};

}  // namespace gridfront::new_game
