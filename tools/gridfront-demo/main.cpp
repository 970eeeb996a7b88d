// gridfront-demo: a window with a 64 x 40 map in all seven layers, texts in Latin and Chinese
// script and a sentence in each right-to-left language, and a row of painted flags, portraits
// and unit pictures.
//   gridfront-demo [--frames N] [--screenshot FILE]
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "demo_map.h"
#include "localisation/language.h"
#include "localisation/text_localization.h"
#include "platform/camera.h"
#include "platform/command_line.h"
#include "platform/log.h"
#include "platform/sdl/sdl_app.h"

namespace {
using namespace platform;

// The panel heights, in pixels, are used twice: to size the panels and to work out the room left
// for the map. Keeping both uses on these constants stops the map from sliding under a panel.
constexpr float kTopPanel = 130;
constexpr float kBottomPanel = 120;

// The rectangle is relative to the parent, which holds the new label. The reference returned lets
// a caller change the style afterwards, as the button's text does with its colour.
Label& AddLabel(Widget& parent, const std::string& text, float x, float y, float w, float h, const Font& font,
                TextAnchor alignment) {
    auto& label = parent.Add<Label>();
    label.SetRect(x, y, w, h);
    label.text = text;
    label.style.font = font;
    label.style.size = 26;
    label.style.color = Color::White();
    label.style.alignment = alignment;
    return label;
}

// A sentence as a label of a right-to-left language shows it: prepared while that language is
// current, in the language's font, its left alignment mirrored as the language's labels are.
Label& AddRightToLeft(Widget& parent, int language, std::string_view sentence, float x, float y) {
    // The current language is global, so it is put back as soon as the sentence is prepared;
    // otherwise labels made later would be treated as belonging to this language.
    const int previous = gridfront::Language::GlobalLanguageVariable;
    gridfront::Language::GlobalLanguageVariable = language;
    const std::string shown = gridfront::Language::checkLanguageDirection(language, sentence);
    gridfront::Language::GlobalLanguageVariable = previous;
    const auto choice = gridfront::languages::FontFor(language);
    // If the language's font can't be loaded, the default font stands in and the label is still
    // made.
    return AddLabel(parent, shown, x, y, 400, 50, Fonts::Load(choice.font).value_or(Fonts::Default()),
                    gridfront::MirrorForDirection(TextAnchor::MiddleLeft, choice.isFontLTR));
}

void BuildWidgets(Canvas& canvas) {
    namespace languages = gridfront::languages;
    auto& top = canvas.root.Add<Widget>("Top");
    // Anchored to both sides of the upper edge, with the height coming from the offset alone. The
    // panel therefore follows the window's width and stays 130 pixels high.
    top.anchorMax = {1, 0};
    top.offsetMax = {0, kTopPanel};
    top.background = {16, 20, 28, 235};
    AddLabel(top, "Armies march at dawn", 20, 10, 400, 50, Fonts::Default(), TextAnchor::MiddleLeft);
    AddLabel(top, "\u519B\u961F\u5728\u9ECE\u660E\u65F6\u51FA\u53D1", 440, 10, 400, 50, Fonts::Default(),
             TextAnchor::MiddleCenter);
    // The labels form columns at 20, 440 and 860, each 400 wide with a gap of 20, so the last one
    // ends at 1260 in a window of 1280. Digits within the sentence run left to right, against the
    // letters around them.
    AddRightToLeft(top, languages::kArabic,
                   "\u0627\u0644\u062C\u064A\u0648\u0634 \u062A\u062A\u0642\u062F\u0645: 12,500 "
                   "\u062C\u0646\u062F\u064A",
                   860, 10);
    AddRightToLeft(top, languages::kPersian,
                   "\u0627\u0631\u062A\u0634\u200C\u0647\u0627 \u062F\u0631 \u0633\u067E\u06CC\u062F\u0647\u200C"
                   "\u062F\u0645 \u062D\u0631\u06A9\u062A \u0645\u06CC\u200C\u06A9\u0646\u0646\u062F",
                   20, 70);
    // The brackets and the digit make this more than a reversed string: brackets are mirrored in
    // right-to-left text, while numbers keep their direction.
    AddRightToLeft(top, languages::kHebrew,
                   "\u05D4\u05E6\u05D1\u05D0\u05D5\u05EA \u05E6\u05D5\u05E2\u05D3\u05D9\u05DD \u05E2\u05DD "
                   "\u05E9\u05D7\u05E8 (\u05DE\u05E4\u05D4 3)",
                   440, 70);
    AddRightToLeft(top, languages::kUrdu,
                   "\u0641\u0648\u062C \u0635\u0628\u062D \u0633\u0648\u06CC\u0631\u06D2 \u06A9\u0648\u0686 "
                   "\u06A9\u0631\u06D2 \u06AF\u06CC",
                   860, 70);

    auto& bottom = canvas.root.Add<Widget>("Pictures");
    // Both anchors lie on the lower edge, so the negative offset makes the panel grow upwards by
    // its 120 pixels.
    bottom.anchorMin = {0, 1};
    bottom.anchorMax = {1, 1};
    bottom.offsetMin = {0, -kBottomPanel};
    bottom.background = {16, 20, 28, 235};
    std::vector<std::string> pictures;
    for (int i : {1, 7, 23, 42, 58, 77, 99, 1000}) pictures.push_back("Images/flags/flag_" + std::to_string(i));
    for (int i : {1, 14, 37, 62}) pictures.push_back("Images/generals/land/general_" + std::to_string(i));
    for (int i : {3, 28, 81}) pictures.push_back("Images/generals/sea/admiral_" + std::to_string(i));
    for (const char* unit : {"unit_troops", "unit_tanks", "unit_artillery", "unit_battleships", "unit_submarines",
                             "unit_bombers", "unit_helicopters"})
        pictures.push_back(std::string("Images/units/") + unit);
    // Each picture is 56 wide and the next starts 60 further on, which leaves a gap of 4.
    float x = 16;
    for (const auto& path : pictures) {
        auto& image = bottom.Add<Image>(path);
        image.SetRect(x, 14, 56, 56);
        image.SetPicture(path);
        x += 60;
    }
    auto& progress = bottom.Add<Slider>("Progress");
    progress.SetRect(16, 82, 300, 14);
    progress.SetValue(0.65f);
    auto& button = bottom.Add<Button>("Tap");
    button.SetRect(340, 76, 140, 28);
    AddLabel(button, "Pass turn", 0, 0, 140, 28, Fonts::Default(), TextAnchor::MiddleCenter).style.color = {20, 20, 20, 255};
    button.Caption()->style.size = 18;
    button.Caption()->Stretch();
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name in argv[0] is skipped.
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty() || line.help) {
        std::fprintf(stderr, "usage: gridfront-demo [--frames N] [--screenshot FILE]\n");
        // Asking for help counts as success with 0; a wrong argument ends with 2, which keeps it
        // apart from the 1 of a failed start.
        return line.help ? 0 : 2;
    }
    sdl::App app;
    std::string error;
    if (!app.Start({"Gridfront demo", 1280, 800, false}, &error)) {
        Log::Error(error);
        return 1;
    }
    TileMap map;
    demo::FillMap(map);
    BuildWidgets(app.canvas);

