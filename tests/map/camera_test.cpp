// The map camera: the fit between the panels, the clamp, the close-up on a cell, and what the
// touches, the wheel, a drag and the keys do to it.
#include <cmath>

#include "map/camera_manager.h"
#include "map_fixture.h"
#include "platform/input.h"
#include "platform/widgets.h"

using namespace gridfront;
using platform::Input;
using platform::Key;
using platform::Vec3;

namespace {

// Holds the small map and the camera the tests look through. Tests write straight to the camera's
// fields to set a starting view, and the manager works on that same object.
class MapCamera : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The input object is shared by the whole process, so a key or touch left down by one test
        // would steer the next; it is emptied before and after each test.
        Input::Get().Reset();
    }
    void TearDown() override {
        Input::Get().Reset();
        MapTest::TearDown();
    }
    // A map of w x h cells of size 1 with its lower left cell at the origin, looked at through a
    // camera of the given pixels.
    CameraManager& Fit(int w, int h, int pixelWidth, int pixelHeight, const platform::Widget* top = nullptr,
                       float size = 5) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) terrain.SetTile({x, y, 0}, tile);
        camera.pixelWidth = pixelWidth;
        camera.pixelHeight = pixelHeight;
        camera.orthographicSize = size;
        auto& c = GetEngine().Add<CameraManager>(State(), &camera);
        c.AdjustCamera(&terrain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, top, nullptr, nullptr, nullptr,
                       false, false, std::nullopt, std::nullopt);
        return c;
    }
    // The engine runs first and only then does the next input frame begin, so what a test fed in
    // is still new when the manager reads it. A key stays down across frames.
    void Frame(double seconds = 0.016) {
        GetEngine().Frame(seconds);
        Input::Get().BeginFrame();
    }
    platform::TileMap map;
    // A reference into map, so map has to be declared above it: members are initialised in the
    // order of their declaration.
    platform::TileLayer& terrain = map.Layer(platform::MapLayer::Tilemap);
    std::shared_ptr<platform::Tile> tile = std::make_shared<platform::Tile>();
    platform::Camera camera;
};

TEST_F(MapCamera, AFreshFitShowsTheWholeMapWithACellToSpare) {
    // At 200 x 100 the view is twice as wide as high. The rows need 11 / 2 + 1 = 6.5 and the
    // columns (22 / 2 + 1) / 2 = 6, so the rows decide. The largest size allowed is one unit above
    // the fit.
    CameraManager& c = Fit(22, 11, 200, 100);
    EXPECT_FLOAT_EQ(c.currentMaxOrthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.5f) << "eleven rows and one to spare above and below";
    EXPECT_EQ(camera.position, (Vec3{11, 5.5f, -10})) << "the middle of the cells";
    EXPECT_EQ(c.coreMapWorldBounds.center.x, 11);
    EXPECT_EQ(c.coreMapWorldBounds.center.y, 5.5f);
    EXPECT_EQ(c.coreMapWorldBounds.extents, (Vec3{11, 5.5f, 0}));
    EXPECT_TRUE(c.mapBoundsInitialized);
}

