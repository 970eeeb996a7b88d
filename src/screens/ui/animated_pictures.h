#pragma once
// Looping animations of the result and news screens: a sprite sheet cut into a grid of frames,
// played frame by frame on a raw image by moving its texture rectangle over the sheet, the
// widget fitted to the frame's proportions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace gridfront {

// One sheet: its texture (whose name screens search), its grid, and how many cells at the end of
// the last row hold no frame. With the defaults a sheet has 4 + 4 + 2 = 10 frames.
struct GifData {
    std::shared_ptr<const platform::Texture> texture;
    int columns = 4;
    int rows = 3;
    int skipLast = 2;
};

// A screen's sheets.
struct GifDataContainer {
    std::vector<GifData> gifDatas;
    // The first sheet whose texture name contains the key, or none.
    const GifData* Find(std::string_view key) const;
    // That sheet, or else the picture Images/animations/<key> added as a sheet; none for an empty
    // key or a picture that cannot be had. (An addition moves the sheets: a sheet found earlier is
    // to be looked up again.)
    const GifData* FindOrAdd(const std::string& key);
};

class GifPlayer {
public:
    GifPlayer() = default;
    ~GifPlayer();
    GifPlayer(const GifPlayer&) = delete;
    GifPlayer& operator=(const GifPlayer&) = delete;

    const GifData* gifData = nullptr;  // the sheet to play, none to wait for one
    platform::RawImage* rawImage = nullptr;
    float frameLength = 0.15f;  // seconds
    static constexpr float kWidgetSize = 400;

    // Being shown: takes the widget and plays from the first frame, on the runner's frames.
    void Show(platform::Scheduler* runner, platform::RawImage& image);
    // Being hidden: stops, and leaves the widget with no texture and the whole rectangle.
    void Hide();
    bool Playing() const { return routine_ != 0; }

    // The widget's size for a sheet: 400 on the longer side, the frame's proportions kept.
    static platform::Vec2 FrameSize(const GifData& sheet);
    // The texture rectangle of cell (x, y), counted from the top left, in texture coordinates
    // whose origin is the bottom left.
    static platform::RectF FrameRect(int x, int y, int columns, int rows);

private:
    platform::Routine Play();
    void ShowCell(int x, int y);
    platform::Scheduler* runner_ = nullptr;
    std::uint64_t routine_ = 0;
};

}  // namespace gridfront