    Engine engine;
    sdl::App::RunOptions run;
    run.frames = line.frames;
    run.screenshot = line.screenshot;
    // The function captures the map and the app by reference. Both live in main and outlast Run,
    // which returns before they go out of scope.
    return app.Run(engine, run, [&](sdl::Renderer2D& draw) {
        // Fit the whole map between the two panels.
        sdl::Window& window = app.GetWindow();
        const float top = kTopPanel, bottom = kBottomPanel;
        Camera camera;
        camera.pixelWidth = window.Width();
        camera.pixelHeight = window.Height();
        const float room = static_cast<float>(camera.pixelHeight) - top - bottom;
        // The scarcer direction sets the scale, so the whole map fits. At 1280 x 800 the room is
        // 800 - 130 - 120 = 550 pixels; 550 / 40 = 13.75 is less than 1280 / 64 = 20, so a cell
        // gets 13.75 pixels. The 40 and 64 here, and the centre of 32, 20 below, are FillMap's
        // default size and must change with it.
        const float ppu = std::min(room / 40.0f, static_cast<float>(camera.pixelWidth) / 64.0f);
        // This is half the visible height in cells: 800 / (2 * 13.75), about 29.1.
        camera.orthographicSize = static_cast<float>(camera.pixelHeight) / (2 * ppu);
        // The panels differ in height, so the middle of the free room is not the middle of the
        // window. At 800 pixels it lies at 130 + 275 = 405, 5 below the centre, and the camera
        // moves up by 5 / 13.75, about 0.36 cells, to bring the map down to it.
        camera.position = {32, 20 + ((top + room / 2) - camera.pixelHeight / 2.0f) / ppu, -10};
        draw.DrawTileMap(map, camera);
    });
}
