/*
 * Fits, moves and limits the orthographic map camera. AdjustCamera measures the map and the bars,
 * stores the results and places the view by state_.mapCameraZoomPosition; Update then applies
 * touch, or else wheel, keys and mouse, to that view. ClampCameraPosition works from the stored
 * bounds, cell size and insets, so it does nothing until AdjustCamera has run with a usable grid.
 * Input that takes over the view sets the mode to 1, which stops the next AdjustCamera from
 * fitting the map afresh.
 */
#include "map/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "map/map_manager.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
using platform::Input;
using platform::Key;
using platform::MouseButton;
using platform::Vec2;
using platform::Vec3;

// Below this squared length a vector counts as zero.
constexpr float kZeroSquared = 9.9999994e-11f;

float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
bool IsZero(Vec3 v) { return SquaredLength(v) < kZeroSquared; }
float RectHeight(const platform::Widget* panel) { return panel ? panel->ScreenRect().height : 0; }
float RectWidth(const platform::Widget* panel) { return panel ? panel->ScreenRect().width : 0; }
}  // namespace

void CameraManager::SetMode1() { state_.mapCameraZoomPosition = 1; }

// Gives 0 while the component is not alive, so held keys then zoom and pan by nothing and the
// engine's clock is not asked.
float CameraManager::FrameTime() const {
    return Alive() ? static_cast<float>(GetEngine().GetClock().DeltaTime()) : 0.0f;
}

// An orthographic size is half the view's height, so the half width is divided by the aspect
// (which must not be 0) before the two are compared. A map of 20 by 10 units with unit cells,
// padding 1 and aspect 2 needs 6 for its height and 5.5 for its width: the result is 6, unless
// kMinOrthographicSize is larger.
float CameraManager::CalculateOrthographicSizeForContent(Vec3 contentWorldSize, float cameraAspect,
                                                         float cellPaddingXY) const {
    if (IsZero(currentCellSize)) return 20;
    const float halfHeight = (contentWorldSize.y + 2 * cellPaddingXY * currentCellSize.y) / 2;
    const float halfWidth = (contentWorldSize.x + 2 * cellPaddingXY * currentCellSize.x) / 2 / cameraAspect;
    return std::max({halfHeight, halfWidth, kMinOrthographicSize});
}

// The same fit, enlarged by the ratio of the whole window to the part the bars leave free. In a
// window 1000 pixels high with two bars of 100, a half height of 8 becomes 8 * 1000 / 800 = 10. It
// reads barInsets, which must be current.
float CameraManager::SizeBetweenBars(Vec3 contentWorldSize, float cellPaddingXY) const {
    if (IsZero(currentCellSize) || !mainCamera) return 20;
    const float screenW = static_cast<float>(std::max(1, mainCamera->pixelWidth));
    const float screenH = static_cast<float>(std::max(1, mainCamera->pixelHeight));
    // A window all bars would leave no room at all: the map then takes a pixel's worth.
    const float freeW = std::max(1.0f, screenW - barInsets.left - barInsets.right);
    const float freeH = std::max(1.0f, screenH - barInsets.top - barInsets.bottom);
    const float halfHeight = (contentWorldSize.y + 2 * cellPaddingXY * currentCellSize.y) / 2 * screenH / freeH;
    const float halfWidth =
        (contentWorldSize.x + 2 * cellPaddingXY * currentCellSize.x) / 2 / mainCamera->Aspect() * screenW / freeW;
    return std::max({halfHeight, halfWidth, kMinOrthographicSize});
}

