#pragma once
// What the game server's requests and replies look like, apart from where their values live:
// request addresses, reply reading, the account members of the account load, the account line.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "rules/constants.h"

namespace gridfront {

// The game's version text that the version check, the registration and the account load send.
inline constexpr std::string_view kServerGameVersion = Constants::GameVersionNum;

// The ten request files, appended to "<base>/api/".
inline constexpr std::string_view kFileGameVersion = "game_version.php";
inline constexpr std::string_view kFileRegister = "game_register.php";
inline constexpr std::string_view kFileLoadUser = "game_load_data.php";
inline constexpr std::string_view kFileTokensUpdate = "game_tokens_update.php";
inline constexpr std::string_view kFileRewardAds = "game_reward_ads.php";
inline constexpr std::string_view kFileConnect = "game_account_connect.php";
inline constexpr std::string_view kFileLoadAccount = "game_account_load.php";
inline constexpr std::string_view kFileForgotOne = "game_account_forgot_one.php";
inline constexpr std::string_view kFileForgotTwo = "game_account_forgot_two.php";
inline constexpr std::string_view kFileDeleteAccount = "game_delete_account.php";

// The request address: base, "/api/", file. A base without a scheme and host (no server set up)
// gives an address the HTTP client refuses, so the request ends as a connection failure.
std::string RequestAddress(std::string_view base, std::string_view file);

// A decimal integer of the 32-bit range: optional minus sign, digits only. Nothing otherwise.
std::optional<int> ParseDecimalInt(std::string_view text);

// The parsed body of a reply. Only server_protocol.cpp sees inside, so the JSON library stays
// behind the platform and out of every file that includes this one.
struct ReplyDocument;

// A completed exchange, read. `usable` is false when the body is not a JSON object or its
// "success" is not a number; a missing "success" reads as 0.
struct ServerReply {
    bool usable = false;
    int success = 0;
    std::shared_ptr<const ReplyDocument> doc;
};
ServerReply ReadServerReply(const platform::HttpResult& result);

// The 99 members of the account copy, in the order the account load reads them.
inline constexpr std::size_t kAccountMemberCount = 99;
const std::array<std::string, kAccountMemberCount>& AccountMemberNames();

// The values of the first element of "user", all 99 present and parsed, or nothing.
std::optional<std::array<int, kAccountMemberCount>> ReadAccountMembers(const ServerReply& reply);

// The version reply's "user": a JSON text inside a string, holding the country code and the
// version status. Nothing without a readable status; a code the game refuses (or none) is left
// out on its own, so the update notice still comes through.
struct VersionInfo {
    std::optional<std::string> countryCode;
    int checkVersionStatus = 0;
};
std::optional<VersionInfo> ReadVersionInfo(const ServerReply& reply);

// A country code from the server is kept only when it is short plain text.
bool IsAcceptableCountryCode(std::string_view code);

}  // namespace gridfront