// The bars of the map screen in window pixels at the three window sizes: the map is fitted into
// the space between them whatever the camera's size before, and the clamp holds that space to the
// map and its margin of nine cells.
TEST_F(MapCamera, TheFitAndTheClampUseTheSpaceBetweenTheBars) {
    struct Case {
        int w, h;            // the map's cells
        int width, height;   // the window
        float top, bottom, right;
        float sizeBefore;
    };
    // Without a side menu the height decides: in the first case 1024 / 24 = 42.7 pixels a cell fit
    // across but only 536 / 13 = 41.2 down. With the menu the width does: in the fourth case 736 /
    // 39 = 18.9 across against 536 / 23 = 23.3 down.
    const Case cases[] = {
        {22, 11, 1024, 640, 48, 56, 0, 60},  {22, 11, 1280, 800, 60, 70, 0, 4},
        {37, 21, 1920, 1080, 81, 95, 0, 1.5f}, {37, 21, 1024, 640, 48, 56, 288, 5},
        {64, 40, 1280, 800, 60, 70, 360, 12},
    };
    // Each map holds the one before, so its cells are added to the same layer.
    auto& c = GetEngine().Add<CameraManager>(State(), &camera);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + " in " + std::to_string(k.width) + "x" +
                     std::to_string(k.height));
        const auto bar = [&](float x, float y, float w, float h) {
            auto widget = std::make_unique<platform::Widget>();
            widget->SetRect(x, y, w, h);
            widget->Layout({0, 0, static_cast<float>(k.width), static_cast<float>(k.height)});
            return widget;
        };
        const auto top = bar(0, 0, static_cast<float>(k.width), k.top);
        const auto bottom = bar(0, static_cast<float>(k.height) - k.bottom, static_cast<float>(k.width), k.bottom);
        const auto right = bar(static_cast<float>(k.width) - k.right, 0, k.right, static_cast<float>(k.height));
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x) terrain.SetTile({x, y, 0}, tile);
        camera.pixelWidth = k.width, camera.pixelHeight = k.height;
        camera.orthographicSize = k.sizeBefore;
        State().mapCameraZoomPosition = 0;
        // ClampCameraPosition takes no arguments, so the bars it respects further down are those
        // passed here; they live until the end of the loop body. Null stands for no side menu.
        c.AdjustCamera(&terrain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, top.get(), bottom.get(),
                       nullptr, k.right > 0 ? right.get() : nullptr, false, true, std::nullopt, std::nullopt);

        // The map's corners on the window, within the free space with a cell to spare on the
        // tighter axis, centred in it.
        const platform::Vec2 low = camera.WorldToScreenPoint({0, 0, 0});
        const platform::Vec2 high =
            camera.WorldToScreenPoint({static_cast<float>(k.w), static_cast<float>(k.h), 0});
        const float cell = camera.PixelsPerUnit(), freeRight = static_cast<float>(k.width) - k.right;
        const float freeBottom = static_cast<float>(k.height) - k.bottom;
        EXPECT_GE(high.y, k.top + cell - 0.01f) << "map top under the top bar";
        EXPECT_LE(low.y, freeBottom - cell + 0.01f) << "map bottom under the bottom bar";
        EXPECT_GE(low.x, cell - 0.01f);
        EXPECT_LE(high.x, freeRight - cell + 0.01f) << "map under the side menu";
        // Window y grows downwards, so the map's top has the smaller y. Each sum covers both sides
        // of an axis, hence two cells on the tighter one.
        const float spareX = low.x + (freeRight - high.x), spareY = (high.y - k.top) + (freeBottom - low.y);
        EXPECT_NEAR(std::min(spareX, spareY), 2 * cell, 0.05f) << "not zoomed out further than the fit needs";
        EXPECT_NEAR(low.x, freeRight - high.x, 0.05f);
        EXPECT_NEAR(high.y - k.top, freeBottom - low.y, 0.05f);

        // Dragged far to the upper left, then to the lower right: the free space shows nine cells
        // beyond the map and no more (the margin grows on windows larger than 1920 x 1080 only).
        for (const float far : {-1000.0f, 1000.0f}) {
            camera.orthographicSize = 4;
            camera.position = {far, -far, -10};
            c.ClampCameraPosition();
            const platform::Vec2 corner = camera.WorldToScreenPoint(far < 0 ? Vec3{-9, static_cast<float>(k.h) + 9, 0}
                                                                            : Vec3{static_cast<float>(k.w) + 9, -9, 0});
            if (far < 0) {
                EXPECT_NEAR(corner.x, 0, 0.05f);
                EXPECT_NEAR(corner.y, k.top, 0.05f);
            } else {
                EXPECT_NEAR(corner.x, freeRight, 0.05f);
                EXPECT_NEAR(corner.y, freeBottom, 0.05f);
            }
        }
    }
}

