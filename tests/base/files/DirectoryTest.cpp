#include "FilesTestSupport.h"

#include "base/files/Directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using qal::base::absolutePath;
using qal::base::CDirectoryIterator;
using qal::base::createDirectories;
using qal::base::CStringUtf8;
using qal::base::directoryExists;
using qal::base::isDirectory;
using qal::base::pathSeparator;
using qal::base::removeFile;
using qal::base::splitPath;
using qal::base::tempDirectory;
using qal::base::tempPath;
using qal::test::str;

using CDirectoryTest = qal::test::CFilesTest;

std::vector<std::string> listNames(const CStringUtf8& folder)
{
    std::vector<std::string> names;
    const CDirectoryIterator end;
    for (CDirectoryIterator it(folder); it != end; it.next())
        names.push_back(str(it.name()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CDirectoryTest, ExistenceTests)
{
    writeBytes("file.txt", "x");
    ASSERT_EQ(0, ::mkdir(path("sub").c_str(), 0700));

    EXPECT_TRUE(directoryExists(""));
    EXPECT_TRUE(directoryExists(CStringUtf8(m_folder)));
    EXPECT_TRUE(directoryExists(utf8Path("sub")));
    EXPECT_FALSE(directoryExists(utf8Path("file.txt")));
    EXPECT_FALSE(directoryExists(utf8Path("missing")));

    const CStringUtf8 folder(m_folder + "/");
    EXPECT_TRUE(isDirectory(folder, "sub"));
    EXPECT_FALSE(isDirectory(folder, "file.txt"));
    EXPECT_FALSE(isDirectory(folder, "missing"));
    EXPECT_FALSE(isDirectory(CStringUtf8(m_folder), "sub")); // the caller supplies the separator
}

TEST_F(CDirectoryTest, CreateDirectoriesLevelByLevel)
{
    ASSERT_EQ(0, ::mkdir(path("a").c_str(), 0700));
    EXPECT_TRUE(createDirectories(utf8Path("a/b/c")));
    EXPECT_TRUE(directoryExists(utf8Path("a/b")));
    EXPECT_TRUE(directoryExists(utf8Path("a/b/c")));

    EXPECT_TRUE(createDirectories(utf8Path("x/y/")));
    EXPECT_TRUE(directoryExists(utf8Path("x/y")));
    EXPECT_TRUE(createDirectories(utf8Path("a/b/c"))); // already there
    EXPECT_TRUE(createDirectories(""));

    writeBytes("plain", "x");
    EXPECT_FALSE(createDirectories(utf8Path("plain/sub")));
    EXPECT_FALSE(directoryExists(utf8Path("plain/sub")));
}

TEST_F(CDirectoryTest, RelativeCreateAndAbsolutePath)
{
    char saved[4096];
    ASSERT_NE(nullptr, ::getcwd(saved, sizeof saved));
    ASSERT_EQ(0, ::chdir(m_folder.c_str()));
    const bool created = createDirectories("rel/deeper");
    const std::string absolute = str(absolutePath("./x"));
    const std::string absoluteDots = str(absolutePath("../y"));
    char cwd[4096];
    const bool gotCwd = ::getcwd(cwd, sizeof cwd) != nullptr;
    ASSERT_EQ(0, ::chdir(saved));

    ASSERT_TRUE(gotCwd);
    EXPECT_TRUE(created);
    EXPECT_TRUE(directoryExists(utf8Path("rel/deeper")));
    EXPECT_EQ(std::string(cwd) + "/./x", absolute);
    EXPECT_EQ(std::string(cwd) + "/../y", absoluteDots);
    EXPECT_EQ("/var/log", str(absolutePath("/var/log")));
    EXPECT_EQ("logs/x", str(absolutePath("logs/x")));
    EXPECT_EQ("", str(absolutePath("")));
}

TEST_F(CDirectoryTest, IteratorListsEveryEntry)
{
    writeBytes("one.txt", "1");
    writeBytes("two.log", "2");
    ASSERT_EQ(0, ::mkdir(path("sub").c_str(), 0700));

    EXPECT_EQ((std::vector<std::string>{".", "..", "one.txt", "sub", "two.log"}), listNames(CStringUtf8(m_folder)));
    EXPECT_TRUE(listNames(utf8Path("missing")).empty());
    EXPECT_TRUE(listNames(utf8Path("one.txt")).empty());
    EXPECT_EQ((std::vector<std::string>{".", ".."}), listNames(utf8Path("sub")));
}

TEST_F(CDirectoryTest, IteratorCopiesShareTheStream)
{
    writeBytes("only.txt", "1");
    CDirectoryIterator first{CStringUtf8(m_folder)};
    std::vector<std::string> names{str(first.name())};
    {
        CDirectoryIterator copy = first;
        names.push_back(str(copy.next().name()));
        copy.release();
        EXPECT_TRUE(copy.name().empty());
    }
    // The original goes on after the copy's entry: the stream is shared and still open.
    names.push_back(str(first.next().name()));
    EXPECT_TRUE(first.next().name().empty());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{".", "..", "only.txt"}), names);
}

