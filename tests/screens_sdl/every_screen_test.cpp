// Every screen of the game, opened from the screen catalogue over one seeded game at the three
// window sizes of the guide, in English and in Arabic (and in every other language at the middle
// size, in eight of them at all three), and its widgets' boxes looked at as the last layout placed
// them: nothing outside the window, no text over another, every text whole in
// its box (measured with the fonts the game draws with), and in Arabic the back control, the
// docked menus, the texts, every widget within its parent and the lists' scroll bars on the other
// side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "localisation/language.h"
#include "platform/sdl/sdl_text.h"
#include "screen_catalogue.h"
#include "screens/ui/theme.h"
#include "screens/flow/map_screen_fixture.h"
#include "state/save_manager.h"

namespace gridfront::testing {
namespace {

namespace fs = std::filesystem;
using platform::RectF;
using platform::TextAnchor;
using platform::Widget;
using platform::WidgetKind;

struct WindowSize {
    int width, height;
};
constexpr WindowSize kSizes[] = {{1024, 640}, {1280, 800}, {1920, 1080}};

// The language's name in English, as the test names and messages show it.
std::string LanguageName(int id) {
    const auto containers = languages::ConfiguredContainers();
    return id >= 0 && id < static_cast<int>(containers.size()) ? containers[static_cast<std::size_t>(id)].LanguageName
                                                               : "language " + std::to_string(id);
}

bool Left(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft; }
bool Right(TextAnchor a) {
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}

// One visible widget as the window shows it, in window pixels.
struct Placed {
    std::string path;  // names from the screen's root down, "#k" for the k-th sibling of a name
    std::string name;
    RectF box;
    // Texts: what shows, where its lines fall, and whether it is whole.
    std::string text;
    RectF ink;
    bool fits = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool sided = false;  // changes sides in a right-to-left language: a back control, a docked menu
    RectF parent;        // the parent's box (the window for the root)
    bool list = false;
    bool barAtLeft = false;  // a list's scroll bar
};

bool Inside(const RectF& inner, const RectF& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The part of a inside b (empty when none).
RectF Clip(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? RectF{x0, y0, x1 - x0, y1 - y0} : RectF{};
}

bool Overlap(const RectF& a, const RectF& b) {
    // Touching lines and a pixel of rounding are no overlap.
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1.5f && h > 1.5f;
}

std::string Show(const RectF& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
        << std::lround(r.height) << ")";
    return out.str();
}

// The visible widgets of a screen's tree, texts measured. Rows of a scroll list that the list
// clips are left out.
class Survey {
public:
    Survey(platform::sdl::FontLibrary& fonts, float scale, bool menu) : fonts_(fonts), scale_(scale), menu_(menu) {}

    std::vector<Placed> Of(const Widget& root, const RectF& window) {
        out_.clear();
        Walk(root, std::string(root.name), nullptr, 0, window);
        return out_;
    }

private:
    RectF Pixels(const RectF& r) const { return {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_}; }

    void Walk(const Widget& w, const std::string& path, const RectF* clip, int depth, const RectF& parent) {
        if (!w.IsActiveSelf()) return;
        const RectF box = Pixels(w.ScreenRect());
        if (clip && !Inside(box, *clip)) return;
        Placed p;
        p.path = path;
        p.name = w.name;
        p.box = box;
        p.parent = parent;
        if (w.Kind() == WidgetKind::ScrollList) {
            p.list = true;
            p.barAtLeft = static_cast<const platform::ScrollList&>(w).scrollBarAtLeft;
        }
        p.sided = w.name == "BackButton" || (menu_ && depth == 1 && w.name == "Panel");
        std::string text;
        platform::TextStyle style;
        if (w.Kind() == WidgetKind::Label) {
            const auto& label = static_cast<const platform::Label&>(w);
            text = label.text;
            style = label.style;
        } else if (w.Kind() == WidgetKind::InputField) {
            const auto& field = static_cast<const platform::InputField&>(w);
            text = field.DisplayText().empty() ? field.placeholder : field.DisplayText();
            style = field.style;
        }
        if (!text.empty() && box.width > 0 && box.height > 0) {
            // The box the back end draws the text in, rounded as it rounds it.
            const int bw = static_cast<int>(std::lround(box.width)), bh = static_cast<int>(std::lround(box.height));
            const auto extent = platform::sdl::MeasureText(fonts_, text, style, bw, bh, scale_);
            p.text = text;
            p.fits = extent.fits;
            p.alignment = style.alignment;
            p.ink = {std::round(box.x) + extent.ink.x, std::round(box.y) + extent.ink.y, extent.ink.width,
                     extent.ink.height};
        }
        out_.push_back(p);
        const RectF* inner = clip;
        RectF listBox;
        if (w.Kind() == WidgetKind::ScrollList) {
            listBox = box;
            inner = &listBox;
        }
        std::map<std::string, int> seen;
        for (const auto& child : w.Children()) {
            const int k = seen[child->name]++;
            Walk(*child, path + "/" + child->name + (k ? "#" + std::to_string(k) : ""), inner, depth + 1, box);
        }
    }

    platform::sdl::FontLibrary& fonts_;
    float scale_;
    bool menu_;
    std::vector<Placed> out_;
};

std::string Quote(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (line.size() > 40) line = line.substr(0, 40) + "...";
    return "\"" + line + "\"";
}

// What is wrong with one screen at one size: boxes outside the window, texts over one another,
// texts cut.
std::vector<std::string> Faults(const std::vector<Placed>& placed, const WindowSize& size) {
    std::vector<std::string> faults;
    const RectF window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    for (const Placed& p : placed) {
        if (p.box.width > 0 && p.box.height > 0 && !Inside(p.box, window))
            faults.push_back(p.path + " " + Show(p.box) + " falls outside the window");
        if (!p.text.empty() && !p.fits)
            faults.push_back(p.path + " " + Quote(p.text) + " does not fit its box " + Show(p.box) + ": its text takes " +
                             std::to_string(std::lround(p.ink.width)) + "x" + std::to_string(std::lround(p.ink.height)));
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (a.text.empty() || b.text.empty() || a.ink.width <= 0 || b.ink.width <= 0) continue;
            // What the box cuts off is not drawn (and is a fault of its own).
            if (Overlap(Clip(a.ink, a.box), Clip(b.ink, b.box)))
                faults.push_back(a.path + " " + Quote(a.text) + " and " + b.path + " " + Quote(b.text) +
                                 " overlap at " + Show(a.ink) + " and " + Show(b.ink));
        }
    return faults;
}

// Where the Arabic layout keeps a widget on the side the English one gives it, though the guide
// has it change sides.
std::vector<std::string> Unmirrored(const std::vector<Placed>& english, const std::vector<Placed>& arabic,
                                    const WindowSize& size) {
    std::vector<std::string> faults;
    std::map<std::string, const Placed*> byPath;
    for (const Placed& p : english) byPath[p.path] = &p;
    const float middle = static_cast<float>(size.width) / 2;
    const float slack = static_cast<float>(size.width) / 100;
    for (const Placed& ar : arabic) {
        const auto it = byPath.find(ar.path);
        if (it == byPath.end()) continue;
        const Placed& en = *it->second;
        if (ar.sided) {
            const float enSide = en.box.x + en.box.width / 2 - middle;
            const float arSide = ar.box.x + ar.box.width / 2 - middle;
            if (std::fabs(enSide) > slack && !(enSide * arSide < 0 && std::fabs(arSide) > slack))
                faults.push_back(ar.path + " stays on the " + (enSide < 0 ? "left " : "right ") + Show(ar.box) +
                                 " where English has it " + Show(en.box));
        }
        // Everything else turns round within its parent: what sits off the parent's middle in
        // English sits on the other side of it in Arabic.
        const float enOff = en.box.x + en.box.width / 2 - (en.parent.x + en.parent.width / 2);
        const float arOff = ar.box.x + ar.box.width / 2 - (ar.parent.x + ar.parent.width / 2);
        const float near = std::max(2.0f, en.parent.width / 50);
        if (!ar.sided && std::fabs(enOff) > near && !(enOff * arOff < 0))
            faults.push_back(ar.path + " " + Show(ar.box) + " stays on the " + (enOff < 0 ? "left" : "right") +
                             " of its parent where English has it " + Show(en.box));
        if (ar.list && ar.barAtLeft == en.barAtLeft)
            faults.push_back(ar.path + " keeps its scroll bar on the " + (ar.barAtLeft ? "left" : "right"));
        if (!ar.text.empty() && !en.text.empty() && Left(en.alignment) && !Right(ar.alignment))
            faults.push_back(ar.path + " " + Quote(ar.text) + " is not aligned right");
        if (ar.name == "BackArrow" && ar.text != "\u2192")
            faults.push_back(ar.path + " points " + ar.text + " instead of to the right");
    }
    return faults;
}

// The checks themselves, on a hand-made screen with one planted fault of each kind.
TEST(ScreenChecks, FindEveryPlantedFault) {
    platform::sdl::FontLibrary fonts;
    ASSERT_TRUE(fonts.Ready());
    auto build = [](Widget& root, bool mirrored) {
        root.Stretch();
        // In the mirror every box but "Kept" and the second back control changes sides, every
        // text but "Whole" turns to the right, and the list keeps its scroll bar where it was.
        auto text = [&root, mirrored](const char* name, float x, float y, float w, float h, const char* words) {
            auto& label = root.Add<platform::Label>(name);
            label.SetRect(mirrored ? 1280 - x - w : x, y, w, h);
            label.text = words;
            label.style.size = 16;
            const bool turned = mirrored && std::string_view(name) != "Whole";
            label.style.alignment = turned ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
            return &label;
        };
        text("Whole", 400, 400, 300, 40, "Fits");
        text("Outside", 1200, 10, 200, 30, "Far");
        text("Cramped", 10, 300, 30, 12, "Much too long for this box");
        text("First", 100, 100, 300, 40, "Lies under");
        text("Second", 110, 105, 300, 40, "the other");
        text("Hidden", 100, 100, 300, 40, "not shown")->SetActive(false);
        auto& back = root.Add<platform::Button>("BackButton");
        back.SetRect(mirrored ? 1220 : 10, 10, 40, 40);
        auto& stuck = root.Add<platform::Button>("BackButton");
        stuck.SetRect(10, 60, 40, 40);
        auto& start = root.Add<platform::Button>("Start");
        start.SetRect(mirrored ? 20 : 1060, 740, 200, 50);
        auto& kept = root.Add<platform::Button>("Kept");
        kept.SetRect(1060, 680, 200, 50);
        root.Add<platform::ScrollList>("List").SetRect(mirrored ? 580 : 400, 100, 300, 200);
    };
    platform::Widget english("Planted"), arabic("Planted");
    build(english, false);
    build(arabic, true);
    english.Layout({0, 0, 1280, 800});
    arabic.Layout({0, 0, 1280, 800});
    const WindowSize size{1280, 800};
    const RectF whole{0, 0, 1280, 800};
    const auto en = Survey(fonts, 1, false).Of(english, whole);
    const auto faults = Faults(en, size);
    auto said = [&faults](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(said("Planted/Outside (1200,10 200x30) falls outside the window"));
    EXPECT_TRUE(said("Planted/Cramped \"Much too long for this box\" does not fit its box"));
    EXPECT_TRUE(said("Planted/First \"Lies under\" and Planted/Second \"the other\" overlap"));
    EXPECT_FALSE(said("Whole")) << "a text that fits is no fault";
    EXPECT_FALSE(said("Hidden")) << "a hidden widget is not looked at";
    EXPECT_EQ(faults.size(), 3u);

    const auto mirror = Unmirrored(en, Survey(fonts, 1, false).Of(arabic, whole), size);
    ASSERT_EQ(mirror.size(), 4u) << ::testing::PrintToString(mirror);
    EXPECT_NE(mirror[0].find("Planted/Whole \"Fits\" is not aligned right"), std::string::npos) << mirror[0];
    EXPECT_NE(mirror[1].find("Planted/BackButton#1 stays on the left"), std::string::npos) << mirror[1];
    EXPECT_NE(mirror[2].find("Planted/Kept (1060,680 200x50) stays on the right of its parent"), std::string::npos)
        << mirror[2];
    EXPECT_NE(mirror[3].find("Planted/List keeps its scroll bar on the right"), std::string::npos) << mirror[3];
}

// The seeded game, made once for the whole test through the screens as a player makes it, and
// kept as a copy of the data folder that every case starts from.
class EveryScreen : public MapScreenTest {
protected:
    class Director : public platform::Component {};

    static catalogue::SeededGame Game() { return {}; }

    // Runs the routine in the engine, frames until it ended.
    void Run(platform::Routine routine, const bool& done) {
        auto& director = engine->Add<Director>();
        director.StartRoutine(std::move(routine));
        for (int i = 0; i < 20000 && !done; ++i) Frame();
        ASSERT_TRUE(done) << "the screens did not get there";
    }

    // A fresh start of the game in that language over the seeded game's data folder.
    void Restart(int language) {
        scene.reset();
        services.reset();
        engine.reset();
        const fs::path data = globals.Dir().Path();
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path() != saved_) fs::remove_all(entry.path());
        for (const auto& entry : fs::directory_iterator(saved_))
            fs::copy(entry.path(), data / entry.path().filename(), fs::copy_options::recursive);
        SaveManager::Unload();
        SaveManager::Load();
        SaveManager::PlayerSettings().langID = language;
        StartTheGame();
    }

    void MakeSeededGame() {
        SaveManager::PlayerSettings().langID = languages::kEnglish;
        StartTheGame();
        catalogue::Problem problem;
        bool done = false;
        ASSERT_NO_FATAL_FAILURE(Run(
            [](Screens& screens, catalogue::Problem& p, bool& d) -> platform::Routine {
                co_await catalogue::PlayNewGame(screens, Game(), p);
                d = true;
            }(Host(), problem, done),
            done));
        ASSERT_FALSE(problem) << *problem;
        SaveManager::Save();
        saved_ = globals.Dir().Path() / "seeded";
        fs::create_directories(saved_);
        for (const auto& entry : fs::directory_iterator(globals.Dir().Path()))
            if (entry.path() != saved_) fs::copy(entry.path(), saved_ / entry.path().filename(), fs::copy_options::recursive);
    }

    void Check(const catalogue::Opening& opening, int language, const std::vector<WindowSize>& sizes,
               std::map<int, std::vector<Placed>>* english);
    void ExpectTheSeededGameHoldsEveryTarget();

    platform::sdl::FontLibrary fonts;
    fs::path saved_;  // the copy of the data folder with the seeded game
};

TEST_F(EveryScreen, EveryScreenOfTheGameHasItsRowInTheCatalogueAndEveryRowItsScreen) {
    StartTheGame();
    for (int i = 0; i < static_cast<int>(ScreenId::Count); ++i) {
        const auto id = static_cast<ScreenId>(i);
        const bool built = Host().Find(id) != nullptr;
        const bool row = catalogue::OpeningOf(id) != nullptr;
        EXPECT_EQ(built, row) << EntryOf(id).name << (built ? " is in the game but has no row in the catalogue"
                                                            : " has a row in the catalogue but is not in the game");
    }
    std::vector<ScreenId> ids;
    for (const auto& opening : catalogue::Openings()) ids.push_back(opening.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a screen with two rows";
}

// Opens the row's screen in the language over a fresh start and surveys it at each size; the
// English surveys, by size, are kept for the mirror check of Arabic.
void EveryScreen::Check(const catalogue::Opening& opening, int language, const std::vector<WindowSize>& sizes,
                        std::map<int, std::vector<Placed>>* english) {
    const std::string name(EntryOf(opening.id).name);
    const bool menu = EntryOf(opening.id).kind == ScreenKind::Menu;
    ASSERT_NO_FATAL_FAILURE(Restart(language));
    catalogue::Problem problem;
    bool done = false;
    ASSERT_NO_FATAL_FAILURE(Run(
        [](Screens& screens, catalogue::Opening o, catalogue::Problem& p, bool& d) -> platform::Routine {
            co_await catalogue::Open(screens, o, Game(), p);
            d = true;
        }(Host(), opening, problem, done),
        done));
    if (problem) {
        ADD_FAILURE() << name << " in " << LanguageName(language) << ": " << *problem;
        return;
    }
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const WindowSize size = sizes[s];
        // The window's size as the next frame would take it; no frame runs, so a screen that
        // moves on by itself (the loading screens) stays for all sizes.
        canvas.scale = theme::ScaleFor(static_cast<float>(size.height));
        canvas.Layout(static_cast<float>(size.width), static_cast<float>(size.height));
        const auto placed = Survey(fonts, canvas.scale, menu)
                                .Of(Host().Shown()->Root(),
                                    {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
        auto faults = Faults(placed, size);
        if (english != nullptr && language == languages::kEnglish) (*english)[static_cast<int>(s)] = placed;
        else if (english != nullptr)
            for (auto& fault : Unmirrored((*english)[static_cast<int>(s)], placed, size)) faults.push_back(fault);
        for (const auto& fault : faults)
            ADD_FAILURE() << name << " at " << size.width << "x" << size.height << " in " << LanguageName(language)
                          << ": " << fault;
    }
}

void EveryScreen::ExpectTheSeededGameHoldsEveryTarget() {
    // Whatever a row may be about stands on the seeded game's map.
    ASSERT_GT(State().X.PlayerID, 0) << "the human's working copy";
    for (const auto own : {catalogue::Own::Army, catalogue::Own::Fleet, catalogue::Own::City, catalogue::Own::Site,
                           catalogue::Own::ForeignCity})
        EXPECT_TRUE(catalogue::OwnCell(State(), own)) << "the seeded game has no " << catalogue::NameOf(own);
    EXPECT_TRUE(catalogue::ForeignCountry(State())) << "the seeded game has no computer country";
}

TEST_F(EveryScreen, EveryScreenFitsTheWindowAtEverySizeInEnglishAndArabic) {
    ASSERT_TRUE(fonts.Ready());
    ASSERT_NO_FATAL_FAILURE(MakeSeededGame());
    ASSERT_NO_FATAL_FAILURE(ExpectTheSeededGameHoldsEveryTarget());
    const std::vector<WindowSize> sizes(std::begin(kSizes), std::end(kSizes));
    for (const catalogue::Opening& opening : catalogue::Openings()) {
        std::map<int, std::vector<Placed>> english;  // by size
        for (const int language : {languages::kEnglish, languages::kArabic})
            ASSERT_NO_FATAL_FAILURE(Check(opening, language, sizes, &english));
    }
}

// Every other language the menu offers: at the middle size, and at all three in the languages whose
// scripts differ most from the Latin one in their widths and line heights.
class EveryScreenInALanguage : public EveryScreen, public ::testing::WithParamInterface<int> {};

bool AtEverySize(int language) {
    return language == languages::kHebrew || language == languages::kPersian || language == languages::kUrdu ||
           language == languages::kChineseSimplified || language == languages::kChineseTraditional ||
           language == languages::kJapanese || language == languages::kHindi || language == languages::kThai;
}

TEST_P(EveryScreenInALanguage, EveryScreenFitsTheWindow) {
    const int language = GetParam();
    ASSERT_TRUE(fonts.Ready());
    ASSERT_NO_FATAL_FAILURE(MakeSeededGame());
    const std::vector<WindowSize> sizes =
        AtEverySize(language) ? std::vector<WindowSize>(std::begin(kSizes), std::end(kSizes))
                              : std::vector<WindowSize>{{1280, 800}};
    for (const catalogue::Opening& opening : catalogue::Openings())
        ASSERT_NO_FATAL_FAILURE(Check(opening, language, sizes, nullptr));
}

std::vector<int> OtherLanguages() {
    std::vector<int> ids;
    for (int id = 0; id < languages::kConfiguredCount; ++id)
        if (languages::IsSelectable(id) && id != languages::kEnglish && id != languages::kArabic) ids.push_back(id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenInALanguage, ::testing::ValuesIn(OtherLanguages()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = LanguageName(info.param);
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace gridfront::testing
