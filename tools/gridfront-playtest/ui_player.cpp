/*
 * Plays a text script against the game's real screens with no window. A command line is split into
 * a word and its arguments, turned into pointer, key, text or scroll input, and carried through
 * whole frames of layout, input routing and game time. Commands that name something visible start
 * from a fresh walk of the widget tree, flattened into reading order, so they act on the layout of
 * that moment. The player knows the game through a set of hooks, which the headless game at the
 * end supplies once its platform services are installed. A failed command reports its line and
 * returns false, which ends up in the exit status while later lines still run.
 */
#include "ui_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "game/game_scene.h"
#include "game/game_start.h"
#include "localisation/language.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/input.h"
#include "screens/ui/screen.h"
#include "screens/ui/screen_table.h"

namespace gridfront::playtest {
namespace {

using platform::Key;

// Handed to the engine once a frame, so "frames 90" passes 1.5 seconds of game time however fast
// the loop runs.
constexpr double kFrameSeconds = 1.0 / 60;
// The launch screen builds the scene one part a frame; far fewer are needed.
constexpr int kMostStartFrames = 600;
// Caps the count of a frames command, and also bounds the rubbing out in Type.
constexpr int kMostFrames = 1000000;

// Names match exactly, case included. The size must equal the number of entries: a larger one
// would leave pairs with an empty name, and a bare "key" command would then match one.
const std::array<std::pair<std::string_view, Key>, 27> kKeys{{
    {"Escape", Key::Escape},
    {"Return", Key::Return},
    {"Enter", Key::Return},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Tab", Key::Tab},
    {"Space", Key::Space},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Equals", Key::Equals},
    {"Minus", Key::Minus},
    {"KeypadPlus", Key::KeypadPlus},
    {"KeypadMinus", Key::KeypadMinus},
    {"W", Key::W},
    {"A", Key::A},
    {"S", Key::S},
    {"D", Key::D},
    {"F5", Key::F5},
    {"C", Key::C},
    {"H", Key::H},
    {"M", Key::M},
    {"R", Key::R},
    {"U", Key::U},
}};

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) return key;
    return std::nullopt;
}

// The whole text must be the number: "12" gives 12 and "-3" gives -3, while "12a", "+5", an empty
// text and a value too large for int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The result is a view into the caller's text, not a copy. Dropping \r lets scripts with Windows
// line ends play too.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The first word of the text, and the rest after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    text = Trim(text);
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), Trim(text.substr(space))};
}

// A line without its comment: from a # that starts the line or a word.
std::string_view WithoutComment(std::string_view line) {
    // A # inside a word stays: "press Map#2 # note" becomes "press Map#2".
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return Trim(line.substr(0, i));
    return Trim(line);
}

