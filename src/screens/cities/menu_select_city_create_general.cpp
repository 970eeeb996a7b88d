/*
 * Offers a general and an admiral at the clicked city and passes the player's choice to the
 * recruiting action. Filling the menu loads the city first, then writes the price into both
 * captions and refreshes which rows show. Both buttons end in Recruit, whose result decides the
 * next screen: the map, a message or the city options.
 */
#include "screens/cities/menu_select_city_create_general.h"

#include "actions/city_actions.h"
#include "rules/constants_general.h"
#include "screens/cities/city_parts.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectCityCreateGeneral;

constexpr MenuOption<Self> kOptions[] = {
    {.name = "armyGeneral", .text = 10488, .action = &Self::createNewGeneral, .shown = &Self::GeneralShown},
    {.name = "fleetAdmiral", .text = 10489, .action = &Self::createNewAdmiral, .shown = &Self::AdmiralShown},
};

}  // namespace

menuSelectCityCreateGeneral::menuSelectCityCreateGeneral(Screens& owner, MapManager* map)
    : Screen(owner, ScreenId::menuSelectCityCreateGeneral), map_(map) {
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    rows_.Build(*this, *frame.list, kOptions);
    // Row numbers follow the order of kOptions, so reordering that table means changing these two
    // lines as well.
    armyGeneral = &rows_.Row(0);
    fleetAdmiral = &rows_.Row(1);
    OptionText1 = armyGeneral->Caption();
    OptionText2 = fleetAdmiral->Caption();
}

void menuSelectCityCreateGeneral::OnShown() { state.getPlayerDataX(1); }

void menuSelectCityCreateGeneral::Fill(const LanguageData& data) {
    if (!actions::LoadClickedCity(state)) {
        // The options menu loads the same city when it fills, and goes on to the map if that fails
        // too.
        goBackToScreen();
        return;
    }
    menuTitle->text = Txt(data, 10861);
    const std::string price = " - " + Raw(data, 10579) + " $" + cities::Amount(Constants::CityHireGeneralBaseCost);
    // Replaces the plain caption from the table with the name and the price, which is the same for
    // both commanders.
    OptionText1->text = Prepared(Raw(data, 10488) + price);
    OptionText2->text = Prepared(Raw(data, 10489) + price);
    rows_.Refresh();
}

bool menuSelectCityCreateGeneral::GeneralShown() const { return actions::RecruitmentOffered(state); }
bool menuSelectCityCreateGeneral::AdmiralShown() const { return actions::AdmiralOffered(state); }

void menuSelectCityCreateGeneral::createNewGeneral() { Recruit(1); }
void menuSelectCityCreateGeneral::createNewAdmiral() { Recruit(2); }

void menuSelectCityCreateGeneral::Recruit(int commanderType) {
    SoundManager::StopSound();
    // An earlier message is cleared before the attempt, so it cannot be taken for the result of
    // this one.
    state.message = {};
    if (!map_) return;
    // The outcome picks the way out: success goes to the map, a refusal shows its message with the
    // city options as the return screen, and an offer that no longer holds goes straight back to
    // those options.
    const actions::Recruitment done = actions::RecruitCommander(*map_, commanderType);
    switch (done.step) {
        case actions::Step::Done: goBackToMapScreen(); break;
        case actions::Step::Refused: RaiseMessage(done.message, ReturnScreen::CityOptions); break;
        case actions::Step::NotOffered: goBackToScreen(); break;
    }
}

void menuSelectCityCreateGeneral::goBackToScreen() { Open(ScreenId::menuSelectCityOptions); }

void menuSelectCityCreateGeneral::goBackToMapScreen() {
    // The map screen reloads the map record and draws the new stack.
    state.mapLoaded = true;
    ReturnToMap();
}

}  // namespace gridfront
