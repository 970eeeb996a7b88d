#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"
#include "support/temp_dir.h"

namespace {
using namespace platform;

// An off-screen software target, as the game draws with no display.
class Target : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        fonts_ = std::make_unique<sdl::FontLibrary>();
        draw_ = std::make_unique<sdl::Renderer2D>(renderer_, *fonts_);
        draw_->Clear(Color::Black());
    }
    void TearDown() override {
        draw_.reset();
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_Quit();
    }
    Color Pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::FontLibrary> fonts_;
    std::unique_ptr<sdl::Renderer2D> draw_;
};

std::shared_ptr<const Tile> Solid(Color c) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = Sprite::Whole(std::make_shared<Texture>(8, 8, c), 8);  // one world unit
    return tile;
}

TEST_F(Target, CellsLandWhereTheCameraSeesThemInLayerOrder) {
    TileMap map;
    map.Layer(MapLayer::Tilemap).SetTile({2, 1, 0}, Solid({255, 0, 0, 255}));
    map.Layer(MapLayer::Color).SetTile({2, 1, 0}, Solid({0, 255, 0, 255}));
    map.Layer(MapLayer::Overlay).SetTile({-1, 0, 0}, Solid({0, 0, 255, 255}));
    Camera camera;
    camera.pixelWidth = 200;
    camera.pixelHeight = 100;
    camera.orthographicSize = 2.5f;  // 20 pixels per unit
    camera.position = {0, 0, -10};   // world (0, 0) at pixel (100, 50)
    draw_->DrawTileMap(map, camera);
    EXPECT_EQ(Pixel(150, 25), (Color{0, 255, 0, 255}));  // cell (2, 1): x 140..160, y 10..30
    EXPECT_EQ(Pixel(90, 40), (Color{0, 0, 255, 255}));   // cell (-1, 0)
    EXPECT_EQ(Pixel(120, 40), Color::Black());
    EXPECT_EQ(draw_->SpritesDrawnLastMap(), 3u);

    // The colour layer drawn first now lies under the terrain.
    map.Layer(MapLayer::Color).SetSorting("ColorLayer", 0);
    draw_->DrawTileMap(map, camera);
    EXPECT_EQ(Pixel(150, 25), (Color{255, 0, 0, 255}));

    // Cells far outside the view are not drawn at all.
    camera.position = {500, 500, -10};
    draw_->DrawTileMap(map, camera);
    EXPECT_EQ(draw_->SpritesDrawnLastMap(), 0u);
}

