/*
 * Draws the game's pictures from code, choosing what to draw from the words and numbers in an
 * image path. Painter::Paint splits the path into folder and name and hands them to one painter
 * function, which draws on a Canvas from back to front and returns the averaged-down texture
 * through Done. Variation comes from the trailing number or from a hash of the path or name, so
 * the same path gives the same picture again. The functions share constant palettes and no
 * changing state. Shapes are placed by literal coordinates that count on a 128-pixel square, apart
 * from the backgrounds and the animation sheets.
 */
#include "platform/painter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr float kPi = 3.14159265f;

// Runs the bytes through xor and multiply, then folds the high bits down, because callers take
// small remainders such as h % 10 that depend on the low bits. The seed changes the starting
// value, so one text can give unrelated numbers. Any edit to this function redraws all pictures
// that take their details from it.
std::uint64_t Hash(std::string_view text, std::uint64_t seed = 0) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// A small deterministic stream for the details of one picture.
struct Dice {
    std::uint64_t s;
    // The state must not be zero, since the shifts and xors in Next would then return zero for
    // good. Setting the lowest bit guarantees that, at the price that seeds 4 and 5 give the same
    // stream.
    explicit Dice(std::uint64_t seed) : s(seed | 1) {}
    std::uint64_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Returns 0 to n - 1. With n of zero or less it returns 0 without drawing a number, so the
    // stream does not move on.
    int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Picks one of 10000 steps from lo upwards and stops short of hi: Float(0, 6) with a remainder
    // of 2500 gives 1.5, and the largest result is 5.9994.
    float Float(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 10000) / 10000.0f; }
};

// The casts keep the low eight bits rather than clamping, so 256 would become 0. Callers keep
// their channels within 0 to 255.
constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

// Takes the hue in degrees and wraps it, so callers may pass sums such as hue + 40 or negative
// values; s and v are expected in 0 to 1. For Hsv(120, 1, 1), c is 1, x is 0 and m is 0, the third
// branch sets green to c, and the result is (0, 255, 0). Channels are cut to whole numbers, not
// rounded.
Color Hsv(float h, float s, float v) {
    h = std::fmod(h, 360.0f);
    if (h < 0) h += 360;
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return Rgb(static_cast<int>((r + m) * 255), static_cast<int>((g + m) * 255), static_cast<int>((b + m) * 255));
}

// The black it mixes towards carries the alpha of c, so both ends of the mix are equally opaque
// and darkening does not aim at another transparency.
Color Darker(Color c, float f) { return c.Mix(Rgb(0, 0, 0, c.a), f); }
Color Lighter(Color c, float f) { return c.Mix(Rgb(255, 255, 255, c.a), f); }

struct P {
    float x, y;
};

// Draws at twice the output size and averages down, which smooths every edge.
class Canvas {
public:
    // Callers work in output pixels with y growing downwards; the texture behind them has four
    // samples for each output pixel. W and H give the output size, not that of the texture.
    Canvas(int width, int height) : w_(width), h_(height), t_(width * 2, height * 2) {}
    int W() const { return w_; }
    int H() const { return h_; }

    void Fill(Color c) { t_.Fill(c); }

    // The base of the shape methods. It takes a bounding box in output pixels, clips it to the
    // texture and asks inside about the centre of each sample, so sample 0 is tested at 0.25.
    // Shapes may therefore hang over the edge of the canvas, and a box wholly outside runs no
    // loop. Colours are blended, so later shapes cover earlier ones and translucent ones let them
    // show. The box must enclose the shape, or the shape is cut off.
    template <class Inside>
    void Shape(float x0, float y0, float x1, float y1, Color c, Inside inside) {
        const int px0 = std::max(0, static_cast<int>(std::floor(x0 * 2)));
        const int py0 = std::max(0, static_cast<int>(std::floor(y0 * 2)));
        const int px1 = std::min(t_.Width() - 1, static_cast<int>(std::ceil(x1 * 2)));
        const int py1 = std::min(t_.Height() - 1, static_cast<int>(std::ceil(y1 * 2)));
        for (int py = py0; py <= py1; ++py)
            for (int px = px0; px <= px1; ++px)
                if (inside((px + 0.5f) / 2, (py + 0.5f) / 2)) t_.BlendPixel(px, py, c);
    }

    void Rect(float x, float y, float w, float h, Color c) {
        // Left and top edges belong to the rectangle, right and bottom ones do not. Neighbours
        // that share an edge thus neither overlap nor leave a gap: bands from 21 to 64 and from 64
        // to 107 meet cleanly.
        Shape(x, y, x + w, y + h, c, [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; });
    }
    void RoundRect(float x, float y, float w, float h, float r, Color c) {
        Shape(x, y, x + w, y + h, c, [&](float px, float py) {
            if (px < x || px >= x + w || py < y || py >= y + h) return false;
            // Finds the nearest point of the rectangle shrunk by r on all sides. Along the
            // straight edges just one axis differs, and in the corners the distance test cuts a
            // quarter circle. The radius may be at most half the shorter side, because std::clamp
            // needs its lower bound not above its upper one.
            const float cx = std::clamp(px, x + r, x + w - r);
            const float cy = std::clamp(py, y + r, y + h - r);
            return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
        });
    }
    void Ellipse(float cx, float cy, float rx, float ry, Color c) {
        // A radius of zero or less draws nothing, which also keeps the divisions below from
        // dividing by zero.
        if (rx <= 0 || ry <= 0) return;
        Shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float px, float py) {
            const float dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1;
        });
    }
    void Circle(float cx, float cy, float r, Color c) { Ellipse(cx, cy, r, r, c); }
    // The width is measured inwards from r: a ring with r 60 and width 5 covers distances 55 to
    // 60. A width of r or more fills the disc.
    void Ring(float cx, float cy, float r, float width, Color c) {
        Shape(cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
            const float d = std::hypot(px - cx, py - cy);
            return d <= r && d >= r - width;
        });
    }
    // A stretch of ring between two angles (radians, 0 to the right, clockwise on screen).
    void Arc(float cx, float cy, float r, float width, float a0, float a1, Color c) {
        Shape(cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
            const float d = std::hypot(px - cx, py - cy);
            if (d > r || d < r - width) return false;
            // atan2 answers within -pi to pi, so the angle is raised by full turns until it
            // reaches a0 and can be compared with a1. It is not lowered, so a0 must not lie below
            // -pi.
            float a = std::atan2(py - cy, px - cx);
            while (a < a0) a += 2 * kPi;
            return a <= a1;
        });
    }
    // Pie slice between two angles (radians, 0 to the right, clockwise on screen).
    void Sector(float cx, float cy, float r, float a0, float a1, Color c) {
        Shape(cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
            if (std::hypot(px - cx, py - cy) > r) return false;
            // The same lifting as in Arc. With a0 = pi and a1 = 2 pi, a point straight above the
            // centre has the angle -pi/2, is raised to 3 pi/2 and counts as inside. That pair of
            // angles therefore gives the upper half disc used for helmets and mine entrances.
            float a = std::atan2(py - cy, px - cx);
            while (a < a0) a += 2 * kPi;
            return a <= a1;
        });
    }
    // Fills by counting edge crossings to the right of a sample: an odd count is inside. Corners
    // may run in either direction and the outline may be concave, which the stars rely on. Fewer
    // than three points enclose nothing and are ignored.
    void Poly(const std::vector<P>& pts, Color c) {
        if (pts.size() < 3) return;
        float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
        for (auto p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        Shape(x0, y0, x1, y1, c, [&](float px, float py) {
            bool in = false;
            // j trails i by one and starts at the last point, so the closing edge is tested
            // without repeating the first point in the list.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                // An edge counts just when its ends lie on different sides of the sample's height.
                // That also skips level edges, so the division by the height difference cannot
                // meet zero.
                if ((pts[i].y > py) != (pts[j].y > py) &&
                    px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    in = !in;
            }
            return in;
        });
    }
    // Builds a rectangle around the segment, with flat ends exactly at the two points. A segment
    // without length has no direction to divide by and draws nothing.
    void Line(float xa, float ya, float xb, float yb, float width, Color c) {
        const float dx = xb - xa, dy = yb - ya;
        const float len = std::hypot(dx, dy);
        if (len <= 0) return;
        // Half the width, at right angles to the segment. For a level line of width 4 this is (0,
        // 2), so the stroke reaches two pixels above and two below.
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        Poly({{xa + nx, ya + ny}, {xb + nx, yb + ny}, {xb - nx, yb - ny}, {xa - nx, ya - ny}}, c);
    }
    // Alternates outer corners at r with inner ones at r * inner, so five points make ten corners
    // 36 degrees apart. The quarter turn taken off the angle puts the first tip at the top when
    // rotation is 0; positive rotation, in radians, turns clockwise on screen.
    void Star(float cx, float cy, float r, int points, float inner, float rotation, Color c) {
        std::vector<P> pts;
        for (int i = 0; i < points * 2; ++i) {
            const float a = rotation - kPi / 2 + i * kPi / points;
            const float rr = (i % 2 == 0) ? r : r * inner;
            pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        Poly(pts, c);
    }
    // The first corner points straight up at rotation 0. A triangle therefore stands on a level
    // base at cy + r / 2, which the trees depend on. Fewer than three sides end in Poly without
    // drawing.
    void RegularPolygon(float cx, float cy, float r, int sides, float rotation, Color c) {
        std::vector<P> pts;
        for (int i = 0; i < sides; ++i) {
            const float a = rotation - kPi / 2 + i * 2 * kPi / sides;
            pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        Poly(pts, c);
    }
    // Per-pixel shading of the whole canvas (terrain textures).
    template <class F>
    void PerPixel(F f) {
        // Overwrites the samples instead of blending, so it has to run before any shape is drawn.
        // The function is called for all four samples of an output pixel, with positions in output
        // pixels.
        for (int py = 0; py < t_.Height(); ++py)
            for (int px = 0; px < t_.Width(); ++px) t_.SetPixel(px, py, f((px + 0.5f) / 2, (py + 0.5f) / 2));
    }

    // Averaging turns each block of two by two samples into one pixel, which brings the picture
    // back to the size given to the constructor. The name is copied, so the texture does not
    // depend on the caller's text.
    Texture Done(std::string_view name) {
        Texture out = t_.Downsampled2x();
        out.name = std::string(name);
        return out;
    }

private:
    int w_, h_;
    Texture t_;
};

// ---- shared small symbols ----

void Shield(Canvas& c, float cx, float cy, float s, Color fill, Color rim) {
    // One outline at two scales around the same centre. The rim goes first at full size and the
    // fill covers it at 0.82, leaving a border: with s 54 the straight sides show about 10 pixels
    // of rim. s is half the width.
    auto shape = [&](float k, Color col) {
        c.Poly({{cx - s * k, cy - s * k * 0.9f},
                {cx + s * k, cy - s * k * 0.9f},
                {cx + s * k, cy},
                {cx, cy + s * k * 1.1f},
                {cx - s * k, cy}},
               col);
    };
    shape(1.0f, rim);
    shape(0.82f, fill);
}

// The eight spikes start in the centre and the body is painted over their inner ends, so the order
// matters. Spikes reach 1.45 r, and the knobs of a sea mine extend that to 1.65 r, which callers
// must leave room for.
void Mine(Canvas& c, float cx, float cy, float r, Color body, bool sea) {
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        c.Line(cx, cy, cx + std::cos(a) * r * 1.45f, cy + std::sin(a) * r * 1.45f, r * 0.28f, Darker(body, 0.3f));
        if (sea) c.Circle(cx + std::cos(a) * r * 1.45f, cy + std::sin(a) * r * 1.45f, r * 0.2f, Darker(body, 0.3f));
    }
    c.Circle(cx, cy, r, body);
    c.Circle(cx - r * 0.35f, cy - r * 0.35f, r * 0.25f, Lighter(body, 0.5f));
}

// The two stars have different numbers of points and different turns, so their tips do not line up
// and the burst looks irregular.
void Burst(Canvas& c, float cx, float cy, float r, Color outer, Color inner) {
    c.Star(cx, cy, r, 12, 0.55f, 0.1f, outer);
    c.Star(cx, cy, r * 0.65f, 9, 0.6f, 0.3f, inner);
    c.Circle(cx, cy, r * 0.25f, Lighter(inner, 0.6f));
}

// The tip lands exactly on (x1, y1). With width 10 the head is 22 long and spreads 17.6 to either
// side, and the shaft ends 17.6 before the tip so that its square end stays hidden under the head.
void Arrow(Canvas& c, float x0, float y0, float x1, float y1, float width, Color col) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0) return;
    const float ux = dx / len, uy = dy / len;
    const float head = width * 2.2f;
    c.Line(x0, y0, x1 - ux * head * 0.8f, y1 - uy * head * 0.8f, width, col);
    c.Poly({{x1, y1},
            {x1 - ux * head - uy * head * 0.8f, y1 - uy * head + ux * head * 0.8f},
            {x1 - ux * head + uy * head * 0.8f, y1 - uy * head - ux * head * 0.8f}},
           col);
}

