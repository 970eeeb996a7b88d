/*
 * Writes and reads JSON text by hand, with whole numbers of up to 64 bits as the only numeric
 * values. The writer appends to one output string, and its flags first_ and afterKey_ decide
 * whether the next item needs a comma. The reader moves p_ forward over the text and keeps in
 * first_ one entry per open container. A caller opens a container, loops on NextKey or
 * NextElement, and consumes exactly one value per round, by a Read call or by Skip. Those loops
 * end with false both at the closing bracket and on an error, so AtEnd is what tells a complete
 * text from a broken one.
 */
#include "state/save_json.h"

#include <charconv>

namespace gridfront::savejson {

namespace {
// Gives 0 to 15 for a hex digit of either case and -1 for any other character, so callers must
// test the sign before using the result.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Encodes one code point in one to four bytes; it does no checking, so the caller must already
// have replaced surrogates. For example 0x1F600 takes the last branch and becomes F0 9F 98 80.
void AppendUtf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
// The length of the well-formed UTF-8 sequence at p (shortest form, no surrogates, at most
// U+10FFFF), or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(const char* p, const char* end) {
    // Reads p[0] without a check, so p must be before end.
    const auto b0 = static_cast<unsigned char>(p[0]);
    if (b0 < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        // The narrowed second byte keeps out what the lead byte alone would let through: overlong
        // forms after E0 and F0, surrogates after ED, and values above U+10FFFF after F4. ED A0
        // 80, which would be U+D800, is refused because A0 is above 9F.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before any later byte is read, since a sequence may be cut off by the end of the
    // text.
    if (static_cast<std::size_t>(end - p) < n) return 0;
    const auto b1 = static_cast<unsigned char>(p[1]);
    if (b1 < lo || b1 > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((static_cast<unsigned char>(p[k]) & 0xC0) != 0x80) return 0;
    return n;
}
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
}  // namespace

// ---- writer ----

void Writer::Key(std::string_view name) {
    // One append per member: the file has tens of thousands of them.
    char buf[64];
    std::size_t n = 0;
    if (!first_) buf[n++] = ',';
    first_ = false;
    // Tells the value written next that it follows a colon and so takes no comma.
    afterKey_ = true;
    // The four bytes held back are the comma, the two quotes and the colon, so a name of up to 60
    // characters fills the buffer at most exactly. A longer one is appended piece by piece, with
    // the pending comma first.
    if (name.size() > sizeof buf - 4) {
        out_.append(buf, n);
        out_ += '"';
        out_ += name;  // member names are our own and need no escaping
        out_ += "\":";
        return;
    }
    buf[n++] = '"';
    for (const char c : name) buf[n++] = c;
    buf[n++] = '"';
    buf[n++] = ':';
    out_.append(buf, n);
}

// Puts the comma and the digits in one buffer so that they go out in a single append. A value
// after a key uses up afterKey_ instead of taking a comma; an array element takes one unless it is
// the first.
void Writer::Int(std::int64_t v) {
    // The longest content is a comma and the 20 characters of the lowest 64-bit value, so to_chars
    // cannot run out of room and its error code can be ignored.
    char buf[24];
    std::size_t n = 0;
    if (afterKey_) {
        afterKey_ = false;
    } else if (!first_) {
        buf[n++] = ',';
    }
    first_ = false;
    auto [ptr, ec] = std::to_chars(buf + n, buf + sizeof buf, v);
    (void)ec;
    out_.append(buf, ptr);
}

void Writer::String(std::string_view s) {
    Separate();
    static const char* hex = "0123456789abcdef";
    out_ += '"';
    const char* const end = s.data() + s.size();
    for (const char* p = s.data(); p != end; ++p) {
        // A run of plain characters goes in at once.
        const char* plain = p;
        // The casts matter where char is signed: bytes from 0x80 up would otherwise compare as
        // negative.
        while (plain != end && static_cast<unsigned char>(*plain) >= 0x20 && static_cast<unsigned char>(*plain) < 0x80 &&
               *plain != '"' && *plain != '\\')
            ++plain;
        if (plain != p) {
            out_.append(p, plain);
            p = plain;
            // Without this break the loop's ++p would step past end and the p != end test would
            // miss it.
            if (p == end) break;
        }
        const char ch = *p;
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            // Only well-formed UTF-8 goes into the file; a stray byte becomes U+FFFD.
            const std::size_t n = Utf8SequenceLength(p, end);
            if (n == 0) {
                out_ += kReplacement;
            } else {
                out_.append(p, n);
                // One less than the length, because the loop's own ++p moves over the last byte.
                p += n - 1;
            }
            continue;
        }
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_ += hex[c >> 4];
                    out_ += hex[c & 15];
                } else {
                    out_ += ch;
                }
        }
    }
    out_ += '"';
}