TEST_F(Target, OnADenseScreenTheCameraCountsInPoints) {
    TileMap map;
    map.Layer(MapLayer::Tilemap).SetTile({2, 1, 0}, Solid({255, 0, 0, 255}));
    Camera camera;  // the window is 100 x 50 points over 200 x 100 pixels
    camera.pixelWidth = 100;
    camera.pixelHeight = 50;
    camera.orthographicSize = 2.5f;  // 10 points per unit
    camera.position = {0, 0, -10};
    draw_->SetScale(2);
    draw_->DrawTileMap(map, camera);
    // Cell (2, 1) spans points x 70..80, y 5..15, so pixels 140..160, 10..30: where a pointer at
    // point (75, 10) finds it.
    EXPECT_EQ(camera.ScreenToWorldPoint({75, 10}), (Vec3{2.5f, 1.5f, 0}));
    EXPECT_EQ(Pixel(150, 20), (Color{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(75, 10), Color::Black());
    EXPECT_EQ(Pixel(138, 20), Color::Black());
}

TEST_F(Target, PlacementScaleAndTintOfACell) {
    TileMap map;
    auto badge = std::make_shared<Tile>(*Solid(Color::White()));
    badge->transform = {{-0.25f, 0.25f}, {0.5f, 0.5f}, 0};
    badge->color = {255, 128, 0, 255};
    map.Layer(MapLayer::Flags).SetTile({0, 0, 0}, badge);
    Camera camera;
    camera.pixelWidth = 200;
    camera.pixelHeight = 100;
    camera.orthographicSize = 1.25f;  // 40 pixels per unit; cell (0,0) spans x 100..140, y 10..50
    camera.position = {0, 0, -10};
    draw_->DrawTileMap(map, camera);
    // A half-size badge in the top left quarter of the cell.
    EXPECT_EQ(Pixel(110, 20), (Color{255, 128, 0, 255}));
    EXPECT_EQ(Pixel(130, 40), Color::Black());
}

TEST_F(Target, ScrollListsClipTheirRows) {
    Canvas canvas;
    auto& list = canvas.root.Add<ScrollList>("list");
    list.SetRect(0, 0, 100, 40);
    auto row = std::make_unique<Widget>("row");
    row->SetRect(0, 0, 100, 30);
    row->background = {255, 255, 255, 255};
    list.SetRowTemplate(std::move(row));
    list.spacing = 5;
    list.AddRow();
    list.AddRow();  // at 35..65: only its top 5 pixels show
    canvas.Layout(200, 100);
    draw_->DrawCanvas(canvas);
    EXPECT_EQ(Pixel(50, 10), Color::White());
    EXPECT_EQ(Pixel(50, 37), Color::White());
    EXPECT_EQ(Pixel(50, 50), Color::Black());
}

// A button that cannot be pressed shows it on its caption and icon too, not only on its face.
TEST_F(Target, AButtonThatCannotBePressedFadesWhatItHolds) {
    Canvas canvas;
    auto& button = canvas.root.Add<Button>("button");
    button.SetRect(0, 0, 200, 100);
    button.normalColor = button.disabledColor = Color::Black();
    auto& icon = button.Add<Image>("icon");
    icon.SetRect(0, 0, 50, 100);
    icon.sprite = Sprite::Whole(std::make_shared<Texture>(4, 4, Color::White()), 4);
    auto& caption = button.Add<Label>("caption");
    caption.SetRect(60, 0, 140, 100);
    caption.text = "WWWW";
    caption.style.size = 60;
    caption.style.color = Color::White();
    canvas.Layout(200, 100);
    // The brightest red of the caption's half.
    auto captionInk = [this] {
        int most = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 60; x < 200; ++x) most = std::max(most, static_cast<int>(Pixel(x, y).r));
        return most;
    };
    draw_->DrawCanvas(canvas);
    EXPECT_EQ(Pixel(25, 50).r, 255);
    EXPECT_GT(captionInk(), 240);
    button.interactable = false;
    draw_->Clear(Color::Black());
    draw_->DrawCanvas(canvas);
    EXPECT_LT(Pixel(25, 50).r, 160);
    EXPECT_GT(Pixel(25, 50).r, 0);
    EXPECT_LT(captionInk(), 160);
    // Pressable again, it is drawn whole again (the caption's picture is kept between frames).
    button.interactable = true;
    draw_->Clear(Color::Black());
    draw_->DrawCanvas(canvas);
    EXPECT_GT(captionInk(), 240);
}

TEST(Fonts, ResolveThroughFontconfig) {
    for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Thai",
                               "Noto Sans Bengali", "Noto Sans Georgian", "Noto Sans CJK SC"})
        EXPECT_FALSE(sdl::FontLibrary::Resolve(family, "Regular").file.empty()) << family;
    EXPECT_TRUE(sdl::FontLibrary::Resolve("No Such Family At All", "Regular").file.empty());
    EXPECT_TRUE(sdl::FontInstalled("Fonts/NotoSansCJKkr-Regular"));
    EXPECT_FALSE(sdl::FontInstalled("Fonts/NotoSansNoSuchScript-Regular"));
    EXPECT_FALSE(sdl::FontInstalled("Fonts/Missing"));
}