// Rectangles that do not meet give a size of zero, not a negative one: x spans 0 to 10 and 20 to
// 25 give x0 = 20, x1 = 10 and a width of 0.
platform::RectF Intersection(const platform::RectF& a, const platform::RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The canvas is kept by reference and must outlive the player.
UiPlayer::UiPlayer(platform::Canvas& canvas, Game game, std::function<void(const std::string&)> say)
    : canvas_(canvas), game_(std::move(game)), say_(std::move(say)) {}

// Ends at the end of the script or as soon as the game has quit. Quit is asked before the next
// line is read, and a missing quit hook counts as not having quit.
bool UiPlayer::PlayScript(std::istream& script) {
    bool played = true;
    int number = 0;
    for (std::string line; !(game_.quit && game_.quit()) && std::getline(script, line);) {
        const std::string_view command = WithoutComment(line);
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script.
        ++number;
        // Play stands left of the && so that it runs even after an earlier command failed; the
        // other way round, the first failure would skip the rest of the script.
        if (!command.empty()) played = Play(command, number) && played;
    }
    return played;
}

// Stores the line number for Fail first, then hands the rest of the line to the command's own
// method. Command words are matched in lower case.
bool UiPlayer::Play(std::string_view command, int lineNumber) {
    line_ = lineNumber;
    const auto [word, rest] = SplitWord(command);
    if (word == "cell") return Cell(rest);
    if (word == "press") return Press(rest);
    if (word == "type") return Type(rest);
    if (word == "key") return KeyPress(rest);
    if (word == "frames") return Frames(rest);
    if (word == "wheel") return Wheel(rest);
    if (word == "show") return rest.empty() ? Show() : Fail("show takes nothing after it");
    return Fail("unknown command '" + std::string(word) + "' (cell, press, type, key, frames, wheel or show)");
}

// Returns false so that a command can report and give up in one return statement.
bool UiPlayer::Fail(const std::string& what) {
    say_("error: line " + std::to_string(line_) + ": " + what);
    return false;
}

// Once the game has quit this does nothing, so the remaining frames of a longer command pass
// without effect. The order matters: the input frame is opened before feed adds to it, the canvas
// is laid out before input is routed to positions on it, and the game's frame runs last.
void UiPlayer::Frame(const std::function<void(platform::Input&)>& feed) {
    if (game_.quit && game_.quit()) return;
    platform::Input& input = platform::Input::Get();
    input.BeginFrame();
    if (feed) feed(input);
    canvas_.Layout(kWidth, kHeight);
    canvas_.HandleInput(input);
    if (game_.frame) game_.frame();
}

// The primary button down at a window point in one frame and up in the next.
void UiPlayer::PressAt(platform::Vec2 at) {
    Frame([at](platform::Input& input) {
        input.SetPointer(at);
        input.PressButton(platform::MouseButton::Primary);
    });
    Frame([](platform::Input& input) { input.ReleaseButton(platform::MouseButton::Primary); });
}

// Down and up are separate frames, so a key takes two frames, 1/30 s of game time.
void UiPlayer::KeyDownUp(Key key) {
    Frame([key](platform::Input& input) { input.PressKey(key); });
    Frame([key](platform::Input& input) { input.ReleaseKey(key); });
}

// "cell 4 7" presses cell 4, 7. A third word is refused, because "7 9" as a whole is not a number.
bool UiPlayer::Cell(std::string_view rest) {
    const auto [xText, yText] = SplitWord(rest);
    const auto x = WholeNumber(xText), y = WholeNumber(yText);
    if (!x || !y) return Fail("cell takes two whole numbers, X and Y");
    const std::string cell = std::to_string(*x) + " " + std::to_string(*y);
    const auto at = game_.cellPoint ? game_.cellPoint(*x, *y) : std::nullopt;
    if (!at) return Fail("no map is shown to press cell " + cell + " on");
    // The right and bottom edges lie outside: an x of 1279.5 is in the window, 1280 is not.
    if (at->x < 0 || at->y < 0 || at->x >= kWidth || at->y >= kHeight)
        return Fail("cell " + cell + " is not in the window");
    PressAt(*at);
    return true;
}

// Splits off an optional trailing number, strips quotes from what remains, then presses the
// matching button in reading order.
bool UiPlayer::Press(std::string_view rest) {
    std::string_view caption = rest;
    int nth = 1;
    // A last word that is a whole number says which of the buttons of that caption.
    if (const auto space = rest.find_last_of(" \t"); space != std::string_view::npos)
        if (const auto k = WholeNumber(rest.substr(space + 1))) {
            // "press OK 2" gives the caption OK and number 2. In press "Map 2" with quotes, the
            // last word ends in a quote and is no number, so nth stays 1 and the caption becomes
            // Map 2. A single word such as "press 5" has no space and is a caption.
            caption = Trim(rest.substr(0, space));
            nth = *k;
        }
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    if (caption.size() >= 2 && caption.front() == '"' && caption.back() == '"')
        caption = caption.substr(1, caption.size() - 2);
    if (caption.empty()) return Fail("press needs the caption of a button");
    if (nth < 1) return Fail("press counts the buttons of a caption from 1");
    // Buttons that are off do not use up a number: with three OK buttons of which the first is
    // off, "press OK 2" presses the third. They are counted apart, for the error text.
    int found = 0, off = 0;
    for (const Seen& seen : Look()) {
        if (seen.kind != Seen::Kind::Button || seen.text != caption) continue;
        if (!seen.pressable) {
            ++off;
        } else if (++found == nth) {
            // The search ends with the press, since its two frames may change the screen and make
            // the rest of the list stale.
            PressAt(seen.centre);
            return true;
        }
    }
    std::string what = "no button [" + std::string(caption) + "]";
    if (nth > 1) what += " number " + std::to_string(nth) + " (" + std::to_string(found) + " can be pressed)";
    if (off > 0) what += " that can be pressed (" + std::to_string(off) + " shown off)";
    return Fail(what);
}

// "type 2 North Gate" puts North Gate in the second field. Spaces inside the text are kept, those
// around it are dropped, and with no text the field is just emptied.
bool UiPlayer::Type(std::string_view rest) {
    const auto [nthText, text] = SplitWord(rest);
    const auto nth = WholeNumber(nthText);
    if (!nth || *nth < 1) return Fail("type takes the number of the text field, from 1, then the text");
    int found = 0;
    for (const Seen& seen : Look()) {
        // The count goes up for fields alone, since the || stops before ++found for other kinds.
        // Unlike buttons in Press, fields that take no typing keep their number.
        if (seen.kind != Seen::Kind::Field || ++found != *nth) continue;
        if (!seen.pressable) return Fail("text field " + std::to_string(*nth) + " takes no typing");
        // The field pressed for the caret, its content rubbed out key by key, the text typed and
        // the edit ended with the Enter key.
        PressAt(seen.centre);
        const platform::InputField* field = canvas_.FocusedField();
        // The keys that follow go wherever the caret is, so typing goes on only if the press gave
        // it to this very field.
        if (field != seen.widget) return Fail("text field " + std::to_string(*nth) + " did not take the caret");
        // Each turn costs two frames. The loop also ends when the field loses the caret, and the
        // bound stops it if the content never becomes empty.
        for (int i = 0; i < kMostFrames && !field->text.empty() && canvas_.FocusedField() == field; ++i)
            KeyDownUp(Key::Backspace);
        const std::string typed(text);
        // The whole text arrives in one frame, however long it is.
        Frame([&typed](platform::Input& input) { input.AddText(typed); });
        KeyDownUp(Key::Return);
        return true;
    }
    return Fail("no text field number " + std::to_string(*nth) + " (" + std::to_string(found) + " shown)");
}

// The rest of the line is taken as one name, so "key W A" is refused, and the error then lists the
// names in the table.
bool UiPlayer::KeyPress(std::string_view rest) {
    const auto key = KeyNamed(rest);
    if (!key) {
        std::string names;
        for (const auto& [name, k] : kKeys) names += " " + std::string(name);
        return Fail("no key named '" + std::string(rest) + "'; the keys:" + names);
    }
    KeyDownUp(*key);
    return true;
}

// The last word is the notch count, so "wheel Map 2 3" turns three notches over the text Map 2.
bool UiPlayer::Wheel(std::string_view rest) {
    const auto space = rest.find_last_of(" \t");
    const auto notches = space == std::string_view::npos ? std::nullopt : WholeNumber(rest.substr(space + 1));
    // Without a space there are no notches, so this return also guards the substr below from a
    // missing position.
    if (!notches || *notches < 1) return Fail("wheel takes a text in sight and the notches to turn, from 1");
    std::string_view text = Trim(rest.substr(0, space));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const Seen& seen : Look()) {
        // A text of any kind will do: a label, a button's caption or a field's content. The first
        // in reading order wins.
        if (seen.text != text) continue;
        // The wheel turned toward the player, a notch a frame, with the pointer over the text.
        for (int i = 0; i < *notches; ++i) {
            Frame([&seen](platform::Input& input) {
                // The point is the one found before the first notch, so the pointer stays still
                // while a list moves beneath it.
                input.SetPointer(seen.centre);
                input.AddScroll(-1);
            });
        }
        return true;
    }
    return Fail("nothing in sight reads [" + std::string(text) + "]");
}

