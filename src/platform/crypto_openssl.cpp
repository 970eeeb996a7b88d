/*
 * Wraps OpenSSL's EVP calls for AES-CBC and Base64, and does hexadecimal by hand. Both AES
 * functions settle the padding and then share one routine that makes a single pass over the input.
 * Text and cipher bytes travel in std::string, which may hold zero bytes, so lengths come from
 * size(). Input that cannot be processed gives nullopt, while an empty string is a valid result of
 * decoding.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/crypto.h"

namespace platform {
namespace {
constexpr std::size_t kBlock = 16;

// The key length alone picks the AES variant; nullptr marks a length AES does not have.
const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One whole encryption or decryption: init, update, final. The smart pointer frees the context on
// every early return.
std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input,
                               bool pkcs7) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL reads the IV through a bare pointer without a length, so its size has to be checked
    // here.
    if (!cipher || iv.size() != kBlock) return std::nullopt;
    // EVP lengths are ints; the two spare blocks keep the output size within int as well.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - 2 * kBlock) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Without PKCS7, OpenSSL adds and strips nothing, and the final step fails unless the input is
    // a whole number of blocks.
    EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0);
    // Output can exceed the input by up to one block: 16 bytes under PKCS7 encrypt to 32.
    std::string out(input.size() + kBlock, '\0');
    int written = 0;
    int final = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // The last block is written behind what the update produced. When decrypting with PKCS7,
    // malformed padding is reported here.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &final) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}
}  // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain,
                                         Padding padding) {
    if (padding == Padding::Pkcs7) return Run(true, key, iv, plain, true);
    std::string padded(plain);
    // 20 bytes get 12 zeros to reach 32, while 32 bytes stay as they are; no length is stored.
    if (padded.size() % kBlock != 0) padded.append(kBlock - padded.size() % kBlock, '\0');
    return Run(true, key, iv, padded, false);
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher,
                                         Padding padding) {
    // CBC output is always whole blocks, so another length cannot be valid cipher text.
    if (cipher.size() % kBlock != 0) return std::nullopt;
    if (padding == Padding::Pkcs7) return Run(false, key, iv, cipher, true);
    // The zeros are stripped by hand, so zero bytes that ended the original text go with them.
    auto plain = Run(false, key, iv, cipher, false);
    if (plain) {
        while (!plain->empty() && plain->back() == '\0') plain->pop_back();
    }
    return plain;
}

std::string Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock also writes a
    // closing zero byte: 4 bytes need 8 + 1. The returned count leaves that byte out.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock trims white space at the ends by itself; this check refuses such text
    // instead.
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    std::string out(3 * (text.size() / 4) + 1, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes; take them off again.
    std::size_t pad = 0;
    // "TQ==" decodes to 3 bytes; its two padding signs take off 2 and leave the single byte "M".
    if (text.back() == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    if (pad > size) return std::nullopt;
    out.resize(size - pad);
    return out;
}

std::string HexEncode(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char would give a negative index. 0xAF gives digits 10
    // and 15, "af".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Accepts both letter cases, though HexEncode writes lowercase only. One bad digit or an odd
// length refuses the whole text.
std::optional<std::string> HexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]);
        const int lo = value(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        // Fall back to the kernel directly; never hand out a fixed value.
        std::random_device rd;
        // Each draw fills one byte; the cast keeps its low 8 bits.
        for (auto& c : out) c = static_cast<char>(rd());
    }
    return out;
}

}  // namespace platform
