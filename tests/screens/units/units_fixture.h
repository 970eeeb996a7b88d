#pragma once
// The saved game of map 2 on the map screen, with the human's general's cell to plant stacks on,
// the account's options and the human's technologies to set, and the unit screens opened from
// the map as a press on it opens them.
#include <string>

#include "map/cell_store.h"
#include "screens/flow/map_screen_fixture.h"
#include "support/cells.h"

namespace gridfront::testing {

class UnitScreens : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SavedGame();
        for (auto it = State().mapTileData.begin(); it != State().mapTileData.end(); ++it)
            if (it->second && it->second->UnitsID > 0 && it->second->UnitsOwnership == kHumanPlayerID) general_ = *it.cell();
        State().clickedPosition = general_;
    }

    Cell GeneralCell() const { return general_; }
    TilePtr Tile(const Cell& at) { return GetTileInfo(State(), at); }
    // The stack on the general's cell replaced by this one.
    TilePtr Plant(testsupport::Stack stack, const Cell* at = nullptr) {
        TilePtr tile = Tile(at ? *at : general_);
        if (!tile) tile = testsupport::OnStore(State(), testsupport::NewCell(*at, 0), true);
        testsupport::PutStack(*tile, std::move(stack));
        tile->UnitsMovementUsed = tile->UnitsAttacksUsed = tile->Indicator1 = tile->EngineeringIndicator = 0;
        tile->UnitsGeneralExperienceUsed = tile->UnitsGeneralExperienceGot = 0;
        tile->UnitsGeneralSkills = NewList<SkillsDataEntry>();
        tile->IsCarryingUnit = false;
        return tile;
    }
    // The account's game option n owned or not, as the token record keeps it.
    void Option(int n, bool owned) {
        // A game without a token record gets an empty one on the first write.
        for (int attempt = 0; attempt < 2; ++attempt) {
            State().getTokensInformation();
            if (State().gameOption[static_cast<std::size_t>(n)] == (owned ? 1 : 0)) return;
            State().gameOption[static_cast<std::size_t>(n)] = owned ? 1 : 0;
            State().updateTokensInformation();
        }
    }
    // A change to the human's saved record.
    template <class F>
    void Human(F change) {
        State().getPlayerDataX(1);
        change(State().X);
        State().updatePlayerDataX();
    }
    // The screen opened from the map (the map shown first), filled.
    template <class T>
    T& FromMap(ScreenId id) {
        if (Shown() != ScreenId::showGameMainScreen) Host().Open(Host().Shown(), ScreenId::showGameMainScreen);
        Frame();
        Host().Open(Host().Shown(), id);
        Frame();
        return Get<T>(id);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

private:
    Cell general_;
};

}  // namespace gridfront::testing
