/*
 * Tests the encryption of tokens and credentials, the stored key and the stored device id. Token
 * encryption is checked against fixed answers, whereas sealed credentials differ from call to call
 * and so are checked by opening them again. Key and id follow one pattern: load from a file,
 * create when absent, and replace content that does not fit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/CredentialCipher.h"
#include "platform/DeviceId.h"
#include "platform/Files.h"
#include "platform/KeyStorage.h"
#include "platform/TokenCipher.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

// Writes the high half of a byte first, so 0x6b gives "6b" and each byte gives two digits.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15]};
    return text;
}

TEST(TokenCipherTest, EnciphersWholeBlocksAsAes128Ecb) {
    const auto cipher = TokenCipher::FromKey("quorvex-test-key");
    ASSERT_TRUE(cipher);
    // Known answers from an independent AES implementation.
    EXPECT_EQ(Hex(cipher->Encrypt("abcdefghijklmnop").value()), "6ba1bf3270b7b3654fb11f6f2372e5eb");
    // The first 32 hex digits equal the one-block answer above, because ECB enciphers each 16-byte
    // block on its own.
    EXPECT_EQ(Hex(cipher->Encrypt("abcdefghijklmnop0123456789ABCDEF").value()),
              "6ba1bf3270b7b3654fb11f6f2372e5eb46ec548ea10703dedf228c001462a677");
    // No padding: only whole blocks.
    for (const std::string_view plain : {"", "short", "abcdefghijklmno", "abcdefghijklmnopq", "çabcdefghijklmnop"}) {
        // Length counts in bytes: the last text has 18 of them, as ç takes two in UTF-8.
        EXPECT_FALSE(cipher->Encrypt(plain)) << plain;
    }
}

TEST(TokenCipherTest, TakesOnlySixteenPrintableCharactersAsKey) {
    for (const std::string_view key : {"", "fifteen-chars!!", "seventeen-chars!!", "sixteen\tchars..."}) {
        EXPECT_FALSE(TokenCipher::FromKey(key)) << key;
    }
    EXPECT_FALSE(TokenCipher::FromKey("ünicode-key-1234"));
    EXPECT_TRUE(TokenCipher::FromKey("A key with space"));
}

TEST(CredentialCipherTest, RoundTripsAndRefusesWhatItDidNotSeal) {
    TempDir dir;
    const CredentialCipher cipher(KeyStorage::LoadOrCreate(dir.Path() / "key"));
    for (const std::string_view plain : {"", "null", R"({"UId":"u1","Token":"t"})", "\0binary\xff"}) {
        const std::string sealed = cipher.Seal(plain);
        EXPECT_EQ(cipher.Open(sealed), std::string(plain));
        EXPECT_EQ(sealed.find_first_of("{}\"\n"), std::string::npos) << "sealed text must not look like plain JSON";
    }
    const std::string secret = R"({"UId":"u1","Token":"t"})";
    // Equal texts seal differently, so sealed texts cannot be compared to find out whether the
    // credentials match.
    EXPECT_NE(cipher.Seal(secret), cipher.Seal(secret));

    std::string tampered = cipher.Seal(secret);
    // Puts in 'B' where an 'A' stood and 'A' otherwise, so the character is sure to change.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    const CredentialCipher otherKey(KeyStorage::LoadOrCreate(dir.Path() / "other key"));
    for (const std::string& bad : {tampered, otherKey.Seal(secret), secret, std::string("null"), std::string(),
                                   std::string("AAAA"), std::string("not base64!!")}) {
        EXPECT_FALSE(cipher.Open(bad)) << bad;
    }
}

TEST(KeyStorageTest, KeepsOneKeyInAPrivateFile) {
    TempDir dir;
    const auto file = dir.Path() / "key";
    const auto key = KeyStorage::LoadOrCreate(file);
    EXPECT_EQ(key.size(), KeyStorage::KeySize);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(KeyStorage::LoadOrCreate(file), key);

    // Loading an existing key also narrows the file's mode back to 0600, without changing the key.
    chmod(file.c_str(), 0644);
    EXPECT_EQ(KeyStorage::LoadOrCreate(file), key);
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::ofstream(file, std::ios::trunc) << "short";
    const auto replaced = KeyStorage::LoadOrCreate(file);
    EXPECT_EQ(replaced.size(), KeyStorage::KeySize);
    EXPECT_NE(replaced, key);
    // The unusable content is kept under a new name beside the fresh key.
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-1"), "short");
}

TEST(DeviceIdTest, DrawsOnceAndKeepsIt) {
    TempDir dir;
    const auto file = dir.Path() / "device_id";
    const std::string id = DeviceId::LoadOrCreate(file);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceId::LoadOrCreate(file), id);
    EXPECT_NE(DeviceId::LoadOrCreate(dir.Path() / "another"), id);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next load.
    std::ofstream(file, std::ios::trunc) << "garbage";
    EXPECT_NE(DeviceId::LoadOrCreate(file), id);
}

}  // namespace
}  // namespace qv
