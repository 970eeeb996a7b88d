/*
 * Shows the running game's map between two bars and turns what the map engine asks for into
 * screens and messages. The two meet in the shared state: a request is a raised flag, which the
 * frame routine clears before acting on it. Being shown refreshes the figures, then either sets
 * the map up or puts the remembered view back, and the camera is fitted a frame later, once the
 * bars have their sizes. Opening the menu or passing the turn stores the view first. A separate
 * key handler at the end saves numbered screenshots.
 */
#include "screens/flow/show_game_main_screen.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "localisation/text.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rules/constants_general.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/numbers.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_economy.h"

namespace gridfront {
namespace {

using platform::Key;
using platform::TextAnchor;
using namespace theme;

constexpr int kMusic = 27;
constexpr float kTopBar = 64;
constexpr float kBottomBar = 72;
constexpr float kFlagWidth = 72;

// The codes the map engine raises; the dialog is opened for them and for nothing else.
// The map engine's messages that the map screen passes on.
constexpr MessageCode kMapMessages[] = {
    MessageCode::CommanderCutOffBySpies, MessageCode::LeaderAssassinated, MessageCode::NoAttackLeft,
    MessageCode::TargetIsOwn,            MessageCode::TargetAllied,       MessageCode::NoStrikePossible,
    MessageCode::TooFewShipsToLoad,      MessageCode::FleetCarriesNoArmy, MessageCode::NoFreeCellToLand,
    MessageCode::ArmyAboard,             MessageCode::ArmyLanded,         MessageCode::ArmyLostWithShips,
    MessageCode::PartOfArmyLostWithShips,
};

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

// The store's cells that pass the test, by x and then y, store order kept between equals.
template <class Test>
std::vector<Cell> SortedCells(const MapStore& store, Test test) {
    std::vector<Cell> cells;
    for (const auto& [key, tile] : store.mapTileData)
        if (tile && test(*tile)) cells.push_back(tile->TileLocation);
    // The cells (2,5), (1,9) and (1,3) come out as (1,3), (1,9), (2,5), so the focus keys step
    // through the map column by column, whatever order the store keeps.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return cells;
}

using namespace layout;
using Self = showGameMainScreen;

// The figures' row: six cells, each a caption over its value.
constexpr int kFigures = 6;
// Each cell gives up half a gap at both sides, so two neighbours stand one whole kGap apart.
constexpr Box FigureCell(int n) { return Column(n, kFigures).Inset(kGap / 2, 6, kGap / 2, 6); }
constexpr Box kCaption = Rows(0, 0.45f).Inset(kGap / 2, 0, kGap / 2, 0);
constexpr Box kValue = Rows(0.45f, 1).Inset(kGap / 2, 0, kGap / 2, 0);
// One figure makes three parts: a cell, with a caption and a value inside it. Name has to be a
// string literal because the suffixes are joined to it: "Money" gives MoneyCell, MoneyCaption and
// MoneyText. The last part ends without a comma, which the place of use supplies.
#define GRIDFRONT_FIGURE(Name, column, captionText, captionField, valueField)                                     \
    {.name = Name "Cell", .in = "Figures", .box = FigureCell(column)},                                           \
        {.name = Name "Caption", .kind = PartKind::Text, .in = Name "Cell", .box = kCaption, .text = captionText, \
         .textRole = TextRole::Small, .align = TextAnchor::LowerLeft, .label = &Self::captionField},             \
        {.name = Name "Text", .kind = PartKind::Text, .in = Name "Cell", .box = kValue,                           \
         .align = TextAnchor::UpperLeft, .label = &Self::valueField}

// The map shows through between the bars; only the bars take the pointer.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "mapParent", .box = Whole().Inset(0, kTopBar, 0, kBottomBar), .widget = &Self::mapParent},
    {.name = "leftPanel", .box = Band(Edge::Left, 0), .widget = &Self::leftPanel},
    {.name = "rightPanel", .box = Band(Edge::Right, 0), .widget = &Self::rightPanel},
    {.name = "topPanel", .kind = PartKind::Bar, .box = Band(Edge::Top, kTopBar), .widget = &Self::topPanel},
    {.name = "flagImage", .kind = PartKind::Image, .in = "topPanel",
     .box = Band(Edge::Left, kFlagWidth, kGap).Inset(0, 8, 0, 8), .image = &Self::flagImage},
    {.name = "countryName", .kind = PartKind::Text, .in = "topPanel",
     .box = Columns(0, 0.28f).Inset(kGap + kFlagWidth + kGap, 4, 0, 4), .textRole = TextRole::Title,
     .align = TextAnchor::MiddleLeft, .label = &Self::countryName},
    {.name = "Figures", .in = "topPanel", .box = Columns(0.28f, 1).Inset(0, 0, kGap, 0)},
    GRIDFRONT_FIGURE("Money", 0, 10881, MoneyCaption, MoneyText),
    GRIDFRONT_FIGURE("GetEveryTurn", 1, 11788, IncomeCaption, GetEveryTurnText),
    GRIDFRONT_FIGURE("LandOwn", 2, 10317, LandCaption, LandOwnText),
    GRIDFRONT_FIGURE("ResourcesOwn", 3, 10319, ResourcesCaption, ResourcesOwnText),
    // The relations news count opens the relations news.
    {.name = "MessagesButton", .kind = PartKind::Button, .in = "Figures", .box = FigureCell(4),
     .action = &Self::clickedOnRelationsNews, .button = &Self::newsButton},
    {.name = "MessagesCaption", .kind = PartKind::Text, .in = "MessagesButton", .box = kCaption, .text = 10400,
     .textRole = TextRole::Small, .align = TextAnchor::LowerLeft, .label = &Self::MessagesCaption},
    {.name = "MessagesText", .kind = PartKind::Text, .in = "MessagesButton", .box = kValue,
     .align = TextAnchor::UpperLeft, .label = &Self::MessagesText},
    GRIDFRONT_FIGURE("TurnNumber", 5, 11768, TurnCaption, TurnNumberText),
    {.name = "bottomPanel", .kind = PartKind::Bar, .box = Band(Edge::Bottom, kBottomBar), .widget = &Self::bottomPanel},
    {.name = "Buttons", .in = "bottomPanel",
     .box = Whole().Inset(kMargin, (kBottomBar - kButtonHeight) / 2, kMargin, (kBottomBar - kButtonHeight) / 2)},
    {.name = "MenuButton", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Left, kButtonWidth),
     .text = 10181,
     .caption = "MenuText", .action = &Self::openGameMenu, .label = &Self::MenuText, .button = &Self::menuButton},
    {.name = "PassTurnButton", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Right, kButtonWidth),
     .text = 10198, .buttonRole = ButtonRole::Main, .caption = "PassTurnText", .action = &Self::clickedPassTurn,
     .label = &Self::PassTurnText, .button = &Self::passTurnButton},
};
// clang-format on
#undef GRIDFRONT_FIGURE

}  // namespace