// Zero is accepted and runs nothing. The frames carry no new input.
bool UiPlayer::Frames(std::string_view rest) {
    const auto count = WholeNumber(rest);
    if (!count || *count < 0 || *count > kMostFrames)
        return Fail("frames takes a count from 0 to " + std::to_string(kMostFrames));
    for (int i = 0; i < *count; ++i) Frame();
    return true;
}

// Lays out and reads the canvas but runs no frame, so showing costs no game time.
bool UiPlayer::Show() {
    const std::string shown = game_.shownScreen ? game_.shownScreen() : std::string();
    say_(shown.empty() ? "(no screen)" : shown);
    for (const Seen& seen : Look()) {
        std::string text = seen.text;
        // Brackets go on before the split into lines, so a caption of two lines opens its bracket
        // on the first and closes it on the second.
        if (seen.kind == Seen::Kind::Button) text = "[" + text + "]" + (seen.pressable ? "" : " (off)");
        if (seen.kind == Seen::Kind::Field) text = "<" + text + ">";
        // A text of several lines is said a line each (its blank lines left out), all indented
        // under the screen's name.
        for (std::size_t start = 0; start <= text.size();) {
            // "A\n\nB" gives the pieces 0 to 1, 2 to 2 and 3 to 4; the blank middle one is
            // skipped, and start = 5 then passes the size of 4 and ends the loop.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view part = std::string_view(text).substr(start, end - start);
            if (!Trim(part).empty()) say_("  " + std::string(Trim(part)));
            start = end + 1;
        }
    }
    return true;
}

