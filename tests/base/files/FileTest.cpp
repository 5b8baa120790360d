#include "FilesTestSupport.h"

#include "base/errors/Exception.h"
#include "base/files/File.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using qal::base::CFile;
using qal::base::CStringUtf8;
using qal::base::EOSError;
using qal::test::str;

using CFileTest = qal::test::CFilesTest;

template <typename Call>
std::string osErrorOf(Call call)
{
    try {
        call();
    } catch (const EOSError& e) {
        return e.what();
    }
    return "no exception";
}

TEST(CFileModeTest, FlagsGiveTheCModeText)
{
    const struct
    {
        std::int32_t flags;
        const char* mode;
    } cases[] = {
        {0, "rb"},       {0x601, "wb"},    {0x201, "wb"},  {0x209, "a+b"}, {0x4209, "a+t"},
        {0x4000, "rt"},  {0x4001, "wt"},   {0x8, "a+b"},   {0x9, "a+b"},   {0x600, "rb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_STREQ(c.mode, CFile::openMode(c.flags));
    }
}

TEST_F(CFileTest, OpenFailureNamesThePath)
{
    CFile file;
    const std::string missing = path("missing.txt");
    EXPECT_EQ("Open file '" + missing + "': [errorCode=2] No such file or directory",
              osErrorOf([&] { file.open(CStringUtf8(missing), 0); }));
    EXPECT_FALSE(file.isOpen());

    const std::string inMissingFolder = path("no/such/folder/log.txt");
    EXPECT_EQ("Open file '" + inMissingFolder + "': [errorCode=2] No such file or directory",
              osErrorOf([&] { file.open(CStringUtf8(inMissingFolder), 0x209, 0600, "owner", "group"); }));
    EXPECT_EQ("Open file '" + m_folder + "': [errorCode=21] Is a directory",
              osErrorOf([&] { file.open(CStringUtf8(m_folder), 0x601); }));
}

TEST_F(CFileTest, WriteTruncateAppendAndRead)
{
    writeBytes("f.txt", "old content");
    {
        CFile file;
        file.open(utf8Path("f.txt"), 0x601);
        EXPECT_EQ(0x601, file.flags());
        EXPECT_EQ(3u, file.write("one", 3));
        file.close();
    }
    EXPECT_EQ("one", readBytes("f.txt"));
    {
        CFile file;
        file.open(utf8Path("f.txt"), 0x209, 0600, "", "");
        file.writeLine("two");
        file.close();
    }
    {
        CFile file;
        file.open(utf8Path("new.txt"), 0x4209); // append creates a missing file
        file.writeLine("ünï");
        file.close();
    }
    EXPECT_EQ("onetwo\n", readBytes("f.txt"));
    EXPECT_EQ("ünï\n", readBytes("new.txt"));

    CFile file;
    file.open(utf8Path("f.txt"), 0);
    char buffer[16] = {};
    EXPECT_EQ(7u, file.read(buffer, sizeof buffer)); // fewer at the end
    EXPECT_EQ("onetwo\n", std::string(buffer, 7));
    EXPECT_TRUE(file.atEndOrError());
    EXPECT_EQ(0u, file.read(buffer, sizeof buffer));
}

TEST_F(CFileTest, SeekAndTell)
{
    writeBytes("f.bin", "0123456789");
    CFile file;
    file.open(utf8Path("f.bin"), 0);
    file.seek(0, CFile::seekEnd);
    EXPECT_EQ(10, file.tell());
    file.seek(3, CFile::seekBegin);
    file.seek(2, CFile::seekCurrent);
    EXPECT_EQ(5, file.tell());
    char c = 0;
    EXPECT_EQ(1u, file.read(&c, 1));
    EXPECT_EQ('5', c);
    EXPECT_FALSE(file.atEndOrError());

    EXPECT_EQ("File seek: [errorCode=22] Invalid argument", osErrorOf([&] { file.seek(-1, CFile::seekBegin); }));
    EXPECT_EQ(6, file.tell()); // the position stays
}

TEST_F(CFileTest, TellOnAPipeFails)
{
    ASSERT_EQ(0, ::mkfifo(path("fifo").c_str(), 0600));
    CFile file;
    file.open(utf8Path("fifo"), 0x209); // read-write: does not wait for a peer
    EXPECT_EQ("File tell: [errorCode=29] Illegal seek", osErrorOf([&] { file.tell(); }));
}

TEST_F(CFileTest, StreamErrorsBecomeOSErrors)
{
    writeBytes("f.txt", "data");
    {
        CFile file;
        file.open(utf8Path("f.txt"), 0);
        EXPECT_EQ("Write to file: [errorCode=9] Bad file descriptor", osErrorOf([&] { file.write("x", 1); }));
        EXPECT_TRUE(file.atEndOrError());
    }
    {
        CFile file;
        file.open(utf8Path("f.txt"), 0x601);
        char buffer[4];
        EXPECT_EQ("Read from file: [errorCode=9] Bad file descriptor",
                  osErrorOf([&] { file.read(buffer, sizeof buffer); }));
    }
    {
        CFile file;
        file.open(utf8Path("f.txt"), 0);
        EXPECT_EQ("Write to file: [errorCode=9] Bad file descriptor", osErrorOf([&] { file.writeLine("x"); }));
    }
}

TEST_F(CFileTest, FullDeviceFailsOnWriteAndOnClose)
{
    if (!qal::base::directoryExists("/dev") || ::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "/dev/full is not available";

    // Buffered bytes reach the device only when the stream is closed.
    {
        CFile file;
        file.open("/dev/full", 0x601);
        EXPECT_EQ(5u, file.write("small", 5));
        EXPECT_EQ("Close file: [errorCode=28] No space left on device", osErrorOf([&] { file.close(); }));
        EXPECT_FALSE(file.isOpen()); // released: the destructor must not close it again
    }
    // A line longer than the stream buffer fails while it is written, and writeLine stops there.
    {
        CFile file;
        file.open("/dev/full", 0x601);
        const CStringUtf8 line(std::string(1 << 17, 'x'));
        EXPECT_EQ("Write to file: [errorCode=28] No space left on device", osErrorOf([&] { file.writeLine(line); }));
    }
}

TEST_F(CFileTest, OperationsOnAClosedFile)
{
    CFile file;
    char c;
    EXPECT_EQ("Close file: [errorCode=9] Bad file descriptor", osErrorOf([&] { file.close(); }));
    EXPECT_EQ("Read from file: [errorCode=9] Bad file descriptor", osErrorOf([&] { file.read(&c, 1); }));
    EXPECT_EQ("File tell: [errorCode=9] Bad file descriptor", osErrorOf([&] { file.tell(); }));
    EXPECT_TRUE(file.atEndOrError());
}

} // namespace
