#include "online/server_protocol.h"

#include <charconv>
#include <limits>

#include "platform/json.h"
#include "state/account.h"

namespace gridfront {

using platform::Json;

struct ReplyDocument {
    Json json;
};

std::string RequestAddress(std::string_view base, std::string_view file) {
    std::string url(base);
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/api/";
    url += file;
    return url;
}

std::optional<int> ParseDecimalInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t digitsAt = text[0] == '-' ? 1 : 0;
    if (digitsAt == text.size()) return std::nullopt;
    for (std::size_t i = digitsAt; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {

// A JSON node read as an integer: a whole number in range, or a text holding one.
std::optional<int> NodeAsInt(const Json& node) {
    if (node.is_number_integer()) {
        if (node.is_number_unsigned()) {
            const auto v = node.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(v);
        }
        const auto v = node.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (node.is_string()) return ParseDecimalInt(node.get_ref<const std::string&>());
    return std::nullopt;
}

// A JSON node read as text: a string as it stands, a number as its decimal digits.
std::optional<std::string> NodeAsText(const Json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number_integer()) return node.dump();
    return std::nullopt;
}

}  // namespace

ServerReply ReadServerReply(const platform::HttpResult& result) {
    ServerReply reply;
    auto doc = platform::ParseJson(result.body);
    if (!doc || !doc->is_object()) return reply;
    const auto it = doc->find(Account::TAG_SUCCESS);
    if (it != doc->end()) {
        const auto success = NodeAsInt(*it);
        if (!success) return reply;
        reply.success = *success;
    }
    reply.usable = true;
    reply.doc = std::make_shared<const ReplyDocument>(ReplyDocument{std::move(*doc)});
    return reply;
}

const std::array<std::string, kAccountMemberCount>& AccountMemberNames() {
    static const std::array<std::string, kAccountMemberCount> names = [] {
        std::array<std::string, kAccountMemberCount> n;
        std::size_t i = 0;
        for (const char* name : {"uID", "packagesBought", "tokensNum", "tokensUsed"}) n[i++] = name;
        for (int option = 1; option <= 50; ++option) n[i++] = "gameOption" + std::to_string(option);
        for (const char* name : {"noAdsOption", "bonusFacebook", "bonusTwitter", "bonusYoutube", "bonusInstagram",
                                 "bonusDiscord", "bonusTiktok", "bonusNewsletter", "bonusFeedback",
                                 "CheckVideoRewards", "uGamesCompleted", "uExperience", "newPlayer", "allowPackages"})
            n[i++] = name;
        for (int a = 1; a <= Constants::TotalAchievements; ++a) n[i++] = "achievement" + std::to_string(a);
        n[i++] = "uMaxMapUnlocked";
        return n;
    }();
    return names;
}

std::optional<std::array<int, kAccountMemberCount>> ReadAccountMembers(const ServerReply& reply) {
    if (!reply.doc) return std::nullopt;
    const Json& doc = reply.doc->json;
    const auto user = doc.find(Account::TAG_USER);
    if (user == doc.end() || !user->is_array() || user->empty() || !(*user)[0].is_object()) return std::nullopt;
    const Json& first = (*user)[0];
    std::array<int, kAccountMemberCount> values{};
    const auto& names = AccountMemberNames();
    for (std::size_t i = 0; i < kAccountMemberCount; ++i) {
        const auto member = first.find(names[i]);
        if (member == first.end()) return std::nullopt;
        const auto text = NodeAsText(*member);
        const auto value = text ? ParseDecimalInt(*text) : std::nullopt;
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

bool IsAcceptableCountryCode(std::string_view code) {
    if (code.size() > 8) return false;
    for (char c : code) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<VersionInfo> ReadVersionInfo(const ServerReply& reply) {
    if (!reply.doc) return std::nullopt;
    const Json& doc = reply.doc->json;
    const auto user = doc.find(Account::TAG_USER);
    if (user == doc.end() || !user->is_string()) return std::nullopt;
    const auto inner = platform::ParseJson(user->get_ref<const std::string&>());
    if (!inner || !inner->is_object()) return std::nullopt;
    const auto status = inner->find("checkVersionStatus");
    if (status == inner->end()) return std::nullopt;
    const auto statusText = NodeAsText(*status);
    const auto statusValue = statusText ? ParseDecimalInt(*statusText) : std::nullopt;
    if (!statusValue) return std::nullopt;
    VersionInfo info;
    info.checkVersionStatus = *statusValue;
    const auto code = inner->find("countryCode");
    if (code != inner->end()) {
        auto codeText = NodeAsText(*code);
        if (codeText && IsAcceptableCountryCode(*codeText)) info.countryCode = std::move(*codeText);
    }
    return info;
}

}  // namespace gridfront