// Everything a person sees on the window, in reading order: top to bottom, and along a line the
// way the language reads. A panel is read as a whole where it stands, so a list and the details
// beside it do not interleave.
std::vector<UiPlayer::Seen> UiPlayer::Look() {
    // Laid out again because the game's last frame ran after the layout of that frame and may have
    // changed widgets.
    canvas_.Layout(kWidth, kHeight);
    const float k = canvas_.scale > 0 ? canvas_.scale : 1;
    // Must be set before Collect, whose sorting through PlaceOf depends on it.
    rtl_ = game_.rightToLeft && game_.rightToLeft();
    // The clip is in canvas units: at scale 2 the window of 1280 by 800 is 640 by 400.
    return Collect(canvas_.root, {0, 0, kWidth / k, kHeight / k}, nullptr);
}

// Where a part of the window comes in reading order: a single widget by its middle (so a line of
// widgets of different heights reads along the line), a panel by its top corner on the side
// reading starts from.
UiPlayer::Place UiPlayer::PlaceOf(const std::vector<Seen>& items) const {
    // Items must not be empty; Collect makes sure of that. A panel with one visible item is placed
    // like a single widget.
    if (items.size() == 1) {
        const platform::RectF& r = items[0].box;
        const float middle = r.x + r.width / 2;
        // Rounding puts near-equal heights on one line: middles at 99.8 and 100.3 both become 100.
        // Right to left, x is negated, so a widget at 900 (-900) sorts ahead of one at 200 (-200).
        return {std::round(r.y + r.height / 2), rtl_ ? -middle : middle};
    }
    float top = items[0].box.y, left = items[0].box.x, right = items[0].box.x + items[0].box.width;
    for (const Seen& item : items) {
        top = std::min(top, item.box.y);
        left = std::min(left, item.box.x);
        right = std::max(right, item.box.x + item.box.width);
    }
    return {std::round(top), rtl_ ? -right : left};
}

// What shows of a widget and those below it, in reading order. `clip` is what of the window shows
// through the scroll lists above; `caption` the label a button above shows as its caption.
std::vector<UiPlayer::Seen> UiPlayer::Collect(const platform::Widget& w, const platform::RectF& clip,
                                              const platform::Label* caption) {
    // An inactive widget hides everything below it as well.
    if (!w.IsActiveSelf()) return {};
    const platform::RectF& r = w.ScreenRect();
    const float k = canvas_.scale > 0 ? canvas_.scale : 1;
    // The middle decides: a row half scrolled out is still seen while its centre lies inside the
    // clip.
    const bool inView = r.width > 0 && r.height > 0 && clip.Contains(r.x + r.width / 2, r.y + r.height / 2);
    // Widget rectangles are in canvas units, while input and InteractiveAt are given window
    // pixels, hence the scale.
    const platform::Vec2 at{(r.x + r.width / 2) * k, (r.y + r.height / 2) * k};
    std::vector<std::pair<Place, std::vector<Seen>>> parts;
    const auto own = [&](Seen::Kind kind, std::string text, bool pressable) {
        std::vector<Seen> item{{kind, std::move(text), r, at, &w, pressable}};
        // The move is just a cast until the pair is built, so PlaceOf still reads the full item.
        parts.emplace_back(PlaceOf(item), std::move(item));
    };
    switch (w.Kind()) {
        case platform::WidgetKind::Label: {
            const auto& label = static_cast<const platform::Label&>(w);
            // The caption label is skipped because its button already carries the text; otherwise
            // it would be listed twice.
            if (inView && &label != caption && !Trim(label.text).empty()) own(Seen::Kind::Text, label.text, false);
            break;
        }
        case platform::WidgetKind::Button: {
            auto& button = const_cast<platform::Button&>(static_cast<const platform::Button&>(w));
            // Set even when the button is out of view, so that its label is not then listed as
            // loose text. It also replaces the caption from above for the children.
            caption = button.Caption();
            // Pressable needs the hit test at the centre to return this same button, so one
            // covered by another interactive widget there shows as off.
            if (inView)
                own(Seen::Kind::Button, caption ? std::string(Trim(caption->text)) : std::string(),
                    button.interactable && canvas_.InteractiveAt(at) == &w);
            break;
        }
        case platform::WidgetKind::InputField: {
            const auto& field = static_cast<const platform::InputField&>(w);
            if (inView)
                own(Seen::Kind::Field, field.DisplayText(), field.interactable && canvas_.InteractiveAt(at) == &w);
            break;
        }
        default:
            break;
    }
    // Scroll lists alone narrow the clip. Children of other widgets are judged against the clip
    // from above, even when their parent is out of view.
    const platform::RectF inner = w.Kind() == platform::WidgetKind::ScrollList ? Intersection(clip, r) : clip;
    for (const auto& child : w.Children()) {
        std::vector<Seen> items = Collect(*child, inner, caption);
        // Each child's items stay together as one part with one place, so a list at x 0 is read to
        // its end before a details panel at x 400 with the same top.
        if (!items.empty()) parts.emplace_back(PlaceOf(items), std::move(items));
    }
    // A stable sort keeps parts with equal places in their order of adding: the widget itself
    // first, then its children in order.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Seen> seen;
    for (auto& part : parts) seen.insert(seen.end(), part.second.begin(), part.second.end());
    return seen;
}

