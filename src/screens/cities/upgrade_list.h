#pragma once
// The design the city and site upgrade lists share: one row per level with what it yields and
// holds, the current level marked, the levels below it hidden, and the next one for sale when the
// money reaches its price. A purchase ends on the map; a refusal shows its message, which returns
// here.
#include <string>
#include <vector>

#include "actions/city_actions.h"
#include "screens/cities/place_menu.h"

namespace gridfront {

class MapManager;

class UpgradeList : public PlaceMenu {
public:
    struct Row {
        platform::Button* Option;  // the row, which buys its level
        platform::Label* OptionText;
        platform::Label* OptionExplainText;
        platform::Image* ItemCurrentIcon;
    };
    // Rows of levels 1..N (index 0 unused).
    std::vector<Row> rows;

    // The row of level n: buys it when it is the next one, else back to the options menu.
    void selectedAction(int n);
    void goBackToScreen();
    void goBackToMapScreen();

protected:
    UpgradeList(Screens& screens, ScreenId id, MapManager* map, int levels, float rowHeight, ScreenId options,
                bool withBadge);

    // The place read into the Z cell copy; false when it is gone.
    virtual bool Load() = 0;
    virtual int Level() const = 0;
    virtual int Cost(int level) const = 0;
    // Whether the place can reach the level at all.
    virtual bool Reachable(int level) const { return level >= 1; }
    virtual int LevelWord() const = 0;  // the text id of "Level"
    virtual std::string Title(const LanguageData& data) const = 0;
    virtual void Pictures() = 0;
    virtual std::string Explanation(const LanguageData& data, int level) const = 0;
    virtual actions::Outcome Buy(MapManager& map, int level) = 0;
    virtual ReturnScreen Return() const = 0;

    void Fill(const LanguageData& data) final;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MapManager* map_;
    ScreenId options_;
};

}  // namespace gridfront
