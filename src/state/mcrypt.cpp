/*
 * Enciphers and deciphers short texts with the key and IV of the current settings, carrying the
 * cipher bytes as Base64. Both directions first check the key, so unusable settings end in an
 * empty result rather than a cipher call. The encrypting methods differ only in padding.
 */
#include "state/mcrypt.h"

#include "platform/crypto.h"
#include "platform/log.h"
#include "state/settings.h"

namespace gridfront {
namespace {

bool KeyReady() {
    const auto& s = GameSettings::Current();
    if (s.cipherKey.size() == 16 && s.cipherIV.size() == 16) return true;
    // Static, so the warning is logged once per run however often a call fails.
    static bool told = false;
    if (!told) {
        told = true;
        platform::Log::Warning("cipher settings are missing or not 16 characters; nothing can be enciphered");
    }
    return false;
}

std::string EncryptWith(std::string_view text, platform::Padding padding) {
    if (!KeyReady()) return {};
    const auto& s = GameSettings::Current();
    auto cipher = platform::AesCbcEncrypt(s.cipherKey, s.cipherIV, text, padding);
    return cipher ? platform::Base64Encode(*cipher) : std::string();
}

}  // namespace

std::string MCrypt::Encrypt(std::string_view text) { return EncryptWith(text, platform::Padding::Zero); }
std::string MCrypt::EncryptForServer(std::string_view text) { return EncryptWith(text, platform::Padding::Pkcs7); }
std::string MCrypt::EncryptRecord(std::string_view text) { return EncryptWith(text, platform::Padding::Pkcs7); }

// Gives nullopt for an unusable key or bad Base64. The padding must match EncryptRecord's.
std::optional<std::string> MCrypt::DecryptRecord(std::string_view base64) {
    if (!KeyReady()) return std::nullopt;
    auto bytes = platform::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    const auto& s = GameSettings::Current();
    return platform::AesCbcDecrypt(s.cipherKey, s.cipherIV, *bytes, platform::Padding::Pkcs7);
}

std::string MCrypt::bytesToHex(std::string_view base64) {
    auto bytes = platform::Base64Decode(base64);
    if (!bytes) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(bytes->size() * 2 + 8);
    for (unsigned char b : *bytes) {
        // 0x0A comes out as "00a" but 0x1F as "1f", so the text cannot be split back into pairs.
        if (b < 0x10) out += '0';  // small bytes carry one digit more
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace gridfront