TEST_F(MapCamera, TheCameraModeChoosesBetweenTheWholeMapTheKeptViewAndTheMainCity) {
    State().X.IsHuman = 1;
    auto city = std::make_shared<MapTileEntry>();
    city->Ownership = 1;
    city->CityID = 1;
    State().mapTileData.set(Cell{30, 12, 0}, city);
    CameraManager& c = Fit(64, 40, 1280, 720);
    // Mode 2 goes to the city at size 5 whatever the earlier fit left. The position is the cell's
    // coordinates as they stand, without the half cell that FocusOnTile adds.
    State().mapCameraZoomPosition = 2;
    c.AdjustCamera(&terrain, &terrain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   false, false, std::nullopt, std::nullopt);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_EQ(camera.position, (Vec3{30, 12, -10})) << "the city cell's corner";

    State().mapCameraZoomPosition = 1;
    c.AdjustCamera(&terrain, &terrain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   false, false, 8.0f, Vec3{20, 25, -10});
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8);
    EXPECT_EQ(camera.position, (Vec3{20, 25, -10})) << "the stored view comes back";
    // The stored view is the same as in the call before; with both flags raised it is passed over
    // in favour of the city.
    c.AdjustCamera(&terrain, &terrain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   true, true, 8.0f, Vec3{20, 25, -10});
    EXPECT_EQ(camera.position, (Vec3{30, 12, -10})) << "recentred on the city";
}

TEST_F(MapCamera, TheClampKeepsTheViewNearTheMapAndGrowsItsMarginOnLargeScreens) {
    CameraManager& c = Fit(64, 40, 2560, 1440);
    camera.orthographicSize = 5;
    camera.position = {-1000, 1000, -10};
    c.ClampCameraPosition();
    // The margin grows with the window: 9 * 2560 / 1920 = 12. Half the view is 5 * 16 / 9 = 8.89
    // wide, so the camera stops at x = 0 - 12 + 8.89 = -3.11 and at y = 40 + 12 - 5 = 47.
    const float margin = 9 * 2560.0f / 1920.0f, halfWidth = 5 * 2560.0f / 1440.0f;
    EXPECT_NEAR(camera.position.x, 32 - 32 - margin + halfWidth, 1e-4f);
    EXPECT_NEAR(camera.position.y, 20 + 20 + margin - 5, 1e-4f);
    EXPECT_EQ(camera.position.z, -10);
}

