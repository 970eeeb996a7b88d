/*
 * Runs a language manager against language files written to a temporary folder and checks what
 * players would see: texts, fonts, text direction and alignment. Adding a manager to the engine
 * already reads the files, while starting it, by a frame or a direct Start, applies the saved
 * language. Fakes for the settings, screens and labels stand at the edges, and the settings and
 * screens write into one shared event list, so that the order of steps can be compared as a whole.
 * The current id, font and direction are statics that outlive a test, which is why the fixture
 * puts them back after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "localisation/language.h"
#include "localisation/test_language.h"
#include "localisation/text.h"
#include "localisation/text_localization.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

using Events = std::vector<std::string>;

// A file for language `id` whose entries read "<id>:<field>", cut after `entries`.
std::string LanguageFile(int id, int entries = LanguageData::kEntryCount) {
    // Positions count from 1, as FieldName expects. Because each text carries its file's id, a
    // check can tell which file an entry came from: LanguageFile(2, 1000) fills positions 1 to
    // 1000 with "2:...", so a "1:..." read from that table must have been filled in from English.
    std::string xml = "<resources>";
    for (int p = 1; p <= entries; ++p) xml += "<s>" + std::to_string(id) + ":" + LanguageData::FieldName(p) + "</s>";
    return xml + "</resources>";
}

// Keeps the id in memory and logs only saves, so an empty event list proves that nothing was
// written back.
class FakeSettings : public LanguageSettingsStore {
public:
    FakeSettings(Events& events, int saved) : events_(events), saved_(saved) {}
    int LoadLanguageId() override { return saved_; }
    void SaveLanguageId(int id) override {
        saved_ = id;
        events_.push_back("save " + std::to_string(id));
    }
    int saved() const { return saved_; }

private:
    Events& events_;
    int saved_;
};

// Logs the app_name of the table it is handed, not the current language id, so "a 18:app_name"
// shows that the right table reached the screen.
class FakeScreen : public ILanguageChangeBase {
public:
    FakeScreen(Events& events, std::string name) : events_(events), name_(std::move(name)) {}
    void ChangeLanguage(const LanguageData& data) override {
        events_.push_back(name_ + " " + data.Field("app_name"));
        // An empty std::function throws when called, and most screens here set no hook.
        if (onChange) onChange();
    }
    std::function<void()> onChange;

private:
    Events& events_;
    std::string name_;
};

// Records what a TextLocalization sets on it. The counter rises with SetFont alone, so a change of
// alignment does not show in it.
class FakeLabel : public LocalizedLabel {
public:
    explicit FakeLabel(TextAnchor a) : alignment(a) {}
    void SetFont(const std::string& f) override {
        font = f;
        ++calls;
    }
    TextAnchor Alignment() const override { return alignment; }
    void SetAlignment(TextAnchor a) override { alignment = a; }
    std::string font;
    TextAnchor alignment;
    int calls = 0;
};

// The engine is declared last and so destroyed first, while the events, containers and temporary
// folder that its managers were given still exist.
class LanguageManager : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is process-wide. It is remembered here and must point at the temporary folder
        // before a manager is added, since adding one reads the files.
        previousRoot_ = platform::Resources::Root();
        platform::Resources::SetRoot(dir_.Path());
        std::filesystem::create_directories(dir_.Path() / "lang");
        // Ids 0 .. 22; id 0 reads the English file, as the game's own list does.
        for (int id = 0; id <= 22; ++id) {
            const std::string path = id == 0 ? "lang/1.xml" : "lang/" + std::to_string(id) + ".xml";
            // Id 0 has no file of its own: its container names lang/1.xml, which the next round of
            // the loop writes.
            if (id > 0) testsupport::WriteFile(dir_.Path() / path, LanguageFile(id));
            containers_.push_back({"L" + std::to_string(id), path});
        }
        previousSink_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is; a later log
        // line would otherwise write into a destroyed vector.
        platform::Log::SetSink(previousSink_);
        platform::Resources::SetRoot(previousRoot_);
        Language::GlobalLanguageVariable = 0;
        Language::defaultFont = std::string(languages::kEngineDefaultFont);
        Language::isFontLTR = true;
    }
    // Adds the manager without starting it. Tests rely on the gap to look at the loaded tables, or
    // to register screens, before the saved language is applied.
    Language& AddManager(FakeSettings& settings, Language::FontLoader loader = {}) {
        return engine_.Add<Language>(containers_, settings, [this] { events_.push_back("start screen"); },
                                     std::move(loader));
    }

    testsupport::TempDir dir_;
    std::filesystem::path previousRoot_;
    platform::Log::Sink previousSink_;
    std::vector<std::string> log_;
    std::vector<LanguageContainer> containers_;
    Events events_;
    platform::Engine engine_;
};

TEST_F(LanguageManager, PickingPersianRunsEveryStepInOrder) {
    FakeSettings settings(events_, 1);
    Language& manager = AddManager(settings);
    FakeScreen a(events_, "a"), b(events_, "b");
    manager.Register(a);
    manager.Register(b);
    // The text is put together when the event fires, so it shows that font and direction are
    // already switched by the time subscribers hear of the change.
    auto sub = Language::onLanguageChanged.Subscribe([this](int id) {
        events_.push_back("changed " + std::to_string(id) + " " + Language::defaultFont +
                          (Language::isFontLTR ? " ltr" : " rtl"));
    });
    // Starting with a valid saved id takes the same steps as a pick, but without a save.
    engine_.Frame(0.016);
    EXPECT_EQ(events_, (Events{"start screen", "a 1:app_name", "b 1:app_name",
                               "changed 1 Fonts/NotoSans-Regular ltr"}));

    events_.clear();
    manager.SetLangugae(18);
    EXPECT_EQ(events_, (Events{"start screen", "a 18:app_name", "b 18:app_name", "save 18",
                               "changed 18 Fonts/NotoSansArabic-Regular rtl"}));
    EXPECT_EQ(Language::GlobalLanguageVariable, 18);
    EXPECT_EQ(GameText("_GAMETEXT10058"), "18:_GAMETEXT10058");

    events_.clear();
    manager.SetLangugae(1);
    EXPECT_EQ(events_.back(), "changed 1 Fonts/NotoSans-Regular ltr");
    // The event is static and the handler captures this fixture, so the subscription must not
    // outlive the test.
    Language::onLanguageChanged.Unsubscribe(sub);
}

TEST_F(LanguageManager, ASavedIdThatIsNoLanguageBecomesEnglishAndIsSaved) {
    // The bad ids include gaps inside the list (38, 40) as well as values outside it, so a plain
    // range check would not pass. Each round has its own engine, which takes its manager down
    // before the next is added.
    for (int saved : {0, 38, 40, 43, -1, 1000}) {
        platform::Engine engine;
        Events events;
        FakeSettings settings(events, saved);
        engine.Add<Language>(containers_, settings).Start();
        EXPECT_EQ(Language::GlobalLanguageVariable, 1) << saved;
        EXPECT_EQ(settings.saved(), 1);
        EXPECT_EQ(events, Events{"save 1"});
    }
    // The counterpart: a valid id is kept and must not cause a save.
    Events events;
    FakeSettings settings(events, 7);
    engine_.Add<Language>(containers_, settings).Start();
    EXPECT_EQ(Language::GlobalLanguageVariable, 7);
    EXPECT_TRUE(events.empty());
}

TEST_F(LanguageManager, BrokenFilesReadAsEnglishAndSayWhy) {
    // Four kinds of damage: too few entries, a missing closing tag, a wrong root element and no
    // file. The first keeps the entries it has and takes the rest from English; the others take
    // the whole table from English.
    testsupport::WriteFile(dir_.Path() / "lang/2.xml", LanguageFile(2, 1000));
    testsupport::WriteFile(dir_.Path() / "lang/3.xml", "<resources><s>3</s>");
    testsupport::WriteFile(dir_.Path() / "lang/4.xml", "<strings><s>4</s></strings>");
    std::filesystem::remove(dir_.Path() / "lang/5.xml");
    FakeSettings settings(events_, 1);
    Language& manager = AddManager(settings);

    ASSERT_EQ(manager.language.size(), containers_.size());
    const auto& ar = manager.language[2].languageData;
    EXPECT_EQ(ar.Field("_GAMETEXT10998"), "2:_GAMETEXT10998");  // position 1000, the file's last
    EXPECT_EQ(ar.Field("_GAMETEXT10999"), "1:_GAMETEXT10999");
    EXPECT_EQ(ar.Field("_ADMIRALNAME100"), "1:_ADMIRALNAME100");
    for (int id : {3, 4, 5}) EXPECT_EQ(manager.language[id].languageData.Field("app_name"), "1:app_name");
    // An intact file after the broken ones still loads as itself.
    EXPECT_EQ(manager.language[6].languageData.Field("app_name"), "6:app_name");

    // An assertion that stops the test, because the lines below index up to log_[3]. The messages
    // come in container order, one per broken file.
    ASSERT_EQ(log_.size(), 4u);
    EXPECT_NE(log_[0].find("lang/2.xml: it holds 1000 of the 2242 entries"), std::string::npos) << log_[0];
    EXPECT_NE(log_[1].find("lang/3.xml: it is not well-formed XML"), std::string::npos) << log_[1];
    EXPECT_NE(log_[2].find("lang/4.xml: its root element is <strings>"), std::string::npos) << log_[2];
    EXPECT_NE(log_[3].find("lang/5.xml: it cannot be read"), std::string::npos) << log_[3];
}

// Ids 0 and 1 share the English file: one reading, one complaint about it.
TEST_F(LanguageManager, TheSharedEnglishFileIsReadOnceAndReportedOnce) {
    testsupport::WriteFile(dir_.Path() / "lang/1.xml", LanguageFile(1, 5));
    FakeSettings settings(events_, 1);
    Language& manager = AddManager(settings);
    EXPECT_EQ(manager.language[0].languageData.Field("app_name"), "1:app_name");
    EXPECT_EQ(manager.language[0].languageData.filledEntries, 5);
    // The two containers share the file's contents but keep their own names.
    EXPECT_EQ(manager.language[0].LanguageName, "L0");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("lang/1.xml: it holds 5 of the 2242 entries"), std::string::npos) << log_[0];
}

TEST_F(LanguageManager, RefreshReachesScreensThatJoinDuringIt) {
    FakeSettings settings(events_, 1);
    Language& manager = AddManager(settings);
    FakeScreen a(events_, "a"), late(events_, "late");
    a.onChange = [&] {
        // The size is 1 only while a is alone in the list, so the hook registers the late screen
        // once. The list grows while it is being walked, and the walk must still reach the new
        // entry.
        if (manager.languageChangeBases.size() == 1) manager.Register(late);
    };
    manager.Register(a);
    manager.updateScreenLanguage();
    EXPECT_EQ(events_, (Events{"a 1:app_name", "late 1:app_name"}));  // id 0 holds the English file
}

TEST_F(LanguageManager, TheFirstManagerStaysTheInstance) {
    FakeSettings settings(events_, 1);
    Language& first = AddManager(settings);
    // The shorter list gives the second manager 3 tables instead of 23, which tells the two apart.
    containers_.resize(3);
    Language& second = AddManager(settings);
    EXPECT_EQ(Language::Instance(), &first);
    EXPECT_EQ(second.language.size(), 3u);
    engine_.Destroy(first);
    engine_.Frame(0.016);
    // The second manager does not move up when the first goes. With no instance, GameText gives an
    // empty string even though another manager still holds tables.
    EXPECT_EQ(Language::Instance(), nullptr);
    EXPECT_EQ(GameText("_GAMETEXT10058"), "");
}

TEST_F(LanguageManager, GameTextReadsTheCurrentTable) {
    FakeSettings settings(events_, 4);
    AddManager(settings).Start();
    EXPECT_EQ(GameText("_GAMETEXT10058"), "4:_GAMETEXT10058");
    EXPECT_EQ(GameText("_GENERALNAME7"), "4:_GENERALNAME7");
    // A name that is no field gives an empty string, not the name itself.
    EXPECT_EQ(GameText("_GAMETEXT12001"), "");
    EXPECT_EQ(GameText("nonsense"), "");
    {
        // While the test language is in scope it replaces the manager's table: listed names give
        // their text and others give their own name. Leaving the scope brings the manager's table
        // back.
        ScopedTestLanguage test({{"_GAMETEXT10058", "Lumber"}});
        EXPECT_EQ(GameText("_GAMETEXT10058"), "Lumber");
        EXPECT_EQ(GameText("_GAMETEXT10059"), "_GAMETEXT10059");
    }
    EXPECT_EQ(GameText("_GAMETEXT10058"), "4:_GAMETEXT10058");
}

TEST_F(LanguageManager, LanguageNamesByIdFallBackToTheFirst) {
    FakeSettings settings(events_, 5);
    AddManager(settings).Start();
    struct Case {
        int id;
        const char* text;
    } cases[] = {{29, "5:_TEXT_LANG_29"}, {41, "5:_TEXT_LANG_41"}, {39, "5:_TEXT_LANG_1"},
                 {100, "5:_TEXT_LANG_1"}, {0, "5:_TEXT_LANG_1"},   {-3, "5:_TEXT_LANG_1"}};
    for (const auto& c : cases) EXPECT_EQ(Language::getLanguageText(c.id), c.text) << c.id;
}

TEST_F(LanguageManager, FontsFollowTheSavedLanguage) {
    struct Case {
        int id;
        const char* font;
        bool ltr;
    } cases[] = {{2, "Fonts/NotoSansArabic-Regular", false},   {22, "Fonts/NotoSansArabic-Regular", false},
                 {3, "Fonts/NotoSansHebrew-Regular", false},   {16, "Fonts/NotoSansBengali-Regular", true},
                 {23, "Fonts/NotoSansGeorgian-Regular", true}, {35, "Fonts/NotoSansThai-Regular", true},
                 {37, "Fonts/NotoSansDevanagari-Regular", true}, {15, "Fonts/NotoSansCJKsc-Regular", true},
                 {21, "Fonts/NotoSansCJKtc-Regular", true},    {36, "Fonts/NotoSansCJKkr-Regular", true},
                 {42, "Fonts/NotoSansCJKjp-Regular", true},    {7, "Fonts/NotoSans-Regular", true}};
    // FontFor needs no manager, so ids beyond the fixture's containers can be checked too. Font
    // and direction are separate answers: Bengali has a font of its own yet runs left to right.
    for (const auto& c : cases) {
        const auto choice = languages::FontFor(c.id);
        EXPECT_EQ(choice.font, c.font) << c.id;
        EXPECT_EQ(choice.isFontLTR, c.ltr) << c.id;
    }
    // A font that cannot be loaded leaves no font; the direction is set all the same.
    FakeSettings settings(events_, 3);
    AddManager(settings, [](std::string_view path) { return path != "Fonts/NotoSansHebrew-Regular"; }).Start();
    EXPECT_EQ(Language::defaultFont, "");
    EXPECT_FALSE(Language::isFontLTR);
}

TEST_F(LanguageManager, LabelsFollowFontAndDirection) {
    FakeSettings settings(events_, 1);
    Language& manager = AddManager(settings);
    // Set before the labels are added, because they take the current font and direction at once,
    // not at the next language change.
    Language::defaultFont = "Fonts/Editor";
    FakeLabel right(TextAnchor::UpperRight), centre(TextAnchor::MiddleCenter), lowerLeft(TextAnchor::LowerLeft);
    auto& a = engine_.Add<TextLocalization>(&right);
    engine_.Add<TextLocalization>(&centre);
    engine_.Add<TextLocalization>(&lowerLeft);
    EXPECT_EQ(right.font, "Fonts/Editor");  // before the manager starts: the editor's font
    // The direction is still left to right, so the label moves to the left although it was set up
    // on the right.
    EXPECT_EQ(right.alignment, TextAnchor::UpperLeft);

    engine_.Frame(0.016);  // the manager starts: English
    EXPECT_EQ(right.font, "Fonts/NotoSans-Regular");
    manager.SetLangugae(2);
    EXPECT_EQ(right.font, "Fonts/NotoSansArabic-Regular");
    EXPECT_EQ(right.alignment, TextAnchor::UpperRight);
    EXPECT_EQ(centre.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(lowerLeft.alignment, TextAnchor::LowerRight);
    EXPECT_EQ(centre.font, "Fonts/NotoSansArabic-Regular");

    engine_.Destroy(a);
    engine_.Frame(0.016);
    // The label outlives its component, so the count can show that a language change no longer
    // reaches it.
    const int calls = right.calls;
    manager.SetLangugae(1);
    EXPECT_EQ(right.calls, calls);  // destroyed: no longer called
    EXPECT_EQ(lowerLeft.alignment, TextAnchor::LowerLeft);

    engine_.Add<TextLocalization>(nullptr);  // no label: never subscribes
    EXPECT_EQ(Language::onLanguageChanged.HasSubscribers(), true);
}

TEST(TextAnchorMirror, EveryAlignmentInBothDirections) {
    using A = TextAnchor;
    struct Case {
        A before, ltr, rtl;
    } cases[] = {
        {A::UpperLeft, A::UpperLeft, A::UpperRight},       {A::UpperCenter, A::UpperCenter, A::UpperCenter},
        {A::UpperRight, A::UpperLeft, A::UpperRight},      {A::MiddleLeft, A::MiddleLeft, A::MiddleRight},
        {A::MiddleCenter, A::MiddleCenter, A::MiddleCenter}, {A::MiddleRight, A::MiddleLeft, A::MiddleRight},
        {A::LowerLeft, A::LowerLeft, A::LowerRight},       {A::LowerCenter, A::LowerCenter, A::LowerCenter},
        {A::LowerRight, A::LowerLeft, A::LowerRight},
    };
    // Only the direction picks the side; the side held before is ignored. UpperLeft and UpperRight
    // both become UpperLeft for left to right, so mirroring can be repeated at each change without
    // remembering the first alignment.
    for (const auto& c : cases) {
        EXPECT_EQ(MirrorForDirection(c.before, true), c.ltr);
        EXPECT_EQ(MirrorForDirection(c.before, false), c.rtl);
    }
}

}  // namespace
}  // namespace gridfront
