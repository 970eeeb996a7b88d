#pragma once
// The map camera's controller: fits the orthographic camera to the map between the main screen's
// panels, keeps the view on the map with a margin, and turns touches, the wheel, drags and keys
// into zoom and pan every frame. The wheel zooms at the pointer as two fingers would; a drag with
// the primary button pans as one finger would.
#include <optional>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/tilemap.h"
#include "state/records.h"

namespace platform {
class Widget;
}

namespace gridfront {

class Zorv_Handler;

// The world box of the map: a centre and half sizes.
struct WorldBounds {
    platform::Vec3 center;
    platform::Vec3 extents;
};

class CameraManager : public platform::Component {
public:
    CameraManager(Zorv_Handler& state, platform::Camera* camera) : mainCamera(camera), state_(state) {}

    platform::Camera* mainCamera = nullptr;
    float zoomSpeed = 2;
    float panSpeed = 5;
    float resolutionPaddingMultiplier = 1;
    platform::Vec3 dragOrigin;
    WorldBounds coreMapWorldBounds;
    platform::Vec3 currentCellSize;
    bool mapBoundsInitialized = false;
    float currentMaxOrthographicSize = 50;
    // The window pixels the bars cover at each edge, as the last fit found them: the map is
    // fitted to and held within the space between them.
    struct Insets {
        float top = 0, bottom = 0, left = 0, right = 0;
    };
    Insets barInsets;

    static constexpr float kMinOrthographicSize = 2;
    static constexpr float kCloseUpSize = 5;
    static constexpr float kCameraZ = -10;
    static constexpr float kMaxSizeCellPadding = 2;
    static constexpr float kStartSizeCellPadding = 1;
    static constexpr float kClampCellMargin = 9;
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;
    static constexpr float kPinchFactor = -0.05f;
    static constexpr float kDragThreshold = 0.001f;
    // One notch of the wheel counts as this much of the zoom axis.
    static constexpr float kWheelNotch = 0.1f;

    void AdjustCamera(const platform::TileLayer* baseTilemap, const platform::TileLayer* overlayTilemap,
                      const platform::TileLayer* ownershipTilemap, const platform::TileLayer* flagsTilemap,
                      const platform::TileLayer* textTilemap, const platform::TileLayer* indicatorTilemap,
                      const platform::TileLayer* colorTilemap, const platform::Widget* topPanel,
                      const platform::Widget* bottomPanel, const platform::Widget* leftPanel,
                      const platform::Widget* rightPanel, bool focusOnCity, bool forceRecenterPosition,
                      std::optional<float> restoreOrthoSize, std::optional<platform::Vec3> restorePosition);
    float CalculateOrthographicSizeForContent(platform::Vec3 contentWorldSize, float cameraAspect,
                                              float cellPaddingXY) const;
    // The size at which the content with its padding just fits between the bars.
    float SizeBetweenBars(platform::Vec3 contentWorldSize, float cellPaddingXY) const;
    platform::Vec3 FindMainCityPosition(const platform::TileLayer* overlayTilemap) const;
    void ClampCameraPosition();
    void FocusOnTile(const Cell& cell);

    void Update() override;
    bool HandleMobileControls();
    void HandleZoom();
    void HandlePan();

private:
    void SetMode1();
    float FrameTime() const;
    Zorv_Handler& state_;
};

}  // namespace gridfront