TEST_F(Target, TextsOfEveryScriptAreDrawn) {
    sdl::SdlTextRenderer text(*fonts_);
    TextStyle style;
    style.size = 32;
    style.color = Color::White();
    style.alignment = TextAnchor::MiddleCenter;
    const Font arabic = *Fonts::Load("Fonts/NotoSansArabic-Regular");
    struct Case {
        const char* a;
        const char* b;
        Font font;
    };
    // Two different words must come out differently: a missing glyph draws the same box for both.
    for (const Case& c : {Case{"Army", "Fleet", Fonts::Default()},
                          Case{"\uFEE3\uFEAE\uFEA3\uFE92\uFE8E", "\uFEB3\uFEFc\uFEE1", arabic},
                          Case{"\u519B", "\u961F", Fonts::Default()},  // taken from the CJK font
                          Case{"\u519B", "\u961F", arabic}}) {
        const Texture ta = text.RenderToTexture(c.a, style, 250, 50);
        const Texture tb = text.RenderToTexture(c.b, style, 250, 50);
        EXPECT_EQ(ta.Width(), 250);
        EXPECT_TRUE(ta.HasVisiblePixels()) << c.a;
        EXPECT_NE(ta.Pixels(), tb.Pixels()) << c.a << " and " << c.b;
    }
}

TEST_F(Target, LongTextsWrapAndBestFitShrinks) {
    sdl::SdlTextRenderer text(*fonts_);
    TextStyle style;
    style.size = 20;
    style.color = Color::White();
    auto rows = [](const Texture& t) {
        int lit = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x)
                if (t.GetPixel(x, y).a > 0) {
                    ++lit;
                    break;
                }
        return lit;
    };
    const std::string words = "one two three four five six seven eight";
    const int wrapped = rows(text.RenderToTexture(words, style, 120, 200));
    style.wrap = false;
    const int single = rows(text.RenderToTexture(words, style, 120, 200));
    EXPECT_GT(wrapped, single * 2);
    style.bestFit = true;
    style.bestFitMinSize = 6;
    style.bestFitMaxSize = 40;
    const Texture fitted = text.RenderToTexture(words, style, 120, 30);
    EXPECT_LE(rows(fitted), 30);
    EXPECT_TRUE(fitted.HasVisiblePixels());
}

// Thai is written without spaces between its words: a zero-width space is where its lines may
// break, and it draws nothing.
TEST_F(Target, AZeroWidthSpaceIsALineBreakThatDrawsNothing) {
    TextStyle style;
    style.size = 20;
    const std::string words = "\u0E01\u0E32\u0E23\u0E42\u0E08\u0E21\u0E15\u0E35";  // one long Thai run
    const std::string marked = "\u0E01\u0E32\u0E23\u200B\u0E42\u0E08\u0E21\u200B\u0E15\u0E35";
    const auto wide = sdl::MeasureText(*fonts_, words, style, 1000, 200);
    const auto joined = sdl::MeasureText(*fonts_, marked, style, 1000, 200);
    EXPECT_EQ(joined.lines, 1);
    EXPECT_EQ(joined.ink.width, wide.ink.width) << "the mark has no width";
    const int narrow = static_cast<int>(wide.ink.width * 0.6f);
    EXPECT_FALSE(sdl::MeasureText(*fonts_, words, style, narrow, 200).fits) << "no place to break";
    const auto broken = sdl::MeasureText(*fonts_, marked, style, narrow, 200);
    EXPECT_TRUE(broken.fits);
    EXPECT_GE(broken.lines, 2);
}

TEST_F(Target, AWrappedTextTallerThanItsBoxShowsItsFirstLineWholeNotASliceOfTwo) {
    sdl::SdlTextRenderer text(*fonts_);
    TextStyle style;
    style.size = 20;
    style.color = Color::White();
    style.style = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    // Two lines in a box one line high, as a long site name in its map label.
    const Texture cut = text.RenderToTexture("Aluminium Works", style, 120, 30);
    const Texture firstLine = text.RenderToTexture("Aluminium", style, 120, 30);
    ASSERT_TRUE(firstLine.HasVisiblePixels());
    EXPECT_EQ(cut.Pixels(), firstLine.Pixels());
    // A box tall enough keeps both lines.
    EXPECT_NE(text.RenderToTexture("Aluminium Works", style, 120, 80).Pixels(),
              text.RenderToTexture("Aluminium", style, 120, 80).Pixels());
}

