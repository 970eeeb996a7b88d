// The headless player's eyes and hands on a planted canvas: what it reads and in which order, which
// buttons it can press, typing over a field's content, keys and frames.
#include "ui_player.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/widgets.h"

namespace gridfront::playtest {
namespace {

// The fixture plants widgets on a bare canvas and lets a real UiPlayer work on them through script
// lines. What the player does comes back through callbacks into plain members: frames run, Escape
// presses, lines said and names of buttons tapped. Tests compare those members rather than the
// player's internals.
class UiPlayerTest : public ::testing::Test {
protected:
    // Input is reached through a global accessor and not owned by the fixture, so it is cleared on
    // both sides of a test to keep a held key or pointer from carrying over.
    void SetUp() override { platform::Input::Get().Reset(); }
    void TearDown() override { platform::Input::Get().Reset(); }

    // The callbacks capture this, so the player must not outlive the fixture. They read members
    // when called, which lets a test flip rightToLeft after the player is made.
    UiPlayer Player() {
        UiPlayer::Game game;
        game.frame = [this] {
            ++frames;
            if (platform::Input::Get().GetKeyDown(platform::Key::Escape)) ++escapes;
        };
        game.shownScreen = [] { return std::string("plantedScreen"); };
        game.rightToLeft = [this] { return rightToLeft; };
        return UiPlayer(canvas, game, [this](const std::string& line) { said.push_back(line); });
    }
    // Positions are relative to the parent: a button's own label sits at 0, 0 with the button's
    // size.
    platform::Label& Text(platform::Widget& parent, const std::string& text, float x, float y, float w, float h) {
        auto& label = parent.Add<platform::Label>();
        label.text = text;
        label.SetRect(x, y, w, h);
        return label;
    }
    // The caption serves as both widget name and label text. The listener reads the name at press
    // time, so a test may rename a button afterwards and still tell two equal captions apart.
    platform::Button& Button(platform::Widget& parent, const std::string& caption, float x, float y, float w, float h) {
        auto& button = parent.Add<platform::Button>(caption);
        button.SetRect(x, y, w, h);
        Text(button, caption, 0, 0, w, h);
        button.onClick.AddListener([this, &button] { tapped.push_back(button.name); });
        return button;
    }
    // Clearing first means the result holds this one reading and no earlier output.
    std::vector<std::string> Shown(UiPlayer& player) {
        said.clear();
        EXPECT_TRUE(player.Play("show", 1));
        return said;
    }

