#include "FilesTestSupport.h"

#include "base/errors/Exception.h"
#include "base/files/File.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qal::base::CFile;
using qal::base::CStringUtf8;
using qal::test::str;

using CFileLinesTest = qal::test::CFilesTest;

struct CLinesCase
{
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

// Both readers agree on how bytes become lines.
const std::vector<CLinesCase>& linesCases()
{
    static const std::vector<CLinesCase> cases = {
        {"empty file", "", {}},
        {"last line without line feed", "a\nb", {"a", "b"}},
        {"text ending in a line feed", "a\nb\n", {"a", "b"}},
        {"two line feeds in a row", "a\n\nb\n", {"a", "", "b"}},
        {"only a line feed", "\n", {""}},
        {"carriage returns dropped anywhere", "a\r\nb\rc\r\n", {"a", "bc"}},
        {"NUL ends a line", std::string("a\0b\0", 4), {"a", "b"}},
        {"multi-byte characters", "ünï €\n𝄞", {"ünï €", "𝄞"}},
        {"stray continuation and 0xFF bytes skipped", "a\x80\xbf\xff" "b\n", {"ab"}},
        {"malformed sequence keeps the line feed", "x\xe2\x82\ny\n", {"x", "y"}},
    };
    return cases;
}

TEST_F(CFileLinesTest, ReadLinesSplitsTheWholeFile)
{
    for (const CLinesCase& c : linesCases()) {
        SCOPED_TRACE(c.label);
        writeBytes("lines.txt", c.bytes);
        CFile file;
        file.open(utf8Path("lines.txt"), 0);
        std::vector<CStringUtf8> lines{CStringUtf8("stale")};
        EXPECT_EQ(c.lines.size(), file.readLines(lines));
        std::vector<std::string> texts;
        for (const CStringUtf8& line : lines)
            texts.push_back(str(line));
        EXPECT_EQ(c.lines, texts);
    }
}

TEST_F(CFileLinesTest, ReadLineReadsOneLineAtATime)
{
    for (const CLinesCase& c : linesCases()) {
        SCOPED_TRACE(c.label);
        writeBytes("lines.txt", c.bytes);
        CFile file;
        file.open(utf8Path("lines.txt"), 0);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            texts.push_back(str(file.readLine()));
        EXPECT_EQ(c.lines, texts);
        EXPECT_EQ("", str(file.readLine()));
        EXPECT_TRUE(file.atEndOrError());
    }
}

TEST_F(CFileLinesTest, CharacterSplitAcrossTheChunkBoundaryIsReadWhole)
{
    // The reader works in chunks of 16,384 bytes; put the 3-byte euro sign so
    // that one or two of its bytes fall into the first chunk.
    for (std::size_t prefix : {16381u, 16382u, 16383u, 16384u}) {
        SCOPED_TRACE(prefix);
        const std::string first = std::string(prefix, 'a') + "€";
        std::string bytes = first + "\nsecond\n";
        bytes += std::string(20000, 'b') + "\r\n€€";
        writeBytes("big.txt", bytes);

        CFile file;
        file.open(utf8Path("big.txt"), 0);
        std::vector<CStringUtf8> lines;
        ASSERT_EQ(4u, file.readLines(lines));
        EXPECT_EQ(first, str(lines[0]));
        EXPECT_EQ("second", str(lines[1]));
        EXPECT_EQ(std::string(20000, 'b'), str(lines[2]));
        EXPECT_EQ("€€", str(lines[3]));
    }
}

TEST_F(CFileLinesTest, WriteLineThenReadBack)
{
    {
        CFile file;
        file.open(utf8Path("out.txt"), 0x601);
        file.writeLine("first");
        file.writeLine("");
        file.writeLine(CStringUtf8(std::string(70000, 'z')));
        file.close();
    }
    EXPECT_EQ("first\n\n" + std::string(70000, 'z') + "\n", readBytes("out.txt"));

    CFile file;
    file.open(utf8Path("out.txt"), 0);
    EXPECT_EQ("first", str(file.readLine()));
    std::vector<CStringUtf8> rest;
    EXPECT_EQ(2u, file.readLines(rest)); // readLines continues from the current position
    EXPECT_EQ("", str(rest[0]));
    EXPECT_EQ(70000u, rest[1].size());
}

} // namespace