// The camera may be null, and both camera pointers are then null. The methods below test them
// before using them; SetupMap is handed the null as it is.
showGameMainScreen::showGameMainScreen(Screens& owner, MapCamera* camera)
    : Screen(owner, ScreenId::showGameMainScreen), mainCamera(camera ? &camera->camera : nullptr),
      cameraManager(camera) {
    music = kMusic;
    refill = Refill::None;  // the routine for being shown runs its own refresh pass, between its steps
    escapePresses = 3;
    BuildParts(*this, kParts);
    countryName->style.size = countryName->style.bestFitMaxSize = kBodySize + 2;
    for (platform::Label* value :
         {MoneyText, GetEveryTurnText, LandOwnText, ResourcesOwnText, MessagesText, TurnNumberText}) {
        value->style.style = platform::FontStyle::Bold;
        value->style.wrap = false;
    }
    GetEveryTurnText->style.color = kGain;
}

// Looked up at every call instead of being kept, and it may be null: the code below tests it
// before calling a method on it.
MapManager* showGameMainScreen::Map() const { return MapManager::Instance; }

// Reads the player from the working copy, which therefore has to be loaded beforehand, as Fill
// does. Nothing in the state is changed.
showGameMainScreen::TurnFigures showGameMainScreen::ComputeTurnFigures(const Zorv_Handler& s) {
    TurnFigures f;
    const int player = s.X.PlayerID;
    f.ownLand = CountPlayerLandOwn(s, player);
    f.cityIncome = CountPlayerCities(s, player)[1];
    f.trade = ClampToInt(PassTurnEconomy::TradeIncome(s, player, s.X, s.X.totalTradePartners));
    // Whole numbers of the stored width; a sum past it is held at its end instead of wrapping.
    f.income = ClampToInt(static_cast<std::int64_t>(f.ownLand) * Constants::tileOwnershipProfit + f.cityIncome + f.trade);
    f.upkeep = PassTurnEconomy::CalculateTurnExpenses(s, player);
    // The figure never goes below zero: an income of 5000 against an upkeep of 3200 shows 1800,
    // while an upkeep of 6000 shows 0 and not a loss of 1000.
    f.shownIncome = f.upkeep < f.income ? ClampToInt(f.income - f.upkeep) : 0;
    return f;
}

