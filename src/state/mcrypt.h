#pragma once
// The game's cipher: AES-CBC with the shared key and IV of the settings, Base64 text.
#include <optional>
#include <string>
#include <string_view>

namespace gridfront {

class MCrypt {
public:
    // Zero padding; for the shared access code. Empty when the key or IV is not set.
    static std::string Encrypt(std::string_view text);
    // PKCS7 padding; for the account line sent to the server. Empty when the key or IV is not set.
    static std::string EncryptForServer(std::string_view text);
    // PKCS7 padding; the local token record's line, and back.
    static std::string EncryptRecord(std::string_view text);
    static std::optional<std::string> DecryptRecord(std::string_view base64);
    // The decoded bytes as lower-case hexadecimal, two digits per byte, except bytes 0x00..0x0F,
    // written as "0" and their two digits. Empty for text that is not Base64.
    static std::string bytesToHex(std::string_view base64);
};

}  // namespace gridfront
