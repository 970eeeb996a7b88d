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

constexpr int kHuman = 1;  // the human always plays country 1
constexpr int kMusic = 27;
constexpr float kTopBar = 64;
constexpr float kBottomBar = 72;
constexpr float kFlagWidth = 72;

// The codes the map engine raises; the dialog is opened for them and for nothing else.
// The map engine's messages that the map screen passes on.
constexpr MessageCode kMapMessages[] = {
    MessageCode::CommanderBusyEngineering, MessageCode::LeaderAssassinated, MessageCode::CellCannotBeEntered,
    MessageCode::CellOutOfReach,           MessageCode::NoMovesLeft,        MessageCode::TargetOutOfRange,
    MessageCode::TooFewShipsToLoad,        MessageCode::FleetCarriesNoArmy, MessageCode::NoFreeCellToLand,
    MessageCode::ArmyAboard,               MessageCode::ArmyLanded,         MessageCode::ArmyLostWithShips,
    MessageCode::PartOfArmyLostWithShips,
};

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

// The store's cells that pass the test, by x and then y, store order kept between equals.
template <class Test>
std::vector<Cell> SortedCells(const MapStore& store, Test test) {
    std::vector<Cell> cells;
    for (const auto& [key, tile] : store.mapTileData)
        if (tile && test(*tile)) cells.push_back(tile->TileLocation);
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return cells;
}

// A caption over its value, in one cell of the figures' row.
struct Figure {
    platform::Label* caption;
    platform::Label* value;
};

}  // namespace

showGameMainScreen::showGameMainScreen(Screens& owner, MapCamera* camera)
    : Screen(owner, ScreenId::showGameMainScreen), mainCamera(camera ? &camera->camera : nullptr),
      cameraManager(camera) {
    music = kMusic;
    refill = Refill::None;  // the routine for being shown runs its own refresh pass, between its steps
    escapePresses = 3;
    // The map shows through; only the bars take the pointer.
    mapParent = &Root().Add<platform::Widget>("mapParent");
    mapParent->Stretch();
    mapParent->offsetMin = {0, kTopBar};
    mapParent->offsetMax = {0, -kBottomBar};
    leftPanel = &Root().Add<platform::Widget>("leftPanel");
    leftPanel->anchorMax = {0, 1};
    rightPanel = &Root().Add<platform::Widget>("rightPanel");
    rightPanel->anchorMin = {1, 0};
    rightPanel->anchorMax = {1, 1};

    topPanel = &Root().Add<platform::Widget>("topPanel");
    topPanel->anchorMax = {1, 0};
    topPanel->offsetMax = {0, kTopBar};
    topPanel->background = kPanel;
    topPanel->blocksPointer = true;
    flagImage = &AddImage(*topPanel, "flagImage");
    flagImage->SetRect(kGap, 8, kFlagWidth, kTopBar - 16);
    countryName = &AddText(*topPanel, "countryName", TextRole::Title);
    countryName->anchorMax = {0.28f, 1};
    countryName->offsetMin = {kGap + kFlagWidth + kGap, 4};
    countryName->offsetMax = {0, -4};
    countryName->style.size = countryName->style.bestFitMaxSize = kBodySize + 2;
    SetDesignAlignment(*countryName, TextAnchor::MiddleLeft);

    auto& figures = topPanel->Add<platform::Widget>("Figures");
    figures.anchorMin = {0.28f, 0};
    figures.anchorMax = {1, 1};
    figures.offsetMax = {-kGap, 0};
    constexpr int kFigures = 6;
    int slot = 0;
    auto figure = [&](const std::string& name, platform::Widget* cell = nullptr) {
        const float x0 = static_cast<float>(slot) / kFigures, x1 = static_cast<float>(slot + 1) / kFigures;
        ++slot;
        if (!cell) cell = &figures.Add<platform::Widget>(name + "Cell");
        cell->anchorMin = {x0, 0};
        cell->anchorMax = {x1, 1};
        cell->offsetMin = {kGap / 2, 6};
        cell->offsetMax = {-kGap / 2, -6};
        Figure f{};
        f.caption = &AddText(*cell, name + "Caption", TextRole::Small);
        f.caption->anchorMax = {1, 0.45f};
        f.caption->offsetMin = {kGap / 2, 0};
        f.caption->offsetMax = {-kGap / 2, 0};
        SetDesignAlignment(*f.caption, TextAnchor::LowerLeft);
        f.value = &AddText(*cell, name + "Text", TextRole::Body);
        f.value->anchorMin = {0, 0.45f};
        f.value->anchorMax = {1, 1};
        f.value->offsetMin = {kGap / 2, 0};
        f.value->offsetMax = {-kGap / 2, 0};
        f.value->style.style = platform::FontStyle::Bold;
        f.value->style.wrap = false;
        SetDesignAlignment(*f.value, TextAnchor::UpperLeft);
        return f;
    };
    Figure money = figure("Money"), income = figure("GetEveryTurn"), land = figure("LandOwn"),
           sites = figure("ResourcesOwn");
    // The relations news count opens the relations news.
    newsButton = &AddButton(figures, "MessagesButton", ButtonRole::Normal, [this] { clickedOnRelationsNews(); });
    Figure news = figure("Messages", newsButton);
    Figure turn = figure("TurnNumber");
    MoneyText = money.value, MoneyCaption = money.caption;
    GetEveryTurnText = income.value, IncomeCaption = income.caption;
    LandOwnText = land.value, LandCaption = land.caption;
    ResourcesOwnText = sites.value, ResourcesCaption = sites.caption;
    MessagesText = news.value, MessagesCaption = news.caption;
    TurnNumberText = turn.value, TurnCaption = turn.caption;
    GetEveryTurnText->style.color = kGain;

    bottomPanel = &Root().Add<platform::Widget>("bottomPanel");
    bottomPanel->anchorMin = {0, 1};
    bottomPanel->anchorMax = {1, 1};
    bottomPanel->offsetMin = {0, -kBottomBar};
    bottomPanel->background = kPanel;
    bottomPanel->blocksPointer = true;
    auto& buttons = bottomPanel->Add<platform::Widget>("Buttons");
    buttons.Stretch();
    buttons.offsetMin = {kMargin, (kBottomBar - kButtonHeight) / 2};
    buttons.offsetMax = {-kMargin, -(kBottomBar - kButtonHeight) / 2};
    menuButton = &AddButton(buttons, "MenuButton", ButtonRole::Normal, [this] { openGameMenu(); }, "MenuText");
    menuButton->anchorMax = {0, 1};
    menuButton->offsetMax = {kButtonWidth, 0};
    MenuText = menuButton->Caption();
    passTurnButton =
        &AddButton(buttons, "PassTurnButton", ButtonRole::Main, [this] { clickedPassTurn(); }, "PassTurnText");
    passTurnButton->anchorMin = {1, 0};
    passTurnButton->anchorMax = {1, 1};
    passTurnButton->offsetMin = {-kButtonWidth, 0};
    PassTurnText = passTurnButton->Caption();
}