// ---- reader ----

Token Reader::Peek() {
    // Looks only at the first character of the value and consumes nothing but space before it.
    // Token::True therefore means just that a 't' is there; the spelling is checked when the value
    // is read.
    SkipSpace();
    if (p_ == end_) return failed_ ? Token::Bad : Token::End;
    switch (*p_) {
        case '{': return Token::Object;
        case '[': return Token::Array;
        case '"': return Token::String;
        case 't': return Token::True;
        case 'f': return Token::False;
        case 'n': return Token::Null;
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return Token::Number;
            return Token::Bad;
    }
}

// To be called after the outermost value: it is true only if nothing failed, every container was
// closed and nothing but space is left, so text after the closing brace is refused.
bool Reader::AtEnd() {
    SkipSpace();
    return !failed_ && p_ == end_ && first_.empty();
}

// Compares just the word's own length. In "truex" the word matches, and the leftover x is caught
// by the following Next or AtEnd.
bool Reader::Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return Fail();
    p_ += word.size();
    return true;
}

// A different kind of value returns false without failing the read, so the caller can still Skip
// it. Exceeding kMaxDepth is a failure, which also bounds the recursion in Skip.
bool Reader::Open(char c) {
    SkipSpace();
    if (p_ == end_ || *p_ != c) return false;
    if (first_.size() >= kMaxDepth) return Fail();
    ++p_;
    first_.push_back(1);
    return true;
}

// Steps to the next item of the innermost container and takes the comma before it. In [1,2] the
// first call clears the flag and stops at 1, the second passes the comma and stops at 2, and the
// third takes the bracket, pops the entry and returns false. A value left unread is found where a
// comma is due and fails the read.
bool Reader::Next(char close) {
    if (failed_ || first_.empty()) return false;
    SkipSpace();
    if (p_ == end_) return Fail();
    if (*p_ == close) {
        ++p_;
        first_.pop_back();
        return false;
    }
    if (first_.back()) {
        first_.back() = 0;
    } else {
        if (*p_ != ',') return Fail();
        ++p_;
        SkipSpace();
        if (p_ == end_ || *p_ == close) return Fail();  // no trailing comma
    }
    return true;
}

bool Reader::BeginObject() { return Open('{'); }
bool Reader::BeginArray() { return Open('['); }
bool Reader::NextElement() { return Next(']'); }

bool Reader::NextKey(std::string& key) {
    if (!Next('}')) return false;
    // A key that is not a string is a failure here, although ReadString itself merely returns
    // false for it.
    if (!ReadString(key)) return Fail();
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return Fail();
    ++p_;
    return true;
}

bool Reader::ReadNull() {
    if (Peek() != Token::Null) return false;
    return Word("null");
}

// v holds a usable result only when this returns true.
bool Reader::ReadBool(bool& v) {
    const Token t = Peek();
    if (t == Token::True) {
        v = true;
        return Word("true");
    }
    if (t == Token::False) {
        v = false;
        return Word("false");
    }
    return false;
}