TEST_F(Target, WrappedRightToLeftTextsShowTheirStartOnTheFirstLine) {
    sdl::SdlTextRenderer text(*fonts_);
    TextStyle style;
    style.size = 20;
    style.color = Color::White();
    style.alignment = TextAnchor::UpperRight;
    // The rightmost inked column of each band of lit rows, top to bottom: one band per line.
    auto lineWidths = [](const Texture& t) {
        std::vector<int> widths;
        bool inLine = false;
        for (int y = 0; y < t.Height(); ++y) {
            int left = t.Width();
            for (int x = 0; x < t.Width(); ++x)
                if (t.GetPixel(x, y).a > 0) left = std::min(left, x);
            if (left == t.Width()) {
                inLine = false;
                continue;
            }
            if (!inLine) widths.push_back(0);
            inLine = true;
            widths.back() = std::max(widths.back(), t.Width() - left);
        }
        return widths;
    };
    // Words of n alefs; one word fits a line.
    auto alefs = [](int n) {
        std::string word;
        for (int i = 0; i < n; ++i) word += "\uFE8D";
        return word;
    };
    style.font = *Fonts::Load("Fonts/NotoSansArabic-Regular");
    // The box holds the longest word and no two words.
    const auto longest = lineWidths(text.RenderToTexture(alefs(12), style, 400, 200));
    ASSERT_EQ(longest.size(), 1u);
    const int box = longest[0] + 2;
    // In display order: the text starts with the short word at the right end.
    const std::string shown = alefs(12) + " " + alefs(9) + " " + alefs(5);
    const auto leftToRight = lineWidths(text.RenderToTexture(shown, style, box, 200));
    ASSERT_EQ(leftToRight.size(), 3u);
    EXPECT_GT(leftToRight[0], leftToRight[1]);
    EXPECT_GT(leftToRight[1], leftToRight[2]);
    style.rightToLeft = true;
    const auto rightToLeft = lineWidths(text.RenderToTexture(shown, style, box, 200));
    ASSERT_EQ(rightToLeft.size(), 3u);
    EXPECT_LT(rightToLeft[0], rightToLeft[1]);
    EXPECT_LT(rightToLeft[1], rightToLeft[2]);
    // Explicit lines keep their order; only the wrapping within each starts from its end.
    const auto twoParagraphs =
        lineWidths(text.RenderToTexture(alefs(9) + " " + alefs(5) + "\n" + alefs(12), style, box, 200));
    ASSERT_EQ(twoParagraphs.size(), 3u);
    EXPECT_LT(twoParagraphs[0], twoParagraphs[1]);
    EXPECT_LT(twoParagraphs[1], twoParagraphs[2]);
    // A paragraph of Latin letters reads from the left in a right-to-left language too (a text
    // not translated yet): its first word stays on the first line.
    const auto latin = lineWidths(text.RenderToTexture("IIIIIIIIIIII IIIIIIIII IIIII", style, 90, 200));
    ASSERT_EQ(latin.size(), 3u);
    EXPECT_GT(latin[0], latin[1]);
    EXPECT_GT(latin[1], latin[2]);
}

TEST(Sound, OneClipAtATimeThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        sdl::MixerAudioPlayer player;
        ASSERT_TRUE(player.Open());
        EXPECT_TRUE(player.Play("SoundEffects/buysell.ogg", true, 0.5f));
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_FALSE(player.Play("Music/game_nothing_here.ogg", false, 0.5f));
        EXPECT_FALSE(player.IsPlaying());

        // A local file by its address: a tenth of a second of silence as a WAV file.
        testsupport::TempDir dir;
        const auto file = dir.Path() / "voice.wav";
        {
            std::string wav = "RIFF";
            auto put = [&](Uint32 v, int bytes) {
                for (int i = 0; i < bytes; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
            };
            const Uint32 data = 2205 * 2;
            put(36 + data, 4);
            wav += "WAVEfmt ";
            put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
            wav += "data";
            put(data, 4);
            wav.append(data, '\0');
            testsupport::WriteFile(file, wav);
        }
        const auto clip = Audio::LoadClipFromUrl("file://" + file.string());
        ASSERT_TRUE(clip);
        EXPECT_TRUE(player.PlayClip(*clip, false, 0.7f));
        EXPECT_TRUE(player.IsPlaying());
        player.Stop();
        EXPECT_FALSE(player.IsPlaying());
    }
    SDL_Quit();
}

}  // namespace
