/*
 * Lists the other countries of the game with their relation to the human and leads from a row to
 * the diplomacy options. OnShown loads the human's data and relations, and each Fill rebuilds the
 * whole list from them. RebuildList first gathers the records and then makes the rows, because the
 * state holds just one other country at a time. A tap on a relation passes the choice on through
 * state.targetCountryID.
 */
#include "screens/diplomacy/show_game_diplomacy.h"

#include "combat/diplomacy.h"
#include "rules/flags.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/records.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameDiplomacy;

constexpr int kListRedirect = 900;  // the in-game menu's way back leads here
constexpr int kMusic = 5;
constexpr float kIconWidth = 72;

// The human's flag at the title's end, the money over the countries, the way to the game's menu
// at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "TitleBar", .box = AtEnd(kIconWidth, kTitleBar - 24, kMargin),
     .image = &Self::menuIcon},
    {.name = "MoneyText", .kind = PartKind::Text, .in = "Content", .box = Band(Edge::Top, 32),
     .align = platform::TextAnchor::MiddleLeft, .label = &Self::MoneyText},
    {.name = "Container", .kind = PartKind::List, .in = "Content", .box = Whole().Inset(0, 32 + kGap / 2, 0, 0),
     .list = &Self::Container},
    {.name = "MenuButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Right, kButtonWidth), .text = 10181,
     .buttonRole = ButtonRole::Main, .caption = "MenuText", .action = &Self::showGameMenu, .label = &Self::MenuText,
     .button = &Self::menuButton},
};
// clang-format on

}  // namespace

showGameDiplomacy::showGameDiplomacy(Screens& owner) : Screen(owner, ScreenId::showGameDiplomacy) {
    music = kMusic;
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    BuildParts(*this, kParts);
    scrollViewCheck = Container;
    Container->spacing = kGap / 2;
    Container->SetRowTemplate(GameDiplomacyItem::Template());
}

void showGameDiplomacy::OnShown() {
    // This comes first, as the next call reads the player's number and the number of countries
    // from X.
    state.getPlayerDataX(1);
    state.getCountryRelationsDataX(state.X.PlayerID, state.X.MapNumberPlayers);
    state.getTokensInformation();
    state.screenRedirect = kListRedirect;
}

void showGameDiplomacy::OnFrame() {
    if (updateScreen) {
        // Cleared before the request, so one tap on a flag causes one redraw.
        updateScreen = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

void showGameDiplomacy::Fill(const LanguageData& data) {
    const WorkingCopy& x = state.X;
    menuIcon->SetPicture(Flags::flagImage(x.PlayerFlag));
    Title->text = Txt(data, 10189);
    MoneyText->text = Prepared("$" + Functions::getFormatedAmount(x.Money));
    RebuildList();
}

void showGameDiplomacy::RebuildList() {
    // Rows and records are emptied together, so a redraw does not list a country twice.
    Container->ClearRows();
    DataList.clear();
    WorkingCopy& x = state.X;
    state.getCountryRelationsDataX(x.PlayerID, x.MapNumberPlayers);
    // Country numbers start at 1 and include the last: with 4 countries and the human as 1, the
    // list holds 2, 3 and 4.
    for (int id = 1; id <= x.MapNumberPlayers; ++id) {
        if (id == x.PlayerID) continue;
        // Each call replaces state.Y, so the flag and the name are copied into the record before
        // the next country is loaded.
        state.getPlayerDataY(id);
        // Every country of the game, also one that has lost all it held.
        DataList.push_back({id, Flags::flagImage(state.Y.PlayerFlag), Prepared(" " + Flags::flagText(state.Y.PlayerFlag)),
                            Prepared(Diplomacy::relationsText(RowEntry(x.countryRelationsID, id)))});
    }
    for (const GameDiplomacyData& record : DataList) {
        GameDiplomacyItem item(Container->AddRow());
        item.UpdateUI(record);
        ReadRowTheLanguagesWay({item.countryName, item.countryRelationsStatus});
        const int level = RowEntry(x.countryRelationsID, record.CountryID);
        // A relation outside war .. alliance (a damaged row) leads nowhere.
        const bool live = level >= 1 && level <= 10;
        for (platform::Button* button : {item.flagButton, item.relationButton}) button->interactable = live;
        if (!live) continue;
        // The tap only leaves a request. The rebuild waits for OnFrame, so the button is not
        // removed while its own handler runs.
        OnTap(*item.flagButton, [] { updateScreen = true; });
        // The number is copied into the handler, because the record it comes from is gone after
        // the next rebuild.
        OnTap(*item.relationButton, [this, id = record.CountryID] {
            // The target has to be set before the options open.
            state.targetCountryID = id;
            loadDiplomacyOptions();
        });
    }
}

void showGameDiplomacy::loadDiplomacyOptions() { Open(ScreenId::menuDiplomacy); }

void showGameDiplomacy::showGameMenu() { Open(ScreenId::menuSelectMain); }

void showGameDiplomacy::backToGameMainScreen() { ReturnToMap(); }

}  // namespace gridfront