void CameraManager::AdjustCamera(const platform::TileLayer* baseTilemap, const platform::TileLayer* overlayTilemap,
                                 const platform::TileLayer* ownershipTilemap, const platform::TileLayer* flagsTilemap,
                                 const platform::TileLayer* textTilemap, const platform::TileLayer* indicatorTilemap,
                                 const platform::TileLayer* /*colorTilemap*/, const platform::Widget* topPanel,
                                 const platform::Widget* bottomPanel, const platform::Widget* leftPanel,
                                 const platform::Widget* rightPanel, bool focusOnCity, bool forceRecenterPosition,
                                 std::optional<float> restoreOrthoSize, std::optional<Vec3> restorePosition) {
    if (!baseTilemap || !mainCamera) return;
    // Stored before the check: a grid without a cell size leaves the camera where it is and also
    // turns ClampCameraPosition off.
    currentCellSize = baseTilemap->GetGrid().cellSize;
    if (IsZero(currentCellSize)) return;
    platform::Camera& camera = *mainCamera;

    // The box of the base layer and the five upper layers that hold the map's pictures; an
    // absent or empty layer counts as the base layer.
    const platform::CellBounds base = baseTilemap->GetCellBounds();
    int minX = base.position.x, minY = base.position.y, maxX = base.Max().x, maxY = base.Max().y;
    for (const platform::TileLayer* layer : {overlayTilemap, ownershipTilemap, flagsTilemap, textTilemap, indicatorTilemap}) {
        const platform::CellBounds b = layer && layer->TileCount() ? layer->GetCellBounds() : base;
        minX = std::min({minX, b.position.x, b.Max().x}), maxX = std::max({maxX, b.position.x, b.Max().x});
        minY = std::min({minY, b.position.y, b.Max().y}), maxY = std::max({maxY, b.position.y, b.Max().y});
    }
    // The box's centre is the middle of its cells: the corner of the middle cell would put an odd
    // count half a cell off, and the view locked on it would show the map off its middle.
    const int width = maxX - minX, height = maxY - minY;
    const float W = currentCellSize.x * static_cast<float>(width), H = currentCellSize.y * static_cast<float>(height);
    const Vec3 lowest = baseTilemap->CellToWorld({minX, minY, 0});
    const Vec3 centre{lowest.x + W / 2, lowest.y + H / 2, lowest.z};
    // The second member holds half sizes, measured from the centre, as the clamp expects them.
    coreMapWorldBounds = {centre, {W / 2, H / 2, 0}};
    mapBoundsInitialized = true;

    // The view's height in world units, used to turn bar pixels into world distances; 20 stands in
    // when the current size is outside 2 to 50. At size 10 in a window 1000 pixels high, a top bar
    // of 100 pixels covers 20 * 100 / 1000 = 2 units.
    const float reference =
        camera.orthographicSize > 50 || camera.orthographicSize < 2 ? 20.0f : 2 * camera.orthographicSize;
    const float screenH = static_cast<float>(std::max(1, camera.pixelHeight));
    const float screenW = static_cast<float>(std::max(1, camera.pixelWidth));
    const float aspect = camera.Aspect();
    const float top = reference * RectHeight(topPanel) / screenH;
    const float bottom = reference * RectHeight(bottomPanel) / screenH;
    const float left = reference * aspect * RectWidth(leftPanel) / screenW;
    const float right = reference * aspect * RectWidth(rightPanel) / screenW;
    // Kept in pixels, because their world size changes with the zoom. They must be set before the
    // two SizeBetweenBars calls below and serve every later clamp.
    barInsets = {RectHeight(topPanel), RectHeight(bottomPanel), RectWidth(leftPanel), RectWidth(rightPanel)};

    // The whole map fits between the bars, at the fresh fit with a cell to spare on each side and
    // zoomed out as far as two; a map fitted to the whole window would lie partly under them.
    currentMaxOrthographicSize = SizeBetweenBars({W, H, 0}, kMaxSizeCellPadding);
    const float startSize = SizeBetweenBars({W, H, 0}, kStartSizeCellPadding);
    const int mode = state_.mapCameraZoomPosition;
    // The view moves up by half of what the top bar covers beyond the bottom one (the world's y
    // runs up the screen), so the target shows in the middle of the space between them.
    Vec2 target{centre.x + (right - left) / 2, centre.y + (top - bottom) / 2};
    if ((focusOnCity || mode == 2) && overlayTilemap) {
        const Vec3 city = FindMainCityPosition(overlayTilemap);
        // A zero vector means that no city was found; the target then stays at the map's centre.
        if (!IsZero(city)) target = {city.x + (right - left) / 2, city.y + (top - bottom) / 2};
    }
    float size = camera.orthographicSize;
    Vec3 position = camera.position;
    if (mode == 2) {
        size = kCloseUpSize;
        position = {target.x, target.y, kCameraZ};
    } else if (mode == 0) {
        // The map in the middle of the space between the bars.
        size = startSize;
        // World units per pixel at the new size, not the old one. With size 10 and 1000 pixels the
        // value is 0.02, so a top bar 100 pixels higher than the bottom one raises the camera by
        // 50 * 0.02 = 1 unit.
        const float unitsPerPixel = 2 * size / screenH;
        position = {centre.x + (barInsets.right - barInsets.left) / 2 * unitsPerPixel,
                    centre.y + (barInsets.top - barInsets.bottom) / 2 * unitsPerPixel, kCameraZ};
    } else {
        // The remaining mode keeps the size given by the caller or already in use. The position is
        // restored only if one was given and no recentring is forced; otherwise the view goes to
        // the target.
        size = restoreOrthoSize.value_or(camera.orthographicSize);
        position = restorePosition && !forceRecenterPosition ? *restorePosition : Vec3{target.x, target.y, kCameraZ};
    }
    // The size has to be set before the clamp, which derives the visible half width and height
    // from it.
    camera.SetOrthographicSize(size, kMinOrthographicSize, currentMaxOrthographicSize);
    camera.position = position;
    ClampCameraPosition();
}

