#pragma once
// A small, fast JSON writer and pull reader for the save file. A full game's save is a few
// megabytes of cells; the general JSON library takes too long over that, so the save has its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <cstddef>

namespace gridfront::savejson {

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}
    void BeginObject() { Separate(); out_ += '{'; first_ = true; }
    void EndObject() { out_ += '}'; first_ = false; }
    void BeginArray() { Separate(); out_ += '['; first_ = true; }
    void EndArray() { out_ += ']'; first_ = false; }
    // A member name; the value written next belongs to it.
    void Key(std::string_view name);
    void Int(std::int64_t v);
    void Bool(bool v) { Separate(); out_ += v ? "true" : "false"; }
    void Null() { Separate(); out_ += "null"; }
    void String(std::string_view s);

private:
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
    bool afterKey_ = false;
};

enum class Token { Object, Array, String, Number, True, False, Null, End, Bad };

// Reads one document from the front. Every call that meets bad syntax puts the reader into a
// failed state, after which every call answers "nothing more"; Failed() then says so.
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    Token Peek();
    bool Failed() const { return failed_; }
    // Whole document read and nothing but white space left.
    bool AtEnd();

    // Objects: BeginObject, then NextKey until it answers false (the closing brace is consumed).
    bool BeginObject();
    bool NextKey(std::string& key);
    // Arrays: BeginArray, then NextElement until it answers false.
    bool BeginArray();
    bool NextElement();

    // Scalars. Each answers false, without consuming, when the next value is of another kind;
    // an integer that does not fit gives false after consuming the number.
    bool ReadInt(std::int64_t& v);
    bool ReadBool(bool& v);
    bool ReadString(std::string& s);
    bool ReadNull();
    // Skips any one value (its syntax is still checked).
    void Skip();

private:
    static constexpr std::size_t kMaxDepth = 200;
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Fail() {
        failed_ = true;
        p_ = end_;
        return false;
    }
    bool Word(std::string_view word);
    bool Open(char c);
    bool Next(char close);

    const char* p_;
    const char* end_;
    bool failed_ = false;
    // Per open container: whether its first member is still to come.
    std::string first_;
};

}  // namespace gridfront::savejson