// The four ticks run from 0.55 r to 1.15 r and so stick out of the ring. A radius of 54 needs
// about 62 pixels on each side of the centre.
void Crosshair(Canvas& c, float cx, float cy, float r, Color col) {
    c.Ring(cx, cy, r, r * 0.16f, col);
    c.Ring(cx, cy, r * 0.45f, r * 0.12f, col);
    c.Rect(cx - r * 0.07f, cy - r * 1.15f, r * 0.14f, r * 0.6f, col);
    c.Rect(cx - r * 0.07f, cy + r * 0.55f, r * 0.14f, r * 0.6f, col);
    c.Rect(cx - r * 1.15f, cy - r * 0.07f, r * 0.6f, r * 0.14f, col);
    c.Rect(cx + r * 0.55f, cy - r * 0.07f, r * 0.6f, r * 0.14f, col);
}

void Coin(Canvas& c, float cx, float cy, float r) {
    c.Circle(cx, cy, r, Rgb(176, 128, 20));
    c.Circle(cx, cy, r * 0.82f, Rgb(240, 196, 60));
    c.Rect(cx - r * 0.12f, cy - r * 0.55f, r * 0.24f, r * 1.1f, Rgb(176, 128, 20));
}

// r is half the length of the bars. They overlap in the middle, where a translucent colour would
// be blended twice and show as a square.
void Plus(Canvas& c, float cx, float cy, float r, Color col) {
    c.Rect(cx - r, cy - r * 0.3f, r * 2, r * 0.6f, col);
    c.Rect(cx - r * 0.3f, cy - r, r * 0.6f, r * 2, col);
}

void Cross(Canvas& c, float cx, float cy, float r, float w, Color col) {
    c.Line(cx - r, cy - r, cx + r, cy + r, w, col);
    c.Line(cx - r, cy + r, cx + r, cy - r, w, col);
}

void QuestionMark(Canvas& c, float cx, float cy, float s, Color col) {
    // The arc starts at the left, runs clockwise over the top and ends 72 degrees below the
    // right-hand side, above the stem. The sign reaches about 0.77 s above cy and 0.74 s below, so
    // cy is near its middle.
    c.Arc(cx, cy - s * 0.35f, s * 0.42f, s * 0.18f, -kPi, kPi / 2.5f, col);
    c.Rect(cx - s * 0.09f, cy - s * 0.02f, s * 0.18f, s * 0.35f, col);
    c.Circle(cx, cy + s * 0.62f, s * 0.12f, col);
}

// A soldier-like silhouette used by troop pictures.
void Figure(Canvas& c, float cx, float base, float h, Color col) {
    // base is the height of the feet on screen and everything is measured upwards from it in parts
    // of h, so figures of different sizes can share one ground line. The last stroke, beside the
    // right shoulder, reaches the full height h.
    c.Circle(cx, base - h * 0.86f, h * 0.12f, col);
    c.Ellipse(cx, base - h * 0.92f, h * 0.16f, h * 0.07f, col);
    c.Poly({{cx - h * 0.17f, base - h * 0.72f},
            {cx + h * 0.17f, base - h * 0.72f},
            {cx + h * 0.14f, base - h * 0.38f},
            {cx - h * 0.14f, base - h * 0.38f}},
           col);
    c.Line(cx - h * 0.08f, base - h * 0.4f, cx - h * 0.14f, base, h * 0.1f, col);
    c.Line(cx + h * 0.08f, base - h * 0.4f, cx + h * 0.14f, base, h * 0.1f, col);
    c.Line(cx + h * 0.15f, base - h * 0.66f, cx + h * 0.3f, base - h * 1.0f, h * 0.05f, col);
}

// A plain, case-sensitive search that also finds a word inside a longer one. The painters below
// mostly test in chains where the first hit wins, so the order of their tests is part of the
// result.
bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// Trailing number of a name such as "flag_17" (0 when none).
int TrailingNumber(std::string_view name) {
    // Walks back over the digits at the end: for "flag_17" start stops at 5 and the rest reads as
    // 17. Leading zeros do no harm, and a name made of digits alone is read whole.
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    if (start == name.size()) return 0;
    int value = 0;
    auto res = std::from_chars(name.data() + start, name.data() + name.size(), value);
    // A run of digits too long for an int makes from_chars report an error, and the name then
    // counts as having no number.
    return res.ec == std::errc{} ? value : 0;
}

// Flags, medals and ribbons pick from here by index modulo 12, so the length must stay 12 and a
// new order recolours them all. PaintFlag also names entries 2 and 4 directly as emblem colours.
const std::array<Color, 12> kFlagPalette = {Rgb(196, 30, 58),  Rgb(0, 122, 110),  Rgb(247, 181, 0),
                                            Rgb(30, 60, 150),  Rgb(245, 245, 240), Rgb(20, 20, 24),
                                            Rgb(230, 110, 20), Rgb(110, 40, 140), Rgb(60, 160, 60),
                                            Rgb(120, 190, 230), Rgb(140, 20, 30), Rgb(180, 150, 90)};

// ---- flags ----

void FlagEmblem(Canvas& c, int kind, float cx, float cy, float r, Color col) {
    // r is the reach from the centre to the outermost points. Kinds wrap at ten, so callers may
    // pass a raw number, but it should not be negative: a negative remainder matches no case and
    // falls to the hexagon.
    switch (kind % 10) {
        case 0: c.Star(cx, cy, r, 5, 0.42f, 0, col); break;
        case 1: c.Star(cx, cy, r, 6, 0.5f, 0, col); break;
        case 2: c.Circle(cx, cy, r * 0.8f, col); break;
        case 3: c.Poly({{cx, cy - r}, {cx + r * 0.7f, cy}, {cx, cy + r}, {cx - r * 0.7f, cy}}, col); break;
        case 4: c.Ring(cx, cy, r * 0.85f, r * 0.3f, col); break;
        case 5: c.RegularPolygon(cx, cy, r, 3, 0, col); break;
        case 6: Plus(c, cx, cy, r * 0.85f, col); break;
        case 7:
            c.Circle(cx, cy, r * 0.5f, col);
            for (int i = 0; i < 8; ++i) {
                const float a = i * kPi / 4;
                // The rays begin at 0.6 r while the disc ends at 0.5 r, which leaves a visible gap
                // between them.
                c.Line(cx + std::cos(a) * r * 0.6f, cy + std::sin(a) * r * 0.6f, cx + std::cos(a) * r,
                       cy + std::sin(a) * r, r * 0.16f, col);
            }
            break;
        case 8: c.Star(cx, cy, r, 8, 0.35f, 0.2f, col); break;
        default: c.RegularPolygon(cx, cy, r * 0.85f, 6, 0, col); break;
    }
}