MapManager* showGameMainScreen::Map() const { return MapManager::Instance; }

showGameMainScreen::TurnFigures showGameMainScreen::ComputeTurnFigures(const Zorv_Handler& s) {
    TurnFigures f;
    const int player = s.X.PlayerID;
    f.ownLand = CountPlayerLandOwn(s, player);
    f.cityIncome = CountPlayerCities(s, player)[1];
    f.trade = ClampToInt(PassTurnEconomy::TradeIncome(s, player, s.X, s.X.totalTradePartners));
    // Whole numbers of the stored width; a sum past it is held at its end instead of wrapping.
    f.income = ClampToInt(static_cast<std::int64_t>(f.ownLand) * Constants::tileOwnershipProfit + f.cityIncome + f.trade);
    f.upkeep = PassTurnEconomy::CalculateTurnExpenses(s, player);
    f.shownIncome = f.upkeep < f.income ? ClampToInt(f.income - f.upkeep) : 0;
    return f;
}

void showGameMainScreen::Fill(const LanguageData& data) {
    messageScreenshot = Prepared(Raw(data, 10325) + "\r\n" + Raw(data, 10001));
    if (languages::IsRightToLeft(Language::GlobalLanguageVariable)) messageScreenshot = Prepared(messageScreenshot);

    state.getPlayerDataX(kHuman);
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
    PassTurnText->text = Txt(data, 10198);
    flagImage->SetPicture(Flags::flagImage(state.X.PlayerFlag));

    MenuText->text = Txt(data, 10181);
    MoneyCaption->text = Txt(data, 10881);
    IncomeCaption->text = Txt(data, 11788);
    LandCaption->text = Txt(data, 10317);
    ResourcesCaption->text = Txt(data, 10319);
    MessagesCaption->text = Txt(data, 10400);
    TurnCaption->text = Txt(data, 11768);
    newsButton->interactable = Exists(ScreenId::showGameNewsRelations);
}

