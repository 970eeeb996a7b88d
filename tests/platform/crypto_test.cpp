/*
 * Compares AES-CBC output with fixed cipher texts, then checks which inputs are refused, and last
 * the Base64 and hex conversions in both directions. The keys and IV are themselves decoded from
 * hex while the program's globals are initialised, so HexDecode has to work before any test here
 * starts.
 */
#include <gtest/gtest.h>

#include "platform/crypto.h"

using namespace platform;

namespace {
std::string Bytes(std::string_view hex) { return HexDecode(hex).value(); }

const std::string kKey128 = Bytes("000102030405060708090a0b0c0d0e0f");
const std::string kKey256 = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kIv = Bytes("f0e0d0c0b0a090807060504030201000");
}  // namespace

// Expected cipher texts are what `openssl enc -aes-*-cbc -K .. -iv ..` prints; the zero-padded
// one is openssl's -nopad output for the text with its zero bytes added by hand.
TEST(Crypto, AesCbcMatchesKnownVectors) {
    // The 28-byte text fills one block and part of a second, so both paddings give the same first
    // 32 hex digits and differ after them. The 16-byte text already ends on a block boundary, yet
    // Pkcs7 still adds a whole block, which makes 32 bytes.
    struct Case { std::string key; std::string plain; Padding padding; std::string hex; };
    const Case cases[] = {
        {kKey128, "Gridfront keeps its secrets.", Padding::Pkcs7,
         "bfc67ccde7eaccfd44e00af7b9cdfae56888857a6e2958688eb50c51481f9b08"},
        {kKey256, "exactly sixteen!", Padding::Pkcs7,
         "87bb5eae5c375f066b9b05bfac30fd219fd8401765b82af69b28946a01e57aa8"},
        {kKey128, "Gridfront keeps its secrets.", Padding::Zero,
         "bfc67ccde7eaccfd44e00af7b9cdfae5883bd53de20aeddbe333ea020d81c3db"},
    };
    for (const auto& c : cases) {
        auto cipher = AesCbcEncrypt(c.key, kIv, c.plain, c.padding);
        // Ends the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(cipher);
        EXPECT_EQ(HexEncode(*cipher), c.hex) << c.plain;
        // With Padding::Zero, decryption must also strip the four added zero bytes to equal the
        // 28-byte text.
        EXPECT_EQ(AesCbcDecrypt(c.key, kIv, *cipher, c.padding), c.plain);
    }
    EXPECT_EQ(Base64Encode(*AesCbcEncrypt(kKey128, kIv, "Gridfront keeps its secrets.", Padding::Pkcs7)),
              "v8Z8zefqzP1E4Ar3uc365WiIhXpuKVhojrUMUUgfmwg=");
}

TEST(Crypto, RejectsBadKeysIvsAndCipherTexts) {
    EXPECT_FALSE(AesCbcEncrypt("short", kIv, "x", Padding::Pkcs7));
    EXPECT_FALSE(AesCbcEncrypt(kKey128, "short", "x", Padding::Pkcs7));
    EXPECT_FALSE(AesCbcDecrypt(kKey128, kIv, "not a multiple of 16", Padding::Pkcs7));
    // Right length, wrong key: the padding check fails instead of returning garbage.
    auto cipher = AesCbcEncrypt(kKey128, kIv, "hello", Padding::Pkcs7).value();
    auto other = kKey128;
    other[0] ^= 1;
    auto wrong = AesCbcDecrypt(other, kIv, cipher, Padding::Pkcs7);
    // Either outcome passes, since a block scrambled by the wrong key can by chance end in valid
    // padding.
    EXPECT_TRUE(!wrong || *wrong != "hello");
}

TEST(Crypto, Base64AndHexRoundTrip) {
    struct Case { std::string bytes; std::string base64; std::string hex; };
    // One, two and three bytes cover the Base64 endings "==", "=" and none. The last entry gives
    // its length explicitly because the leading zero byte would otherwise end the string.
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "66"},
        {"fo", "Zm8=", "666f"},
        {"foo", "Zm9v", "666f6f"},
        {std::string("\x00\x0a\xff", 3), "AAr/", "000aff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.base64);
        EXPECT_EQ(Base64Decode(c.base64), c.bytes);
        EXPECT_EQ(HexEncode(c.bytes), c.hex);
        EXPECT_EQ(HexDecode(c.hex), c.bytes);
    }
    // Three characters are not a whole Base64 group, and "!" and "g" lie outside their alphabets.
    EXPECT_FALSE(Base64Decode("abc"));
    EXPECT_FALSE(Base64Decode("ab!d"));
    EXPECT_FALSE(HexDecode("0g"));
    EXPECT_EQ(SecureRandomBytes(16).size(), 16u);
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
}
