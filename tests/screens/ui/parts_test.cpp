// Screens built from a table of their parts, and menus from a table of their options.
#include "screens/ui/parts.h"

#include <gtest/gtest.h>

#include "screens/screen_fixture.h"
#include "screens/ui/menu_options.h"

namespace gridfront::testing {
namespace {

using layout::Band;
using layout::Columns;
using layout::Edge;
using layout::Whole;
using platform::TextAnchor;

// A full screen of a slot the game does not fill yet, declared as a table.
class DeclaredScreen : public Screen {
public:
    explicit DeclaredScreen(Screens& owner);
    FullFrame frame;
    // This and the pointers below are null until BuildParts sets them through the member pointers
    // in the table. They are public because the table stands outside the class.
    platform::Widget* side = nullptr;
    platform::Label *heading = nullptr, *note = nullptr, *mapText = nullptr;
    platform::Button* mapButton = nullptr;
    platform::Image* picture = nullptr;
    int presses = 0;
    int fills = 0;
    // What the heading said at the moment Fill ran, kept so a test can prove that the table's
    // texts were set before it.
    std::string headingInFill;
    void press() { ++presses; }

protected:
    // The note has no text id in the table, so its text comes from here alone. The heading is only
    // read, as its text belongs to the table.
    void Fill(const LanguageData&) override {
        ++fills;
        headingInFill = heading->text;
        note->text = "filled by the screen";
    }
};

// The order of the rows is a rule: a part may sit only in one the frame has built or in one from
// an earlier row. "Content" comes from the frame, "Side" has to precede "Lines", and "Lines" has
// to precede the heading and the button. The picture sits in "Side" itself, so the stack does not
// place it.
constexpr Part<DeclaredScreen> kParts[] = {
    {.name = "Side",
     .kind = PartKind::Panel,
     .in = "Content",
     .box = Columns(0, 0.5f),
     .widget = &DeclaredScreen::side},
    {.name = "Lines", .kind = PartKind::Stack, .in = "Side", .box = Whole(10), .gap = 8},
    {.name = "heading",
     .kind = PartKind::Text,
     .in = "Lines",
     .box = Band(Edge::Top, 40),
     .text = 10051,
     .textRole = theme::TextRole::Title,
     .label = &DeclaredScreen::heading},
    {.name = "MapButton",
     .kind = PartKind::Button,
     .in = "Lines",
     .box = Band(Edge::Top, 56),
     .text = 10052,
     .caption = "MapText",
     .action = &DeclaredScreen::press,
     .label = &DeclaredScreen::mapText,
     .button = &DeclaredScreen::mapButton},
    {.name = "note",
     .kind = PartKind::Text,
     .in = "Content",
     .box = Columns(0.5f, 1),
     .align = TextAnchor::UpperLeft,
     .label = &DeclaredScreen::note},
    {.name = "picture",
     .kind = PartKind::Image,
     .in = "Side",
     .box = layout::AtEnd(32, 32),
     .image = &DeclaredScreen::picture},
};

DeclaredScreen::DeclaredScreen(Screens& owner) : Screen(owner, ScreenId::showGamePlayerStatus) {
    // The frame comes first because it makes "Content", which the table's first row looks up by
    // name.
    frame = BuildFullScreen("Title");
    BuildParts(*this, kParts);
}

class Parts : public ScreenTest {
protected:
    // Builds the screen on the first call and returns the same one afterwards. The slot's present
    // screen is set aside first so that this one can take its id. The tests start the game before
    // calling it.
    DeclaredScreen& Declared() {
        if (!declared) {
            Host().SetAsideForTests(ScreenId::showGamePlayerStatus);
            declared = &Host().Add<DeclaredScreen>();
        }
        return *declared;
    }
    DeclaredScreen* declared = nullptr;
};

TEST_F(Parts, TheTableBuildsItsWidgetsInTheirPartsAndBindsTheScreensFields) {
    StartGame();
    auto& s = Declared();
    ASSERT_NE(s.side, nullptr);
    EXPECT_EQ(s.side->Parent(), s.frame.content);
    // The table gives no colour; the panel kind brings the theme's background with it.
    EXPECT_EQ(s.side->background, theme::kPanel);
    ASSERT_NE(s.heading, nullptr);
    EXPECT_EQ(s.heading->Parent()->name, "Lines");
    // The cast shows that "Lines" is a real stack that places its children, not a plain widget of
    // that name.
    EXPECT_NE(dynamic_cast<layout::Stack*>(s.heading->Parent()), nullptr);
    EXPECT_EQ(s.heading->style.size, theme::kTitleSize);
    ASSERT_NE(s.mapButton, nullptr);
    // For a button part the label field is bound to the button's own caption, and the caption
    // entry of the table gives that label its name.
    EXPECT_EQ(s.mapText, s.mapButton->Caption());
    EXPECT_EQ(s.mapText->name, "MapText");
    ASSERT_NE(s.picture, nullptr);
    EXPECT_EQ(s.Root().Find("picture"), s.picture);
    // The stack lines up the heading and the button, 8 points apart.
    canvas.Layout(1280, 800);
    // The heading's band is 40 high and the stack's gap is 8, so the button starts 48 below the
    // heading's top.
    EXPECT_FLOAT_EQ(s.mapButton->ScreenRect().y, s.heading->ScreenRect().y + 40 + 8);
}

TEST_F(Parts, FixedTextsAreFilledOnEachPassBeforeTheScreensOwnFillAndPressesActOnlyWhileShown) {
    StartGame();
    auto& s = Declared();
    // The event is raised directly, past any check a real tap goes through, so the bound action
    // itself has to refuse while the screen is hidden.
    s.mapButton->onClick.Invoke();
    EXPECT_EQ(s.presses, 0) << "hidden";
    // Opening runs the first pass: the table's texts go in, then Fill runs, as the recorded
    // heading shows.
    ASSERT_TRUE(Host().Open(Host().Shown(), ScreenId::showGamePlayerStatus));
    EXPECT_EQ(s.heading->text, "New game");
    EXPECT_EQ(s.headingInFill, "New game");
    EXPECT_EQ(s.mapText->text, "Map");
    EXPECT_EQ(s.note->text, "filled by the screen");
    Tap(s.mapButton);
    EXPECT_EQ(s.presses, 1);
    // A pass without the screen's flag leaves it alone; with it, the fixed texts come back.
    s.heading->text = "stale";
    Host().RefreshPass();
    EXPECT_EQ(s.heading->text, "stale");
    State().showGamePlayerStatusReloadOnce = true;
    Host().RefreshPass();
    EXPECT_EQ(s.heading->text, "New game");
    // One fill came from opening and one from the flagged pass; neither the tap nor the pass
    // without the flag added any.
    EXPECT_EQ(s.fills, 2);
}

TEST_F(Parts, InArabicAStackedColumnAndItsTextsMirror) {
    StartGame();
    auto& s = Declared();
    // The language changes after the screen is built and before it opens, so mirroring has to work
    // on existing widgets and not only while they are made.
    SaveManager::PlayerSettings().langID = 2;
    ASSERT_TRUE(Host().Open(Host().Shown(), ScreenId::showGamePlayerStatus));
    EXPECT_EQ(s.note->style.alignment, TextAnchor::UpperRight);
    canvas.Layout(1280, 800);
    const auto& content = s.frame.content->ScreenRect();
    const auto& side = s.side->ScreenRect();
    // Columns(0, 0.5f) is the left half in a left-to-right language. Mirrored, the panel's right
    // edge meets the content's right edge.
    EXPECT_FLOAT_EQ(side.x + side.width, content.x + content.width) << "the side panel is at the right";
    // Only the horizontal direction flips: the button still lies 40 + 8 below the heading.
    EXPECT_FLOAT_EQ(s.mapButton->ScreenRect().y, s.heading->ScreenRect().y + 48);
    EXPECT_LT(s.picture->ScreenRect().x, side.x + side.width / 2) << "the end of the panel is at its left";
}

// Tables with a mistake: a part in one built after it, and a text bound to a button field.
class MisdeclaredScreen : public Screen {
public:
    // Mistake 1 picks the table with the wrong order, any other value the one with the wrong
    // field.
    MisdeclaredScreen(Screens& owner, int mistake);
    platform::Button* button = nullptr;

protected:
    void Fill(const LanguageData&) override {}
};

// Both names exist in the table, so it is the order alone that is wrong: "early" asks for "later"
// one row too soon.
constexpr Part<MisdeclaredScreen> kInLater[] = {
    {.name = "early", .kind = PartKind::Text, .in = "later"},
    {.name = "later"},
};
// The types fit, so this compiles; that a text part cannot fill a button field is found only when
// the table is built.
constexpr Part<MisdeclaredScreen> kWrongField[] = {
    {.name = "text", .kind = PartKind::Text, .button = &MisdeclaredScreen::button},
};

MisdeclaredScreen::MisdeclaredScreen(Screens& owner, int mistake) : Screen(owner, ScreenId::showGamePlayerStatus) {
    if (mistake == 1)
        BuildParts(*this, kInLater);
    else
        BuildParts(*this, kWrongField);
}

TEST_F(Parts, AMistakeInATableStopsTheGameWhenTheScreenIsBuilt) {
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork, so StartGame and the set-aside happen there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StartGame();
    Host().SetAsideForTests(ScreenId::showGamePlayerStatus);
    // The death takes place in a child process, so the host here never gains the screen, and the
    // second attempt can use the same slot. The message must name the part at fault.
    EXPECT_DEATH(Host().Add<MisdeclaredScreen>(1), "the part early sits in later, which is not built");
    EXPECT_DEATH(Host().Add<MisdeclaredScreen>(2), "the part text is not of the kind");
}

// A menu of a slot the game does not fill yet, declared as a table of options.
class DeclaredMenu : public Screen {
public:
    explicit DeclaredMenu(Screens& owner);
    MenuRows rows;
    int acted = 0;
    int chosen = 0;
    // Starts false while show starts true, so the first pass sees one option refused and none
    // hidden. The test then flips both.
    bool offer = false;
    bool show = true;
    void act() { ++acted; }
    void choose(int value) { chosen = value; }
    bool Offered() const { return offer; }
    bool Shown() const { return show; }

protected:
    // Refresh asks the options' conditions again; without it a changed condition would not reach
    // the rows.
    void Fill(const LanguageData&) override { rows.Refresh(); }
};

// An option does one of three things: it opens a screen, runs an action, or passes its value to a
// choose method. Separately, offered decides whether it can be pressed and shown whether it is
// visible.
constexpr MenuOption<DeclaredMenu> kOptions[] = {
    {.name = "Start", .text = 10013, .opens = ScreenId::showGameStartScreen},
    {.name = "History", .text = 10183, .opens = ScreenId::showGamePlayerStatus},
    {.name = "Act", .text = 10196, .action = &DeclaredMenu::act, .role = theme::ButtonRole::Main},
    {.name = "Offered",
     .text = 10195,
     .choose = &DeclaredMenu::choose,
     .value = 103,
     .offered = &DeclaredMenu::Offered},
    {.name = "Sometimes", .text = 10045, .opens = ScreenId::showGameStartScreen, .shown = &DeclaredMenu::Shown},
};

DeclaredMenu::DeclaredMenu(Screens& owner) : Screen(owner, ScreenId::menuSelectKeyboard) {
    // The rows go into the list of this frame, so the frame has to be built before them.
    const MenuFrame frame = BuildMenu("menuTitle");
    rows.Build(*this, *frame.list, kOptions);
}

TEST_F(Parts, AMenuBuildsOneRowPerOptionWithItsCaptionAndOnlyWhatCanBeChosenInteractable) {
    StartGame();
    Host().SetAsideForTests(ScreenId::menuSelectKeyboard);
    Host().SetAsideForTests(ScreenId::showGamePlayerStatus);  // the history row's screen, not in the game here
    auto& menu = Host().Add<DeclaredMenu>();
    ASSERT_EQ(menu.rows.Count(), 5u);
    // Names come from the option's name: "Start" gives the button "StartOption" and the caption
    // "StartText".
    EXPECT_EQ(menu.rows.Row(0).name, "StartOption");
    EXPECT_EQ(menu.rows.Row(0).Caption()->name, "StartText");
    EXPECT_EQ(menu.rows.Row(2).normalColor, theme::kAccent) << "the main action's face";
    ASSERT_TRUE(Host().Open(Host().Shown(), ScreenId::menuSelectKeyboard));
    EXPECT_EQ(menu.rows.Row(0).Caption()->text, "Settings");
    // Row 1 is refused because its screen is not in the host, row 3 because Offered returns false.
    // The others have an existing target or an action.
    const bool interactable[] = {true, false, true, false, true};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(menu.rows.Row(i).interactable, interactable[i]) << i;
        // A refused option stays visible; only the shown condition takes a row away.
        EXPECT_TRUE(menu.rows.Row(i).IsActiveSelf()) << i;
    }
    // What an option depends on is asked again on each pass.
    menu.offer = true;
    menu.show = false;
    State().menuSelectKeyboardReloadOnce = true;
    Host().RefreshPass();
    EXPECT_TRUE(menu.rows.Row(3).interactable);
    Tap(&menu.rows.Row(3));
    EXPECT_EQ(menu.chosen, 103) << "the option's value";
    EXPECT_FALSE(menu.rows.Row(4).IsActiveSelf());

    Tap(&menu.rows.Row(2));
    EXPECT_EQ(menu.acted, 1);
    // With five rows, index 9 is out of range; Choose reports false and does nothing.
    EXPECT_FALSE(menu.rows.Choose(9));
    // This tap comes last because it leaves the menu.
    Tap(&menu.rows.Row(0));
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
}

}  // namespace
}  // namespace gridfront::testing