// False has two meanings short of a syntax error. If the value is no number, it is still there to
// be skipped; if it is a fraction, has an exponent or does not fit 64 bits, it has been consumed
// and must not be skipped again. In both cases v keeps its old value. Even 1e3 counts as not
// integral.
bool Reader::ReadInt(std::int64_t& v) {
    if (Peek() != Token::Number) return false;
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_) return Fail();
    if (*p_ == '0') {
        // A leading zero ends the integer part, so in 012 the digits 12 are left over and fail at
        // the next separator.
        ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    } else {
        return Fail();
    }
    const char* intEnd = p_;
    bool integral = true;
    if (p_ != end_ && *p_ == '.') {
        integral = false;
        ++p_;
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return Fail();
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        integral = false;
        ++p_;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return Fail();
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    }
    if (!integral) return false;
    auto [ptr, ec] = std::from_chars(start, intEnd, v);
    return ec == std::errc() && ptr == intEnd;
}


// Decodes into s, replacing what it held. After a failure s may contain the part decoded so far.
bool Reader::ReadString(std::string& s) {
    if (Peek() != Token::String) return false;
    ++p_;
    s.clear();
    for (;;) {
        const char* run = p_;
        while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
               static_cast<unsigned char>(*p_) < 0x80)
            ++p_;
        s.append(run, p_);
        if (p_ == end_) return Fail();
        if (static_cast<unsigned char>(*p_) >= 0x80) {
            // Texts hold only well-formed UTF-8: each byte that starts no sequence reads as U+FFFD.
            const std::size_t n = Utf8SequenceLength(p_, end_);
            if (n == 0) {
                s += kReplacement;
                ++p_;
            } else {
                s.append(p_, n);
                p_ += n;
            }
            continue;
        }
        if (*p_ == '"') {
            ++p_;
            return true;
        }
        if (*p_ != '\\') return Fail();  // a raw control character
        ++p_;
        if (p_ == end_) return Fail();
        const char e = *p_++;
        switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                auto read4 = [&](std::uint32_t& out) {
                    // Moves p_ only when all four digits are good.
                    if (end_ - p_ < 4) return false;
                    out = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = HexValue(p_[i]);
                        if (h < 0) return false;
                        out = out * 16 + static_cast<std::uint32_t>(h);
                    }
                    p_ += 4;
                    return true;
                };
                std::uint32_t cp = 0;
                if (!read4(cp)) return Fail();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // Only a low surrogate right after is taken with it; any other escape is left
                    // to be read on its own.
                    std::uint32_t low = 0;
                    const char* afterHigh = p_;
                    if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                        p_ += 2;
                        if (!read4(low) || low < 0xDC00 || low > 0xDFFF) {
                            // Goes back to the backslash so that the loop reads the second escape
                            // afresh, and clears low, which a failed or unsuitable read may have
                            // left nonzero. Zero can mark "no pair" because a real low surrogate
                            // is at least 0xDC00.
                            p_ = afterHigh;
                            low = 0;
                        }
                    }
                    // Worked example: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A
                    // high surrogate without its partner becomes U+FFFD.
                    cp = low != 0 ? 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = 0xFFFD;
                }
                AppendUtf8(s, cp);
                break;
            }
            default:
                return Fail();
        }
    }
}

// Consumes one whole value of whatever kind, nested ones by recursion, and checks its syntax on
// the way. This is how a caller passes over a member it does not want while keeping its place for
// Next.
void Reader::Skip() {
    std::string scratch;
    switch (Peek()) {
        case Token::Object:
            BeginObject();
            while (NextKey(scratch)) Skip();
            return;
        case Token::Array:
            BeginArray();
            while (NextElement()) Skip();
            return;
        case Token::String:
            ReadString(scratch);
            return;
        case Token::Number: {
            std::int64_t v;
            ReadInt(v);  // a fraction or a number out of range is consumed too
            return;
        }
        case Token::True:
        case Token::False: {
            bool b;
            ReadBool(b);
            return;
        }
        case Token::Null:
            ReadNull();
            return;
        case Token::End:
        case Token::Bad:
            // A value was due here, so the end of the text or a stray character makes the whole
            // read fail.
            Fail();
            return;
    }
}

}  // namespace gridfront::savejson
