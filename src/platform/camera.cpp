/*
 * Maps between screen pixels and world units around position; the two point conversions undo each
 * other in x and y, while z is dropped.
 */
#include "platform/camera.h"

#include <algorithm>

namespace platform {

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    // With size 5 and height 720 there are 72 pixels per unit, so screen y 0 lands at position.y +
    // 5.
    return {position.x + (screen.x - Width() / 2.0f) / ppu, position.y - (screen.y - Height() / 2.0f) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + Width() / 2.0f, Height() / 2.0f - (world.y - position.y) * ppu};
}

RectF Camera::VisibleWorldRect() const {
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    return {position.x - halfW, position.y - halfH, halfW * 2, halfH * 2};
}

void Camera::SetOrthographicSize(float size, float minSize, float maxSize) {
    // std::clamp needs ordered bounds; when maxSize is below minSize, minSize wins.
    orthographicSize = std::clamp(size, minSize, std::max(minSize, maxSize));
}

}  // namespace platform
