// Any bytes as the body of a server reply: reading never crashes, an account is taken only whole,
// and a version reply only with a country code the game keeps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "online/server_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::HttpResult result;
    result.outcome = platform::HttpResult::Outcome::Completed;
    result.status = 200;
    result.body.assign(reinterpret_cast<const char*>(data), size);
    const gridfront::ServerReply reply = gridfront::ReadServerReply(result);
    if (!reply.usable) return 0;

    if (const auto members = gridfront::ReadAccountMembers(reply)) {
        // Every value came from decimal text that writes back as it was read.
        for (int value : *members) fuzz::Check(gridfront::ParseDecimalInt(std::to_string(value)) == value);
    }
    if (const auto version = gridfront::ReadVersionInfo(reply))
        fuzz::Check(!version->countryCode || gridfront::IsAcceptableCountryCode(*version->countryCode));
    return 0;
}