void showGameMainScreen::Fill(const LanguageData& data) {
    messageScreenshot = Prepared(Raw(data, 10325) + "\r\n" + Raw(data, 10001));
    if (languages::IsRightToLeft(Language::GlobalLanguageVariable)) messageScreenshot = Prepared(messageScreenshot);

    // The human country is loaded first because the trade offers, the figures and the labels that
    // follow all read it from state.X.
    state.getPlayerDataX(kHumanPlayerID);
    state.getRelationsTradeOffersDataX(state.X.PlayerID, state.X.MapNumberPlayers);
    const TurnFigures f = ComputeTurnFigures(state);
    state.ownLandX = f.ownLand;

    countryName->text = state.X.CountryName;
    MoneyText->text = Prepared(" $" + Amount(state.X.Money));
    GetEveryTurnText->text = Prepared(" $" + Amount(f.shownIncome));
    LandOwnText->text = Prepared(Amount(f.ownLand) + " km");
    MessagesText->text = Prepared(std::to_string(Database::countPlayerRelationsNews(state.X.PlayerID)));
    TurnNumberText->text = Prepared(Amount(state.X.TurnNumber));
    ResourcesOwnText->text = Prepared(Amount(CountPlayerResources(state, state.X.PlayerID)));
    flagImage->SetPicture(Flags::flagImage(state.X.PlayerFlag));

    // When the news screen does not exist the count is still shown, but its button cannot be
    // pressed.
    newsButton->interactable = Exists(ScreenId::showGameNewsRelations);
}

// ---- being shown ----

void showGameMainScreen::OnShown() {
    // What an earlier showing left behind is cleared before a frame can read it. A GameEndStatus
    // still above 0 would make the menu button ask for the end screen, and a raised
    // showEndGameScreen would open that screen from the first frame.
    state.GameEndStatus = 0;
    state.showDisbandUnit = state.showEndGameScreen = state.spyAction = false;
    state.optionViewScreen = state.optionViewText = 0;
    state.getPlayerDataX(kHumanPlayerID);
    state.currentMapID = state.X.GameMap;
    state.currentMapName = Maps::selectedMapName(state.X.GameMap);
    screens.RefreshPass();
    // Only the shown map answers the wheel, drags and the keys.
    if (cameraManager) cameraManager->SetEnabled(true);
    FitCameraToWindow();
    // This flag tells a return from a first showing. On a return the map stays as it is and only
    // the camera is put back. On a first showing the remembered view is dropped, since it may
    // belong to another map, and the map is set up; the flag is raised after that.
    if (state.initialMapSetupDone) {
        state.mapCameraZoomPosition = 1;
        StartRoutine(AdjustCameraForReEnable());
    } else {
        state.mapCameraZoomPosition = 0;
        hasLastKnownCameraState = false;
        loadOnStartOnce();
        state.initialMapSetupDone = true;
    }
    if (state.requestScreenshotOfMainScreen) {
        // Cleared before the routine starts, so coming back to the map later does not share a
        // second picture.
        state.requestScreenshotOfMainScreen = false;
        StartRoutine(CaptureAndShareScreenshot());
    }
}

