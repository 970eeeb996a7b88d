#pragma once
// The orthographic camera that looks at the map: a centre, a half height in world units
// (orthographic size) and the pixel size of what it draws into.
#include "platform/geometry.h"
#include "platform/texture.h"

namespace platform {

class Camera {
public:
    float orthographicSize = 5;  // half the view height, in world units
    Vec3 position{0, 0, -10};
    int pixelWidth = 1280;
    int pixelHeight = 720;

    float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return static_cast<float>(Height()) / (2 * orthographicSize); }

    // Screen points have their origin at the top left, y downwards; the world has y upwards.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // What the camera sees, in world units: x, y the lower left corner.
    RectF VisibleWorldRect() const;

    // Moves the view by a world offset (pan) and sets the size within limits (zoom).
    void Pan(Vec2 worldOffset) { position = {position.x + worldOffset.x, position.y + worldOffset.y, position.z}; }
    void SetOrthographicSize(float size, float minSize, float maxSize);

private:
    int Width() const { return pixelWidth < 1 ? 1 : pixelWidth; }
    int Height() const { return pixelHeight < 1 ? 1 : pixelHeight; }
};

}  // namespace platform
