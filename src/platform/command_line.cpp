/*
 * Reads the arguments from left to right into a CommandLine and stops at the first mistake. The
 * options read before the mistake stay set, so a caller has to look at error before using the
 * rest. The first argument is already treated as an option, so the program's own name must not be
 * in the list.
 */
#include "platform/command_line.h"

#include <charconv>

namespace platform {
namespace {
// Succeeds only when the whole text is one number in T's range: "12x" stops short of end and
// fails, and so does "-1" for an unsigned T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop goes on after the value: for
        // "--seed 7" at 0, i becomes 1 and the next turn starts at 2.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                line.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--version") {
            line.version = true;
        } else if (a == "--data-dir") {
            // This break leaves the for loop, with error already filled in by the lambda.
            if (!value(v)) break;
            if (v.empty()) { line.error = "--data-dir needs a folder"; break; }
            line.dataDir = v;
        } else if (a == "--asset-dir") {
            if (!value(v)) break;
            if (v.empty()) { line.error = "--asset-dir needs a folder"; break; }
            line.assetDir = v;
        } else if (a == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            if (!ParseNumber(v, seed)) { line.error = "--seed takes a whole number, not '" + v + "'"; break; }
            line.seed = seed;
        } else if (a == "--frames") {
            if (!value(v)) break;
            long frames = 0;
            // The type is signed, so "-5" parses and needs its own test; 0 is accepted.
            if (!ParseNumber(v, frames) || frames < 0) { line.error = "--frames takes a count, not '" + v + "'"; break; }
            line.frames = frames;
        } else if (a == "--screenshot") {
            if (!value(v)) break;
            if (v.empty()) { line.error = "--screenshot needs a file"; break; }
            line.screenshot = v;
        } else {
            line.error = "unknown option '" + a + "'";
            break;
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "Usage: gridfront [options]\n"
           "A turn-based strategy war game.\n"
           "\n"
           "Options:\n"
           "  --help             show this text and quit\n"
           "  --version          show the version and quit\n"
           "  --data-dir DIR     keep the save and settings in DIR instead of the user's data folder\n"
           "  --asset-dir DIR    read the game's assets from DIR instead of the installed ones (for tests)\n"
           "  --seed N           seed the random source with N (for repeatable runs)\n"
           "  --frames N         run N frames, then quit (for tests)\n"
           "  --screenshot FILE  save the window as a PNG after the last frame (for tests)\n";
}

}  // namespace platform