void showGameMainScreen::OnHidden() {
    if (cameraManager) cameraManager->SetEnabled(false);
    // The camera fits and the share still waiting end with the screen.
    if (platform::Scheduler* scheduler = screens.RoutineRunner()) scheduler->StopAll(this);
}

// The screen itself is passed as the owner, which is what lets OnHidden end its waiting routines
// with one call. Without a scheduler nothing is started.
void showGameMainScreen::StartRoutine(platform::Routine routine) {
    if (platform::Scheduler* scheduler = screens.RoutineRunner()) scheduler->Start(this, std::move(routine));
}

// Called in every frame as well as before a fit, so the camera follows a window whose size changes
// while the map is open.
void showGameMainScreen::FitCameraToWindow() {
    const auto& screen = platform::Device::GetScreen();
    if (mainCamera) {
        mainCamera->pixelWidth = screen.width;
        mainCamera->pixelHeight = screen.height;
    }
}

void showGameMainScreen::loadOnStartOnce() {
    MapManager* map = Map();
    if (map) {
        // newGameStarted has to be passed on before it is lowered below, or a new game would be
        // set up as a continued one.
        map->SetupMap(state.currentMapName, cameraManager, topPanel, bottomPanel, leftPanel, rightPanel,
                      state.newGameStarted);
    }
    // A new game is saved once, right after its map has been set up; a continued game is not saved
    // here.
    if (state.newGameStarted) {
        SaveManager::Save();
        state.newGameStarted = false;
    }
    StartRoutine(AdjustCameraAfterUIUpdate());
}

// With restore the last stored size and position are handed to the camera, otherwise both stay
// empty. Whether a view was ever stored is not tested here: the caller has to look at
// hasLastKnownCameraState first.
void showGameMainScreen::AdjustCamera(bool forceRecenter, bool restore) {
    MapManager* map = Map();
    if (!map || !cameraManager) return;
    FitCameraToWindow();
    std::optional<float> size;
    std::optional<platform::Vec3> position;
    if (restore) {
        size = lastKnownOrthographicSize;
        position = lastKnownCameraPosition;
    }
    // The camera counts in window pixels and the bars in points: it is handed the bars' boxes in
    // pixels.
    const float scale = screens.Canvas().scale > 0 ? screens.Canvas().scale : 1;
    // The order is top, bottom, left, right, and it has to match the four boxes passed to the
    // camera below.
    const platform::Widget* bars[4] = {topPanel, bottomPanel, leftPanel, rightPanel};
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::RectF& r = bars[i]->ScreenRect();
        barsInPixels_[i].Stretch();
        // At a scale of 1.5 the top bar's 64 points become 96 pixels. A scale of 0 or less was
        // replaced by 1 above, so the boxes do not collapse.
        barsInPixels_[i].Layout({r.x * scale, r.y * scale, r.width * scale, r.height * scale});
    }
    cameraManager->AdjustCamera(map->baseTilemap, map->overlayTilemap, map->ownershipTilemap, map->flagsTilemap,
                                map->textTilemap, map->indicatorTilemap, map->colorTilemap, &barsInPixels_[0],
                                &barsInPixels_[1], &barsInPixels_[2], &barsInPixels_[3], false, forceRecenter, size,
                                position);
}

platform::Routine showGameMainScreen::AdjustCameraAfterUIUpdate() {
    // The bars take their final sizes in the layout of this frame.
    co_await platform::NextFrame{};
    AdjustCamera(true, false);
}

platform::Routine showGameMainScreen::AdjustCameraForReEnable() {
    co_await platform::NextFrame{};
    // Both values are read after the wait, so they are those of the frame in which the fit
    // happens. Position 0 recentres the map; position 1 restores the stored view if there is one,
    // and without one it neither recentres nor restores.
    const bool restore = state.mapCameraZoomPosition == 1 && hasLastKnownCameraState;
    AdjustCamera(state.mapCameraZoomPosition == 0, restore);
}