// This text is written by hand, so a command added to Play or a key added to kKeys needs its
// mention here too.
std::string UiUsage() {
    return "    one command a line from standard input (blank lines, and what follows a # that starts\n"
           "    a line or a word, are skipped):\n"
           "      cell X Y         a press on map cell X, Y where the map's camera shows it\n"
           "      press TEXT [K]   a press at the middle of the K-th (1st) button that can be pressed\n"
           "                       and reads TEXT, in reading order; a caption that ends in a number\n"
           "                       needs K or quotes: press \"Map 2\"\n"
           "      type K TEXT      the K-th text field pressed, its content rubbed out, TEXT typed and\n"
           "                       the edit ended with Enter\n"
           "      key NAME         a key pressed and let go: Escape, Enter, Backspace, Tab, Space, the\n"
           "                       arrows (Left...), W A S D C H M R U, F5 ...\n"
           "      frames N         N frames of 1/60 s of the game's clock (the game's waits pass in\n"
           "                       frames: a press and its release take two, a key two)\n"
           "      wheel TEXT N     the mouse wheel turned N notches toward the player over the first\n"
           "                       thing in sight that reads TEXT (a list scrolls on)\n"
           "      show             the shown screen's name, then every text in sight in reading order\n"
           "                       (top to bottom, along a line the way the language reads, a panel\n"
           "                       as a whole), a line each: a button [caption], one that cannot be\n"
           "                       pressed [caption] (off), a text field <content>\n"
           "    A link the game opens is printed as \"open ADDRESS\"; the game plays offline and saves\n"
           "    in the data folder as in play. A command that cannot be played prints \"error: line\n"
           "    N: ...\"; the rest is played and the exit status is 1. The same seed and script print\n"
           "    the same lines.\n";
}

