/*
 * Shows the message whose code another part of the game left in state.message, then leads to the
 * screen named by the redirect number beside it. Fill looks the code up, fills its placeholders
 * from the state, picks a coloured dot and uses the code up. Closing goes through redirectTo,
 * which resets some selections before opening the target, while Back drops the whole request. The
 * lookups are static functions that take their inputs as arguments, so they work without an open
 * dialog.
 */
#include "screens/flow/pop_error_show.h"

#include <utility>

#include "localisation/text.h"
#include "rules/difficulty.h"
#include "rules/indicators.h"
#include "rules/maps.h"
#include "rules/weapons.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

// Codes whose message is one text and nothing to fill.
constexpr std::pair<int, int> kPlainMessages[] = {
    {1, 10127},  {3, 10152},  {4, 10153},  {6, 10233},  {7, 10228},  {8, 10345},  {9, 10358},  {10, 10359},
    {11, 10360}, {12, 10364}, {13, 10373}, {14, 10392}, {15, 10454}, {18, 10503}, {20, 10511}, {21, 10512},
    {22, 10513}, {23, 10514}, {24, 10584}, {25, 10585}, {26, 10586}, {27, 10597}, {28, 10598}, {29, 10604},
    {30, 10605}, {31, 10606}, {32, 10607}, {35, 10621}, {37, 10845}, {38, 10846}, {39, 10847}, {40, 10848},
    {41, 10851}, {42, 10878}, {44, 10891}, {45, 10892}, {46, 10893}, {48, 11026}, {49, 11027}, {50, 11028},
    {51, 11029}, {53, 11025}, {60, 11272}, {62, 11306}, {64, 11352}, {65, 11353}, {66, 11329}, {67, 11330},
    {68, 10082}, {69, 10083}, {71, 11684}, {73, 11682}, {74, 11685}, {75, 11683}, {76, 11678}, {77, 11679},
    {78, 11680}, {79, 11681}, {80, 11676}, {81, 11887}, {82, 11655}, {83, 11657}, {86, 11910}, {87, 11658}, {92, 11998},
};

// The air-strength messages: one text with the fleets needed and those the attacker has.
struct AirNeed {
    // The two fleet numbers are those needed; the attacker's own are read from the state when the
    // text is built.
    int code, text, interceptors, bombers;
};
// Codes 54 and 57 share text 11168 and differ only in the numbers: 48 and 24 against 72 and 48.
// The numbers are only printed here, so they must agree with whatever rule raises the code.
constexpr AirNeed kAirNeeds[] = {{54, 11168, 48, 24}, {57, 11168, 72, 48}, {58, 11235, 60, 32}, {59, 11239, 48, 24}};

// The first entry with a matching code wins, and a code without an entry leads to the main screen.
// Two codes may share a screen, as the spy and war mission approvals do.
constexpr std::pair<ReturnScreen, ScreenId> kReturnScreens[] = {
    {ReturnScreen::NewSinglePlayer, ScreenId::showGameStartNewSinglePlayer},
    {ReturnScreen::Difficulty, ScreenId::menuSelectDifficulty},
    {ReturnScreen::Maps, ScreenId::menuSelectMap},
    {ReturnScreen::WeaponsDepotBuy, ScreenId::showGameWeaponsDepotBuy},
    {ReturnScreen::WeaponsDepotSell, ScreenId::showGameWeaponsDepotSell},
    {ReturnScreen::Technology, ScreenId::showGameTechnologyScreen},
    {ReturnScreen::Market, ScreenId::showGameMarket},
    {ReturnScreen::Diplomacy, ScreenId::showGameDiplomacy},
    {ReturnScreen::MilitaryAssistance, ScreenId::popMilitaryAssistance},
    {ReturnScreen::JoinForces, ScreenId::popJoinForces},
    {ReturnScreen::UnitUpgrades, ScreenId::popUnitUpgrades},
    {ReturnScreen::UnitOptions, ScreenId::menuSelectUnitOptions},
    {ReturnScreen::SpyMissionApproval, ScreenId::popMissionApproval},
    {ReturnScreen::SpyResults, ScreenId::menuSelectSpyResults},
    {ReturnScreen::CityUpgrade, ScreenId::menuSelectCityUpgrade},
    {ReturnScreen::SiteUpgrade, ScreenId::menuSelectResourceUpgrade},
    {ReturnScreen::CityDefenses, ScreenId::menuSelectCityDefenses},
    {ReturnScreen::SiteDefenses, ScreenId::menuSelectResourceDefenses},
    {ReturnScreen::CityOptions, ScreenId::menuSelectCityOptions},
    {ReturnScreen::CityJoinForces, ScreenId::popCityJoinForces},
    {ReturnScreen::WarMissionApproval, ScreenId::popMissionApproval},
    {ReturnScreen::StartScreen, ScreenId::showGameStartScreen},
    {ReturnScreen::Packages, ScreenId::showGamePackages},
};

