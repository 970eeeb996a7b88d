#include "screens/flow/menu_select_news.h"

#include "combat/spy.h"
#include "map/map_tallies.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

menuSelectNews::menuSelectNews(Screens& owner) : Screen(owner, ScreenId::menuSelectNews) {
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    auto option = [&](const char* name, int news) {
        auto& row = AddMenuRow(*frame.list, name, [this, news] { selectedNewsOption(news); }, std::string(name) + "Text");
        return &row;
    };
    warButton = option("OptionWar", 1);
    spyButton = option("OptionSpy", 2);
    relationsButton = option("OptionRelations", 3);
    OptionTextWar = warButton->Caption();
    OptionTextSpy = spyButton->Caption();
    OptionTextRelations = relationsButton->Caption();
    auto block = [&](const char* name, float height) {
        auto& box = frame.list->Content().Add<platform::Widget>(std::string(name) + "Box");
        box.SetRect(0, 0, 10, height);
        auto& text = AddText(box, name, TextRole::Body, true);
        text.Stretch();
        text.offsetMin = {kGap, kGap / 2};
        text.offsetMax = {-kGap, -kGap / 2};
        return &text;
    };
    // Two lines, of the taller Arabic line height too, at the smallest window.
    menuExtraTop = block("menuExtraTop", 72);
    menuExtraMenu = block("menuExtraMenu", 120);
    menuExtraMenu->style.color = kTextDim;
    menuButton = &AddMenuRow(*frame.list, "MenuButton", [this] { goBackToMenu(); }, "MenuText");
    MenuText = menuButton->Caption();
}

void menuSelectNews::OnShown() { state.getPlayerDataX(1); }

void menuSelectNews::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const WorkingCopy& x = state.X;
    menuTitle->text = Txt(data, 11773);
    const int warOwn = Database::countWarNewsPlayer(x.PlayerID);
    const int relationsOwn = Database::countPlayerRelationsNews(x.PlayerID);
    if (x.MapNumberPlayers == 2) {
        OptionTextWar->text = Prepared(T(10402) + " - " + std::to_string(warOwn));
        OptionTextRelations->text = Prepared(T(10400) + " - " + std::to_string(relationsOwn));
    } else {
        // Beside the human's own, the news of the whole turn.
        auto both = [&](int title, int all, int own) {
            return Prepared(T(title) + " - " + T(11766) + ": " + std::to_string(all) + " / " + T(11767) + ": " +
                            std::to_string(own));
        };
        OptionTextWar->text = both(10402, Database::countWarNews(), warOwn);
        OptionTextRelations->text = both(10400, Database::countRelationsNews(), relationsOwn);
    }
    OptionTextSpy->text = Prepared(T(10401) + " - " + std::to_string(Database::checkSpyNews(x.PlayerID)));
    menuExtraTop->text = Prepared(T(11768) + ": " + Amount(x.TurnNumber) + "\r\n" + T(10881) + ": $" + Amount(x.Money));

    state.ownLandX = CountPlayerLandOwn(state, x.PlayerID);
    state.totalCanControlLand = x.MapTotalTiles - Maps::selectedMapTotalUnWalkableTiles(x.GameMap);
    menuExtraMenu->text =
        Prepared(T(11766) + " " + T(10959) + ": " + Amount(TotalPlayerGenerals(state, x.PlayerID)) + " - " + T(11766) +
                 " " + T(10404) + ": " + Amount(TotalPlayerAdmirals(state, x.PlayerID)) + "\r\n" + T(11769) + ": " +
                 Amount(Spy::GetMaxSpyActions(x.TechEspionage)) + " - " + T(11770) + ": " +
                 Amount(x.TechLogisticsNetwork) + "\r\n" + T(11771) + ": " + Amount(state.ownLandX) + " km - " +
                 T(11772) + ": " + Amount(state.totalCanControlLand) + " km");
    MenuText->text = Txt(data, 10181);
    warButton->interactable = Exists(ScreenId::showGameNewsWar);
    spyButton->interactable = Exists(ScreenId::showGameNewsSpy);
    relationsButton->interactable = Exists(ScreenId::showGameNewsRelations);
}

void menuSelectNews::selectedNewsOption(int newsSelected) {
    switch (newsSelected) {
        case 1: Open(ScreenId::showGameNewsWar); break;
        case 2: Open(ScreenId::showGameNewsSpy); break;
        case 3: Open(ScreenId::showGameNewsRelations); break;
        default: break;
    }
}

void menuSelectNews::goBackToScreen() { ReturnToMap(); }

void menuSelectNews::goBackToMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