namespace {

// The game's links and shares are printed where a person would see a browser or a share sheet open.
class PrintingLinks final : public platform::ILinkOpener {
public:
    // The stream is borrowed: it is written to but not closed here.
    explicit PrintingLinks(std::FILE* out) : out_(out) {}
    bool Open(const std::string& url) override {
        std::fprintf(out_, "open %s\n", url.c_str());
        // Reports success, so the game goes on as if the link had opened.
        return true;
    }

private:
    std::FILE* out_;
};

class PrintingShareSheet final : public platform::IShareSheet {
public:
    explicit PrintingShareSheet(std::FILE* out) : out_(out) {}
    std::string Share(const platform::ShareRequest& request) override {
        std::fprintf(out_, "share %s %s\n", request.text.c_str(), request.link.c_str());
        return {};  // no picture is kept
    }

private:
    std::FILE* out_;
};

// No network: every request the game posts fails to connect on the next poll, as on a machine
// that is offline, so a script plays the same everywhere.
class OfflineHttp final : public platform::IHttpClient {
public:
    // The result handed back is also kept in running_, so the failure written later by Poll
    // reaches the caller through the shared object.
    platform::HttpRequest PostForm(const std::string& /*url*/, const platform::FormFields& /*fields*/) override {
        auto request = std::make_shared<platform::HttpResult>();
        running_.push_back(request);
        return request;
    }
    void Poll() override {
        for (const auto& request : running_) {
            request->outcome = platform::HttpResult::Outcome::ConnectionFailed;
            request->error = "offline";
        }
        // Clearing the list makes each request fail once and brings InFlight back to 0.
        running_.clear();
    }
    std::size_t InFlight() const override { return running_.size(); }

private:
    std::vector<std::shared_ptr<platform::HttpResult>> running_;
};

// The game as its entry point starts it, on the headless platform.
class HeadlessGame {
public:
    // The platform services are installed before the game's services and scene are started, so
    // those find them in place from their first call.
    explicit HeadlessGame(std::FILE* out) : links_(out), share_(out) {
        platform::Links::Set(&links_);
        platform::ShareSheet::Set(&share_);
        platform::Application::Set(&application_);
        platform::Http::Set(&http_);
        // The input is shared by the whole process, so state left by an earlier use is cleared
        // first.
        platform::Input::Get().Reset();
        platform::Device::SetScreen(
            {static_cast<int>(UiPlayer::kWidth), static_cast<int>(UiPlayer::kHeight), 96, 1920, 1080, 60});
        // Polling hangs on the engine's frame, so a request fails during a frame and not inside
        // the call that posts it.
        engine_.AddFrameHook([] { platform::Http::Get().Poll(); });
        services_.emplace(StartGameServices(
            engine_, [](std::string_view) { return true; },
            [this] {
                // The scene is made after the services, so the callback has to allow for there
                // being none yet.
                if (scene_) scene_->ActivateStartScreen();
            }));
        scene_ = std::make_unique<GameScene>(engine_, services_->state, services_->language, canvas, &services_->map);
    }
    ~HeadlessGame() {
        // The scene goes first, while the services it was built on and the platform pointers are
        // still in place. The pointers are then cleared because they lead to members of this
        // object.
        scene_.reset();
        platform::Http::Set(nullptr);
        platform::Application::Set(nullptr);
        platform::ShareSheet::Set(nullptr);
        platform::Links::Set(nullptr);
    }
    // Copying is barred because the platform holds pointers to this object's members and the
    // callbacks capture this.
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    UiPlayer::Game Hooks() {
        // The lambdas must stay in the order of the fields of UiPlayer::Game. They capture this,
        // so the hooks must not be called after the game is gone.
        return {[this] { engine_.Frame(kFrameSeconds); },
                [this] {
                    // The screens are asked for once the scene is ready; before that the name is
                    // empty, which Show prints as "(no screen)".
                    const Screen* shown = scene_->Ready() ? scene_->GetScreens().Shown() : nullptr;
                    return shown ? std::string(shown->Entry().name) : std::string();
                },
                [this](int x, int y) -> std::optional<platform::Vec2> {
                    const GameScene::MapView view = scene_->VisibleMap();
                    if (!view) return std::nullopt;
                    return view.camera->WorldToScreenPoint(view.map->grid.GetCellCenterWorld({x, y, 0}));
                },
                [] { return languages::IsRightToLeft(Language::GlobalLanguageVariable); },
                [this] { return application_.quitRequested; }};
    }
    // False while the scene is still being built, so it can be asked after every frame of the
    // start.
    bool StartScreenUp() const {
        if (!scene_->Ready()) return false;
        const Screen* shown = scene_->GetScreens().Shown();
        return shown && shown->Id() == ScreenId::showGameStartScreen;
    }
    bool Quit() const { return application_.quitRequested; }

    // Declared first, so it is destroyed last, after the scene that was built on it.
    platform::Canvas canvas;

private:
    PrintingLinks links_;
    PrintingShareSheet share_;
    platform::HeadlessApplication application_;
    OfflineHttp http_;
    // Declared ahead of the services and the scene, so it outlives both.
    platform::Engine engine_;
    std::optional<GameServices> services_;
    std::unique_ptr<GameScene> scene_;
};

}  // namespace

int PlayUi(std::istream& script, std::FILE* out) {
    // Must come before the player, which refers to its canvas and hooks.
    HeadlessGame game(out);
    UiPlayer player(game.canvas, game.Hooks(), [out](const std::string& line) {
        std::fprintf(out, "%s\n", line.c_str());
        // Flushed line by line, so what was printed survives if the run is cut short.
        std::fflush(out);
    });
    // The game is driven by the player's own frames without input, for at most 600 of them, or 10
    // seconds of game time.
    for (int i = 0; i < kMostStartFrames && !game.StartScreenUp(); ++i) player.Frame();
    if (!game.StartScreenUp()) {
        std::fprintf(stderr, "gridfront-playtest: the game did not reach its start screen\n");
        return 1;
    }
    const bool played = player.PlayScript(script);
    // Quitting is no failure in itself: the exit status depends on the commands that were played.
    if (game.Quit()) std::fprintf(out, "the game quit\n");
    return played ? 0 : 1;
}

}  // namespace gridfront::playtest
