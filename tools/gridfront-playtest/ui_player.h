#pragma once
// The headless player: the game's real scene and screens on the headless platform, played from a
// script as a person plays them, one command a line (see UiUsage). Each frame goes the way the
// window's frame goes: the pointer and the keys of the frame, the canvas laid out and handed the
// input, then the engine's frame of 1/60 s of the game's clock, so every wait of the game passes
// in frames and never in real time.
#include <cstdio>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/widgets.h"

namespace gridfront::playtest {

// The commands of a script, for the tool's usage text.
std::string UiUsage();

// The hands and eyes of the player on a canvas: it finds what a person sees, presses where a
// person presses and types what a person types, through the platform's input and the canvas's
// routing. What stands behind the canvas comes in through `Game`.
class UiPlayer {
public:
    struct Game {
        std::function<void()> frame;               // the engine's frame, after the canvas took the input
        std::function<std::string()> shownScreen;  // the name of the screen taking input
        // Where a map cell is in the window, when a map is shown.
        std::function<std::optional<platform::Vec2>(int x, int y)> cellPoint;
        std::function<bool()> rightToLeft;  // the language reads right to left
        std::function<bool()> quit;         // the game asked to quit
    };
    static constexpr float kWidth = 1280, kHeight = 800;

    // `say` takes each line the player prints.
    UiPlayer(platform::Canvas& canvas, Game game, std::function<void(const std::string&)> say);

    // One command (without its comment); false when it could not be played, the error line said.
    bool Play(std::string_view command, int lineNumber);
    // Every line of the script; false when some command could not be played (the rest was played).
    bool PlayScript(std::istream& script);
    // One frame as the window runs it, with this frame's input fed first.
    void Frame(const std::function<void(platform::Input&)>& feed = {});

    // What a person sees of one widget: a text, a button or a text field, and where it is.
    struct Seen {
        enum class Kind { Text, Button, Field } kind;
        std::string text;
        platform::RectF box;    // canvas units, as the last layout placed it
        platform::Vec2 centre;  // window pixels
        const platform::Widget* widget;
        bool pressable = false;  // a press at its centre reaches it and it takes the press
    };
    // Everything in sight, in reading order.
    std::vector<Seen> Look();

private:
    struct Place {
        float y, x;
        bool operator<(const Place& o) const { return y != o.y ? y < o.y : x < o.x; }
    };
    Place PlaceOf(const std::vector<Seen>& items) const;
    std::vector<Seen> Collect(const platform::Widget& w, const platform::RectF& clip, const platform::Label* caption);
    bool Fail(const std::string& what);
    void PressAt(platform::Vec2 at);
    void KeyDownUp(platform::Key key);
    bool Cell(std::string_view rest);
    bool Press(std::string_view rest);
    bool Type(std::string_view rest);
    bool KeyPress(std::string_view rest);
    bool Frames(std::string_view rest);
    bool Wheel(std::string_view rest);
    bool Show();

    platform::Canvas& canvas_;
    Game game_;
    std::function<void(const std::string&)> say_;
    int line_ = 0;
    bool rtl_ = false;
};

// Starts the game in the data folder already set (its settings and save file loaded, the random
// source seeded) in a window of UiPlayer's size, runs frames until the start screen is up, then
// plays the script, printing to `out` what `show` shows, the addresses the game would open and an
// error line for each command that could not be played. The exit status: 0 every command played,
// 1 some could not be (the rest of the script is played all the same) or the game did not start.
int PlayUi(std::istream& script, std::FILE* out);

}  // namespace gridfront::playtest