// Used for amounts. The counts in messages 33, 34 and 36 go through std::to_string instead and
// print as plain digits.
std::string Formatted(int value) { return Functions::getFormatedAmount(value); }

using namespace layout;
using Self = popErrorShow;

// The message's dot at the top left of the body, its text beside it, the close button at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "popupIcon", .kind = PartKind::Image, .in = "Body", .box = Rect(0, 4, theme::kIconSmall, theme::kIconSmall),
     .image = &Self::popupIcon},
    {.name = "popupText", .kind = PartKind::Text, .in = "Body", .box = Whole().Inset(theme::kIconSmall + theme::kGap, 0, 0, 0),
     .longText = true, .label = &Self::popupText},
    {.name = "CloseButton", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Right, theme::kButtonWidth),
     .text = 10133, .buttonRole = theme::ButtonRole::Main, .caption = "close_txt", .action = &Self::redirectTo,
     .label = &Self::close_txt, .button = &Self::closeButton},
};
// clang-format on

}  // namespace

popErrorShow::popErrorShow(Screens& owner) : Screen(owner, ScreenId::popErrorShow) {
    // Being shown only asks for the refresh pass: no music, nothing to scroll.
    const PopupFrame frame = BuildPopup(560, 300, "popTitle");
    popTitle = frame.title;
    // The title and the close caption are fixed text ids given to the builder, so Fill has only
    // the message and the dot to set.
    PartsBuilder::FixedText(*this, *popTitle, 10132);
    BuildParts(*this, kParts);
}

// Searches the plain messages, then the air-strength table, then the switch, and the first hit
// wins: a code added to the switch has no effect while it is still in a table above. Codes found
// nowhere, such as 0 or 43, give nullopt, which differs from an empty text.
std::optional<std::string> popErrorShow::MessageText(const LanguageData& data, const Zorv_Handler& s, int code) {
    const auto T = [&data](int id) { return Raw(data, id); };
    for (const auto& [c, id] : kPlainMessages)
        if (c == code) return T(id);
    for (const AirNeed& need : kAirNeeds) {
        if (need.code != code) continue;
        std::string text = T(need.text);
        text = ReplaceAll(std::move(text), "{requiredInterceptors}", Formatted(need.interceptors));
        text = ReplaceAll(std::move(text), "{requiredBombers}", Formatted(need.bombers));
        text = ReplaceAll(std::move(text), "{currentInterceptors}", Formatted(s.Attacker.Interceptors));
        return ReplaceAll(std::move(text), "{currentBombers}", Formatted(s.Attacker.Bombers));
    }
    switch (code) {
        case 2: return T(10128) + "\r\n" + T(10129) + "\r\n" + T(10130) + "\r\n" + T(10131);
        // Starts with the same text as code 7 and adds a second line with the largest amount that
        // can be bought.
        case 5: return T(10228) + "\r\n" + T(10229) + " " + Formatted(s.unitsMaxCanBuy) + " " + T(10226);
        case 16: return ReplaceAll(T(10455), "{unitType}", Weapons::GetWeaponText(s.message.unitType));
        case 17: return T(s.TileZ.UnitsGeneralType == 2 ? 11350 : 10486);
        case 19: return T(s.TileZ.UnitsGeneralType == 2 ? 10081 : 10504);
        case 33: return ReplaceAll(T(10612), "{turnsNumber}", std::to_string(s.TileZ.Indicator1));
        case 34: return ReplaceAll(T(10618), "{bribeAmount}", std::to_string(s.spyDataB));
        case 36: return ReplaceAll(T(10694), "{turnLost}", std::to_string(s.X.spyAssassination));
        case 47: return ReplaceAll(T(10895), "{unitType}", Weapons::GetWeaponText(s.message.unitType));
        case 52: {
            // The needs of 50 troops and 4 helicopters are display values; nothing here compares
            // them with the attacker's. Placeholder names are not spelled alike across texts,
            // {requiredTroops} here but {RequiredHelicopters} in 55, so check the spelling in the
            // text when adding one.
            std::string text = ReplaceAll(T(11024), "{requiredTroops}", Formatted(50));
            text = ReplaceAll(std::move(text), "{requiredTransportHelicopters}", Formatted(4));
            text = ReplaceAll(std::move(text), "{currentTroops}", Formatted(s.Attacker.Troops));
            return ReplaceAll(std::move(text), "{currentHelicopters}", Formatted(s.Attacker.TransportHelicopters));
        }
        case 55: {
            std::string text = ReplaceAll(T(11169), "{RequiredHelicopters}", Formatted(48));
            return ReplaceAll(std::move(text), "{CurrentHelicopters}", Formatted(s.Attacker.AttackHelicopters));
        }
        case 56: {
            std::string text = ReplaceAll(T(11195), "{RequiredDrones}", Formatted(96));
            return ReplaceAll(std::move(text), "{CurrentDrones}", Formatted(s.Attacker.Drones));
        }
        case 61: {
            std::string text = ReplaceAll(T(11250), "{nuclearTechLevel}", Formatted(s.Attacker.TechNuclearWarHead));
            return ReplaceAll(std::move(text), "{nuclearMaxTechLevel}", Formatted(50));
        }
        case 63: {
            std::string text = ReplaceAll(T(11314), "{reqCarriers}", Formatted(1));
            text = ReplaceAll(std::move(text), "{reqBattleships}", Formatted(4));
            return ReplaceAll(std::move(text), "{reqSubmarines}", Formatted(2));
        }
        case 72: return ReplaceAll(T(11675), "{minShips}", Formatted(20));
        case 88: {
            // Names the map before the marked one: with markedMap at 5 it is the title of map 4.
            // The difficulty is always number 3, not the one selected.
            std::string text = ReplaceAll(T(11948), "{previousMapName}", Maps::MapTitleText(s.markedMap - 1));
            return ReplaceAll(std::move(text), "{difficulty}", Difficulty::difficultyTitleText(3));
        }
        // Counts from the map being played, not the marked one: on map 4 the title is that of map
        // 5.
        case 89: return ReplaceAll(T(11949), "{unlockMapName}", Maps::MapTitleText(s.X.GameMap + 1));
        case 90: return ReplaceAll(T(11996), "{path}", s.message.path);
        case 91: return ReplaceAll(T(11997), "{path}", s.message.path);
        case 93: return ReplaceAll(T(11940), "{path}", s.message.path);
        case 95: return ReplaceAll(T(11999), "{path}", s.message.path);
        default: return std::nullopt;
    }
}