    platform::Canvas canvas;
    bool rightToLeft = false;
    int frames = 0, escapes = 0;
    std::vector<std::string> said, tapped;
};

// A title bar (back, title and a figure of a smaller height on one line), a list beside a details
// panel, one row scrolled out of sight, one hidden, one button not interactable.
TEST_F(UiPlayerTest, ReadsTopToBottomAlongTheLineTheLanguageReadsAndAPanelAsAWhole) {
    auto& bar = canvas.root.Add<platform::Widget>();
    bar.SetRect(0, 0, 1280, 60);
    Button(bar, "Back", 10, 10, 80, 40);
    Text(bar, "Title", 500, 10, 280, 40);
    // It starts 10 lower than its neighbours but shares their middle, y 30. Ordering by top edge
    // alone would put it last in the right-to-left reading, where it must come first.
    Text(bar, "12", 1100, 20, 60, 20);
    auto& list = canvas.root.Add<platform::ScrollList>();
    list.SetRect(0, 80, 400, 300);
    auto row = std::make_unique<platform::Widget>();
    row->SetRect(0, 0, 400, 100);
    list.SetRowTemplate(std::move(row));
    // Four rows of 100 in a list 300 high leave Fourth below the visible part.
    for (const char* caption : {"First", "Second", "Third", "Fourth"}) Button(list.AddRow(), caption, 0, 0, 400, 100);
    list.Row(1).Find<platform::Button>("Second")->interactable = false;
    auto& details = canvas.root.Add<platform::Widget>();
    // The panel starts at the list's own y, 80, so reading strictly by height would mix its lines
    // with the rows.
    details.SetRect(600, 80, 600, 300);
    Text(details, "Details", 0, 0, 600, 40);
    Text(details, "More", 0, 50, 600, 40);
    Text(details, "Hidden", 0, 100, 600, 40).SetActive(false);

    UiPlayer player = Player();
    EXPECT_EQ(Shown(player), (std::vector<std::string>{"plantedScreen", "  [Back]", "  Title", "  12", "  [First]",
                                                       "  [Second] (off)", "  [Third]", "  Details", "  More"}));
    rightToLeft = true;
    EXPECT_EQ(Shown(player), (std::vector<std::string>{"plantedScreen", "  12", "  Title", "  [Back]", "  Details",
                                                       "  More", "  [First]", "  [Second] (off)", "  [Third]"}));
}

// Two buttons of one caption, the second pressed by its number; a button under a blocking box is
// seen but cannot be pressed, as a person's press at its middle would not reach it.
TEST_F(UiPlayerTest, PressesTheKthButtonOfACaptionOnlyWhereAPressReachesIt) {
    Button(canvas.root, "Same", 0, 0, 100, 40).name = "upper";
    Button(canvas.root, "Same", 0, 100, 100, 40).name = "lower";
    Button(canvas.root, "Covered", 0, 200, 100, 40);
    auto& cover = canvas.root.Add<platform::Widget>();
    // The box covers y 180 to 280 and so the middle of Covered, at 50, 220. It stays clear of the
    // button above, which ends at 140.
    cover.SetRect(0, 180, 400, 100);
    cover.blocksPointer = true;

    UiPlayer player = Player();
    // Numbers count from 1, and a press without one takes the first match.
    EXPECT_TRUE(player.Play("press Same 2", 1));
    EXPECT_TRUE(player.Play("press Same", 2));
    EXPECT_EQ(tapped, (std::vector<std::string>{"lower", "upper"}));
    EXPECT_EQ(frames, 4) << "a press and its release, a frame each";
    said.clear();
    EXPECT_FALSE(player.Play("press Covered", 3));
    EXPECT_FALSE(player.Play("press Same 3", 4));
    EXPECT_EQ(said, (std::vector<std::string>{"error: line 3: no button [Covered] that can be pressed (1 shown off)",
                                              "error: line 4: no button [Same] number 3 (2 can be pressed)"}));
    EXPECT_EQ(tapped.size(), 2u);
}

TEST_F(UiPlayerTest, TypesOverAFieldsContentAndEndsTheEditWithEnter) {
    auto& field = canvas.root.Add<platform::InputField>();
    field.SetRect(0, 0, 300, 40);
    field.text = "old";
    std::vector<std::string> ended;
    // The listener refers to a local while the field lives on in the canvas, so no edit may end
    // after the test body.
    field.onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    auto& locked = canvas.root.Add<platform::InputField>();
    locked.SetRect(0, 100, 300, 40);
    locked.interactable = false;

    UiPlayer player = Player();
    // Only the first word after the command is the field number; the rest, spaces included, is the
    // text.
    EXPECT_TRUE(player.Play("type 1 a new name", 1));
    EXPECT_EQ(field.text, "a new name");
    EXPECT_EQ(ended, (std::vector<std::string>{"a new name"}));
    EXPECT_EQ(canvas.FocusedField(), nullptr);
    // A locked field is still listed, without an off mark, and keeps its place in the numbering.
    EXPECT_EQ(Shown(player), (std::vector<std::string>{"plantedScreen", "  <a new name>", "  <>"}));
    said.clear();
    EXPECT_FALSE(player.Play("type 2 nothing", 2));
    EXPECT_FALSE(player.Play("type 3 nothing", 3));
    EXPECT_EQ(said, (std::vector<std::string>{"error: line 2: text field 2 takes no typing",
                                              "error: line 3: no text field number 3 (2 shown)"}));
}

TEST_F(UiPlayerTest, KeysFramesAndCommentsOfAScript) {
    UiPlayer player = Player();
    std::istringstream script(
        "# a comment line\n"
        "key Escape   # the key goes down in one frame and up in the next\n"
        "\n"
        "frames 5\n"
        "cell 1 2\n");
    EXPECT_FALSE(player.PlayScript(script)) << "no map is shown here";
    EXPECT_EQ(escapes, 1);
    // Two frames for the key, down and up, plus five; the failing cell line adds none.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(said, (std::vector<std::string>{"error: line 5: no map is shown to press cell 1 2 on"}));
}

}  // namespace
}  // namespace gridfront::playtest
