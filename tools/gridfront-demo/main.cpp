// gridfront-demo: a window with a 64 x 40 map in all seven layers, texts in Latin, Arabic and
// Chinese script, and a row of painted flags, portraits and unit pictures.
//   gridfront-demo [--frames N] [--screenshot FILE]
#include <fribidi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_map.h"
#include "platform/camera.h"
#include "platform/command_line.h"
#include "platform/log.h"
#include "platform/sdl/sdl_app.h"

namespace {
using namespace platform;

// Right-to-left text in display order with Arabic joining forms, for a left-to-right renderer.
std::string ShapeRightToLeft(const std::string& utf8) {
    std::vector<FriBidiChar> logical(utf8.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.c_str(),
                                                              static_cast<FriBidiStrIndex>(utf8.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<std::size_t>(length) + 1);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) return utf8;
    std::string out(static_cast<std::size_t>(length) * 4 + 1, '\0');
    out.resize(static_cast<std::size_t>(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), length, out.data())));
    return out;
}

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

void BuildWidgets(Canvas& canvas) {
    auto& top = canvas.root.Add<Widget>("Top");
    top.anchorMax = {1, 0};
    top.offsetMax = {0, 70};
    top.background = {16, 20, 28, 235};
    const Font arabic = Fonts::Load("Fonts/NotoSansArabic-Regular").value_or(Fonts::Default());
    AddLabel(top, "Armies march at dawn", 20, 10, 400, 50, Fonts::Default(), TextAnchor::MiddleLeft);
    AddLabel(top, "\u519B\u961F\u5728\u9ECE\u660E\u65F6\u51FA\u53D1", 440, 10, 400, 50, Fonts::Default(),
             TextAnchor::MiddleCenter);
    auto& right = AddLabel(top, ShapeRightToLeft("\u0627\u0644\u062C\u064A\u0648\u0634 \u062A\u062A\u0642\u062F\u0645 "
                                                 "\u0639\u0646\u062F \u0627\u0644\u0641\u062C\u0631"),
                           0, 10, 400, 50, arabic, TextAnchor::MiddleRight);
    right.anchorMin = right.anchorMax = {1, 0};
    right.offsetMin = {-420, 10};
    right.offsetMax = {-20, 60};

    auto& bottom = canvas.root.Add<Widget>("Pictures");
    bottom.anchorMin = {0, 1};
    bottom.anchorMax = {1, 1};
    bottom.offsetMin = {0, -120};
    bottom.background = {16, 20, 28, 235};
    std::vector<std::string> pictures;
    for (int i : {1, 7, 23, 42, 58, 77, 99, 1000}) pictures.push_back("Images/flags/flag_" + std::to_string(i));
    for (int i : {1, 14, 37, 62}) pictures.push_back("Images/generals/land/general_" + std::to_string(i));
    for (int i : {3, 28, 81}) pictures.push_back("Images/generals/sea/admiral_" + std::to_string(i));
    for (const char* unit : {"unit_troops", "unit_tanks", "unit_artillery", "unit_battleships", "unit_submarines",
                             "unit_bombers", "unit_helicopters"})
        pictures.push_back(std::string("Images/units/") + unit);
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
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty() || line.help) {
        std::fprintf(stderr, "usage: gridfront-demo [--frames N] [--screenshot FILE]\n");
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
    return app.Run(engine, run, [&](sdl::Renderer2D& draw) {
        // Fit the whole map between the two panels.
        sdl::Window& window = app.GetWindow();
        const float scale = window.PixelScale();
        const float top = 70 * scale, bottom = 120 * scale;
        Camera camera;
        camera.pixelWidth = window.PixelWidth();
        camera.pixelHeight = window.PixelHeight();
        const float room = static_cast<float>(camera.pixelHeight) - top - bottom;
        const float ppu = std::min(room / 40.0f, static_cast<float>(camera.pixelWidth) / 64.0f);
        camera.orthographicSize = static_cast<float>(camera.pixelHeight) / (2 * ppu);
        camera.position = {32, 20 + ((top + room / 2) - camera.pixelHeight / 2.0f) / ppu, -10};
        draw.DrawTileMap(map, camera);
    });
}