// ---- being shown ----

void showGameMainScreen::OnShown() {
    state.GameEndStatus = 0;
    state.showDisbandUnit = state.showEndGameScreen = state.spyAction = false;
    state.optionViewScreen = state.optionViewText = 0;
    state.getPlayerDataX(kHuman);
    state.currentMapID = state.X.GameMap;
    state.currentMapName = Maps::selectedMapName(state.X.GameMap);
    screens.RefreshPass();
    // Only the shown map answers the wheel, drags and the keys.
    if (cameraManager) cameraManager->SetEnabled(true);
    FitCameraToWindow();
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
        state.requestScreenshotOfMainScreen = false;
        StartRoutine(CaptureAndShareScreenshot());
    }
}

void showGameMainScreen::OnHidden() {
    if (cameraManager) cameraManager->SetEnabled(false);
    // The camera fits and the share still waiting end with the screen.
    if (platform::Scheduler* scheduler = screens.RoutineRunner()) scheduler->StopAll(this);
}

void showGameMainScreen::StartRoutine(platform::Routine routine) {
    if (platform::Scheduler* scheduler = screens.RoutineRunner()) scheduler->Start(this, std::move(routine));
}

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
        map->SetupMap(state.currentMapName, cameraManager, topPanel, bottomPanel, leftPanel, rightPanel,
                      state.newGameStarted);
    }
    if (state.newGameStarted) {
        SaveManager::Save();
        state.newGameStarted = false;
    }
    StartRoutine(AdjustCameraAfterUIUpdate());
}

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
    const platform::Widget* bars[4] = {topPanel, bottomPanel, leftPanel, rightPanel};
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::RectF& r = bars[i]->ScreenRect();
        barsInPixels_[i].Stretch();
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
    const bool restore = state.mapCameraZoomPosition == 1 && hasLastKnownCameraState;
    AdjustCamera(state.mapCameraZoomPosition == 0, restore);
}

platform::Routine showGameMainScreen::CaptureAndShareScreenshot() {
    // The camera has been fitted and the bar drawn by then.
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    platform::ShareSheet::Get().Share({messageScreenshot, Functions::buildReferralURL(state), true});
}

void showGameMainScreen::StoreCameraStateIfControlled() {
    if (!mainCamera) return;
    lastKnownOrthographicSize = mainCamera->orthographicSize;
    lastKnownCameraPosition = mainCamera->position;
    hasLastKnownCameraState = true;
}

// ---- every frame ----

void showGameMainScreen::OnFrame() {
    FitCameraToWindow();
    if (EscapeKey() || !IsShown()) return;
    if (!state.isAITurnInProgress) HotKeys();
    if (state.mapLoaded) ReloadMap();
    RedrawRequest();
    MapRequests();
}

void showGameMainScreen::HotKeys() {
    const auto& input = platform::Input::Get();
    if (input.GetKeyDown(Key::S)) ToggleSound();
    if (input.GetKeyDown(Key::H)) FocusOnMainCity();
    if (input.GetKeyDown(Key::U)) CycleFocus(_lastFocusedUnitIndex, GetPlayerUnits(state));
    if (input.GetKeyDown(Key::M)) CycleFocus(_lastFocusedCityIndex, GetPlayerCities(state));
    if (input.GetKeyDown(Key::R)) CycleFocus(_lastFocusedResourceIndex, GetPlayerResources(state));
}

