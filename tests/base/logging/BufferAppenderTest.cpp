// The start-up buffer: keeps records in memory, cut to its last 524,288
// characters when it would pass 1,048,575 bytes.

#include "base/errors/Exception.h"
#include "base/logging/BufferAppender.h"

#include <gtest/gtest.h>

#include <string>

namespace qal::test {
namespace {

using base::logging::CBufferAppender;

void write(CBufferAppender& buffer, const std::string& text)
{
    buffer.write(text.c_str(), text.size());
}

// The last count characters of a UTF-8 text.
std::string lastChars(const std::string& text, std::size_t count)
{
    std::size_t start = text.size();
    while (count > 0 && start > 0) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            --count;
    }
    return text.substr(start);
}

TEST(BufferAppenderTest, KeepsRecordsInOrderUntilCleared)
{
    CBufferAppender buffer("InitLogger", 0, "");
    EXPECT_TRUE(buffer.isEmpty());
    write(buffer, "one\n\n");
    write(buffer, "tw\xC3\xB6\n\n");
    EXPECT_FALSE(buffer.isEmpty());
    EXPECT_EQ(std::string(buffer.text().c_str()), "one\n\ntw\xC3\xB6\n\n");
    buffer.clear();
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(BufferAppenderTest, CutsToTheLastCharactersBeforePassingTheLimit)
{
    CBufferAppender buffer("InitLogger", 0, "");
    std::string written;
    std::size_t records = 0;
    // 1,000-byte records, one with two-byte characters near the end of what is kept.
    while (written.size() + 1000 <= CBufferAppender::kMaxBytes) {
        std::string record = std::to_string(records++) + ":";
        if (records == 1040)
            record += std::string(10, ' ') + "\xC3\xA9\xC3\xA9";
        record.resize(998, '.');
        record += "\n\n";
        write(buffer, record);
        written += record;
    }
    ASSERT_EQ(std::string(buffer.text().c_str()), written);

    const std::string last = "last record\n\n";
    write(buffer, std::string(1000 - last.size(), '-') + last);
    const std::string kept = std::string(buffer.text().c_str());
    const std::string expectedHead = lastChars(written, CBufferAppender::kKeptChars);
    EXPECT_EQ(expectedHead.size(), CBufferAppender::kKeptChars + 2); // two characters of two bytes
    EXPECT_EQ(kept, expectedHead + std::string(1000 - last.size(), '-') + last);

    // Below the limit again: nothing more is cut.
    write(buffer, "next\n\n");
    EXPECT_EQ(std::string(buffer.text().c_str()).size(), kept.size() + 6);
}

TEST(BufferAppenderTest, MalformedRecordThrowsAndLeavesTheBuffer)
{
    CBufferAppender buffer("InitLogger", 0, "");
    write(buffer, "good\n\n");
    EXPECT_THROW(write(buffer, "bad \xC3\n\n"), base::EUtf8EncodingException);
    EXPECT_EQ(std::string(buffer.text().c_str()), "good\n\n");
}

} // namespace
} // namespace qal::test
