#pragma once
// Fonts by path and text drawn into textures. A font is a description (family and style, or a
// file under assets/); the back end finds the font file, shapes nothing, and draws strictly left
// to right: right-to-left texts come here already in display order.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace platform {

struct Font {
    std::string path;    // the resource path it was loaded by; empty for the built-in default
    std::string family;  // e.g. "Noto Sans Arabic"
    std::string style;   // e.g. "Regular"
    std::string file;    // a font file under assets/, when the resource is a file
    bool operator==(const Font&) const = default;
    bool IsDefault() const { return path.empty() && file.empty(); }
};

class Fonts {
public:
    // "Fonts/NotoSansArabic-Regular": a font file under assets/ at that path (.ttf, .otf, .ttc),
    // else the installed Noto family the name spells. Nothing when the path names no font.
    static std::optional<Font> Load(std::string_view path);
    // The built-in default: Noto Sans, falling back to Noto Sans CJK for Chinese, Japanese and Korean.
    static Font Default() { return Font{{}, "Noto Sans", "Regular", {}}; }
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// Where a text sits in its box.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
    Font font = Fonts::Default();
    float size = 14;
    Color color = Color::Black();
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Distance between baselines as a factor of the font's line height. A negative value counts
    // as its size: texts arrive with their lines already in reading order.
    float lineSpacing = 1;
    bool wrap = true;      // break lines at the box width
    // The text reads right to left and comes in display order (its start at the right end of each
    // line). Wrapping then takes the words from the right end first, so the first line shown holds
    // the start of the text.
    bool rightToLeft = false;
    bool bestFit = false;  // shrink (down to bestFitMinSize) until the text fits the box
    float bestFitMinSize = 10;
    float bestFitMaxSize = 40;
    bool operator==(const TextStyle&) const = default;
};

// Where a text lands in a width x height box as the renderer would draw it: the rectangle its
// glyphs ink (texture pixels from the top left; empty for no text), its count of lines, and
// whether all of it shows (no line wider than the box, none left out for want of height).
struct TextMeasure {
    RectF ink;
    int lines = 0;
    bool fits = true;
};

// Draws texts. The SDL back end installs the real one; headless, texts come out as transparent
// textures of the asked size.
class ITextRenderer {
public:
    virtual ~ITextRenderer() = default;
    // The text drawn into a transparent width x height texture. Lines beyond the height are left
    // out from the last (one line always stays); what still does not fit is cut.
    virtual Texture RenderToTexture(const std::string& text, const TextStyle& style, int width, int height) = 0;
    // Without fonts a glyph counts as 0.6 of the size wide and a line as 1.2 of it tall, words
    // wrapping at the box's width; the SDL back end measures the real glyphs.
    virtual TextMeasure Measure(const std::string& text, const TextStyle& style, int width, int height);
};

// For tests: keeps every request.
class RecordingTextRenderer final : public ITextRenderer {
public:
    struct Request {
        std::string text;
        TextStyle style;
        int width = 0;
        int height = 0;
    };
    Texture RenderToTexture(const std::string& text, const TextStyle& style, int width, int height) override {
        requests.push_back({text, style, width, height});
        return Texture(width, height);
    }
    std::vector<Request> requests;
};

class TextRenderer {
public:
    static ITextRenderer& Get();
    static void Set(ITextRenderer* renderer);  // not owned; nullptr restores the headless one
};

}  // namespace platform