platform::Routine showGameMainScreen::CaptureAndShareScreenshot() {
    // The camera has been fitted and the bar drawn by then.
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    const std::string file = platform::ShareSheet::Get().Share({messageScreenshot, Functions::buildReferralURL(state), true});
    // An empty name means there is no file to tell the player about, so no notice follows.
    if (file.empty()) co_return;
    // The picture is taken from the frame just drawn: the notice of where it went comes after it.
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    if (!IsShown()) co_return;
    state.message.path = file;
    RaiseMessage(MessageCode::PictureSaved, ReturnScreen::Map, {.keepSound = true, .fromMap = true});
}

// Without a camera nothing is stored and the flag keeps its value, so a view that was never read
// is not taken for a stored one.
void showGameMainScreen::StoreCameraStateIfControlled() {
    if (!mainCamera) return;
    lastKnownOrthographicSize = mainCamera->orthographicSize;
    lastKnownCameraPosition = mainCamera->position;
    hasLastKnownCameraState = true;
}

// ---- every frame ----

void showGameMainScreen::OnFrame() {
    FitCameraToWindow();
    // Once Escape was handled or another screen has opened, the rest of the frame is skipped, so
    // no request is carried out behind that screen.
    if (EscapeKey() || !IsShown()) return;
    if (!state.isAITurnInProgress) HotKeys();
    // The reload comes before the redraw request because it asks for a redraw itself, which can
    // then be served in the same frame.
    if (state.mapLoaded) ReloadMap();
    RedrawRequest();
    MapRequests();
    // Save trouble is told last, and only if none of the map's requests has opened a screen in
    // this frame.
    if (IsShown()) TellOfSaveTrouble(ReturnScreen::Map, {.fromMap = true});
}

void showGameMainScreen::HotKeys() {
    const auto& input = platform::Input::Get();
    if (input.GetKeyDown(Key::S)) ToggleSound();
    if (input.GetKeyDown(Key::H)) FocusOnMainCity();
    // The list is built anew at each press, so units gained, moved or lost since the last one are
    // taken into account. Units, cities and resources each keep an index of their own.
    if (input.GetKeyDown(Key::U)) CycleFocus(_lastFocusedUnitIndex, GetPlayerUnits(state));
    if (input.GetKeyDown(Key::M)) CycleFocus(_lastFocusedCityIndex, GetPlayerCities(state));
    if (input.GetKeyDown(Key::R)) CycleFocus(_lastFocusedResourceIndex, GetPlayerResources(state));
}

void showGameMainScreen::ReloadMap() {
    // The data is read into the state first, because the map update on the next line draws from
    // it.
    GetMapData(state, state.X.GameMap, Map());
    if (MapManager* map = Map()) map->UpdateMapFromCurrentMapData();
    state.mapLoaded = false;
    // The computer countries are still moving: no verdict in the middle of their turn.
    if (!state.isAITurnInProgress)
        if (MapManager* map = Map()) map->CheckForGameWin();
    RequestRedraw();
}

bool showGameMainScreen::OpenFromMap(ScreenId target, bool stopSound, bool storeCamera) {
    // A screen not in the game yet is refused (and said once) before anything changes here.
    if (!Exists(target)) return screens.Open(this, target);
    if (storeCamera) StoreCameraStateIfControlled();
    return screens.Open(this, target, stopSound ? Screens::SoundOnOpen::Stop : Screens::SoundOnOpen::Keep);
}

void showGameMainScreen::OpenPressedCellMenu() {
    // The map engine asks once the double-press time has run out without a second press.
    const auto menu = [this](bool& request, ScreenId target, bool fromMap) {
        // If two menus are asked for at once, the first in the order below opens. The screen is
        // then no longer shown, so the second flag stays raised until the map is back.
        if (!request || !IsShown()) return;
        request = false;
        // The foreign cell's, the city's and the site's menus lead on to screens that come back
        // to where they were opened from: here, from the map.
        if (fromMap) state.screenRedirect = 0;
        OpenFromMap(target);
    };
    menu(state.showUnitsOptionsMenu, ScreenId::menuSelectUnitOptions, false);
    menu(state.showUnitsAIOptionsMenu, ScreenId::menuSelectUnitOptionsAI, true);
    menu(state.showCityOptionsMenu, ScreenId::menuSelectCityOptions, true);
    menu(state.showResourceOptionsMenu, ScreenId::menuSelectResourceOptions, true);
}