Texture PaintFlag(std::string_view path, int number) {
    Canvas c(Painter::kSize, Painter::kSize);
    // The flag fills x from 2 to 126 and y from 21 to 107; the strips above and below are not
    // painted by the field.
    const float x0 = 2, y0 = 21, w = 124, h = 86;
    // A name without digits arrives here as 0 and gets the hidden flag too.
    if (number == 1000 || number <= 0) {
        // The flag of a country that stays hidden: neutral grey with a question mark.
        c.Rect(x0, y0, w, h, Rgb(120, 124, 130));
        c.Rect(x0, y0, w, 8, Rgb(90, 94, 100));
        c.Rect(x0, y0 + h - 8, w, 8, Rgb(90, 94, 100));
        QuestionMark(c, 64, 62, 34, Rgb(240, 240, 240));
        return c.Done(path);
    }
    // Design and colours repeat after 100 numbers. Number 37 gives i = 36, so pattern 6, emblem 3
    // and base 255 % 12 = 3.
    const int i = (number - 1) % 100;
    const int pattern = i % 10;
    // The hundreds shift the emblem, so 137 shares pattern and colours with 37 but carries emblem
    // 4 instead of 3.
    const int emblem = (i / 10 + number / 100) % 10;
    auto pick = [&](int k) { return kFlagPalette[static_cast<std::size_t>(k % 12)]; };
    const int base = (i * 7 + i / 10) % 12;
    // The offsets 0, 5 and 8 stay apart modulo 12, so the three field colours differ from one
    // another.
    Color a = pick(base), b = pick(base + 5), d = pick(base + 8);
    if (b == a) b = pick(base + 1);
    // The emblem is near-white unless one of the two main colours already is. With base 11, b is
    // entry 4, so the emblem takes entry 13 % 12 = 1 instead.
    Color em = (a == kFlagPalette[4] || b == kFlagPalette[4]) ? pick(base + 2) : kFlagPalette[4];
    if (em == a) em = kFlagPalette[2];
    // By default the emblem sits in the middle of the field; the patterns below move or shrink it
    // to fit a part of their design.
    float ex = 64, ey = y0 + h / 2, er = 20;
    switch (pattern) {
        case 0:
            c.Rect(x0, y0, w, h / 2, a);
            c.Rect(x0, y0 + h / 2, w, h / 2, b);
            ex = x0 + 28;
            ey = y0 + h / 4;
            er = 14;
            break;
        case 1:  // wide middle band, emblem towards the hoist
            c.Rect(x0, y0, w, h / 4, a);
            c.Rect(x0, y0 + h / 4, w, h / 2, d);
            c.Rect(x0, y0 + 3 * h / 4, w, h / 4 + 1, a);
            ex = x0 + 30;
            er = 15;
            break;
        case 2:  // hoist band over two stripes
            c.Rect(x0, y0, w, h / 2, b);
            c.Rect(x0, y0 + h / 2, w, h / 2, d);
            c.Rect(x0, y0, w * 0.3f, h, a);
            ex = x0 + w * 0.15f;
            er = 14;
            break;
        case 3:
            c.Rect(x0, y0, w, h, a);
            // The triangle covers the half below the diagonal from the top of the fly to the
            // bottom of the hoist, so the emblem goes to the upper left where the first colour
            // remains.
            c.Poly({{x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}, b);
            ex = x0 + 30;
            ey = y0 + 26;
            er = 15;
            break;
        case 4:
            c.Rect(x0, y0, w, h, a);
            c.Rect(x0, y0, w * 0.45f, h * 0.55f, b);
            ex = x0 + w * 0.225f;
            ey = y0 + h * 0.275f;
            er = 15;
            break;
        case 5:
            c.Rect(x0, y0, w, h, a);
            c.Line(x0, y0 + h, x0 + w, y0, 22, d);
            // The narrower stripe lies on the wider one and leaves an edging of 6 on both sides.
            c.Line(x0, y0 + h, x0 + w, y0, 10, b);
            ex = x0 + w * 0.22f;
            ey = y0 + h * 0.28f;
            er = 13;
            break;
        case 6:
            c.Rect(x0, y0, w, h, a);
            c.Rect(x0, y0 + h * 0.78f, w, h * 0.22f, b);
            c.Circle(64, y0 + h * 0.42f, 25, d);
            ey = y0 + h * 0.42f;
            er = 16;
            break;
        case 7:
            c.Rect(x0, y0, w, h, a);
            c.Rect(x0, y0 + h * 0.5f, w, h * 0.5f, b);
            c.Poly({{x0, y0}, {x0 + w * 0.42f, y0 + h / 2}, {x0, y0 + h}}, d);
            ex = x0 + w * 0.14f;
            er = 12;
            break;
        case 8:
            c.Rect(x0, y0, w, h, d);
            // Painting the inner field 10 pixels smaller on all sides leaves the first colour as a
            // frame.
            c.Rect(x0 + 10, y0 + 10, w - 20, h - 20, a);
            er = 22;
            break;
        default:
            c.Rect(x0, y0, w / 2, h / 2, a);
            c.Rect(x0 + w / 2, y0, w / 2, h / 2, b);
            c.Rect(x0, y0 + h / 2, w / 2, h / 2, b);
            c.Rect(x0 + w / 2, y0 + h / 2, w / 2, h / 2, a);
            c.Circle(64, y0 + h / 2, 24, d);
            er = 17;
            break;
    }
    // A narrow band along the fly edge marks every flag of the game as one of its own.
    if (pattern != 8) {
        // The band is 11 wide, with a darker line of 2 on its inner side. It would cover the
        // 10-pixel frame of pattern 8, which is left out above. Offset 3 differs from the field
        // offsets 0, 5 and 8, so the band stands out from the three field colours.
        c.Rect(x0 + w - 11, y0, 11, h, pick(base + 3));
        c.Rect(x0 + w - 11, y0, 2, h, Darker(pick(base + 3), 0.35f));
    }
    // Comes last so that neither the field nor the edge band can cover the emblem.
    FlagEmblem(c, emblem, ex, ey, er, em);
    return c.Done(path);
}

// ---- portraits ----

const std::array<Color, 5> kSkin = {Rgb(246, 214, 184), Rgb(228, 180, 140), Rgb(196, 142, 100), Rgb(150, 100, 66),
                                    Rgb(102, 66, 44)};
// Chosen by i / 20, so twenty consecutive numbers share a backdrop.
const std::array<Color, 5> kPortraitBack = {Rgb(70, 96, 120), Rgb(150, 120, 80), Rgb(96, 124, 80), Rgb(130, 80, 80),
                                            Rgb(90, 80, 120)};

Texture PaintPortrait(std::string_view path, int number, bool admiral) {
    Canvas c(Painter::kSize, Painter::kSize);
    // Numbers below 1 count as 1, and the choices made from i repeat after 100. Number 101 thus
    // has the headgear and skin of number 1, though the hashed details can still differ with the
    // path.
    const int i = (std::max(number, 1) - 1) % 100;
    // Headgear, skin and backdrop are the digits of i in steps of 4, 5 and 5, so the hundred
    // values of i give a hundred combinations. For i = 37 they are 1, 4 and 1, and 1 + 4 * 4 + 1 *
    // 20 is 37 again.
    const int headgear = i % 4;
    const Color skin = kSkin[static_cast<std::size_t>((i / 4) % 5)];
    const Color back = kPortraitBack[static_cast<std::size_t>((i / 20) % 5)];
    // Medals, hair, glasses and beard are drawn from this stream in that order, so a draw added
    // early changes all later details. The two services use different hash seeds.
    Dice dice(Hash(path, admiral ? 7 : 3));
    c.RoundRect(0, 0, 128, 128, 14, back);
    c.Circle(64, 56, 58, Lighter(back, 0.18f));
    const Color uniform = admiral ? Rgb(24, 36, 72) : (i % 3 == 0 ? Rgb(86, 96, 56) : i % 3 == 1 ? Rgb(120, 104, 70)
                                                                                                  : Rgb(70, 80, 70));
    // Shoulders and collar.
    c.Ellipse(64, 134, 56, 40, uniform);
    c.Poly({{52, 96}, {76, 96}, {64, 116}}, admiral ? Rgb(240, 240, 240) : Darker(uniform, 0.3f));
    // The neck is painted before the face, which then covers its upper end.
    c.Rect(59, 84, 10, 14, Darker(skin, 0.12f));
    c.Rect(14, 104, 22, 6, Rgb(212, 170, 40));  // epaulettes
    c.Rect(92, 104, 22, 6, Rgb(212, 170, 40));
    // One to four medals, 5 wide and 7 apart; the fourth ends at x = 102.
    const int medals = 1 + dice.Int(4);
    for (int m = 0; m < medals; ++m)
        c.Rect(76 + m * 7, 112, 5, 9, kFlagPalette[static_cast<std::size_t>((i + m * 3) % 12)]);
    // Head.
    c.Ellipse(38, 64, 5, 8, skin);
    c.Ellipse(90, 64, 5, 8, skin);
    // The face spans x from 38 to 90, the centres of the two ears, so it hides their inner halves
    // and leaves the outer ones showing.
    c.Ellipse(64, 62, 26, 31, skin);
    // One outcome in three is grey. The colour is shared by brows, moustache, beard and the short
    // hair of a bareheaded general, so they match.
    const Color hair = dice.Int(3) == 0 ? Rgb(180, 180, 180) : Rgb(50 + dice.Int(60), 36 + dice.Int(30), 24);
    c.Rect(52, 56, 9, 3, hair);
    c.Rect(67, 56, 9, 3, hair);
    c.Circle(56, 63, 2.6f, Rgb(30, 30, 30));
    c.Circle(72, 63, 2.6f, Rgb(30, 30, 30));
    if (dice.Int(4) == 0) {
        c.Ring(56, 63, 6.5f, 1.6f, Rgb(40, 40, 40));
        c.Ring(72, 63, 6.5f, 1.6f, Rgb(40, 40, 40));
    }
    c.Poly({{64, 66}, {60, 76}, {66, 76}}, Darker(skin, 0.15f));
    switch (dice.Int(3)) {
        case 0: c.Ellipse(64, 80, 10, 3, hair); break;                        // moustache
        // The skin-coloured ellipse frees the mouth again from the beard, and the mouth line comes
        // afterwards so that it stays visible.
        case 1: c.Ellipse(64, 86, 20, 9, hair), c.Ellipse(64, 82, 12, 5, skin); break;  // beard
        default: break;
    }
    c.Rect(58, 83, 12, 2, Darker(skin, 0.4f));
    // Headgear: four kinds per service, so the hundred portraits stay apart.
    if (!admiral) {
        // Headgear comes after the face because it has to cover the top of the head.
        const Color cap = Darker(uniform, 0.1f);
        switch (headgear) {
            case 0:  // peaked cap
                c.Ellipse(64, 36, 34, 13, cap);
                c.Rect(38, 36, 52, 9, Darker(cap, 0.25f));
                c.Ellipse(64, 46, 26, 5, Rgb(24, 24, 24));
                c.Star(64, 36, 5, 5, 0.45f, 0, Rgb(230, 190, 50));
                break;
            case 1:  // beret
                c.Ellipse(58, 37, 33, 11, Rgb(120, 24, 32));
                c.Circle(40, 40, 5, Rgb(230, 190, 50));
                break;
            case 2:  // helmet
                // Angles from pi to 2 pi are the upper half on screen, which makes the dome; the
                // brim below hides its flat edge.
                c.Sector(64, 46, 32, kPi, 2 * kPi, Darker(uniform, 0.15f));
                c.Rect(30, 43, 68, 5, Darker(uniform, 0.35f));
                break;
            default:  // bare head, short hair
                c.Ellipse(64, 38, 25, 11, hair);
                break;
        }
    } else {
        switch (headgear) {
            case 0:  // white peaked cap
                c.Ellipse(64, 36, 35, 12, Rgb(246, 246, 246));
                c.Rect(38, 36, 52, 9, Rgb(20, 24, 40));
                c.Ellipse(64, 46, 26, 5, Rgb(16, 16, 16));
                c.Circle(64, 40, 5, Rgb(230, 190, 50));
                break;
            case 1:  // navy cap with gold band
                c.Ellipse(64, 36, 34, 12, Rgb(20, 28, 60));
                c.Rect(38, 37, 52, 8, Rgb(212, 170, 40));
                c.Ellipse(64, 46, 26, 5, Rgb(16, 16, 16));
                break;
            case 2:  // bicorne
                c.Ellipse(64, 34, 44, 12, Rgb(16, 20, 36));
                c.Circle(64, 32, 5, Rgb(230, 190, 50));
                break;
            default:  // grey hair, no cap
                c.Ellipse(64, 38, 25, 11, Rgb(170, 170, 170));
                break;
        }
        // A second gold bar under the epaulettes, drawn for the navy alone.
        c.Rect(14, 110, 22, 3, Rgb(212, 170, 40));
        c.Rect(92, 110, 22, 3, Rgb(212, 170, 40));
    }
    return c.Done(path);
}

// ---- cities ----

Texture PaintCity(std::string_view path, int number) {
    Canvas c(Painter::kSize, Painter::kSize);
    const int n = std::max(number, 1);
    // The arithmetic is in whole numbers from left to right: number 2 gives 360 / 32 = 11, times 7
    // is 77 degrees, and number 3 gives 154. Stepping by seven places on a wheel of 32 keeps
    // neighbouring numbers far apart in hue, and number 33 returns to the hue of 1. Saturation and
    // brightness vary as well, with the remainders by 2 and 3.
    const Color roof = Hsv(static_cast<float>((n - 1) * 360 / 32 * 7 % 360), n % 2 ? 0.75f : 0.55f,
                           n % 3 == 0 ? 0.7f : 0.9f);
    Dice dice(Hash(path));
    c.Ellipse(64, 112, 58, 12, Rgb(0, 0, 0, 70));
    // Wall, towers and houses; the roofs carry the owner's colour.
    c.Rect(12, 84, 104, 26, Rgb(170, 160, 140));
    // Seven battlements, 9 wide and 15 apart. They start at y 78 and the wall at 84, so 6 pixels
    // stand out above it.
    for (int k = 0; k < 7; ++k) c.Rect(12 + k * 15, 78, 9, 8, Rgb(170, 160, 140));
    c.Rect(54, 92, 20, 18, Rgb(70, 50, 40));
    const int houses = 3 + dice.Int(2);
    for (int k = 0; k < houses; ++k) {
        const float hw = 18 + dice.Float(0, 6);
        // Three houses stand 32 apart and four stand 24 apart. The widths stay below 24, so the
        // walls do not overlap; the roofs, 3 wider on both sides, may.
        const float hx = 16 + k * (96.0f / houses);
        const float hh = 26 + dice.Float(0, 30);
        const float top = 84 - hh;
        c.Rect(hx, top, hw, hh, Rgb(226, 214, 190));
        c.Poly({{hx - 3, top}, {hx + hw / 2, top - 14}, {hx + hw + 3, top}}, roof);
        // Windows go down in steps of 10 as long as they start above y 80. A house 26 high has its
        // top at 58 and gets two, at 64 and 74; a taller one gets more.
        for (float wy = top + 6; wy < 80; wy += 10) c.Rect(hx + hw / 2 - 3, wy, 6, 5, Rgb(60, 70, 90));
    }
    // The towers are painted after the houses and stand in front of them, with roofs and pennant
    // in the same owner's colour.
    c.Rect(26, 30, 12, 54, Rgb(150, 140, 124));
    c.Poly({{23, 30}, {32, 12}, {41, 30}}, roof);
    c.Rect(92, 40, 12, 44, Rgb(150, 140, 124));
    c.Poly({{89, 40}, {98, 24}, {107, 40}}, roof);
    c.Rect(96, 6, 2, 20, Rgb(60, 60, 60));
    c.Poly({{98, 6}, {114, 11}, {98, 16}}, roof);
    return c.Done(path);
}

// ---- resource sites and resource icons ----

void ResourceSymbol(Canvas& c, std::string_view name, float cx, float cy, float s) {
    // The first matching word decides, so a name such as "oil_plant" is drawn as oil, not as a
    // plant. s is about the full size of the symbol, which is centred on (cx, cy).
    if (Has(name, "wood") || Has(name, "timber") || Has(name, "lumber")) {
        c.Rect(cx - s * 0.08f, cy, s * 0.16f, s * 0.5f, Rgb(110, 70, 30));
        c.RegularPolygon(cx, cy - s * 0.15f, s * 0.45f, 3, 0, Rgb(40, 130, 50));
        c.RegularPolygon(cx, cy - s * 0.4f, s * 0.35f, 3, 0, Rgb(50, 150, 60));
    } else if (Has(name, "coal")) {
        c.Circle(cx - s * 0.2f, cy + s * 0.1f, s * 0.25f, Rgb(30, 30, 32));
        c.Circle(cx + s * 0.2f, cy + s * 0.15f, s * 0.22f, Rgb(45, 45, 50));
        c.Circle(cx, cy - s * 0.15f, s * 0.24f, Rgb(20, 20, 22));
    } else if (Has(name, "oil") || Has(name, "petrol")) {
        c.Poly({{cx, cy - s * 0.55f}, {cx + s * 0.35f, cy + s * 0.1f}, {cx, cy + s * 0.45f},
                {cx - s * 0.35f, cy + s * 0.1f}},
               Rgb(20, 20, 24));
        // The disc rounds off the lower part of the pointed shape above, and together they make
        // the drop.
        c.Circle(cx, cy + s * 0.1f, s * 0.35f, Rgb(20, 20, 24));
    } else if (Has(name, "gas")) {
        c.Circle(cx, cy + s * 0.12f, s * 0.3f, Rgb(60, 120, 230));
        c.Poly({{cx - s * 0.3f, cy + s * 0.1f}, {cx, cy - s * 0.55f}, {cx + s * 0.3f, cy + s * 0.1f}},
               Rgb(60, 120, 230));
        c.Circle(cx, cy + s * 0.18f, s * 0.14f, Rgb(170, 210, 255));
    } else if (Has(name, "gold")) {
        c.Poly({{cx - s * 0.5f, cy + s * 0.3f}, {cx - s * 0.35f, cy}, {cx + s * 0.35f, cy}, {cx + s * 0.5f, cy + s * 0.3f}},
               Rgb(230, 180, 30));
        c.Poly({{cx - s * 0.3f, cy}, {cx - s * 0.18f, cy - s * 0.28f}, {cx + s * 0.18f, cy - s * 0.28f}, {cx + s * 0.3f, cy}},
               Rgb(250, 210, 60));
    } else if (Has(name, "silver")) {
        c.Poly({{cx - s * 0.5f, cy + s * 0.3f}, {cx - s * 0.35f, cy}, {cx + s * 0.35f, cy}, {cx + s * 0.5f, cy + s * 0.3f}},
               Rgb(170, 176, 186));
        c.Poly({{cx - s * 0.3f, cy}, {cx - s * 0.18f, cy - s * 0.28f}, {cx + s * 0.18f, cy - s * 0.28f}, {cx + s * 0.3f, cy}},
               Rgb(215, 220, 228));
    } else if (Has(name, "iron") || Has(name, "steel") || Has(name, "metal") || Has(name, "alumin") ||
               Has(name, "copper")) {
        // The three looks share one ingot shape; names that matched iron, steel or metal alone get
        // the grey.
        const Color col = Has(name, "copper") ? Rgb(190, 100, 50) : Has(name, "alumin") ? Rgb(200, 206, 214)
                                                                                       : Rgb(110, 110, 120);
        c.Poly({{cx - s * 0.5f, cy + s * 0.25f}, {cx - s * 0.3f, cy - s * 0.15f}, {cx + s * 0.3f, cy - s * 0.15f},
                {cx + s * 0.5f, cy + s * 0.25f}},
               col);
        c.Rect(cx - s * 0.3f, cy - s * 0.15f, s * 0.6f, s * 0.06f, Lighter(col, 0.4f));
    } else if (Has(name, "uran")) {
        c.Circle(cx, cy, s * 0.5f, Rgb(240, 210, 40));
        for (int k = 0; k < 3; ++k) {
            // Three blades of one radian, about 57 degrees, stand 120 degrees apart, the first
            // pointing up.
            const float a = -kPi / 2 + k * 2 * kPi / 3;
            c.Sector(cx, cy, s * 0.42f, a - 0.5f, a + 0.5f, Rgb(20, 20, 20));
        }
        // The yellow disc cuts the blades away from the middle before the smaller black one is set
        // in it, which leaves the yellow gap around the hub.
        c.Circle(cx, cy, s * 0.12f, Rgb(240, 210, 40));
        c.Circle(cx, cy, s * 0.08f, Rgb(20, 20, 20));
    } else if (Has(name, "food") || Has(name, "wheat") || Has(name, "grain") || Has(name, "farm") ||
               Has(name, "corn")) {
        c.Line(cx, cy + s * 0.5f, cx, cy - s * 0.4f, s * 0.07f, Rgb(170, 130, 40));
        for (int k = 0; k < 4; ++k) {
            const float yy = cy - s * 0.35f + k * s * 0.18f;
            c.Ellipse(cx - s * 0.1f, yy, s * 0.1f, s * 0.06f, Rgb(230, 190, 70));
            c.Ellipse(cx + s * 0.1f, yy, s * 0.1f, s * 0.06f, Rgb(230, 190, 70));
        }
    } else if (Has(name, "fish")) {
        c.Ellipse(cx - s * 0.05f, cy, s * 0.38f, s * 0.2f, Rgb(80, 150, 200));
        c.Poly({{cx + s * 0.25f, cy}, {cx + s * 0.5f, cy - s * 0.2f}, {cx + s * 0.5f, cy + s * 0.2f}}, Rgb(80, 150, 200));
        c.Circle(cx - s * 0.25f, cy - s * 0.04f, s * 0.04f, Rgb(20, 20, 20));
    } else if (Has(name, "water")) {
        c.Circle(cx, cy + s * 0.12f, s * 0.3f, Rgb(60, 140, 230));
        c.Poly({{cx - s * 0.29f, cy + s * 0.05f}, {cx, cy - s * 0.5f}, {cx + s * 0.29f, cy + s * 0.05f}},
               Rgb(60, 140, 230));
    } else if (Has(name, "stone") || Has(name, "marble") || Has(name, "rock")) {
        c.Poly({{cx - s * 0.5f, cy + s * 0.3f}, {cx - s * 0.3f, cy - s * 0.2f}, {cx + s * 0.1f, cy - s * 0.35f},
                {cx + s * 0.5f, cy + s * 0.3f}},
               Rgb(150, 146, 140));
    } else if (Has(name, "rubber") || Has(name, "cotton") || Has(name, "plant")) {
        c.Circle(cx, cy - s * 0.1f, s * 0.35f, Rgb(60, 150, 70));
        c.Rect(cx - s * 0.06f, cy, s * 0.12f, s * 0.45f, Rgb(100, 70, 40));
    } else {
        // A kind with no drawing of its own: a crate marked with a colour of its name.
        const Color col = Hsv(static_cast<float>(Hash(name) % 360), 0.6f, 0.85f);
        // The hue for the straps is hashed from the whole name, so a kind keeps its colour from
        // run to run, but "icon_x" and "x" hash apart and may differ.
        c.Rect(cx - s * 0.4f, cy - s * 0.35f, s * 0.8f, s * 0.7f, Rgb(160, 120, 70));
        c.Rect(cx - s * 0.4f, cy - s * 0.06f, s * 0.8f, s * 0.12f, col);
        c.Rect(cx - s * 0.06f, cy - s * 0.35f, s * 0.12f, s * 0.7f, col);
    }
}

Texture PaintResource(std::string_view path, std::string_view name) {
    Canvas c(Painter::kSize, Painter::kSize);
    // Names with this prefix get the bare symbol on a disc; others become a building with the
    // symbol as a small badge.
    if (Has(name, "icon_")) {
        c.Circle(64, 64, 60, Rgb(240, 236, 224));
        c.Ring(64, 64, 60, 5, Rgb(120, 110, 90));
        ResourceSymbol(c, name, 64, 66, 80);
        return c.Done(path);
    }
    // A site: the kind's building behind its resource.
    c.Ellipse(64, 110, 58, 14, Rgb(110, 150, 70));
    if (Has(name, "mine") || Has(name, "quarry")) {
        c.Poly({{10, 104}, {50, 34}, {82, 50}, {118, 104}}, Rgb(130, 116, 100));
        c.Sector(64, 104, 22, kPi, 2 * kPi, Rgb(30, 24, 20));
        c.Line(30, 104, 98, 104, 4, Rgb(90, 60, 30));
    } else if (Has(name, "field") || Has(name, "farm") || Has(name, "plantation") || Has(name, "well") ||
               Has(name, "rig")) {
        c.Rect(12, 86, 104, 20, Rgb(150, 120, 60));
        for (int k = 0; k < 6; ++k) c.Line(16 + k * 18, 88, 24 + k * 18, 104, 3, Rgb(120, 94, 40));
        // Derricks are added on top of the strips, for wells and rigs and also for a name such as
        // "oil_field", which came in through "field".
        if (Has(name, "well") || Has(name, "rig") || Has(name, "oil")) {
            c.Line(30, 90, 44, 20, 4, Rgb(60, 60, 70));
            c.Line(58, 90, 44, 20, 4, Rgb(60, 60, 70));
            c.Line(34, 60, 54, 60, 3, Rgb(60, 60, 70));
        }
    } else {
        // What is neither a mine nor a field becomes a factory: a wall, three saw-tooth roofs, a
        // chimney with translucent smoke and lit windows.
        c.Rect(16, 54, 68, 50, Rgb(150, 60, 50));
        c.Poly({{16, 54}, {38, 38}, {38, 54}}, Rgb(120, 46, 40));
        c.Poly({{38, 54}, {60, 38}, {60, 54}}, Rgb(120, 46, 40));
        c.Poly({{60, 54}, {84, 38}, {84, 54}}, Rgb(120, 46, 40));
        c.Rect(70, 16, 10, 40, Rgb(100, 100, 104));
        c.Circle(80, 12, 7, Rgb(200, 200, 200, 180));
        for (int k = 0; k < 3; ++k) c.Rect(22 + k * 20, 70, 10, 10, Rgb(250, 220, 120));
    }
    // The badge is painted over the site and hides its lower right part, so the resource stays
    // readable in front of any building.
    c.Circle(92, 84, 30, Rgb(250, 248, 240));
    c.Ring(92, 84, 30, 3, Rgb(90, 80, 60));
    ResourceSymbol(c, name, 92, 86, 44);
    return c.Done(path);
}

// ---- units, markers, indicators and icons ----

void UnitSilhouette(Canvas& c, std::string_view n, Color col) {
    // The first matching word decides, and the order settles names that hold several.
    // "aircraft_carrier" must meet "carrier" before "air", and "anti_aircraft" must meet "anti"
    // before it, or both would be drawn as planes.
    const Color dark = Darker(col, 0.35f);
    if (Has(n, "troop") || Has(n, "soldier") || Has(n, "infantry")) {
        // The darker figure goes first and stands behind; the second is larger and stands 4 pixels
        // lower, which reads as nearer.
        Figure(c, 46, 108, 80, dark);
        Figure(c, 82, 112, 84, col);
    } else if (Has(n, "apc")) {
        c.RoundRect(14, 56, 100, 34, 8, col);
        c.Poly({{14, 56}, {34, 40}, {90, 40}, {114, 56}}, Lighter(col, 0.15f));
        for (int k = 0; k < 4; ++k) c.Circle(28 + k * 24, 94, 11, Rgb(40, 40, 40));
    } else if (Has(n, "tank")) {
        c.RoundRect(10, 74, 108, 26, 12, Rgb(50, 50, 50));
        for (int k = 0; k < 5; ++k) c.Circle(24 + k * 20, 87, 7, Rgb(110, 110, 110));
        c.Poly({{16, 74}, {24, 58}, {104, 58}, {112, 74}}, col);
        c.RoundRect(40, 40, 44, 20, 6, Lighter(col, 0.1f));
        c.Rect(82, 46, 40, 7, dark);
    } else if (Has(n, "artiller")) {
        c.Line(30, 90, 112, 34, 10, dark);
        c.Rect(26, 80, 40, 14, col);
        c.Circle(40, 98, 16, Rgb(60, 50, 40));
        c.Circle(40, 98, 6, Rgb(150, 140, 120));
        c.Line(20, 92, 6, 110, 6, dark);
    } else if (Has(n, "anti") || Has(n, "aa")) {
        c.RoundRect(24, 84, 80, 20, 6, col);
        c.Line(60, 86, 100, 30, 7, dark);
        c.Line(70, 86, 110, 34, 7, dark);
        c.Circle(64, 84, 14, Lighter(col, 0.1f));
    } else if (Has(n, "transport") || Has(n, "ship") || Has(n, "carrier") || Has(n, "battle") ||
               Has(n, "destroy") || Has(n, "sea")) {
        // The water is laid down first so that the hull, reaching down to y 100, covers its
        // surface at y 96.
        c.Rect(0, 96, 128, 32, Rgb(60, 120, 200));
        c.Poly({{8, 78}, {120, 78}, {106, 100}, {20, 100}}, col);
        if (Has(n, "carrier")) {
            c.Rect(4, 72, 120, 7, Lighter(col, 0.2f));
            c.Rect(84, 56, 14, 16, dark);
        } else if (Has(n, "transport")) {
            c.Rect(30, 60, 60, 18, Lighter(col, 0.25f));
            c.Rect(36, 52, 12, 8, Rgb(180, 60, 40));
            c.Rect(56, 52, 12, 8, Rgb(60, 140, 60));
        } else {
            c.Rect(50, 56, 28, 22, dark);
            c.Rect(60, 40, 6, 16, dark);
            c.Line(80, 70, 116, 62, 5, dark);
            c.Line(46, 70, 12, 62, 5, dark);
        }
    } else if (Has(n, "submarine")) {
        // The water starts at y 70, above the hull, so the tower and the periscope alone break the
        // surface.
        c.Rect(0, 70, 128, 58, Rgb(40, 90, 170));
        c.Ellipse(64, 86, 54, 13, col);
        c.RoundRect(52, 64, 22, 18, 4, col);
        c.Rect(62, 52, 4, 12, dark);
    } else if (Has(n, "heli")) {
        c.Ellipse(58, 70, 30, 18, col);
        c.Line(80, 66, 120, 58, 7, col);
        c.Rect(12, 46, 96, 4, dark);
        c.Rect(56, 48, 4, 10, dark);
        c.Line(40, 92, 80, 92, 4, dark);
    } else if (Has(n, "drone") || Has(n, "uav")) {
        c.Line(22, 30, 106, 98, 8, dark);
        c.Line(22, 98, 106, 30, 8, dark);
        for (P p : {P{22, 30}, P{106, 98}, P{22, 98}, P{106, 30}}) c.Ring(p.x, p.y, 16, 4, col);
        // The body comes last and hides the crossing of the arms; the four rotor rings sit on
        // their ends.
        c.RoundRect(48, 50, 32, 28, 8, col);
    } else if (Has(n, "fighter") || Has(n, "interceptor") || Has(n, "jet")) {
        // Corners are mirrored around x = 64. Moving one means moving its partner by the same
        // amount the other way, here and in the other aircraft outline.
        c.Poly({{64, 6}, {74, 44}, {116, 100}, {116, 110}, {72, 96}, {76, 118}, {64, 112}, {52, 118}, {56, 96},
                {12, 110}, {12, 100}, {54, 44}},
               col);
        c.Ellipse(64, 40, 5, 12, Lighter(col, 0.5f));
    } else if (Has(n, "bomber") || Has(n, "air") ||
               Has(n, "jet") || Has(n, "plane")) {
        c.Poly({{64, 8}, {72, 40}, {120, 72}, {120, 82}, {72, 68}, {70, 100}, {86, 114}, {86, 120}, {64, 112},
                {42, 120}, {42, 114}, {58, 100}, {56, 68}, {8, 82}, {8, 72}, {56, 40}},
               col);
    } else if (Has(n, "nuclear") || Has(n, "atom")) {
        c.Circle(64, 64, 54, Rgb(240, 210, 40));
        for (int k = 0; k < 3; ++k) {
            const float a = -kPi / 2 + k * 2 * kPi / 3;
            c.Sector(64, 64, 46, a - 0.5f, a + 0.5f, Rgb(20, 20, 20));
        }
        c.Circle(64, 64, 11, Rgb(20, 20, 20));
    } else if (Has(n, "missile") || Has(n, "abm") || Has(n, "rocket")) {
        c.Poly({{64, 6}, {76, 30}, {76, 96}, {52, 96}, {52, 30}}, col);
        c.Poly({{52, 78}, {36, 108}, {52, 100}}, dark);
        c.Poly({{76, 78}, {92, 108}, {76, 100}}, dark);
        c.Poly({{56, 100}, {72, 100}, {64, 124}}, Rgb(250, 140, 30));
    } else {
        // A unit kind with no drawing of its own: its insignia.
        c.Circle(64, 64, 50, col);
        c.Star(64, 64, 34, 5, 0.45f, 0, Rgb(250, 250, 250));
    }
}

// All branches end in a picture, since unknown names pass on to UnitSilhouette, which has an
// insignia as its last resort. The result is therefore not empty.
std::optional<Texture> PaintUnitsFolder(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    const Color green = Rgb(40, 170, 70), red = Rgb(210, 40, 40), grey = Rgb(90, 96, 100);
    if (Has(n, "land_mine")) {
        const Color body = Has(n, "red") ? red : Has(n, "green") ? green : grey;
        // The explosion is painted before the mine, so the mine stays visible in front of it.
        if (Has(n, "explode")) Burst(c, 64, 64, 62, Rgb(250, 120, 20), Rgb(255, 220, 60));
        c.Ellipse(64, 84, 50, 14, Rgb(110, 90, 60));
        Mine(c, 64, 68, 30, body, false);
    } else if (Has(n, "sea_mine")) {
        const Color body = Has(n, "red") ? red : Has(n, "green") ? green : Rgb(50, 54, 60);
        if (Has(n, "explode")) Burst(c, 64, 60, 62, Rgb(250, 120, 20), Rgb(255, 220, 60));
        Mine(c, 64, 58, 28, body, true);
        // Water is painted over the mine and is slightly transparent, so the lower spikes, which
        // reach below y 96, shimmer through it.
        c.Rect(8, 96, 112, 14, Rgb(60, 130, 210, 220));
        c.Line(64, 86, 64, 120, 4, Rgb(60, 60, 60));
    } else if (Has(n, "fortify_shield")) {
        const Color fill = Has(n, "green") ? green : Has(n, "red") ? red : Has(n, "activated") ? Rgb(230, 180, 30)
                                                                                              : Rgb(110, 120, 140);
        Shield(c, 64, 60, 54, fill, Rgb(40, 40, 48));
        c.Rect(58, 30, 12, 56, Rgb(255, 255, 255, 200));
        c.Rect(40, 46, 48, 12, Rgb(255, 255, 255, 200));
    } else if (Has(n, "target")) {
        Crosshair(c, 64, 64, 54, Rgb(200, 30, 30));
    } else if (Has(n, "main_city") || Has(n, "captured_city")) {
        c.Circle(64, 64, 60, Has(n, "captured") ? Rgb(190, 80, 40) : Rgb(230, 180, 30));
        c.Rect(30, 64, 68, 34, Rgb(250, 250, 250));
        c.Poly({{26, 64}, {64, 30}, {102, 64}}, Rgb(250, 250, 250));
        if (Has(n, "captured")) {
            c.Rect(86, 18, 4, 40, Rgb(40, 40, 40));
            c.Poly({{90, 18}, {112, 26}, {90, 34}}, Rgb(200, 30, 30));
        } else {
            c.Star(64, 78, 14, 5, 0.45f, 0, Rgb(230, 180, 30));
        }
    } else if (Has(n, "icon_unit_") || Has(n, "icon_sea_unit_")) {
        // Skill icons: a badge, army green or navy blue, with the skill's sign.
        const Color badge = Has(n, "sea_unit") ? Rgb(30, 60, 130) : Rgb(70, 100, 50);
        c.Circle(64, 64, 60, Rgb(230, 200, 90));
        // The badge is 7 pixels smaller in radius than the gold disc under it, which leaves the
        // rim.
        c.Circle(64, 64, 53, badge);
        const Color w = Rgb(250, 250, 250);
        if (Has(n, "extra_attack")) {
            c.Line(34, 34, 94, 94, 10, w), c.Line(94, 34, 34, 94, 10, w);
            c.Rect(26, 84, 20, 8, w), c.Rect(82, 84, 20, 8, w);
        } else if (Has(n, "extra_movement")) {
            Arrow(c, 28, 64, 100, 64, 12, w);
            Arrow(c, 28, 40, 80, 40, 6, w);
        } else if (Has(n, "join_forces")) {
            Arrow(c, 26, 36, 62, 62, 9, w), Arrow(c, 26, 92, 62, 66, 9, w), Arrow(c, 64, 64, 104, 64, 9, w);
        } else if (Has(n, "anti_mines")) {
            // The third word of the name's family matters here as well: with "sea" in it the mine
            // gets knobs on its spikes. The red stroke comes last, across the mine.
            Mine(c, 64, 64, 22, Rgb(200, 200, 200), Has(n, "sea"));
            c.Line(28, 100, 100, 28, 9, red);
        } else if (Has(n, "place_mines")) {
            Mine(c, 56, 70, 22, Rgb(200, 200, 200), Has(n, "sea"));
            Plus(c, 96, 34, 14, w);
        } else if (Has(n, "disband")) {
            Cross(c, 64, 64, 30, 14, w);
        } else if (Has(n, "turn_cost")) {
            c.Poly({{38, 28}, {90, 28}, {64, 64}}, w), c.Poly({{38, 100}, {90, 100}, {64, 64}}, w);
            c.Rect(34, 22, 60, 6, w), c.Rect(34, 100, 60, 6, w);
        } else if (Has(n, "storm")) {
            c.Ellipse(64, 46, 34, 18, Rgb(200, 206, 214));
            c.Poly({{66, 56}, {48, 84}, {62, 84}, {52, 110}, {82, 74}, {68, 74}, {78, 56}}, Rgb(250, 220, 40));
        } else {
            c.Star(64, 64, 36, 5, 0.45f, 0, w);
        }
    } else {
        // The weapons of the depot and the unit lists.
        const Color col = Has(n, "ship") || Has(n, "submarine") || Has(n, "carrier") ? Rgb(110, 118, 130)
                                                                                      : Rgb(96, 110, 64);
        // The colour was chosen above from the name, grey for ships, submarines and carriers and
        // olive for the rest; the same name now selects the shape.
        UnitSilhouette(c, n, col);
    }
    return c.Done(path);
}

std::optional<Texture> PaintIcon(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    const Color green = Rgb(40, 180, 70), red = Rgb(215, 45, 45), orange = Rgb(245, 150, 30);
    if (Has(n, "dot")) {
        const Color col = Has(n, "green") ? green : Has(n, "orange") ? orange : red;
        if (Has(n, "_btn")) c.RoundRect(6, 6, 116, 116, 24, Rgb(240, 240, 240)), c.Ring(64, 64, 46, 4, Darker(col, 0.4f));
        // On a button the disc shrinks to 38 so that a gap of 4 remains inside the ring, which
        // covers 42 to 46.
        c.Circle(64, 64, Has(n, "_btn") ? 38 : 44, col);
        c.Circle(52, 50, 12, Lighter(col, 0.55f));
    } else if (Has(n, "active")) {
        // The word is also found in "inactive", so such a name lands here too and is red unless it
        // contains "green".
        const Color col = Has(n, "green") ? green : red;
        c.Ring(64, 64, 58, 12, col);
        c.Circle(64, 64, 30, col);
    } else if (Has(n, "enter")) {
        c.RoundRect(10, 10, 108, 108, 18, Rgb(40, 110, 200));
        Arrow(c, 24, 64, 94, 64, 16, Rgb(250, 250, 250));
        c.Rect(98, 30, 10, 68, Rgb(250, 250, 250));
    } else if (Has(n, "select")) {
        const float t = 12;
        // Draws the level bars of four corner brackets; the next line adds the upright ones. Each
        // start is the canvas size minus the bar's own length or thickness, so the bottom right
        // bar begins at (88, 116) and ends at the corner.
        for (P p : {P{0, 0}, P{128 - 40, 0}, P{0, 128 - t}, P{128 - 40, 128 - t}}) c.Rect(p.x, p.y, 40, t, green);
        for (P p : {P{0, 0}, P{128 - t, 0}, P{0, 128 - 40}, P{128 - t, 128 - 40}}) c.Rect(p.x, p.y, t, 40, green);
    } else if (Has(n, "money")) {
        Coin(c, 54, 70, 46);
        c.Circle(100, 30, 24, green);
        Plus(c, 100, 30, 15, Rgb(255, 255, 255));
    } else if (Has(n, "question")) {
        c.Circle(64, 64, 60, Rgb(90, 100, 120));
        QuestionMark(c, 64, 58, 52, Rgb(255, 255, 255));
    } else if (Has(n, "envelope")) {
        c.RoundRect(8, 26, 112, 78, 8, Rgb(240, 236, 220));
        c.Poly({{10, 30}, {64, 74}, {118, 30}, {118, 40}, {64, 84}, {10, 40}}, Rgb(180, 160, 120));
    } else if (Has(n, "no_ads")) {
        c.Circle(64, 64, 60, red);
        c.Circle(64, 64, 48, Rgb(255, 255, 255));
        c.RoundRect(30, 46, 68, 36, 6, Rgb(60, 60, 60));
        c.Line(26, 26, 102, 102, 12, red);
    } else if (Has(n, "technology")) {
        c.Star(64, 64, 56, 10, 0.8f, 0, Rgb(120, 130, 150));
        c.Circle(64, 64, 24, Rgb(240, 240, 240));
    } else if (Has(n, "information")) {
        c.Circle(64, 64, 60, Rgb(40, 110, 200));
        c.Circle(64, 34, 9, Rgb(255, 255, 255));
        c.Rect(56, 52, 16, 48, Rgb(255, 255, 255));
    } else if (Has(n, "locked")) {
        c.Ring(64, 50, 30, 10, Rgb(150, 150, 160));
        // The body covers the lower half of the ring, and what remains above it looks like the
        // shackle.
        c.Rect(26, 54, 76, 60, Rgb(220, 170, 40));
        c.Circle(64, 78, 9, Rgb(60, 50, 20));
        c.Rect(60, 80, 8, 20, Rgb(60, 50, 20));
    } else {
        // Tells Paint that no icon matched; it then falls back to PaintGeneric. Other painters
        // draw their own fallback instead.
        return std::nullopt;
    }
    return c.Done(path);
}

std::optional<Texture> PaintMovement(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    const Color white = Rgb(255, 255, 255);
    if (Has(n, "join")) {
        Arrow(c, 14, 24, 58, 62, 12, white), Arrow(c, 14, 104, 58, 66, 12, white), Arrow(c, 62, 64, 116, 64, 12, white);
    } else if (Has(n, "war")) {
        Burst(c, 64, 64, 58, Rgb(220, 40, 30), Rgb(255, 190, 40));
    } else {
        // Movement marks are drawn white so the layer's tint colours them.
        c.Circle(64, 64, 40, Rgb(255, 255, 255, 110));
        // The arrow lies on a translucent disc, so after tinting the disc stays fainter than the
        // arrow.
        Arrow(c, 30, 64, 104, 64, 16, white);
    }
    return c.Done(path);
}

// ---- badges, spy, war, diplomacy, technology ----

Texture PaintAchievement(std::string_view path, int number) {
    Canvas c(Painter::kSize, Painter::kSize);
    // Thirty designs: tens choose the metal and units the emblem. Number 17 gives i = 16, so the
    // silver tone with emblem 6, a plus. Numbers below 1 count as 1, and 31 looks like 1.
    const int i = (std::max(number, 1) - 1) % 30;
    const Color metal = i / 10 == 0 ? Rgb(196, 120, 60) : i / 10 == 1 ? Rgb(196, 200, 210) : Rgb(240, 196, 50);
    const Color ribbonA = kFlagPalette[static_cast<std::size_t>((i * 5) % 12)];
    // Seven places further on in a palette of twelve, so the two halves of the ribbon differ in
    // colour.
    const Color ribbonB = kFlagPalette[static_cast<std::size_t>((i * 5 + 7) % 12)];
    c.Poly({{40, 4}, {64, 4}, {64, 60}, {44, 60}}, ribbonA);
    c.Poly({{64, 4}, {88, 4}, {84, 60}, {64, 60}}, ribbonB);
    // The medal covers the lower ends of the ribbon; the darker disc leaves a rim of 7 around the
    // metal.
    c.Circle(64, 82, 42, Darker(metal, 0.3f));
    c.Circle(64, 82, 35, metal);
    FlagEmblem(c, i % 10, 64, 82, 24, Darker(metal, 0.45f));
    return c.Done(path);
}

void SpyFigure(Canvas& c, Color back) {
    // Fills the square with the backdrop and builds the figure from the shoulders up. The hat
    // follows the face so that its brim covers the forehead, and the shoulders run off the lower
    // edge, where Shape clips them.
    c.RoundRect(0, 0, 128, 128, 16, back);
    c.Ellipse(64, 124, 48, 40, Rgb(30, 30, 34));
    c.Ellipse(64, 56, 22, 26, Rgb(226, 190, 160));
    c.Ellipse(64, 34, 40, 8, Rgb(30, 30, 34));
    c.RoundRect(40, 12, 48, 24, 8, Rgb(30, 30, 34));
    c.RoundRect(44, 52, 16, 9, 3, Rgb(20, 20, 20));
    c.RoundRect(68, 52, 16, 9, 3, Rgb(20, 20, 20));
    c.Rect(58, 55, 12, 3, Rgb(20, 20, 20));
    c.Poly({{50, 84}, {78, 84}, {64, 110}}, Rgb(220, 220, 220));
}

Texture PaintSpy(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    const int number = TrailingNumber(n);
    const std::uint64_t h = Hash(n);
    // Numbered pictures step 47 degrees per number, so number 3 gets 141. As 47 shares no factor
    // with 360, hues repeat only after 360 numbers. Without a number the hash of the name decides.
    SpyFigure(c, Hsv(static_cast<float>(number > 0 ? number * 47 % 360 : h % 360), 0.45f, 0.55f));
    // The mission's sign in the lower right.
    c.Circle(100, 100, 24, Rgb(250, 250, 250));
    // The first matching word picks the sign. Names that match none get an emblem by number, or by
    // hash when there is none, in a hue stepped by 83 so that it moves differently from the
    // backdrop.
    if (Has(n, "money")) Coin(c, 100, 100, 19);
    else if (Has(n, "election")) c.Rect(88, 92, 24, 18, Rgb(60, 60, 160)), c.Rect(94, 84, 12, 10, Rgb(250, 250, 250));
    else if (Has(n, "frame")) c.Ring(100, 100, 16, 5, Rgb(160, 110, 40));
    else if (Has(n, "war_room")) Crosshair(c, 100, 100, 15, Rgb(200, 30, 30));
    else if (Has(n, "communication")) c.Line(100, 84, 100, 114, 4, Rgb(60, 60, 60)), c.Line(86, 86, 114, 114, 5, Rgb(210, 40, 40));
    else if (Has(n, "icon")) c.Circle(100, 100, 10, Rgb(30, 30, 34));
    else FlagEmblem(c, static_cast<int>(number > 0 ? number : static_cast<int>(h % 10)), 100, 100, 15,
                    Hsv(static_cast<float>((number * 83 + 20) % 360), 0.8f, 0.75f));
    return c.Done(path);
}

Texture PaintWar(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    const int number = TrailingNumber(n);
    const std::uint64_t h = Hash(n);
    // The same scheme as for the spy pictures with a step of 37 degrees, so equal numbers in the
    // two folders mostly get different hues.
    const float hue = static_cast<float>(number > 0 ? number * 37 % 360 : h % 360);
    c.RoundRect(0, 0, 128, 128, 16, Hsv(hue, 0.5f, 0.35f));
    if (Has(n, "mission")) {
        Crosshair(c, 64, 64, 50, Rgb(240, 240, 240));
    } else if (Has(n, "commando")) {
        Figure(c, 64, 118, 100, Rgb(20, 20, 20));
        Burst(c, 100, 30, 22, Rgb(220, 60, 20), Rgb(255, 200, 60));
    } else if (Has(n, "stealth")) {
        c.Rect(0, 70, 128, 58, Rgb(30, 70, 140));
        c.Ellipse(64, 90, 50, 12, Rgb(20, 20, 24));
        c.RoundRect(54, 70, 20, 16, 4, Rgb(20, 20, 24));
    } else {
        // hue + 20 may pass 360; Hsv wraps it.
        Burst(c, 64, 64, 56, Hsv(hue + 20, 0.85f, 0.95f), Rgb(255, 220, 80));
        FlagEmblem(c, number > 0 ? number : static_cast<int>(h % 10), 64, 64, 18, Rgb(60, 20, 10));
    }
    return c.Done(path);
}

Texture PaintDiplomacy(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    // The order carries the meaning: the place in this list plus one is the level on the gauge,
    // from war at 1 to alliance at 10.
    static const std::array<std::string_view, 10> kLevels = {"state_of_war", "hostile", "tense",   "strained",
                                                             "neutral",      "cordial", "cooperative", "friendly",
                                                             "partner",      "allies"};
    int level = 0;
    // The loop does not stop at a hit, so a name holding several of the words gets the highest
    // level.
    for (std::size_t k = 0; k < kLevels.size(); ++k)
        if (Has(n, kLevels[k])) level = static_cast<int>(k) + 1;
    if (Has(n, "shipments")) {
        c.Circle(64, 64, 60, Rgb(60, 90, 130));
        c.Rect(34, 50, 60, 44, Rgb(190, 150, 90));
        c.Rect(34, 66, 60, 6, Rgb(140, 100, 50));
        // The arrow points down to the crate for a name with "coming" and up and away from it for
        // any other shipment.
        if (Has(n, "coming")) Arrow(c, 64, 8, 64, 46, 9, Rgb(100, 230, 120));
        else Arrow(c, 64, 46, 64, 6, 9, Rgb(250, 120, 90));
        return c.Done(path);
    }
    // A name without a known word still gets a level from 1 to 10, and the same one each time.
    if (level == 0) level = static_cast<int>(Hash(n) % 10) + 1;
    // A gauge from red (war) to green (alliance) with as many lit segments as the level.
    const Color col = Hsv(static_cast<float>((level - 1) * 12), 0.85f, 0.85f);
    c.Circle(64, 64, 62, Rgb(40, 44, 50));
    for (int k = 0; k < 10; ++k) {
        // Segments start at the top and run clockwise, 36 degrees apiece, less 0.06 radians at
        // either end for the gaps.
        const float a0 = -kPi / 2 + k * 2 * kPi / 10 + 0.06f;
        c.Sector(64, 64, 58, a0, a0 + 2 * kPi / 10 - 0.12f, k < level ? col : Rgb(80, 84, 90));
    }
    // Covers the middle of the slices, so what is left is a ring from 40 to 58.
    c.Circle(64, 64, 40, Rgb(40, 44, 50));
    if (level == 1) {
        c.Line(42, 42, 86, 86, 8, Rgb(230, 230, 230)), c.Line(86, 42, 42, 86, 8, Rgb(230, 230, 230));
    } else if (level == 10) {
        c.Ellipse(52, 64, 20, 12, Rgb(240, 200, 160)), c.Ellipse(76, 64, 20, 12, Rgb(200, 150, 110));
    } else {
        // Levels 2 to 9 show that many dots in rows of three. Level 5 fills the row at y 48 and
        // puts two dots, left and middle, at y 61.
        for (int k = 0; k < level; ++k) c.Circle(64 + (k % 3 - 1) * 18.0f, 48 + (k / 3) * 13.0f, 5, col);
    }
    return c.Done(path);
}

Texture PaintGeneric(std::string_view path, std::string_view n) {
    Canvas c(Painter::kSize, Painter::kSize);
    const std::uint64_t h = Hash(n);
    const Color back = Hsv(static_cast<float>(h % 360), 0.55f, 0.6f);
    c.RoundRect(4, 4, 120, 120, 20, back);
    c.RoundRect(12, 12, 104, 104, 16, Lighter(back, 0.2f));
    // Both words are searched anywhere in the name, so "t_" inside a longer word also leads to the
    // cogwheel.
    if (Has(n, "t_") || Has(n, "tech")) {
        c.Star(64, 64, 44, 10, 0.78f, static_cast<float>(h % 7) * 0.1f, Rgb(240, 240, 245));
        c.Circle(64, 64, 18, back);
        c.Circle(64, 64, 8, Rgb(240, 240, 245));
    } else {
        // The shift takes other bits than the hue. Since 360 is a multiple of 10, h % 10 would
        // follow directly from h % 360 and tie each backdrop colour to one emblem.
        FlagEmblem(c, static_cast<int>((h >> 8) % 10), 64, 64, 40, Rgb(245, 245, 245));
    }
    return c.Done(path);
}

// ---- terrain and map previews ----

// Value noise that wraps every `period` lattice cells, so tiles join without seams.
float Noise(float x, float y, int period, std::uint64_t seed) {
    auto lattice = [&](int ix, int iy) {
        // The second remainder is needed because % keeps the sign of a negative number: with
        // period 4, -1 becomes 3. Lattice points one period apart thus share a value, and that is
        // what makes the noise wrap.
        ix = ((ix % period) + period) % period;
        iy = ((iy % period) + period) % period;
        std::uint64_t v = seed ^ (static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull) ^
                          (static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full);
        v ^= v >> 31;
        v *= 0xBF58476D1CE4E5B9ull;
        v ^= v >> 29;
        return static_cast<float>(v % 10000) / 10000.0f;
    };
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float tx = x - x0, ty = y - y0;
    // Eases the position inside the cell so that the slope is zero at lattice points; straight
    // blending would show creases along the cell borders.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = lattice(x0, y0), b = lattice(x0 + 1, y0), c = lattice(x0, y0 + 1), d = lattice(x0 + 1, y0 + 1);
    // Blends along x on the upper and the lower edge of the cell, then between the two along y.
    // The result lies from 0 to just below 1.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float u, float v, std::uint64_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    // Adds four layers with 4, 8, 16 and 32 cells, each half as strong as the one before. Because
    // u and v are multiplied by the same period that Noise wraps at, the range 0 to 1 stays
    // seamless in every layer. The strengths add up to 0.9375, and dividing by that sum brings the
    // result back to the range of Noise.
    for (int o = 0, period = 4; o < 4; ++o, period *= 2) {
        sum += Noise(u * period, v * period, period, seed + o) * amp;
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

// PaletteFor fills this by position, so a new or moved member must be matched in all four of its
// lists, or colours end up under the wrong names without an error.
struct TerrainPalette {
    Color plain, plainAlt, forest, trunk, hills, beach, sea, deep, rock, peak;
};

TerrainPalette PaletteFor(std::string_view category) {
    // Any category other than the three named ones gets the green set at the end.
    if (category == "Desert")
        return {Rgb(224, 192, 124), Rgb(210, 172, 104), Rgb(70, 140, 60),  Rgb(120, 86, 50), Rgb(196, 150, 90),
                Rgb(238, 214, 160), Rgb(40, 140, 180),  Rgb(22, 90, 140),  Rgb(170, 90, 60), Rgb(200, 120, 80)};
    if (category == "Snowfield")
        return {Rgb(236, 242, 248), Rgb(218, 230, 242), Rgb(40, 90, 70),    Rgb(80, 60, 50),   Rgb(200, 214, 230),
                Rgb(160, 168, 176), Rgb(50, 90, 140),   Rgb(26, 52, 96),    Rgb(150, 200, 230), Rgb(250, 252, 255)};
    if (category == "Volcano")
        return {Rgb(96, 86, 82),  Rgb(78, 70, 68),  Rgb(46, 40, 38),  Rgb(30, 26, 24), Rgb(70, 62, 58),
                Rgb(40, 38, 40),  Rgb(30, 80, 90),  Rgb(16, 46, 60),  Rgb(34, 28, 28), Rgb(250, 110, 20)};
    return {Rgb(100, 164, 72), Rgb(118, 176, 82), Rgb(36, 110, 44),   Rgb(100, 70, 40), Rgb(130, 160, 80),
            Rgb(232, 214, 150), Rgb(48, 112, 196), Rgb(24, 66, 146),  Rgb(120, 116, 110), Rgb(245, 245, 245)};
}

Texture PaintTerrain(std::string_view path, std::string_view category, std::string_view name) {
    const TerrainPalette pal = PaletteFor(category);
    const std::uint64_t seed = Hash(path);
    const bool volcano = category == "Volcano";
    const bool snow = category == "Snowfield";
    Canvas c(Painter::kSize, Painter::kSize);
    const bool water = name == "sea" || name == "deep_sea";
    // Names without a line below, such as "forest", keep the plain ground, and their objects are
    // drawn on top of it.
    Color base = pal.plain;
    if (name == "plain_alt") base = pal.plainAlt;
    else if (name == "hills") base = pal.hills;
    else if (name == "beach") base = pal.beach;
    else if (name == "sea") base = pal.sea;
    else if (name == "deep_sea") base = pal.deep;
    else if (name == "mountain") base = pal.rock;
    c.PerPixel([&](float x, float y) {
        const float u = x / 128, v = y / 128;
        const float n = Fbm(u, v, seed);
        // The strength grows with the distance from 0.5, so the change from darker to lighter
        // passes through the plain base without a step. A value of 0.75 mixes in 0.4 of the
        // lighter tone.
        Color col = base.Mix(n > 0.5f ? Lighter(base, 0.25f) : Darker(base, 0.25f), std::fabs(n - 0.5f) * 1.6f);
        if (water) {
            // u * 3 puts three whole waves across the tile, so they meet at the left and right
            // edges. The noise bends them, and the v term makes them slant.
            const float wave = std::sin((u * 3 + Noise(u * 4, v * 4, 4, seed) * 0.6f) * 2 * kPi + v * 24);
            // Just the top of the sine is brightened, about an eighth of each wave, which gives
            // thin crests.
            if (wave > 0.92f) col = Lighter(col, 0.3f);
            // Ice floes replace the colour, crest included, where a second noise is high. Its
            // shifted seed keeps them independent of the shading.
            if (snow && name == "sea" && Fbm(u, v, seed + 9) > 0.68f) col = Rgb(232, 240, 248);
        }
        if (name == "beach") {
            const float wet = Noise(u * 4, v * 4, 4, seed + 3);
            if (wet > 0.72f) col = col.Mix(pal.sea, 0.55f);
        }
        // Values close to 0.5 lie along winding lines between high and low areas, so this narrow
        // range draws glowing cracks instead of patches.
        if (volcano && (name == "plain_alt" || name == "mountain") && std::fabs(Fbm(u, v, seed + 5) - 0.5f) < 0.025f)
            col = pal.peak;
        return col;
    });
    // Objects are painted after the shading, since PerPixel would wipe them out, and are shifted
    // slightly by numbers that stay the same for one path.
    Dice dice(seed);
    if (name == "forest") {
        for (int k = 0; k < 7; ++k) {
            // Four trees stand in the first row and three in the second, set 15 to the right to
            // fill the gaps. Tree 5 starts from (59, 90), and both coordinates then move by up to
            // 4.
            const float tx = 14 + (k % 4) * 30 + (k / 4) * 15 + dice.Float(-4, 4);
            const float ty = 42 + (k / 4) * 48 + dice.Float(-4, 4);
            c.Rect(tx - 2.5f, ty + 10, 5, 14, pal.trunk);
            if (category == "Desert") {
                for (int l = 0; l < 5; ++l) {
                    // Five fronds fan out from left over the top to right; the smaller vertical
                    // reach flattens the crown.
                    const float a = kPi + l * kPi / 4;
                    c.Line(tx, ty + 8, tx + std::cos(a) * 16, ty + 8 + std::sin(a) * 9, 4, pal.forest);
                }
            } else if (volcano) {
                c.Line(tx, ty + 10, tx - 8, ty - 4, 3, pal.trunk), c.Line(tx, ty + 6, tx + 7, ty - 8, 3, pal.trunk);
            } else {
                // Two triangles, the upper one smaller and lighter, make a fir; on snow a white
                // tip is added on top.
                c.RegularPolygon(tx, ty, 15, 3, 0, pal.forest);
                c.RegularPolygon(tx, ty - 9, 11, 3, 0, Lighter(pal.forest, 0.12f));
                if (snow) c.RegularPolygon(tx, ty - 13, 6, 3, 0, Rgb(250, 252, 255));
            }
        }
    } else if (name == "hills") {
        for (int k = 0; k < 3; ++k) {
            // The middle hill lies 40 lower than its neighbours, so the three do not form a
            // straight row.
            const float hx = 24 + k * 40 + dice.Float(-6, 6), hy = 54 + (k % 2) * 40;
            c.Ellipse(hx, hy, 24, 16, Lighter(base, 0.2f));
            c.Ellipse(hx + 5, hy + 5, 18, 9, Darker(base, 0.12f));
        }
    } else if (name == "mountain") {
        // Impassable: a ridge of peaks (glacier on snowfields, glowing lava rock on volcanoes).
        for (int k = 0; k < 3; ++k) {
            const float px = 22 + k * 42 + dice.Float(-5, 5), top = 14 + (k % 2) * 22;
            const Color rock = snow ? Rgb(170, 210, 235) : Lighter(pal.rock, 0.15f);
            c.Poly({{px - 30, 118}, {px, top}, {px + 30, 118}}, rock);
            // Repaints the right part of the peak darker, as if the light came from the left.
            c.Poly({{px, top}, {px + 30, 118}, {px + 6, 118}}, Darker(rock, 0.25f));
            if (volcano) {
                c.Poly({{px - 7, top + 12}, {px, top}, {px + 7, top + 12}}, pal.peak);
                c.Line(px, top + 12, px - 8, top + 50, 3, pal.peak);
            } else {
                c.Poly({{px - 9, top + 18}, {px, top}, {px + 9, top + 18}}, pal.peak);
            }
        }
    }
    return c.Done(path);
}

std::string_view CategoryOfMapName(std::string_view name) {
    // Earlier lines win when a name holds words of several kinds, and the capitals must match. The
    // results are literals, so the view stays valid after the call.
    if (Has(name, "Frozen") || Has(name, "Iceland") || Has(name, "Tundra") || Has(name, "Tutorial")) return "Snowfield";
    if (Has(name, "Desert") || Has(name, "Scorched")) return "Desert";
    if (Has(name, "Volcano") || Has(name, "Inferno") || Has(name, "Ash")) return "Volcano";
    return "World";
}

Texture PaintMapPreview(std::string_view path, std::string_view name) {
    const TerrainPalette pal = PaletteFor(CategoryOfMapName(name));
    const std::uint64_t seed = Hash(name);
    const bool watery = Has(name, "Sea") || Has(name, "Island") || Has(name, "Armada") || Has(name, "Coastal") ||
                        Has(name, "Lake") || Has(name, "Sunken");
    // Gives 2 to 6 countries, fixed by the name.
    const int countries = 2 + static_cast<int>(seed % 5);
    Canvas c(Painter::kSize, Painter::kSize);
    c.PerPixel([&](float x, float y) {
        const float u = x / 128, v = y / 128;
        float land = Fbm(u, v, seed);
        const float edge = std::min({u, v, 1 - u, 1 - v});
        // Lowers the land near the border so that the sea surrounds it. At the edge 0.18 is taken
        // off, at a distance of 0.36 nothing, and in the centre, where edge is 0.5, 0.07 is added.
        if (watery) land -= 0.18f - edge * 0.5f;
        // The land value is cut into sea below 0.38, beach below 0.42, rock above 0.68 and plain
        // between. The tint below repeats the last two limits and has to change with them.
        Color col = land < 0.38f ? pal.sea : land < 0.42f ? pal.beach : land > 0.68f ? pal.rock : pal.plain;
        if (land >= 0.42f && land <= 0.68f) {
            // Country regions tinted by their colour.
            const int region = static_cast<int>(u * countries) % countries;
            // Countries are upright strips of equal width, with hues spread evenly: three of them
            // get 0, 120 and 240. Mixing in a quarter keeps the ground recognisable.
            col = col.Mix(Hsv(static_cast<float>(region * 360 / countries), 0.8f, 0.9f), 0.25f);
        }
        // Darkens one output pixel in sixteen in both directions as a map grid. The position is
        // cut to a whole number, so both samples of a pixel agree.
        const int gx = static_cast<int>(x) % 16, gy = static_cast<int>(y) % 16;
        if (gx == 0 || gy == 0) col = Darker(col, 0.12f);
        return col;
    });
    return c.Done(path);
}

Texture PaintBackground(std::string_view path, int number) {
    // Backgrounds are wide instead of square, so their coordinates run to 256 and 144.
    Canvas c(256, 144);
    const float hue = static_cast<float>((number * 53) % 360);
    const std::uint64_t seed = Hash(path);
    // The shade goes from dark at the top to lighter at the bottom, and the dark skyline drawn
    // next stands out against it.
    c.PerPixel([&](float, float y) { return Hsv(hue, 0.5f, 0.25f).Mix(Hsv(hue + 30, 0.35f, 0.65f), y / 144); });
    Dice dice(seed);
    for (int k = 0; k < 14; ++k) {
        // Fourteen blocks start 19 apart, the last near x 247, so the skyline covers the full
        // width; some overlap and some leave gaps.
        const float bw = 12 + dice.Float(0, 16), bh = 20 + dice.Float(0, 60), bx = k * 19.0f + dice.Float(-4, 4);
        c.Rect(bx, 144 - bh, bw, bh, Hsv(hue, 0.3f, 0.15f));
    }
    return c.Done(path);
}

// A looping animation as a sheet of 4 x 3 cells with the last two empty (ten frames): a victory
// is a golden star that grows and turns inside a burst of rays, a defeat a grey flag that sinks
// on its pole, anything else a pulsing ring. Each frame is a pure function of the path and its
// number.
Texture PaintAnimationSheet(std::string_view path, std::string_view name) {
    constexpr int kColumns = 4, kRows = 3, kFrames = 10, kCell = 128;
    Canvas c(kColumns * kCell, kRows * kCell);
    const bool victory = name.find("win") != std::string_view::npos;
    const bool defeat = name.find("lost") != std::string_view::npos;
    const float hue = static_cast<float>(Hash(path) % 360);
    for (int f = 0; f < kFrames; ++f) {
        // Cells are filled row by row: frame 9 goes to column 1 of row 2 and starts at (128, 256).
        // Nothing clips to a cell, so drawings must stay within 64 of its centre or they show up
        // in the neighbouring frame.
        const float x0 = static_cast<float>((f % kColumns) * kCell), y0 = static_cast<float>((f / kColumns) * kCell);
        // t stops at 0.9, because the frame for 1.0 would repeat frame 0 and make the loop
        // stutter.
        const float t = static_cast<float>(f) / kFrames;  // 0 .. 0.9 over the loop
        const float cx = x0 + kCell / 2.0f, cy = y0 + kCell / 2.0f;
        const float pulse = 0.5f + 0.5f * std::sin(t * 2 * kPi);
        if (victory) {
            for (int k = 0; k < 12; ++k) {
                // Over one loop the rays turn by 60 degrees, two ray distances, and the star by
                // 72, one point distance. Both end in a position that looks like the start, so the
                // animation closes without a jump.
                const float a = k * kPi / 6 + t * kPi / 3;
                c.Line(cx, cy, cx + std::cos(a) * 58, cy + std::sin(a) * 58, 5, Rgb(255, 214, 90, 110));
            }
            c.Star(cx, cy, 34 + 12 * pulse, 5, 0.45f, t * 2 * kPi / 5, Rgb(250, 196, 40));
            c.Star(cx, cy, 18 + 6 * pulse, 5, 0.45f, t * 2 * kPi / 5, Rgb(255, 236, 150));
        } else if (defeat) {
            c.Rect(cx - 30, cy - 50, 5, 100, Rgb(120, 110, 100));
            // The flag sinks from 0 to 54 pixels and returns to the top when the loop begins
            // again; its free edge also sways twice per loop.
            const float drop = 60 * t;
            const float wave = 5 * std::sin(t * 4 * kPi);
            c.Poly({{cx - 25, cy - 48 + drop},
                    {cx + 34, cy - 44 + drop + wave},
                    {cx + 30, cy - 14 + drop + wave},
                    {cx - 25, cy - 18 + drop}},
                   Rgb(96, 100, 108));
            for (int k = 0; k < 3; ++k)
                c.Circle(cx + 20 - k * 16, cy + 34 - 10 * pulse - k * 4, 8 + 3 * k, Rgb(70, 70, 74, 120));
        } else {
            c.Ring(cx, cy, 30 + 20 * pulse, 6, Hsv(hue, 0.6f, 0.9f));
            c.Circle(cx, cy, 14, Hsv(hue + 40, 0.5f, 0.8f));
        }
    }
    return c.Done(path);
}

}  // namespace

// Expects "Images/", a folder and a name. "Images/tiles/Desert/sea" splits into the folder
// "tiles", the tail "Desert/sea" and the name "sea". The result is empty for another prefix, a
// missing folder, nothing after the folder, or a tile without a category; other paths get at least
// the generic picture. An extension such as ".png" would hide the digits that TrailingNumber looks
// for.
std::optional<Texture> Painter::Paint(std::string_view path) {
    constexpr std::string_view kRoot = "Images/";
    if (path.substr(0, kRoot.size()) != kRoot) return std::nullopt;
    std::string_view rest = path.substr(kRoot.size());
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos || slash + 1 >= rest.size()) return std::nullopt;
    const std::string_view folder = rest.substr(0, slash);
    const std::string_view tail = rest.substr(slash + 1);
    const std::string_view name = tail.substr(tail.rfind('/') == std::string_view::npos ? 0 : tail.rfind('/') + 1);

    if (folder == "flags") return PaintFlag(path, TrailingNumber(name));
    // A "sea/" folder directly below "generals" selects the admirals.
    if (folder == "generals") return PaintPortrait(path, TrailingNumber(name), tail.substr(0, 4) == "sea/");
    if (folder == "cities") return PaintCity(path, TrailingNumber(name));
    if (folder == "resources") return PaintResource(path, name);
    if (folder == "units") return PaintUnitsFolder(path, name);
    if (folder == "movement") return PaintMovement(path, name);
    if (folder == "achievements") return PaintAchievement(path, TrailingNumber(name));
    if (folder == "spy") return PaintSpy(path, name);
    if (folder == "war") return PaintWar(path, name);
    if (folder == "diplomacy") return PaintDiplomacy(path, name);
    if (folder == "maps") return PaintMapPreview(path, name);
    if (folder == "backgrounds") return PaintBackground(path, TrailingNumber(name));
    if (folder == "animations") return PaintAnimationSheet(path, name);
    if (folder == "tiles") {
        // Tiles need a category folder before the name, since it chooses the palette.
        const auto sep = tail.find('/');
        if (sep == std::string_view::npos) return std::nullopt;
        return PaintTerrain(path, tail.substr(0, sep), name);
    }
    if (folder == "icons") {
        // An unknown icon does not end the search here but goes on to the generic picture, like an
        // unknown folder.
        if (auto icon = PaintIcon(path, name)) return icon;
    }
    return PaintGeneric(path, name);
}

}  // namespace platform