void showGameMainScreen::ReloadMap() {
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

bool showGameMainScreen::MapRequests() {
    MapManager* map = Map();
    Zorv_Handler& s = state;
    const Cell source = s.artillerySourceIsCity ? s.sourceCityPosition : s.clickedPosition;
    // One row: its flag cleared, then its action; a screen opened ends the pass over the rows.
    auto row = [this](bool& flag, const std::function<void()>& action) {
        if (!flag || !IsShown()) return;
        flag = false;
        action();
    };
    auto open = [this](ScreenId target) { return [this, target] { OpenFromMap(target); }; };
    auto range = [&](const Cell& from, int unitType) {
        return [map, from, unitType] {
            if (map) map->ShowUnitRange(from, unitType);
        };
    };
    row(s.showUnitsOptionsMenu, open(ScreenId::menuSelectUnitOptions));
    row(s.showUnitsAIOptionsMenu, [&] {
        s.screenRedirect = 0;
        OpenFromMap(ScreenId::menuSelectUnitOptionsAI);
    });
    row(s.showCityOptionsMenu, [&] {
        s.screenRedirect = 0;
        OpenFromMap(ScreenId::menuSelectCityOptions);
    });
    row(s.showResourceOptionsMenu, [&] {
        s.screenRedirect = 0;
        OpenFromMap(ScreenId::menuSelectResourceOptions);
    });
    row(s.showMovement, [&] {
        if (map) map->ShowMovementRange(s.clickedPosition);
    });
    row(s.showUnitInformation, open(ScreenId::popUnitView));
    row(s.showArtilleryShellingRange, range(source, 4));
    row(s.showBattleshipBombardmentRange, range(source, 12));
    row(s.showSubmarineStrikingRange, range(source, 14));
    row(s.showJoinForcesOption, [&] {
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
        screens.RequestRedraw(ScreenId::showGameEnd);
        OpenFromMap(ScreenId::showGameEnd, false, false);
    });
    return IsShown();
}

// ---- controls ----

void showGameMainScreen::openGameMenu() {
    SoundManager::StopSound();
    if (state.isAITurnInProgress) return;
    if (MapManager* map = Map()) map->CheckForGameWin();
    if (state.GameEndStatus > 0) {
        state.showEndGameScreen = true;
        return;
    }
    StoreCameraStateIfControlled();
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::menuSelectMain);
}

void showGameMainScreen::clickedPassTurn() {
    StoreCameraStateIfControlled();
    Open(ScreenId::showGamePassTurnLoading);
}

void showGameMainScreen::clickedOnRelationsNews() { OpenFromMap(ScreenId::showGameNewsRelations); }

void showGameMainScreen::goBack() {
    state.initialMapSetupDone = false;
    state.mapCameraZoomPosition = 0;
    StoreCameraStateIfControlled();
    Open(ScreenId::showGameStartScreen);
}

void showGameMainScreen::ToggleSound() {
    SoundManager::StopSound();
    auto& settings = SaveManager::PlayerSettings();
    settings.sound = !settings.sound;
    SaveManager::Save();
    if (settings.sound) StartRoutine(SoundManager::PlaySoundThread(Sound::getScreenMusic(kMusic), false));
}

void showGameMainScreen::FocusOnMainCity() {
    MapManager* map = Map();
    if (!map || !cameraManager) return;
    if (const auto city = map->GetMainCityTilePosition(kHuman)) cameraManager->FocusOnTile(*city);
}

std::vector<Cell> showGameMainScreen::GetPlayerUnits(const MapStore& store) {
    return SortedCells(store, [](const MapTileEntry& t) { return t.UnitsOwnership == kHuman && t.UnitsID > 0; });
}

std::vector<Cell> showGameMainScreen::GetPlayerCities(const MapStore& store) {
    return SortedCells(store, [](const MapTileEntry& t) { return t.Ownership == kHuman && t.CityID > 0; });
}

std::vector<Cell> showGameMainScreen::GetPlayerResources(const MapStore& store) {
    return SortedCells(store, [](const MapTileEntry& t) { return t.Ownership == kHuman && t.ResourceID > 0; });
}

void showGameMainScreen::CycleFocus(int& index, const std::vector<Cell>& list) {
    if (list.empty()) return;
    ++index;
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    if (cameraManager) cameraManager->FocusOnTile(list[static_cast<std::size_t>(index)]);
}

void showGameMainScreen::resetDataZ(Zorv_Handler& state) {
    CellCopy& z = state.TileZ;
    // What a fleet carries stays: the loading and unloading menus read it after a reset.
    const bool carrying = z.IsCarryingUnit;
    std::string carriedName = std::move(z.LoadedUnitOriginalGeneralName);
    z = CellCopy{};
    z.IsCarryingUnit = carrying;
    z.LoadedUnitOriginalGeneralName = std::move(carriedName);
    state.showArtilleryShellingRange = state.showJoinForcesOption = false;
    state.showBattleshipBombardmentRange = state.showSubmarineStrikingRange = false;
}

// ---- the developer's picture key ----

void ScreenShotManager::Update() {
    if (!platform::Input::Get().GetKeyDown(Key::C)) return;
    const std::string& configured = GameSettings::Current().developerScreenshotFolder;
    const std::filesystem::path folder =
        configured.empty() ? platform::DataFolder::Path() / "screenshots" : std::filesystem::path(configured);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const int number = platform::Preferences::GetInt("ScreenShot", 0);
    platform::Application::Get().CaptureScreenshot(folder / ("screenshot" + std::to_string(number) + ".png"));
    platform::Preferences::SetInt("ScreenShot", number + 1);
}

}  // namespace gridfront