bool showGameMainScreen::MapRequests() {
    MapManager* map = Map();
    Zorv_Handler& s = state;
    // A strike starts either from a city or from the pressed cell; the three strike ranges below
    // share this choice.
    const Cell source = s.artillerySourceIsCity ? s.sourceCityPosition : s.clickedPosition;
    // One row: its flag cleared, then its action; a screen opened ends the pass over the rows.
    auto row = [this](bool& flag, const std::function<void()>& action) {
        // Testing IsShown in every row keeps later requests from being lost: their flags are not
        // lowered while another screen is open, and they are served when the map is shown again.
        if (!flag || !IsShown()) return;
        flag = false;
        action();
    };
    // The target is copied into the returned function, because the parameter is gone by the time
    // the row calls it. The range and approval helpers copy their arguments for the same reason.
    auto open = [this](ScreenId target) { return [this, target] { OpenFromMap(target); }; };
    auto range = [&](const Cell& from, int unitType) {
        return [map, from, unitType] {
            if (map) map->ShowUnitRange(from, unitType);
        };
    };
    OpenPressedCellMenu();
    row(s.showMovement, [&] {
        if (map) map->ShowMovementRange(s.clickedPosition);
    });
    row(s.showUnitInformation, open(ScreenId::popUnitView));
    row(s.showArtilleryShellingRange, range(source, 4));
    row(s.showBattleshipBombardmentRange, range(source, 12));
    row(s.showSubmarineStrikingRange, range(source, 14));
    row(s.showJoinForcesOption, [&] {
        // The pressed cell is remembered as the source before the indicators appear, since
        // clickedPosition changes with a later press.
        s.GeneralSource = s.clickedPosition;
        if (map) map->ShowJoinForcesIndicators(s.clickedPosition);
    });
    row(s.showJoinForcesPopup, open(ScreenId::popJoinForces));
    row(s.showWarActionResults, [&] {
        s.backToNews = false;
        OpenFromMap(ScreenId::menuSelectWarResults);
    });
    auto approval = [&](int mission) {
        return [&s, this, mission] {
            s.warSelectedMission = mission;
            s.optionViewScreen = 2;
            OpenFromMap(ScreenId::popMissionApproval);
        };
    };
    row(s.markedStormAtSeaRange, approval(107));
    row(s.showStormAtSeaRange, range(s.clickedPosition, 13));
    row(s.unitMoveToCity, open(ScreenId::popCityJoinForces));
    row(s.showLoadUnit, approval(117));
    row(s.showUnloadUnit, approval(118));
    // This request is a number and not a flag, with 0 for none. It is set back to 0 whether the
    // message was shown or only logged, so an unknown code is logged once per request. While
    // another screen is open the code waits.
    if (s.errorMapShow > 0 && IsShown()) {
        const auto code = static_cast<MessageCode>(s.errorMapShow);
        if (std::find(std::begin(kMapMessages), std::end(kMapMessages), code) != std::end(kMapMessages)) {
            RaiseMessage(code, ReturnScreen::Map, {.keepSound = true, .fromMap = true});
        } else {
            platform::Log::Warning("the map asked to show message " + std::to_string(s.errorMapShow) +
                                   ", which it never raises; nothing is shown");
        }
        s.errorMapShow = 0;
    }
    row(s.showEndGameScreen, [&] {
        // The end screen fills itself only on a redraw request, so one is made before it opens.
        // The two false arguments keep the sound playing and leave the stored view alone.
        screens.RequestRedraw(ScreenId::showGameEnd);
        OpenFromMap(ScreenId::showGameEnd, false, false);
    });
    // True means that the map is still shown, so none of the requests has led to another screen.
    return IsShown();
}

// ---- controls ----

void showGameMainScreen::openGameMenu() {
    SoundManager::StopSound();
    // The sound has already been stopped by now, but while the computer countries move the menu
    // stays closed.
    if (state.isAITurnInProgress) return;
    if (MapManager* map = Map()) map->CheckForGameWin();
    // A game that is over leads to its end screen instead of the menu. Only the flag is raised
    // here; the last row of MapRequests opens the screen in a following frame.
    if (state.GameEndStatus > 0) {
        state.showEndGameScreen = true;
        return;
    }
    StoreCameraStateIfControlled();
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::menuSelectMain);
}

