#pragma once
// The screen of a running game: the map fills the window, with a bar of the human country's
// figures at the top (flag, name, money, income per turn, land, sites, the turn's relations news,
// the turn) and the menu and pass-turn buttons at the bottom. It sets the map up on the first
// showing of a game, reloads and redraws it when the saved map changed, keeps the camera where
// the player left it, turns the map engine's requests into menus, ranges and pop-ups in a fixed
// order, and answers the keyboard short-cuts (S sound, H main city, U, M and R cycling through
// the human's stacks, cities and sites). Three Escape presses lead back to the start screen.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "map/camera_manager.h"
#include "platform/camera.h"
#include "screens/ui/screen.h"
#include "state/records.h"

namespace gridfront {

class MapManager;
struct MapStore;

// The map's camera together with its controller, one component of the engine for the run.
class MapCamera : public CameraManager {
public:
    explicit MapCamera(Zorv_Handler& state) : CameraManager(state, nullptr) { mainCamera = &camera; }
    platform::Camera camera;
};

class showGameMainScreen : public Screen {
public:
    // The camera is the map's; none leaves the screen without one (nothing is fitted or kept).
    showGameMainScreen(Screens& screens, MapCamera* camera);

    // ---- the head-up display ----
    platform::Label *countryName, *MoneyText, *GetEveryTurnText, *LandOwnText, *ResourcesOwnText, *MessagesText,
        *TurnNumberText, *PassTurnText, *MenuText;
    platform::Label *MoneyCaption, *IncomeCaption, *LandCaption, *ResourcesCaption, *MessagesCaption, *TurnCaption;
    platform::Image* flagImage;
    platform::Button *menuButton, *passTurnButton, *newsButton;
    // The bars that frame the map, and the map's own area between them.
    platform::Widget *mapParent, *topPanel, *bottomPanel, *leftPanel, *rightPanel;

    platform::Camera* mainCamera = nullptr;
    MapCamera* cameraManager = nullptr;
    std::string messageScreenshot;

    // The camera as the player last left the map.
    float lastKnownOrthographicSize = 0;
    platform::Vec3 lastKnownCameraPosition;
    bool hasLastKnownCameraState = false;

    // The positions of the three cycling keys, which last the whole run, across games.
    static inline int _lastFocusedUnitIndex = -1;
    static inline int _lastFocusedCityIndex = -1;
    static inline int _lastFocusedResourceIndex = -1;

    // The human country's figures of one turn, as the bar shows them.
    struct TurnFigures {
        int ownLand = 0;
        int cityIncome = 0;
        int trade = 0;
        int income = 0;             // land x 100 + city income + trade
        std::int64_t upkeep = 0;    // the stacks' turn cost
        int shownIncome = 0;        // income less upkeep, never below 0
    };
    // Reads the X copy and its trade partners as they are loaded.
    static TurnFigures ComputeTurnFigures(const Zorv_Handler& state);

    // ---- controls ----
    void openGameMenu();
    void clickedPassTurn();
    void clickedOnRelationsNews();
    // The third Escape press: to the start screen, and the next showing sets the map up afresh.
    void goBack();
    void ToggleSound();
    void FocusOnMainCity();
    // The human's stacks, cities and sites, ordered by x and then y (store order between equals).
    static std::vector<Cell> GetPlayerUnits(const MapStore& store);
    static std::vector<Cell> GetPlayerCities(const MapStore& store);
    static std::vector<Cell> GetPlayerResources(const MapStore& store);
    // The next entry after the position (back to the first after the last), focused.
    void CycleFocus(int& index, const std::vector<Cell>& list);

    void StoreCameraStateIfControlled();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnFrame() override;
    void Back() override { goBack(); }
    void KeepMapView() override { StoreCameraStateIfControlled(); }

private:
    std::array<platform::Widget, 4> barsInPixels_;  // the four bars' boxes in window pixels
    MapManager* Map() const;
    // The window's size onto the camera, and the widgets laid out for it.
    void FitCameraToWindow();
    void loadOnStartOnce();
    void AdjustCamera(bool forceRecenter, bool restore);
    platform::Routine AdjustCameraAfterUIUpdate();
    platform::Routine AdjustCameraForReEnable();
    platform::Routine CaptureAndShareScreenshot();
    void StartRoutine(platform::Routine routine);
    void HotKeys();
    void ReloadMap();
    // The requests of the map engine and the menus, in their order; false once one has opened
    // another screen (the rest wait for the map's next showing).
    bool MapRequests();
    // A single press on a cell: the menu of the own stack, the foreign cell, the own city or site.
    void OpenPressedCellMenu();
    // Opens a screen from the map: the sound stopped unless kept, the camera stored unless not.
    bool OpenFromMap(ScreenId target, bool stopSound = true, bool storeCamera = true);
};

// The developer's picture key: each press of C saves the window as "screenshot<n>.png" in the
// developer's folder, the running number kept in the stored preference "ScreenShot".
class ScreenShotManager : public platform::Component {
public:
    void Update() override;
};

}  // namespace gridfront
