#include "platform/text.h"

#include <cctype>

#include "platform/resources.h"

namespace platform {
namespace {
// Headless default: the right size, nothing drawn, nothing kept.
class BlankTextRenderer final : public ITextRenderer {
public:
    Texture RenderToTexture(const std::string&, const TextStyle&, int width, int height) override {
        return Texture(width, height);
    }
};

ITextRenderer*& Current() {
    static ITextRenderer* renderer = nullptr;
    return renderer;
}

// "NotoSansArabic" -> "Noto Sans Arabic".
std::string SpellFamily(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            !std::isupper(static_cast<unsigned char>(name[i - 1])))
            out += ' ';
        out += c;
    }
    // The CJK families write their region apart and in capitals: "NotoSansCJKjp" is "Noto Sans CJK JP".
    constexpr std::string_view kCjk = " CJK";
    if (const auto at = out.rfind(kCjk); at != std::string::npos && at + kCjk.size() < out.size()) {
        out.insert(at + kCjk.size(), " ");
        for (std::size_t i = at + kCjk.size() + 1; i < out.size(); ++i)
            out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
    }
    return out;
}
}  // namespace

std::optional<Font> Fonts::Load(std::string_view path) {
    constexpr std::string_view kRoot = "Fonts/";
    if (path.substr(0, kRoot.size()) != kRoot) return std::nullopt;
    if (auto file = Resources::Find(path, {".ttf", ".otf", ".ttc"})) return Font{std::string(path), {}, {}, file->string()};
    const std::string_view name = path.substr(kRoot.size());
    const auto dash = name.rfind('-');
    if (name.substr(0, 4) != "Noto" || dash == std::string_view::npos || dash + 1 >= name.size()) return std::nullopt;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return std::nullopt;
    return Font{std::string(path), SpellFamily(name.substr(0, dash)), std::string(name.substr(dash + 1)), {}};
}

ITextRenderer& TextRenderer::Get() {
    static BlankTextRenderer headless;
    return Current() ? *Current() : headless;
}

void TextRenderer::Set(ITextRenderer* renderer) { Current() = renderer; }

}  // namespace platform
