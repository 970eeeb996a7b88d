/*
 * Builds display and link text from amounts, lists and account data, forwards random draws and
 * device queries, and decides by turn number whether a promotion or an advert is due. Nothing is
 * held here between calls. The schedule alone touches the game's state: it loads data into the
 * handler it is given, then raises showPopup or showAds on it.
 */
#include "state/functions.h"

#include <limits>

#include "platform/device.h"
#include "platform/random.h"
#include "state/numbers.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {

// The arguments swap places here: generateNum(6, 1) draws from 1 to 6.
int Functions::generateNum(int numMax, int numMin) { return DrawInclusive(numMin, numMax); }

std::string Functions::getFormatedAmountLong(std::int64_t amount) {
    // Work on the magnitude as unsigned so the smallest value has one too.
    const bool negative = amount < 0;
    // The subtraction wraps modulo 2^64: -5 gives 5, and the minimum gives 9223372036854775808,
    // which a signed negation could not hold.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in 1234567 at
        // i = 1 and i = 4. The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Functions::getFormatedAmount(int amount) { return getFormatedAmountLong(amount); }

std::string Functions::convertArrayToString2(const std::vector<std::string>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += values[i];
    }
    return line;
}

// Yields one value more than there are commas, empty ones included: "a,,b" gives three values and
// an empty line gives one empty value.
std::vector<std::string> Functions::convertStringToArray2(std::string_view line) {
    std::vector<std::string> values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        values.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}

int Functions::GetSystemMemory() {
    const auto mb = platform::Device::MemoryMegabytes();
    // Compared while still wide, so a count beyond the int range reads as the maximum instead of
    // being cut by the cast.
    return mb > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(mb);
}

std::string Functions::AndroidIdRetriever() { return platform::Device::InstallId(); }

// The lone co_return is what makes this a coroutine and so supplies the Routine; it finishes
// without requesting anything.
platform::Routine Functions::AskForPermissions() { co_return; }

std::string Functions::buildReferralURL(const Account& account) {
    std::string url = GameSettings::Current().gameWebPage;
    // An id of 0 or below gets the bare page. The query starts with "?", so the configured page
    // must not carry a query of its own.
    if (account.uID > 0) {
        url += "?utm_source=" + std::to_string(account.uID) + "&utm_campaign=referralInvite&gameID=9";
    }
    return url;
}

namespace {
std::string EscapeUri(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, so that bytes from 0x80 up give table indexes 0 to 15 below, not negative
    // ones. A space becomes %20.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

void Functions::sendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody) {
    // Subject and body are escaped so that an "&" inside them cannot begin another field of the
    // link.
    platform::Links::Get().Open("mailto:" + toEmail + "?subject=" + EscapeUri(emailSubject) +
                                "&body=" + EscapeUri(emailBody));
}

void Functions::checkPopup(Zorv_Handler& state) { state.showPopup = 1; }

void Functions::checkForAds(Zorv_Handler& state) {
    // Must run before the turn number is read, since that comes from X.
    state.getPlayerDataX(1);
    state.getTokensInformation();
    const int t = state.X.TurnNumber;
    const PlayerSettingsData& settings = SaveManager::PlayerSettings();
    bool marked = false;  // one promotion a turn, the first that applies
    auto ask = [&] {
        checkPopup(state);
        marked = true;
    };
    if (t == 11 || t == 71) ask();
    if (t == 13 && settings.review == 0 && !marked && settings.login > 6) ask();
    // Pairs each turn with the settings field to test. On turn 21 the pop-up is asked for only if
    // facebook is 0 and login is at least 4.
    const std::pair<int, int PlayerSettingsData::*> follows[] = {
        {21, &PlayerSettingsData::facebook}, {27, &PlayerSettingsData::instagram},
        {35, &PlayerSettingsData::twitter},  {41, &PlayerSettingsData::youtube},
        {49, &PlayerSettingsData::discord},  {57, &PlayerSettingsData::tiktok},
    };
    for (const auto& [turn, bonus] : follows)
        if (t == turn && !marked && settings.*bonus == 0 && settings.login > 3) ask();
    if (!marked && state.packagesBought == 0 && settings.login > 3 && (t == 7 || t == 63)) checkPopup(state);
    // Comes last because it reads the flag the steps above may have set; a pop-up still pending
    // from earlier also holds the advert back.
    if (state.showPopup == 0 && state.noAdsOption == 0 && t % 2 == 0) state.showAds = true;
}

}  // namespace gridfront