// Red is the fallback, so a new code that reports good news must be added here to get another dot.
int popErrorShow::IconIndicator(int code) {
    if (code == 76 || code == 77 || code == 95) return 6;  // green dot
    if (code == 78 || code == 79) return 7;  // orange dot
    return 8;                                // red dot
}

ScreenId popErrorShow::ReturnScreenId(int redirect) {
    for (const auto& [code, screen] : kReturnScreens)
        if (static_cast<int>(code) == redirect) return screen;
    return ScreenId::showGameMainScreen;
}

void popErrorShow::Fill(const LanguageData& data) {
    MessageRequest& request = state.message;
    // Without a text for the code, the label keeps what it had.
    if (auto text = MessageText(data, state, request.generalErrorShow)) popupText->text = Prepared(*text);
    popupIcon->SetPicture(Indicators::GetIndicatorsSprite(IconIndicator(request.generalErrorShow)));
    // The code is cleared only after both the text and the dot were chosen from it. The redirect
    // number stays, because redirectTo needs it when the dialog is closed.
    request.generalErrorShow = 0;
}

void popErrorShow::redirectTo() {
    const int redirect = state.message.redirectToScreen;
    state.message.generalErrorShow = 0;
    // Resets the state the target screen will read, so it must run before the screen is opened.
    // Both the marked and the selected value are zeroed, and the message no longer needs them, as
    // its text was built in Fill.
    switch (static_cast<ReturnScreen>(redirect)) {
        case ReturnScreen::Difficulty: state.markedDifficulty = state.selectedDifficulty = 0; break;
        case ReturnScreen::Maps: state.markedMap = state.selectedMap = 0; break;
        // Only the spy approval sets this, although the war approval opens the same screen.
        case ReturnScreen::SpyMissionApproval: state.optionViewScreen = 1; break;
        default:
            // Redirects outside 1 to 23, such as 0, set the map's zoom position to 1. A new return
            // code above 23 would also do so unless this bound is raised with it.
            if (redirect < 1 || redirect > 23) state.mapCameraZoomPosition = 1;
            break;
    }
    // The sound goes on: the dialog started none of its own.
    screens.Open(this, ReturnScreenId(redirect), Screens::SoundOnOpen::Keep);
}

// The Escape key leads to the start screen from wherever the dialog was opened.
void popErrorShow::Back() {
    // Clears the redirect and the message's fill-in values along with the code, where redirectTo
    // clears the code alone.
    state.message = {};
    Open(ScreenId::showGameStartScreen);
}

}  // namespace gridfront
