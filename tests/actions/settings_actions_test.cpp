// The tutorial videos' links and ids, and the sound switch.
#include "actions/settings_actions.h"

#include <gtest/gtest.h>

#include "platform/device.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "support/game_fixture.h"

namespace gridfront::actions {
namespace {

class SettingsActions : public testsupport::GameTest {
protected:
    void SetUp() override {
        // Addresses are separated by spaces and counted from 1: video 3 is the one ending in ccc,
        // and video 5 has none.
        GameSettings::Current().tutorialVideos =
            "https://youtu.be/aaa https://youtu.be/bbb https://youtu.be/ccc https://www.youtube.com/watch?v=ddd";
        platform::Links::Set(&links);
    }
    // The settings and the link opener outlive a test, while the recorder is a member of the
    // fixture. Without the reset, the opener would keep a pointer to a destroyed object.
    void TearDown() override {
        GameSettings::Current().tutorialVideos.clear();
        platform::Links::Set(nullptr);
        GameTest::TearDown();
    }
    // Keeps the addresses in the order they were opened, so no browser is needed.
    platform::RecordingLinkOpener links;
};

TEST_F(SettingsActions, TheLinkOfAVideoCarriesTheCaptionsOfTheLanguage) {
    struct Case {
        int video, language;
        std::optional<std::string> link;
    };
    // Languages 15 and 2 append their caption code as a query, while 1 and 39 leave the address as
    // it is. A video without an address gives no link at all, not an empty one.
    const Case cases[] = {
        {3, 15, "https://youtu.be/ccc?cc_lang_pref=zh-CN&cc_load_policy=1"},
        {1, 2, "https://youtu.be/aaa?cc_lang_pref=ar&cc_load_policy=1"},
        {3, 1, "https://youtu.be/ccc"},
        {3, 39, "https://youtu.be/ccc"},  // no language, no captions
        {0, 1, std::nullopt},
        {14, 1, std::nullopt},
        {5, 1, std::nullopt},  // no address set for it
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialVideoLink(c.video, c.language), c.link) << c.video << " in " << c.language;
}

TEST_F(SettingsActions, TheVideoIdOfEachKindOfLinkAndTheOneFailureThatIsLogged) {
    struct Case {
        std::string url;
        std::optional<std::string> id;
    };
    // A short link's id is everything after the slash, even a query. A watch link's id runs from a
    // leading v= to the next &, so v=xyz&t=10 gives xyz. An empty v= gives an empty id, which
    // differs from having none.
    const Case cases[] = {
        {"https://youtu.be/abc", "abc"},
        {"https://youtu.be/abc?cc_lang_pref=fr&cc_load_policy=1", "abc?cc_lang_pref=fr&cc_load_policy=1"},
        {"https://www.youtube.com/watch?v=xyz&t=10", "xyz"},
        {"https://www.youtube.com/watch?feature=share&v=xyz", std::nullopt},  // a watch link starts with v
        {"https://www.youtube.com/watch?v=", ""},
        {"https://example.org/video/1", std::nullopt},
        {"https://www.youtube.com/watch?list=1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GetYouTubeVideoId(c.url), c.id) << c.url;
    // Links that parse but hold no id are not errors, so the whole table leaves the log empty.
    EXPECT_TRUE(globals.logLines.empty());
    // The first address has no scheme and the second has a space in its host, so neither parses.
    for (const char* broken : {"www.youtube.com/watch?v=xyz", "https://www.you tube.com/watch?v=xyz"}) {
        globals.logLines.clear();
        EXPECT_EQ(GetYouTubeVideoId(broken), std::nullopt) << broken;
        ASSERT_EQ(globals.logLines.size(), 1u) << broken;
        // Only the start of the line is compared; the reason after the colon is left open.
        EXPECT_NE(globals.logLines[0].find(std::string("Error parsing YouTube URL '") + broken + "': "),
                  std::string::npos)
            << globals.logLines[0];
    }
}

TEST_F(SettingsActions, AVideoOpensInTheBrowserWhateverItsIdAndAnEmptyLinkDoesNothing) {
    EXPECT_FALSE(OpenTutorialVideo(""));
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(OpenTutorialVideo("https://youtu.be/abc"));
    // This address yields no id and logs a line, yet it is still opened, with its text unchanged.
    EXPECT_TRUE(OpenTutorialVideo("www.youtube.com/watch?v=xyz"));
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://youtu.be/abc", "www.youtube.com/watch?v=xyz"}));
    EXPECT_EQ(globals.logLines.size(), 1u) << "the address that does not parse, once";
}

}  // namespace
}  // namespace gridfront::actions