// The first tile in the store's order that matches wins. Entries without a readable cell or
// without a tile are passed over, and a zero vector reports that nothing matched.
Vec3 CameraManager::FindMainCityPosition(const platform::TileLayer* overlayTilemap) const {
    if (!overlayTilemap) return {};
    const TileStore& store = state_.mapTileData;
    for (auto it = store.begin(); it != store.end(); ++it) {
        const auto cell = it.cell();
        const TilePtr& tile = it->second;
        if (!cell || !tile) continue;
        if (tile->Ownership == state_.X.IsHuman && tile->CityID >= 1) return overlayTilemap->CellToWorld(*cell);
    }
    return {};
}

void CameraManager::ClampCameraPosition() {
    if (!mapBoundsInitialized || IsZero(currentCellSize) || !mainCamera) return;
    platform::Camera& camera = *mainCamera;
    float marginX = kClampCellMargin * currentCellSize.x, marginY = kClampCellMargin * currentCellSize.y;
    const float w = static_cast<float>(camera.pixelWidth), h = static_cast<float>(camera.pixelHeight);
    // Windows larger than the reference get wider margins, by the larger of the two ratios: one
    // twice the reference width and of reference height multiplies them by 2 *
    // resolutionPaddingMultiplier.
    if (w > kReferenceWidth || h > kReferenceHeight) {
        const float factor = resolutionPaddingMultiplier *
                             std::max(std::max(w / kReferenceWidth, 1.0f), std::max(h / kReferenceHeight, 1.0f));
        marginX *= factor, marginY *= factor;
    }
    // The space between the bars may show no more than the margin beyond the map; where it is
    // wider than the map and both margins, the map's centre stays in its middle.
    const float halfW = camera.orthographicSize * camera.Aspect(), halfH = camera.orthographicSize;
    const float unitsPerPixel = 2 * camera.orthographicSize / std::max(1.0f, h);
    auto clampAxis = [](float value, float centre, float extent, float margin, float half, float lowBar,
                        float highBar) {
        // With centre 0, extent 50, margin 2, half view 10 and a high bar of 1 unit, the camera
        // may move from -42 to 43. The bar widens the range because the strip beneath it does not
        // count as visible.
        float low = centre - extent - margin + half - lowBar, high = centre + extent + margin - half + highBar;
        // When the view is wider than the map with its margins the limits cross, and std::clamp
        // requires low <= high. Extent 5, margin 1 and half view 10 without bars give 4 and -4,
        // which both become 0, the centre.
        if (low > high) low = high = (low + high) / 2;
        return std::clamp(value, low, high);
    };
    const WorldBounds& b = coreMapWorldBounds;
    camera.position.x = clampAxis(camera.position.x, b.center.x, b.extents.x, marginX, halfW,
                                  barInsets.left * unitsPerPixel, barInsets.right * unitsPerPixel);
    // The bottom bar is on the low side here, since the world's y grows upwards.
    camera.position.y = clampAxis(camera.position.y, b.center.y, b.extents.y, marginY, halfH,
                                  barInsets.bottom * unitsPerPixel, barInsets.top * unitsPerPixel);
}

// Centres the cell by adding half a cell to its corner. The clamp comes after the size it depends
// on, so a cell near the map's edge may end up off the middle.
void CameraManager::FocusOnTile(const Cell& cell) {
    MapManager* map = MapManager::Instance;
    if (!map || !map->baseTilemap || !mainCamera) return;
    const Vec3 corner = map->baseTilemap->CellToWorld(cell);
    const Vec3 size = map->baseTilemap->GetGrid().cellSize;
    mainCamera->position = {corner.x + size.x / 2, corner.y + size.y / 2, kCameraZ};
    mainCamera->orthographicSize = kCloseUpSize;
    ClampCameraPosition();
    SetMode1();
}

void CameraManager::Update() {
    if (!mainCamera) return;
    // One or two touches take the whole frame, so the mouse and key handlers do not move the view
    // a second time.
    if (!HandleMobileControls()) {
        HandleZoom();
        HandlePan();
    }
    // Which names can be read depends on the zoom just set.
    if (MapManager::Instance) MapManager::Instance->ShowLegibleLabels(*mainCamera);
}