TEST_F(MapCamera, AViewWiderThanTheMapStaysOnItsCentreWhileTheOtherAxisPans) {
    Fit(22, 11, 1000, 100);  // half the view is 27.5 wide: more than half the map and the margin
    Input::Get().PressKey(Key::Up);
    Input::Get().PressKey(Key::Right);
    const float y = camera.position.y;
    Frame(0.1);
    EXPECT_FLOAT_EQ(camera.position.x, 11);
    EXPECT_FLOAT_EQ(camera.position.y, y + 0.5f) << "5 units a second for a tenth of a second";
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

TEST_F(MapCamera, TwoFingersMovingApartZoomInByTheirDistance) {
    CameraManager& c = Fit(64, 40, 1280, 720);
    camera.orthographicSize = 10;
    const Vec3 before = camera.position;
    Input::Get().TouchDown(1, {600, 400});
    Input::Get().TouchDown(2, {700, 400});
    Frame();
    // The frame before this gave the pinch its starting gap of 100 pixels. The gap doubles to 200
    // and the size halves from 10 to 5. The fingers move equally far apart, so their midpoint
    // stays at (650, 400).
    Input::Get().TouchMove(1, {550, 400});
    Input::Get().TouchMove(2, {750, 400});
    Input::Get().PressKey(Key::Minus);  // the touches take the frame: no key zoom
    Frame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_EQ(camera.position, before) << "the midpoint stayed";
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
    (void)c;
}

TEST_F(MapCamera, AFingerDragThatTheClampCancelsLeavesTheModeAlone) {
    CameraManager& c = Fit(64, 40, 1280, 720);
    camera.position = {-1000, 20, -10};
    c.ClampCameraPosition();
    // The view is already at its left limit, so a pull further left ends where it began and the
    // mode is kept. The later move from 1000 back to 300 pans right, which the clamp allows.
    State().mapCameraZoomPosition = 0;
    Input::Get().TouchDown(1, {640, 360});
    Frame();
    Input::Get().TouchMove(1, {1000, 360});  // drags the view further left
    Frame();
    EXPECT_EQ(State().mapCameraZoomPosition, 0);
    Input::Get().TouchMove(1, {300, 360});
    Frame();
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

TEST_F(MapCamera, HoldingPlusZoomsInByTheSpeedPerSecondAndCountsAsAZoomAtTheLimit) {
    CameraManager& c = Fit(64, 40, 1280, 720);
    camera.orthographicSize = 10;
    Input::Get().PressKey(Key::KeypadPlus);
    Frame(1.0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8);
    // At two units a second the first frame took 10 to 8. At the lower limit the size can't
    // shrink, yet the mode still becomes 1: unlike a cancelled pan, a zoom without effect counts.
    camera.orthographicSize = CameraManager::kMinOrthographicSize;
    State().mapCameraZoomPosition = 0;
    Frame(1.0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
    (void)c;
}

TEST_F(MapCamera, TheWheelZoomsAtThePointerAndADragPansLikeAFinger) {
    Fit(64, 40, 1280, 720);
    camera.orthographicSize = 10;
    camera.position = {32, 20, -10};
    const platform::Vec2 pointer{1000, 200};
    const Vec3 under = camera.ScreenToWorldPoint(pointer);
    Input::Get().SetPointer(pointer);
    // At size 10 a unit is 720 / 20 = 36 pixels, so the pointer, 360 pixels right of the middle
    // and 160 above it, is on (42, 24.44). At size 9 a unit is 40 pixels, and the camera has to
    // move to (33, 20.44) to keep that point under it.
    Input::Get().AddScroll(5);  // five notches: half a unit of the zoom axis
    Frame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
    const Vec3 now = camera.ScreenToWorldPoint(pointer);
    EXPECT_NEAR(now.x, under.x, 1e-4f);
    EXPECT_NEAR(now.y, under.y, 1e-4f);

    const Vec3 was = camera.position;
    State().mapCameraZoomPosition = 0;
    Input::Get().SetPointer({600, 400});
    // The pointer is placed before the button goes down, so only the 80 pixels from 600 to 680
    // count as a drag. At 40 pixels a unit the camera goes two units left.
    Input::Get().PressButton(platform::MouseButton::Primary);
    Frame();
    Input::Get().SetPointer({680, 400});
    Frame();
    EXPECT_NEAR(camera.position.x, was.x - 80 / camera.PixelsPerUnit(), 1e-4f) << "the map follows the pointer";
    EXPECT_EQ(camera.position.y, was.y);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

TEST_F(MapCamera, ThreeTouchesLeaveTheKeysInCharge) {
    Fit(64, 40, 1280, 720);
    camera.orthographicSize = 10;
    // One touch pans and two zoom; with three neither applies and the keys are read again: half a
    // second at two units a second takes 10 to 9.
    for (long long id : {1, 2, 3}) Input::Get().TouchDown(id, {100.0f * static_cast<float>(id), 100});
    Input::Get().PressKey(Key::Equals);
    Frame(0.5);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
}

TEST_F(MapCamera, FocusOnTilePutsTheCellsCentreInTheMiddleAtTheCloseUpSize) {
    SetUpMap(23);
    auto& c = GetEngine().Add<CameraManager>(State(), &camera);
    camera.pixelWidth = 1280, camera.pixelHeight = 720;
    c.AdjustCamera(Map().baseTilemap, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, false, false, std::nullopt, std::nullopt);
    State().mapCameraZoomPosition = 0;
    const auto bounds = Map().baseTilemap->GetCellBounds();
    // The bounds need not start at the origin, so their position is added to half their size. A
    // middle cell keeps the close-up away from the map's edges.
    const Cell middle{bounds.position.x + bounds.size.x / 2, bounds.position.y + bounds.size.y / 2, 0};
    c.FocusOnTile(middle);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_FLOAT_EQ(camera.position.x, static_cast<float>(middle.x) + 0.5f);
    EXPECT_FLOAT_EQ(camera.position.y, static_cast<float>(middle.y) + 0.5f);
    EXPECT_EQ(camera.position.z, -10);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

}  // namespace