void showGameMainScreen::clickedPassTurn() {
    // The view is stored before leaving, so the map comes back at the same place and zoom after
    // the turn.
    StoreCameraStateIfControlled();
    Open(ScreenId::showGamePassTurnLoading);
}

void showGameMainScreen::clickedOnRelationsNews() { OpenFromMap(ScreenId::showGameNewsRelations); }

void showGameMainScreen::goBack() {
    // Lowering this flag sends the next showing through the whole map set-up, which recentres the
    // camera.
    state.initialMapSetupDone = false;
    state.mapCameraZoomPosition = 0;
    StoreCameraStateIfControlled();
    Open(ScreenId::showGameStartScreen);
}

void showGameMainScreen::ToggleSound() {
    SoundManager::StopSound();
    auto& settings = SaveManager::PlayerSettings();
    // settings is a reference to the player's own settings, so the flip is already in place when
    // Save writes them. The music is started only if the sound is now on.
    settings.sound = !settings.sound;
    SaveManager::Save();
    if (settings.sound) StartRoutine(SoundManager::PlaySoundThread(Sound::getScreenMusic(kMusic), false));
}

void showGameMainScreen::FocusOnMainCity() {
    MapManager* map = Map();
    if (!map || !cameraManager) return;
    // Without a main city the camera stays where it is.
    if (const auto city = map->GetMainCityTilePosition(kHumanPlayerID)) cameraManager->FocusOnTile(*city);
}

std::vector<Cell> showGameMainScreen::GetPlayerUnits(const MapStore& store) {
    // A unit is matched by its own UnitsOwnership and not by the cell's Ownership: a human unit on
    // foreign land is listed, a foreign unit on human land is not. An ID of 0 means the cell holds
    // none.
    return SortedCells(store, [](const MapTileEntry& t) { return t.UnitsOwnership == kHumanPlayerID && t.UnitsID > 0; });
}

std::vector<Cell> showGameMainScreen::GetPlayerCities(const MapStore& store) {
    return SortedCells(store, [](const MapTileEntry& t) { return t.Ownership == kHumanPlayerID && t.CityID > 0; });
}

std::vector<Cell> showGameMainScreen::GetPlayerResources(const MapStore& store) {
    return SortedCells(store, [](const MapTileEntry& t) { return t.Ownership == kHumanPlayerID && t.ResourceID > 0; });
}

void showGameMainScreen::CycleFocus(int& index, const std::vector<Cell>& list) {
    if (list.empty()) return;
    // The index moves before it is used. With three cells and the index at 0, the next presses
    // give 1, 2 and 0 again. If the list has shrunk from five cells to two while the index was 3,
    // it becomes 4, falls outside and starts over at 0. An empty list leaves the index alone.
    ++index;
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    if (cameraManager) cameraManager->FocusOnTile(list[static_cast<std::size_t>(index)]);
}

// ---- the developer's picture key ----

void ScreenShotManager::Update() {
    if (!platform::Input::Get().GetKeyDown(Key::C)) return;
    const std::string& configured = GameSettings::Current().developerScreenshotFolder;
    const std::filesystem::path folder =
        configured.empty() ? platform::DataFolder::Path() / "screenshots" : std::filesystem::path(configured);
    std::error_code ec;
    // This form reports through ec instead of throwing, and a folder that is already there is no
    // error.
    std::filesystem::create_directories(folder, ec);
    // The stored counter only says where to start looking: an old picture is never overwritten.
    const auto number = platform::FreeFileNumber(folder, "screenshot", ".png", platform::Preferences::GetInt("ScreenShot", 0));
    if (!number) {
        platform::Log::Warning("no free screenshot name is left in " + folder.string());
        return;
    }
    platform::Application::Get().CaptureScreenshot(folder / ("screenshot" + std::to_string(*number) + ".png"));
    // The counter moves on from the number really used, not from the one it held: if it said 5 and
    // the first free name was screenshot7.png, the next search starts after 7.
    platform::Preferences::SetInt("ScreenShot", platform::NextFileNumber(*number));
}

}  // namespace gridfront
