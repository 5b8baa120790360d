#include "core/settings/LaunchToken.h"
#include "core/settings/SavedValueCipher.h"
#include "core/settings/SavedValueCipherTexts.h"
#include "core/settings/SettingsSession.h"

#include "base/codec/Base64.h"
#include "support/ScopedTimeSource.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <string>

using namespace Vivor::cc;
using Vivor::fromQString;
using Vivor::toQString;
using qal::base::CStringUtf8;
using testsupport::CScopedTimeSource;

namespace ciphertest {
namespace {

std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

std::string encrypted(const char* pass, const char* salt, const std::string& plain)
{
    CSavedValueCipher cipher;
    EXPECT_TRUE(cipher.init(pass, salt));
    const std::optional<std::string> bytes = cipher.encrypt(plain.c_str());
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::string());
}

std::string decrypted(const char* pass, const char* salt, const std::string& bytes)
{
    CSavedValueCipher cipher;
    EXPECT_TRUE(cipher.init(pass, salt));
    const std::optional<std::string> plain = cipher.decrypt(bytes.data(), bytes.size());
    EXPECT_TRUE(plain.has_value());
    return plain.value_or(std::string());
}

// Texts of every length made of printable characters that differ along the text.
std::string textOfLength(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('!' + (i * 7 + i / 94) % 94);
    return text;
}

// Puts the built-in default texts back, whatever a test put in force.
class CipherTextsTest : public ::testing::Test
{
protected:
    void TearDown() override { setSavedValueCipherTexts(builtInSavedValueCipherTexts()); }
};

// Known answers, computed apart from this code. For each row:
//   keytext=$(printf '%s' "$PASS" | md5sum | cut -c1-32)
//   salt8=$(printf '%s' "$SALT" | openssl dgst -md5 -r | cut -c1-8 | tr a-f A-F)
//   EVP_BytesToKey with SHA-1 and 10 rounds (D_i = SHA1^10(D_{i-1} | keytext | salt8),
//   key = the first 32 bytes of D_1 D_2 D_3, iv = the next 16):
//   python3 -c "
//   import hashlib,sys
//   data=sys.argv[1].encode(); salt=sys.argv[2].encode(); out=b''; d=b''
//   while len(out)<48:
//       d=hashlib.sha1(d+data+salt).digest()
//       for _ in range(9): d=hashlib.sha1(d).digest()
//       out+=d
//   print(out[:32].hex(), out[32:48].hex())" "$keytext" "$salt8"
//   printf '%s' "$PLAIN" | openssl enc -aes-256-cfb -K <key> -iv <iv> -nosalt | od -An -tx1 -v | tr -d ' \n'
// The second row's texts are the build's default pass and salt texts; the
// row also runs with none given.
struct CKnownAnswer
{
    const char* pass;
    const char* salt;
    const char* plain;
    const char* cipherHex;
};

const CKnownAnswer kKnownAnswers[] = {
    // key ba3b33b177c1dbc2922571c54ad3b72a526357dd143c2c72309d0ba7d9401479 iv 9d64bac4b7f230ec6851116150e3f210
    {"Bob", "Kestrav Clubs", "secret-password-1", "7795b3df8ccb051e5d65f584d67ed9b82b"},
    // key 1d6721411bae43b660acb7f2d2b730a24202b447cd251f815b29bc52087d4979 iv f99a6d7190363c4aee094efbe64e6436
    {"(6SJ9@6los#Z,Ll_~N213<m4G/y15Xk$UlMa<1Wz", ">hvw89SL|(ES%,XK+JYW4c}ME>GDeQx7~wR/", "2024-01-31 23:59:59",
     "33c43cb8eaf7e983c7de68b8aac773dbe8ef40"},
    // key 21c00860060225c9fdcc245185e16cb02596dc9c2eccddc25afa642c1077056c iv 1ccdccc8a3f812f6a92ed5330906e0bc
    {"\xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 nick", "x", "\xC3\xA9", "36f1"},
    // key 9938f1ee17bf73e75882832af1b66352cf78163c2a5c42f4eb43352f8fda99e5 iv 389e3156204828ca5a07229c1c6f5ba4
    {"p", "s", "The quick brown fox jumps over the lazy dog, then runs past the table of 64 bytes.",
     "d399a1c6df7397420dcc63a6dfa1d6330149e2eabdbe06358675af43fac88356ad9cd49087c4e0741ebf97eafb929c26f7f97265c82778"
     "14025b053264f80d34fab718aa02702a3b41818453fdba8ad3f1b1"},
};

TEST(SavedValueCipherTest, KnownAnswers)
{
    for (const CKnownAnswer& row : kKnownAnswers) {
        SCOPED_TRACE(row.plain);
        const std::string bytes = encrypted(row.pass, row.salt, row.plain);
        EXPECT_EQ(hexOf(bytes), row.cipherHex);
        EXPECT_EQ(decrypted(row.pass, row.salt, bytes), row.plain);
    }
}

TEST(SavedValueCipherTest, MissingOrEmptyTextsTakeTheBuiltInDefaults)
{
    const CKnownAnswer& defaults = kKnownAnswers[1];
    EXPECT_EQ(hexOf(encrypted(nullptr, nullptr, defaults.plain)), defaults.cipherHex);
    EXPECT_EQ(hexOf(encrypted("", "", defaults.plain)), defaults.cipherHex);
    EXPECT_EQ(hexOf(encrypted(defaults.pass, nullptr, defaults.plain)), defaults.cipherHex);
    EXPECT_EQ(hexOf(encrypted("", defaults.salt, defaults.plain)), defaults.cipherHex);
}

TEST(SavedValueCipherTest, RoundTripsOfEveryLength)
{
    // Around the former 2,048-byte work buffer and well beyond it.
    for (const std::size_t length : {0u, 1u, 2047u, 2048u, 2049u, 10000u}) {
        SCOPED_TRACE(length);
        const std::string plain = textOfLength(length);
        const std::string bytes = encrypted("nick", "title", plain);
        ASSERT_EQ(bytes.size(), length);
        if (length > 16) {
            EXPECT_NE(bytes, plain);
        }
        EXPECT_EQ(decrypted("nick", "title", bytes), plain);
        // The same texts give the same bytes again: no random vector.
        EXPECT_EQ(encrypted("nick", "title", plain), bytes);
    }
}

TEST(SavedValueCipherTest, WrongTextsGiveOtherBytesOfTheSameLength)
{
    const std::string plain = textOfLength(300);
    const std::string bytes = encrypted("Alice", "title", plain);
    for (const auto& [pass, salt] : {std::pair{"alice", "title"}, std::pair{"Alicf", "title"},
                                     std::pair{"Alice", "titlf"}}) {
        SCOPED_TRACE(std::string(pass) + "/" + salt);
        const std::string other = decrypted(pass, salt, bytes);
        EXPECT_EQ(other.size(), plain.size());
        EXPECT_NE(other, plain);
        EXPECT_NE(encrypted(pass, salt, plain), bytes);
    }
}

TEST(SavedValueCipherTest, AContextThatIsNotReadyFails)
{
    const CSavedValueCipher cipher;
    EXPECT_FALSE(cipher.isReady());
    EXPECT_FALSE(cipher.encrypt("text").has_value());
    EXPECT_FALSE(cipher.decrypt("text", 4).has_value());
}

TEST_F(CipherTextsTest, TheShippedConfigurationReplacesTheDefaults)
{
    const CKnownAnswer& defaults = kKnownAnswers[1];
    const std::string builtIn = encrypted(nullptr, nullptr, defaults.plain);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CStringUtf8 clientIni = fromQString(folder.filePath("Client.ini"));

    // A configuration without the keys keeps the build's texts.
    {
        CSettingsSession session = openIniSettings(clientIni);
        loadSavedValueCipherTexts(session);
    }
    EXPECT_EQ(encrypted(nullptr, nullptr, defaults.plain), builtIn);

    {
        CSettingsSession session = openIniSettings(clientIni);
        settingsSetString(session, kCipherPassTextKey, "deployment pass text");
        settingsSetString(session, kCipherSaltTextKey, "deployment salt text");
    }
    {
        CSettingsSession session = openIniSettings(clientIni);
        loadSavedValueCipherTexts(session);
    }
    EXPECT_EQ(encrypted(nullptr, nullptr, defaults.plain),
              encrypted("deployment pass text", "deployment salt text", defaults.plain));
    EXPECT_NE(encrypted(nullptr, nullptr, defaults.plain), builtIn);

    // An empty value brings back the built-in text of that one.
    {
        CSettingsSession session = openIniSettings(clientIni);
        settingsSetString(session, kCipherPassTextKey, "");
        loadSavedValueCipherTexts(session);
    }
    EXPECT_EQ(encrypted(nullptr, nullptr, defaults.plain),
              encrypted(defaults.pass, "deployment salt text", defaults.plain));
}

class LaunchTokenTest : public CipherTextsTest
{
protected:
    CScopedTimeSource m_clock{"2024-03-10 12:00:00"};
};

TEST_F(LaunchTokenTest, ValidForSixHundredSeconds)
{
    const CStringUtf8 token = createLaunchToken();
    // Base64 of the enciphered date-time text, not the text itself.
    EXPECT_EQ(token.size(), 28u);
    EXPECT_EQ(qal::base::base64Decode(token.toStdString()),
              encrypted(nullptr, nullptr, "2024-03-10 12:00:00"));

    struct CRow
    {
        int secondsLater;
        bool valid;
    };
    int elapsed = 0;
    for (const CRow row : {CRow{0, true}, CRow{599, true}, CRow{600, true}, CRow{601, false}, CRow{86400, false}}) {
        SCOPED_TRACE(row.secondsLater);
        m_clock.advance(row.secondsLater - elapsed);
        elapsed = row.secondsLater;
        CStringUtf8 checked = token;
        EXPECT_EQ(checkLaunchToken(checked), row.valid);
        // The token is replaced by its deciphered text.
        EXPECT_EQ(checked, "2024-03-10 12:00:00");
    }
}

TEST_F(LaunchTokenTest, ATokenFromTheFutureIsInvalid)
{
    m_clock.advance(1);
    const CStringUtf8 token = createLaunchToken();
    m_clock.advance(-1);
    CStringUtf8 checked = token;
    EXPECT_FALSE(checkLaunchToken(checked));
    m_clock.advance(1);
    checked = token;
    EXPECT_TRUE(checkLaunchToken(checked));
}

TEST_F(LaunchTokenTest, TokensThatAreNoneAreInvalid)
{
    const auto base64 = [](const std::string& bytes) {
        return CStringUtf8(qal::base::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<std::uint32_t>(bytes.size())));
    };
    const CStringUtf8 rows[] = {
        CStringUtf8(),
        CStringUtf8("!!!!"),                                         // no Base64 at all
        CStringUtf8("2024-03-10 12:00:00"),                          // the plain text
        base64(encrypted(nullptr, nullptr, "2024-03-10 12:00")),     // too short
        base64(encrypted(nullptr, nullptr, "2024-13-10 12:00:00")),  // no date
        base64(encrypted("other", nullptr, "2024-03-10 12:00:00")), // other pass text
    };
    for (const CStringUtf8& row : rows) {
        SCOPED_TRACE(row.c_str());
        CStringUtf8 token = row;
        EXPECT_FALSE(checkLaunchToken(token));
    }
}

TEST_F(LaunchTokenTest, TheDeploymentTextsMakeAndCheckTheToken)
{
    const CStringUtf8 builtInToken = createLaunchToken();
    setSavedValueCipherTexts({"deployment pass text", "deployment salt text"});
    CStringUtf8 token = createLaunchToken();
    EXPECT_NE(token, builtInToken);
    EXPECT_TRUE(checkLaunchToken(token));
    CStringUtf8 old = builtInToken;
    EXPECT_FALSE(checkLaunchToken(old));
}

} // namespace
} // namespace ciphertest