TEST_F(CDirectoryTest, EmptyPathListsTheCurrentDirectory)
{
    char saved[4096];
    ASSERT_NE(nullptr, ::getcwd(saved, sizeof saved));
    writeBytes("here.txt", "1");
    ASSERT_EQ(0, ::chdir(m_folder.c_str()));
    const std::vector<std::string> names = listNames("");
    ASSERT_EQ(0, ::chdir(saved));
    EXPECT_EQ((std::vector<std::string>{".", "..", "here.txt"}), names);
}

TEST_F(CDirectoryTest, RemoveFile)
{
    writeBytes("gone.txt", "1");
    removeFile(CStringUtf8(m_folder), "gone.txt");
    EXPECT_FALSE(std::filesystem::exists(path("gone.txt")));
    removeFile(CStringUtf8(m_folder), "never-there.txt"); // ignored

    char saved[4096];
    ASSERT_NE(nullptr, ::getcwd(saved, sizeof saved));
    writeBytes("local.txt", "1");
    ASSERT_EQ(0, ::chdir(m_folder.c_str()));
    removeFile("", "local.txt");
    ASSERT_EQ(0, ::chdir(saved));
    EXPECT_FALSE(std::filesystem::exists(path("local.txt")));
}

TEST(CTempDirectoryTest, FollowsTmpdir)
{
    const char* current = std::getenv("TMPDIR");
    const std::optional<std::string> saved = current ? std::optional<std::string>(current) : std::nullopt;

    ::setenv("TMPDIR", "/some/where", 1);
    EXPECT_EQ("/some/where", str(tempDirectory()));
    EXPECT_EQ("/some/where/app.lock", str(tempPath("app.lock")));
    ::unsetenv("TMPDIR");
    EXPECT_EQ("/var/tmp", str(tempDirectory()));
    EXPECT_EQ("/var/tmp/x", str(tempPath("x")));

    if (saved)
        ::setenv("TMPDIR", saved->c_str(), 1);
    EXPECT_EQ("/", str(pathSeparator()));
}

TEST(CSplitPathTest, FolderAndFileName)
{
    const struct
    {
        const char* path;
        const char* folder;
        const char* fileName; // "<unchanged>" when the output keeps its old value
    } cases[] = {
        {"/var/app/logs/log.txt", "/var/app/logs", "log.txt"},
        {"/var/app/logs", "/var/app/logs", "<unchanged>"},
        {"/var/app/logs/", "/var/app/logs/", "<unchanged>"},
        {"log.txt", "", "log.txt"},
        {"log", "", "log"},
        {"./log.txt", ".", "log.txt"},
        {".hidden", ".hidden", "<unchanged>"},
        {"~", "~", "<unchanged>"},
        {"C:\\logs\\log%1.txt", "C:\\logs", "log%1.txt"},
        {"/a.b/c", "/a.b/c", "<unchanged>"},
        {"/log.txt", "", "log.txt"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CStringUtf8 fileName("<unchanged>");
        EXPECT_EQ(c.folder, str(splitPath(c.path, fileName)));
        EXPECT_EQ(c.fileName, str(fileName));
    }
}

} // namespace
