#include "base/codec/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qal::base::base64Decode;
using qal::base::base64Encode;

std::string encode(const std::string& bytes)
{
    return base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<std::uint32_t>(bytes.size()));
}

struct CVector
{
    std::string bytes;
    std::string text;
};

// RFC 4648 section 10, and the two-byte and one-byte tails.
const CVector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"abc", "YWJj"},
    {"ab", "YWI="},
    {"a", "YQ=="},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xFF\xFF\xFF", "////"},
    {"\xFB\xEF\xBE", "++++"},
    {std::string("\x00\x10\x83\x10\x51\x87\x20\x92\x8B\x30\xD3\x8F\x41\x14\x93\x51\x55\x97\x61\x96\x9B\x71"
                 "\xD7\x9F\x82\x18\xA3\x92\x59\xA7\xA2\x9A\xAB\xB2\xDB\xAF\xC3\x1C\xB3\xD3\x5D\xB7\xE3\x9E"
                 "\xBB\xF3\xDF\xBF",
                 48),
     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"},
};

TEST(Base64Test, EncodesAndDecodesKnownVectors)
{
    for (const CVector& v : kVectors) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(encode(v.bytes), v.text);
        EXPECT_EQ(base64Decode(v.text), v.bytes);
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryTailLength)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(255 - i);
    for (std::size_t length = 250; length <= all.size(); ++length) {
        const std::string bytes = all.substr(0, length);
        const std::string text = encode(bytes);
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
        ASSERT_EQ(text.find_first_not_of(std::string(qal::base::kBase64Alphabet) + "="), std::string::npos);
        ASSERT_EQ(base64Decode(text), bytes) << "length " << length;
    }
}

struct CLenientCase
{
    const char* name;
    std::string text;
    std::string bytes;
};

// Decoding stops at "=" or at the first character outside the alphabet and
// reports nothing; whatever follows is ignored.
const CLenientCase kLenientCases[] = {
    {"asterisk after two characters gives one byte", "YW*J", "a"},
    {"single character gives nothing", "Y", ""},
    {"single leftover after a whole group is dropped", "Zm9vY", "foo"},
    {"missing padding still gives the tail", "Zm9vYmE", "fooba"},
    {"text after padding is ignored", "Zm9v=Zm9v", "foo"},
    {"garbage after padding is ignored", "Zm9vYg==!!!", "foob"},
    {"line break stops decoding", "Zm9v\nYmFy", "foo"},
    {"space stops decoding", "Zm9v YmFy", "foo"},
    {"URL-safe characters are not in the alphabet", "-_Zm9v", ""},
    {"non-ASCII byte stops decoding", "Zm9v\xC3\xA9YmFy", "foo"},
    {"NUL byte stops decoding", std::string("Zm9v\0YmFy", 9), "foo"},
    {"leading padding gives nothing", "==Zm9v", ""},
    {"empty text", "", ""},
};

TEST(Base64Test, DecodingStopsSilentlyAtTheFirstCharacterOutsideTheAlphabet)
{
    for (const CLenientCase& c : kLenientCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base64Decode(c.text), c.bytes);
    }
}

} // namespace