bool CameraManager::HandleMobileControls() {
    const Input& input = Input::Get();
    platform::Camera& camera = *mainCamera;
    if (input.TouchCount() == 2) {
        const platform::Touch& a = input.GetTouch(0);
        const platform::Touch& b = input.GetTouch(1);
        const Vec2 prevA = a.position - a.deltaPosition, prevB = b.position - b.deltaPosition;
        auto distance = [](Vec2 p, Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y); };
        // Positive when the fingers move apart since their previous positions; the sign of
        // kPinchFactor decides which way that zooms.
        const float change = distance(a.position, b.position) - distance(prevA, prevB);
        camera.SetOrthographicSize(camera.orthographicSize + change * kPinchFactor, kMinOrthographicSize,
                                   currentMaxOrthographicSize);
        // Both midpoints are converted at the size just set, and their difference moves the map
        // along with the fingers.
        const Vec3 before = camera.ScreenToWorldPoint((prevA + prevB) * 0.5f);
        const Vec3 now = camera.ScreenToWorldPoint((a.position + b.position) * 0.5f);
        camera.Pan({before.x - now.x, before.y - now.y});
        SetMode1();
        ClampCameraPosition();
        return true;
    }
    if (input.TouchCount() == 1) {
        const platform::Touch& touch = input.GetTouch(0);
        if (touch.phase == platform::TouchPhase::Began) {
            dragOrigin = camera.ScreenToWorldPoint(touch.position);
        } else if (touch.phase == platform::TouchPhase::Moved) {
            const Vec3 was = camera.position;
            const Vec3 now = camera.ScreenToWorldPoint(touch.position);
            // Brings the world point first touched back under the finger. dragOrigin stays fixed
            // for the whole touch, so the map does not drift away from the finger.
            camera.Pan({dragOrigin.x - now.x, dragOrigin.y - now.y});
            ClampCameraPosition();
            // A tap, or a drag that the clamp cancels entirely, leaves the mode alone, so the next
            // AdjustCamera can still fit the map or show the city.
            if (!IsZero(camera.position - was)) SetMode1();
        }
        return true;
    }
    return false;
}

void CameraManager::HandleZoom() {
    const Input& input = Input::Get();
    platform::Camera& camera = *mainCamera;
    // The wheel counts by notches, while held keys add the frame's time and so zoom at the same
    // speed at any frame rate. If both directions are held, plus wins.
    const float wheel = input.MouseScrollDelta() * kWheelNotch;
    float axis = wheel;
    if (input.GetKey(Key::Equals) || input.GetKey(Key::KeypadPlus))
        axis += FrameTime();
    else if (input.GetKey(Key::Minus) || input.GetKey(Key::KeypadMinus))
        axis -= FrameTime();
    if (axis == 0) return;
    // The wheel keeps the world point under the pointer in place, as a pinch around it would.
    const Vec3 before = camera.ScreenToWorldPoint(input.PointerPosition());
    // A positive axis shrinks the size and so zooms in: 0.5 with a zoomSpeed of 4 takes 2 off. The
    // point under the pointer had to be read before this.
    camera.SetOrthographicSize(camera.orthographicSize - axis * zoomSpeed, kMinOrthographicSize,
                               currentMaxOrthographicSize);
    SetMode1();
    if (wheel != 0) {
        const Vec3 after = camera.ScreenToWorldPoint(input.PointerPosition());
        // If the pointer was over x = 10 and is over x = 8 after zooming in, moving the camera by
        // 2 puts 10 back under it. The clamp may undo part of this near the edge.
        camera.Pan({before.x - after.x, before.y - after.y});
        ClampCameraPosition();
    }
}

void CameraManager::HandlePan() {
    const Input& input = Input::Get();
    platform::Camera& camera = *mainCamera;
    const Vec3 was = camera.position;
    if (input.GetMouseButtonDown(MouseButton::Primary)) dragOrigin = camera.ScreenToWorldPoint(input.PointerPosition());
    bool dragged = false;
    if (input.GetMouseButton(MouseButton::Primary)) {
        const Vec3 now = camera.ScreenToWorldPoint(input.PointerPosition());
        const Vec3 difference = dragOrigin - now;
        // The threshold is compared with a squared distance: a move of 0.3 units counts as 0.09.
        // Below it dragOrigin is left alone, so a slow drag adds up until it passes.
        if (SquaredLength(difference) > kDragThreshold) {
            camera.Pan({difference.x, difference.y});
            // Read again after the pan, so the next frame measures from the point now under the
            // pointer.
            dragOrigin = camera.ScreenToWorldPoint(input.PointerPosition());
            dragged = true;
        }
    }
    const float horizontal = input.HorizontalAxis(), vertical = input.VerticalAxis();
    if (horizontal != 0 || vertical != 0) {
        // panSpeed is in world units per second, so the distance covered does not depend on the
        // frame rate.
        const float step = panSpeed * FrameTime();
        camera.Pan({horizontal * step, vertical * step});
    } else if (!dragged) {
        return;
    }
    ClampCameraPosition();
    // Compared after the clamp, so pushing against the map's edge does not count as moving the
    // view.
    if (!IsZero(camera.position - was)) SetMode1();
}

}  // namespace gridfront
