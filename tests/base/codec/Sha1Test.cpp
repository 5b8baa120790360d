#include "base/codec/Sha1.h"

#include "base/codec/Base64.h"
#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using qal::base::CSha1;

const char kEmptyDigest[] = "da39a3ee5e6b4b0d3255bfef95601890afd80709";

struct CDigestCase
{
    const char* name;
    std::string input;
    const char* hex;
};

// FIPS 180 examples, and the lengths around the 55/56-byte padding split and
// the 64-byte block edge.
const CDigestCase kDigestCases[] = {
    {"empty", "", kEmptyDigest},
    {"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"896 bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "a49b2446a02c645bf419f995b67091253a04a259"},
    {"one million a", std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    {"55 bytes, one padding block", std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
    {"56 bytes, two padding blocks", std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
    {"63 bytes", std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},
    {"64 bytes", std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
    {"65 bytes", std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b"},
    {"120 bytes", std::string(120, 'a'), "f34c1488385346a55709ba056ddd08280dd4c6d6"},
};

std::string digestInOne(const std::string& input)
{
    CSha1 sha;
    sha.update(input);
    sha.finalize();
    return sha.hexDigest();
}

// Uneven pieces cross the 64-byte blocks at every offset.
std::string digestInPieces(const std::string& input, std::size_t piece)
{
    CSha1 sha;
    for (std::size_t at = 0; at < input.size(); at += piece)
        sha.update(input.substr(at, piece));
    sha.finalize();
    return sha.hexDigest();
}

std::string digestFromStream(const std::string& input)
{
    std::istringstream stream(input);
    CSha1 sha;
    sha.update(stream);
    sha.finalize();
    return sha.hexDigest();
}

TEST(Sha1Test, KnownDigestsWhateverTheFeeding)
{
    for (const CDigestCase& c : kDigestCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(digestInOne(c.input), c.hex);
        EXPECT_EQ(digestFromStream(c.input), c.hex);
        EXPECT_EQ(digestInPieces(c.input, 7), c.hex);
        if (c.input.size() <= 1000) {
            EXPECT_EQ(digestInPieces(c.input, 1), c.hex);
        }
    }
}

TEST(Sha1Test, WebSocketAcceptValue)
{
    CSha1 sha;
    sha.update(std::string("dGhlIHNhbXBsZSBub25jZQ==") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
    sha.finalize();
    std::ostringstream raw;
    sha.writeDigest(raw);
    const std::string bytes = raw.str();
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(qal::base::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), 20),
              "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(Sha1Test, WriteDigestIsTheHexDigestMostSignificantByteFirst)
{
    CSha1 sha;
    sha.update("abc");
    sha.finalize();
    std::ostringstream raw;
    sha.writeDigest(raw);
    std::string hex;
    for (const char byte : raw.str()) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(byte));
        hex += two;
    }
    EXPECT_EQ(hex, sha.hexDigest());
}

TEST(Sha1Test, StreamUpdatesAppendToStringUpdates)
{
    CSha1 sha;
    sha.update("a");
    std::istringstream middle("b");
    sha.update(middle);
    EXPECT_TRUE(middle.eof());
    sha.update("c");
    sha.finalize();
    EXPECT_EQ(sha.hexDigest(), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Sha1Test, ResetStartsANewHashAndMisuseIsRefused)
{
    CSha1 sha;
    sha.update("something else");
    sha.finalize();
    EXPECT_THROW(sha.update("abc"), qal::base::ELogicError);
    std::istringstream stream("abc");
    EXPECT_THROW(sha.update(stream), qal::base::ELogicError);
    EXPECT_THROW(sha.finalize(), qal::base::ELogicError);

    sha.reset();
    sha.update("abc");
    sha.finalize();
    EXPECT_EQ(sha.hexDigest(), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

class Sha1FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/sha1-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }

    void TearDown() override
    {
        for (const std::string& file : m_files)
            std::remove(file.c_str());
        rmdir(m_folder.c_str());
    }

    std::string writeFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        m_files.push_back(path);
        return path;
    }

    std::string m_folder;
    std::vector<std::string> m_files;
};

TEST_F(Sha1FileTest, DigestOfFileContents)
{
    // Binary bytes, NULs included, spread over several read chunks.
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += static_cast<char>(i * 31 % 256);
    const std::string path = writeFile("data.bin", bytes);
    const std::string emptyPath = writeFile("empty.bin", "");

    CSha1 sha;
    sha.update("state from an earlier use that fileDigest must drop");
    EXPECT_EQ(sha.fileDigest(path), digestInOne(bytes));
    EXPECT_EQ(sha.hexDigest(), digestInOne(bytes));
    EXPECT_EQ(sha.fileDigest(emptyPath), kEmptyDigest);
}

TEST_F(Sha1FileTest, MissingFileThrowsOpenFileError)
{
    const std::string path = m_folder + "/missing.bin";
    CSha1 sha;
    try {
        sha.fileDigest(path);
        FAIL() << "a missing file gave a digest";
    } catch (const qal::base::EOSError& e) {
        const std::string expected = "Open file '" + path + "': " + qal::base::errorCodeText(ENOENT).c_str();
        EXPECT_EQ(std::string(e.what()), expected);
        EXPECT_NE(std::string(e.what()).find("[errorCode=2] "), std::string::npos);
    }
}

TEST_F(Sha1FileTest, UnreadableFileThrowsInsteadOfDigestingNothing)
{
    // A folder opens for reading but cannot be read.
    CSha1 sha;
    try {
        const std::string digest = sha.fileDigest(m_folder);
        FAIL() << "a folder gave the digest " << digest;
    } catch (const qal::base::EOSError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.rfind("Read from file: [errorCode=", 0) == 0 ||
                    message.rfind("Open file '" + m_folder + "': [errorCode=", 0) == 0)
            << message;
    }
}

} // namespace
