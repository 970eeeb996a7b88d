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

class MapCamera : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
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
    void Frame(double seconds = 0.016) {
        GetEngine().Frame(seconds);
        Input::Get().BeginFrame();
    }
    platform::TileMap map;
    platform::TileLayer& terrain = map.Layer(platform::MapLayer::Tilemap);
    std::shared_ptr<platform::Tile> tile = std::make_shared<platform::Tile>();
    platform::Camera camera;
};

TEST_F(MapCamera, AFreshFitShowsTheWholeMapWithItsTopEdgeJustAboveTheMap) {
    CameraManager& c = Fit(22, 11, 200, 100);
    EXPECT_FLOAT_EQ(c.currentMaxOrthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.5f);
    EXPECT_EQ(camera.position, (Vec3{11, 6, -10}));
    EXPECT_EQ(c.coreMapWorldBounds.center.x, 11);
    EXPECT_EQ(c.coreMapWorldBounds.center.y, 5);
    EXPECT_EQ(c.coreMapWorldBounds.extents, (Vec3{11, 5.5f, 0}));
    EXPECT_TRUE(c.mapBoundsInitialized);
}

TEST_F(MapCamera, PanelsCountAgainstAReferenceHeightOfTwentyWhenTheCurrentSizeIsOutOfRange) {
    struct Case {
        float size;
        float fitted;
    };
    // A top panel of a tenth of the screen: 2 world units at the reference height 20, 0.8 at 8.
    for (const Case c : {Case{60, 6.5f}, Case{1.5f, 6.5f}, Case{4, 5.9f}}) {
        platform::Widget panel;
        panel.SetRect(0, 0, 200, 10);
        panel.Layout({0, 0, 200, 100});
        Fit(22, 11, 200, 100, &panel, c.size);
        EXPECT_NEAR(camera.orthographicSize, c.fitted, 1e-5f) << "camera size " << c.size;
    }
}

TEST_F(MapCamera, TheCameraModeChoosesBetweenTheWholeMapTheKeptViewAndTheMainCity) {
    State().X.IsHuman = 1;
    auto city = std::make_shared<MapTileEntry>();
    city->Ownership = 1;
    city->CityID = 1;
    State().mapTileData.set(Cell{30, 12, 0}, city);
    CameraManager& c = Fit(64, 40, 1280, 720);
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
    c.AdjustCamera(&terrain, &terrain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   true, true, 8.0f, Vec3{20, 25, -10});
    EXPECT_EQ(camera.position, (Vec3{30, 12, -10})) << "recentred on the city";
}

TEST_F(MapCamera, TheClampKeepsTheViewNearTheMapAndGrowsItsMarginOnLargeScreens) {
    CameraManager& c = Fit(64, 40, 2560, 1440);
    camera.orthographicSize = 5;
    camera.position = {-1000, 1000, -10};
    c.ClampCameraPosition();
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
    Input::Get().AddScroll(5);  // five notches: half a unit of the zoom axis
    Frame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
    const Vec3 now = camera.ScreenToWorldPoint(pointer);
    EXPECT_NEAR(now.x, under.x, 1e-4f);
    EXPECT_NEAR(now.y, under.y, 1e-4f);

    const Vec3 was = camera.position;
    State().mapCameraZoomPosition = 0;
    Input::Get().SetPointer({600, 400});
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
    const Cell middle{bounds.position.x + bounds.size.x / 2, bounds.position.y + bounds.size.y / 2, 0};
    c.FocusOnTile(middle);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_FLOAT_EQ(camera.position.x, static_cast<float>(middle.x) + 0.5f);
    EXPECT_FLOAT_EQ(camera.position.y, static_cast<float>(middle.y) + 0.5f);
    EXPECT_EQ(camera.position.z, -10);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

}  // namespace
