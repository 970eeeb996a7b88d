/*
 * Lists the countries in a table that is rebuilt on request rather than on each fill. OnShown
 * raises updateData, the next OnFrame clears it and calls UpdatePanel, and that gathers the
 * figures of each player into DataList before it makes the rows. The gathering goes through the
 * state's shared ZZ copy, one player at a time.
 */
#include "screens/economy/show_game_ranks_and_power.h"

#include "map/map_tallies.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr int kMusic = 28;
constexpr int kAlliance = 10;
constexpr float kSubTitle = 28, kHeadHeight = 28;

}  // namespace

showGameRanksAndPower::showGameRanksAndPower(Screens& owner) : EconomyReport(owner, ScreenId::showGameRanksAndPower) {
    music = kMusic;
    platform::Widget& report = BuildReport();
    subTitle = &AddText(report, "subTitle", TextRole::Body);
    Place(*subTitle, Band(Edge::Top, kSubTitle).Inset(kGap, 0, kGap, 0));
    PartsBuilder::FixedText(*this, *subTitle, 10086);
    // The heads stand over the row's columns of counts (list_rows.cpp).
    auto head = [&](const char* name, int text, float x0, float x1) {
        platform::Label& label = AddText(report, name, TextRole::Small);
        // The last inset moves the head down without changing its height: 28 is taken off the top
        // and given back at the bottom, so it spans 28 to 56 under the subtitle. The list then
        // begins at 60.
        Place(label, Columns(x0, x1).Inset(kGap / 2, 0, kGap / 2, 0).Tall(kHeadHeight).Inset(0, kSubTitle, 0, -kSubTitle));
        PartsBuilder::FixedText(*this, label, text);
        return &label;
    };
    totalTilesTxt = head("totalTilesTxt", 10403, 0.4f, 0.55f);
    totalGeneralsTxt = head("totalGeneralsTxt", 10959, 0.55f, 0.7f);
    totalAdmiralsTxt = head("totalAdmiralsTxt", 10404, 0.7f, 0.85f);
    totalAlliesTxt = head("totalAlliesTxt", 10169, 0.85f, 1);
    scrollViewCheck = &AddList(report, "scrollViewCheck");
    Place(*scrollViewCheck, Whole().Inset(0, kSubTitle + kHeadHeight + 4, 0, 0));
    scrollViewCheck->spacing = 4;
    scrollViewCheck->SetRowTemplate(GameRankItem::Template());
}

void showGameRanksAndPower::OnShown() {
    state.getPlayerDataX(1);
    state.screenRedirect = 1300;
    updateData = true;
}

void showGameRanksAndPower::OnFrame() {
    if (updateData) {
        // Cleared before the rows are built, so one request builds them once and not on every
        // frame.
        updateData = false;
        UpdatePanel();
    }
    EconomyReport::OnFrame();
}

// Writes the head only; a refill leaves the rows as UpdatePanel last built them.
void showGameRanksAndPower::Fill(const LanguageData& data) { FillHead(data, 10194); }

void showGameRanksAndPower::UpdatePanel() {
    scrollViewCheck->ClearRows();
    DataList.clear();
    const int players = state.X.MapNumberPlayers;
    for (int p = 1; p <= players; ++p) {
        // Each pass overwrites ZZ, and zz is a reference to it, so whatever ZZ held before the
        // call is lost. The player's data must be loaded before the relations, because their call
        // takes the player count from zz.
        state.getPlayerDataZZ(p);
        const WorkingCopy& zz = state.ZZ;
        state.getCountryRelationsDataZZ(p, zz.MapNumberPlayers);
        int allies = 0;
        const std::vector<int>& row = zz.countryRelationsID;
        // The loop stops at the player count or the end of the row, whichever comes first, so a
        // short row is not overrun. For p = 2 of 4 players, a row of 0, 10, 0, 3, 10 gives 2
        // allies, at i = 1 and i = 4.
        for (int i = 1; i <= zz.MapNumberPlayers && i < static_cast<int>(row.size()); ++i)
            if (i != p && row[static_cast<std::size_t>(i)] == kAlliance) ++allies;
        DataList.push_back({Flags::flagImage(zz.PlayerFlag), Maps::getOwnershipColorByColor(zz.GameMap, p),
                            zz.CountryName, CountPlayerLandOwn(state, p), TotalPlayerGenerals(state, p),
                            TotalPlayerAdmirals(state, p), allies});
    }
    for (const GameRankData& data : DataList) {
        platform::Widget& row = scrollViewCheck->AddRow();
        ReadLikeTheLanguage(row);
        // The item lives for one pass only; what remains is the row, which belongs to the list.
        GameRankItem item(row);
        item.UpdateUI(data);
        // The swatch is a plain box in the country's colour.
        if (item.countryColor) item.countryColor->background = data.CountryColor;
    }
}

}  // namespace gridfront
