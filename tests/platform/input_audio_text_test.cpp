/*
 * Checks input state across frames, the lookup of clips and fonts by path, made-up sound effects
 * and texts drawn without a display. The input tests feed events in directly and call BeginFrame
 * as the border between frames: it ends whatever lasts a single frame and keeps what is still
 * held. Clips and fonts are looked up under a process-wide resource root, which some tests point
 * at an empty temporary folder for their duration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace {
using namespace platform;

TEST(Input, DownLastsOneFrameAndHeldLastsUntilRelease) {
    Input in;
    in.PressButton(MouseButton::Primary);
    in.PressKey(Key::Escape);
    EXPECT_TRUE(in.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    // From here the presses belong to an earlier frame, so the Down queries turn false while the
    // button still counts as held.
    in.BeginFrame();
    in.PressKey(Key::Escape);  // key repeat is not a new press
    EXPECT_FALSE(in.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_TRUE(in.GetMouseButton(MouseButton::Primary));
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    in.ReleaseButton(MouseButton::Primary);
    // The release is visible at once, within the frame it happened in.
    EXPECT_TRUE(in.GetMouseButtonUp(MouseButton::Primary));
    in.AddScroll(2);
    // A character beyond ASCII, several bytes long in UTF-8, goes in as one piece of text.
    in.AddText("\u4e2d");
    in.PressKey(Key::Left);
    EXPECT_FLOAT_EQ(in.HorizontalAxis(), -1);
    in.BeginFrame();
    // Scroll and typed text belong to one frame. If they were carried over, a single turn of the
    // wheel would act again in each later frame.
    EXPECT_FLOAT_EQ(in.MouseScrollDelta(), 0);
    EXPECT_EQ(in.TextInput(), "");
}

TEST(Input, TouchesMoveThroughTheirPhases) {
    Input in;
    // 1 and 2 are finger ids, while GetTouch takes a position in the list, which starts at 0.
    in.TouchDown(1, {100, 100});
    in.TouchDown(2, {200, 100});
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    // A pinch: both fingers move apart by 50 pixels each.
    in.TouchMove(1, {50, 100});
    in.TouchMove(2, {250, 100});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // Position less delta gives where the finger was when the frame began: 50 - (-50) = 100 for
    // the first and 250 - 50 = 200 for the second, which are 100 apart.
    const Vec2 before0 = in.GetTouch(0).position - in.GetTouch(0).deltaPosition;
    const Vec2 before1 = in.GetTouch(1).position - in.GetTouch(1).deltaPosition;
    EXPECT_FLOAT_EQ(before1.x - before0.x, 100);
    in.TouchUp(1);
    EXPECT_EQ(in.TouchCount(), 2);  // still seen in the frame it ended
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 1);
    // The ended touch has left the list, so the second finger moves up to position 0. Code that
    // follows a finger across frames has to go by fingerId.
    EXPECT_EQ(in.GetTouch(0).fingerId, 2);
}

// Swaps the resource root for an empty folder while it lives. The old root is stored by the member
// initialiser before the constructor body changes it, and the destructor body puts it back before
// the folder itself is destroyed.
struct AssetRoot {
    testsupport::TempDir dir;
    std::filesystem::path old = Resources::Root();
    AssetRoot() { Resources::SetRoot(dir.Path()); }
    ~AssetRoot() { Resources::SetRoot(old); }
};

TEST(Audio, FindsClipsByPathWithoutExtension) {
    AssetRoot assets;
    std::filesystem::create_directories(assets.dir / "Music");
    // Four bytes are enough, because loading a clip only has to find the file and not decode it.
    testsupport::WriteFile(assets.dir / "Music/game_start.ogg", "OggS");
    auto music = Audio::LoadClip("Music/game_start.ogg");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name, "Music/game_start");
    EXPECT_TRUE(music->FromFile());
    EXPECT_FALSE(Audio::LoadClip("Music/game_market.ogg"));  // music without a file is silence
    EXPECT_FALSE(Audio::LoadClip("SoundEffects/.ogg"));      // names no clip
    EXPECT_FALSE(Audio::LoadClip(""));
    // No such file exists under the root, yet an effect still comes back, with samples made in
    // memory. Music gets no such substitute.
    auto effect = Audio::LoadClip("SoundEffects/buysell.ogg");
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->FromFile());
    EXPECT_FALSE(effect->samples.empty());
}

TEST(Audio, LocalFilesByTheirFileAddress) {
    testsupport::TempDir dir;
    const auto voice = dir.Path() / "voice.mp3";
    testsupport::WriteFile(voice, "ID3");
    // An absolute path brings its own leading slash, which makes the usual three after "file:".
    const auto clip = Audio::LoadClipFromUrl("file://" + voice.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->file, voice);
    EXPECT_TRUE(clip->FromFile());
    // Refused in turn: a missing file, a folder, an address without an absolute path, another
    // scheme, a bare path and an empty text.
    for (const std::string& url : {"file://" + (dir.Path() / "none.mp3").string(), "file://" + dir.Path().string(),
                                  std::string("file://voice.mp3"), "https://example.org" + voice.string(),
                                  voice.string(), std::string()})
        EXPECT_FALSE(Audio::LoadClipFromUrl(url)) << url;

    SilentAudioPlayer player;
    EXPECT_TRUE(player.PlayClip(*clip, false, 0.7f));
    EXPECT_EQ(player.clip, voice.string());
    EXPECT_FLOAT_EQ(player.volume, 0.7f);
    player.Stop();
    EXPECT_EQ(player.clip, "");
}

TEST(Audio, MadeUpEffectsAreAudibleStableAndDiffer) {
    const auto a = Audio::SynthesiseEffect("buysell", 22050);
    EXPECT_EQ(a, Audio::SynthesiseEffect("buysell", 22050));
    EXPECT_NE(a, Audio::SynthesiseEffect("gamewin", 22050));
    // The length has to lie between 2205 and 22050 samples, which at 22050 samples a second is
    // more than a tenth of a second and less than a whole one.
    EXPECT_GT(a.size(), 22050u / 10);
    EXPECT_LT(a.size(), 22050u);
    // Samples swing both ways, so they are compared by size without sign and a deep negative peak
    // counts as well.
    const auto peak = *std::max_element(a.begin(), a.end(), [](auto x, auto y) { return std::abs(x) < std::abs(y); });
    EXPECT_GT(std::abs(peak), 3000);
}

TEST(Audio, TheSilentPlayerKeepsOneClip) {
    SilentAudioPlayer player;
    EXPECT_TRUE(player.Play("SoundEffects/gamewin.ogg", false, 0.5f));
    // The player notes the clip's name without its extension, whereas a clip loaded from an
    // address, as in the test above, is noted by its full file path.
    EXPECT_EQ(player.clip, "SoundEffects/gamewin");
    EXPECT_FLOAT_EQ(player.volume, 0.5f);
    EXPECT_FALSE(player.Play("Music/game_nothing.ogg", true, 0.1f));  // stops what played
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.clip, "");
}

TEST(Fonts, LoadByPath) {
    AssetRoot assets;
    struct Case {
        const char* path;
        std::optional<std::string> family;
    };
    // The temporary root holds no font files yet, so these families have to be found from the path
    // alone. The part after the hyphen is the style, and the part before it is spelt out, as in
    // NotoSansCJKjp to "Noto Sans CJK JP". No value means the load must fail, as for a path
    // outside "Fonts" or one that climbs out of it.
    const Case cases[] = {{"Fonts/NotoSansArabic-Regular", "Noto Sans Arabic"},
                          {"Fonts/NotoSansHebrew-Regular", "Noto Sans Hebrew"},
                          {"Fonts/NotoSans-Regular", "Noto Sans"},
                          {"Fonts/NotoSansThai-Regular", "Noto Sans Thai"},
                          {"Fonts/NotoSansBengali-Regular", "Noto Sans Bengali"},
                          {"Fonts/NotoSansCJKjp-Regular", "Noto Sans CJK JP"},
                          {"Fonts/NotoSansCJKtc-Regular", "Noto Sans CJK TC"},
                          {"Fonts/Missing", std::nullopt},
                          {"Images/flags/flag_1", std::nullopt},
                          {"Fonts/../NotoSans-Regular", std::nullopt}};
    for (const Case& c : cases) {
        auto font = Fonts::Load(c.path);
        // An assertion and not an expectation, since the code below reads the family whenever a
        // font was returned.
        ASSERT_EQ(font.has_value(), c.family.has_value()) << c.path;
        if (font) {
            EXPECT_EQ(font->family, *c.family);
            EXPECT_EQ(font->style, "Regular");
            EXPECT_FALSE(font->IsDefault());
        }
    }
    std::filesystem::create_directories(assets.dir / "Fonts");
    // A file under the root is picked up by its path without the extension. Its content is no real
    // font, so Load cannot depend on parsing it.
    testsupport::WriteFile(assets.dir / "Fonts/House-Bold.ttf", "font");
    auto own = Fonts::Load("Fonts/House-Bold");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->file, (assets.dir / "Fonts/House-Bold.ttf").string());
    EXPECT_TRUE(Fonts::Default().IsDefault());
}

TEST(TextRenderer, HeadlessTextsHaveTheAskedSize) {
    // Without a display the text is not drawn, but the texture must still have the requested size
    // so that code measuring it goes on working.
    const Texture t = TextRenderer::Get().RenderToTexture("Capital", TextStyle{}, 250, 50);
    EXPECT_EQ(t.Width(), 250);
    EXPECT_EQ(t.Height(), 50);
    EXPECT_FALSE(t.HasVisiblePixels());
}

}  // namespace
