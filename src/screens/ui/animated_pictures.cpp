#include "screens/ui/animated_pictures.h"

#include <algorithm>

#include "platform/pictures.h"

namespace gridfront {

const GifData* GifDataContainer::Find(std::string_view key) const {
    for (const GifData& sheet : gifDatas)
        if (sheet.texture && sheet.texture->name.find(key) != std::string::npos) return &sheet;
    return nullptr;
}

const GifData* GifDataContainer::FindOrAdd(const std::string& key) {
    if (key.empty()) return nullptr;
    if (const GifData* sheet = Find(key)) return sheet;
    auto texture = platform::Pictures::Get("Images/animations/" + key);
    if (!texture) return nullptr;
    gifDatas.push_back({texture});
    return &gifDatas.back();
}

// The widget may be gone with its screen by now: only the routine is stopped.
GifPlayer::~GifPlayer() {
    if (runner_ && routine_) runner_->StopAll(this);
}

void GifPlayer::Show(platform::Scheduler* runner, platform::RawImage& image) {
    Hide();
    rawImage = &image;
    runner_ = runner;
    if (runner_) routine_ = runner_->Start(this, Play());
}

void GifPlayer::Hide() {
    if (runner_ && routine_) runner_->StopAll(this);
    routine_ = 0;
    runner_ = nullptr;
    if (rawImage) {
        rawImage->texture.reset();
        rawImage->uvRect = {0, 0, 1, 1};
    }
}

platform::Vec2 GifPlayer::FrameSize(const GifData& sheet) {
    if (!sheet.texture || sheet.columns <= 0 || sheet.rows <= 0) return {kWidgetSize, kWidgetSize};
    const float w = static_cast<float>(sheet.texture->Width()) / static_cast<float>(sheet.columns);
    const float h = static_cast<float>(sheet.texture->Height()) / static_cast<float>(sheet.rows);
    if (w == h || w <= 0 || h <= 0) return {kWidgetSize, kWidgetSize};
    if (w > h) return {kWidgetSize, kWidgetSize * h / w};
    return {kWidgetSize * w / h, kWidgetSize};
}

platform::RectF GifPlayer::FrameRect(int x, int y, int columns, int rows) {
    const float c = static_cast<float>(columns), r = static_cast<float>(rows);
    return {static_cast<float>(x) / c, 1 - static_cast<float>(y + 1) / r, 1 / c, 1 / r};
}

void GifPlayer::ShowCell(int x, int y) {
    if (!rawImage) return;
    rawImage->texture = gifData->texture;
    // The widget keeps its middle and its longest side as the screen placed it (the full size
    // when it has none yet), and takes the frame's proportions.
    const platform::Vec2 placed = rawImage->offsetMax - rawImage->offsetMin;
    const float side = std::max(placed.x, placed.y);
    const platform::Vec2 size = FrameSize(*gifData) * (side > 0 ? side / kWidgetSize : 1.0f);
    const platform::Vec2 middle = (rawImage->offsetMin + rawImage->offsetMax) * 0.5f;
    rawImage->offsetMin = {middle.x - size.x / 2, middle.y - size.y / 2};
    rawImage->offsetMax = {middle.x + size.x / 2, middle.y + size.y / 2};
    rawImage->uvRect = FrameRect(x, y, gifData->columns, gifData->rows);
}

platform::Routine GifPlayer::Play() {
    for (;;) {
        if (!gifData) {
            co_await platform::NextFrame{};
            continue;
        }
        // Row by row from the top, left to right; the last row ends skipLast cells early. The
        // grid is read afresh at every cell, so a sheet changed in between takes over from there.
        bool shown = false;
        for (int y = 0; gifData && y < gifData->rows; ++y) {
            bool stop = false;
            for (int x = 0; gifData && x < gifData->columns; ++x) {
                if (y + 1 == gifData->rows && x + gifData->skipLast == gifData->columns) {
                    stop = true;
                    break;
                }
                ShowCell(x, y);
                shown = true;
                co_await platform::WaitSeconds{frameLength};
            }
            if (stop) break;
        }
        // A sheet without a single frame waits a frame before it is walked again.
        if (!shown) co_await platform::NextFrame{};
    }
}

}  // namespace gridfront
