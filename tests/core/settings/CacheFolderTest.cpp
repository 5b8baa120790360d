#include "core/settings/CacheFolder.h"
#include "core/settings/SettingsSession.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace Vivor::cc;
using Vivor::fromQString;
using Vivor::toQString;
using qal::base::CStringUtf8;

namespace cachefoldertest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// The start of an exception's message: the text before the system's part.
template <typename Call>
std::string errorText(Call call)
{
    try {
        call();
    } catch (const qal::base::EOSError& error) {
        const std::string message = error.what();
        return message.substr(0, message.rfind(": [errorCode=0]"));
    }
    return "no exception";
}

class CacheFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::string root() const { return m_folder.path().toStdString() + "/"; }
    CCacheFolder cache() const { return CCacheFolder(fromQString(m_folder.path())); }

    void writeFile(const std::string& path, const char* content = "image") const
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static bool isFolder(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }
    static bool isFile(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

    QTemporaryDir m_folder;
};

TEST(CacheFolderNameTest, SubFolderOfTheCrc)
{
    // zlib.crc32(name) >> 26, as python3 computes it.
    struct CRow
    {
        const char* name;
        const char* subFolder;
    };
    for (const CRow row : {CRow{"123456789", "050"}, CRow{"", "000"}, CRow{"avatar.png", "009"},
                           CRow{"12345.png", "018"}, CRow{"J\xC3\xBCrgen.png", "032"}, CRow{"a", "058"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(str(CCacheFolder::subFolderName(row.name)), row.subFolder);
    }
}

TEST_F(CacheFolderTest, TheFolderPathEndsWithOneSlash)
{
    const std::string path = m_folder.path().toStdString();
    EXPECT_EQ(str(CCacheFolder(CStringUtf8(path)).path()), path + "/");
    EXPECT_EQ(str(CCacheFolder(CStringUtf8(path + "/")).path()), path + "/");
    EXPECT_EQ(str(CCacheFolder(CStringUtf8()).path()), "");
    EXPECT_EQ(errorText([&] { CCacheFolder(CStringUtf8(path + "/missing")); }),
              "Directory doesn't exist - '" + path + "/missing'");
}

TEST_F(CacheFolderTest, PathsOfNames)
{
    const CCacheFolder folder = cache();
    struct CRow
    {
        const char* name;
        std::string path;
        std::string madeFolder;
    };
    const CRow rows[] = {
        // An avatar's name keeps its folder part, which is made on first use.
        {"345/12345.png", root() + "345/12345.png", root() + "345"},
        {"a/b/c.png", root() + "a/b/c.png", root() + "a/b"},
        // Plain names, and names whose folder part is only dots, go into a sub-folder.
        {"avatar.png", root() + "009/avatar.png", root() + "009"},
        {"./x.png", root() + CCacheFolder::subFolderName("./x.png").c_str() + "/./x.png",
         root() + CCacheFolder::subFolderName("./x.png").c_str()},
        {"../x.png", root() + CCacheFolder::subFolderName("../x.png").c_str() + "/../x.png",
         root() + CCacheFolder::subFolderName("../x.png").c_str()},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The file is missing: empty with mustExist, yet the folder is made.
        EXPECT_EQ(str(folder.getCacheFilePath(row.name, true)), "");
        EXPECT_TRUE(isFolder(row.madeFolder));
        EXPECT_FALSE(folder.containsFile(row.name));
        EXPECT_EQ(str(folder.getCacheFileUrl(row.name)), "");
        EXPECT_EQ(str(folder.getCacheFilePath(row.name, false)), row.path);

        writeFile(row.path);
        EXPECT_EQ(str(folder.getCacheFilePath(row.name, true)), row.path);
        EXPECT_TRUE(folder.containsFile(row.name));
        EXPECT_EQ(str(folder.getCacheFileUrl(row.name)), "file://" + row.path);
        // The same name always lands in the same place.
        EXPECT_EQ(str(cache().getCacheFilePath(row.name, false)), row.path);
    }
}

TEST_F(CacheFolderTest, AddFileCopiesWithoutReplacing)
{
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    const std::string source = sources.path().toStdString() + "/avatar.png";
    writeFile(source, "first");
    const CCacheFolder folder = cache();

    folder.addFile(source.c_str(), ""); // the source's own file name
    EXPECT_TRUE(isFile(root() + "009/avatar.png"));
    folder.addFile(source.c_str(), "12345.png");
    EXPECT_TRUE(folder.containsFile("12345.png"));
    EXPECT_TRUE(isFile(root() + "018/12345.png"));

    writeFile(source, "second");
    EXPECT_EQ(errorText([&] { folder.addFile(source.c_str(), "avatar.png"); }),
              "Cannot copy file from - '" + source + "' to '" + root() + "009/avatar.png'");
    QFile kept(QString::fromStdString(root() + "009/avatar.png"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("first"));

    const std::string missing = sources.path().toStdString() + "/missing.png";
    EXPECT_EQ(errorText([&] { folder.addFile(missing.c_str(), "x.png"); }),
              "File doesn't exist - '" + missing + "'");
}

TEST_F(CacheFolderTest, RemoveFileDeletesReadOnlyFilesAndIgnoresMissingOnes)
{
    const CCacheFolder folder = cache();
    const std::string path = str(folder.getCacheFilePath("avatar.png", false));
    writeFile(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    folder.removeFile("avatar.png");
    EXPECT_FALSE(isFile(path));
    EXPECT_FALSE(folder.containsFile("avatar.png"));
    folder.removeFile("avatar.png");
    folder.removeFile("345/12345.png");
}

TEST_F(CacheFolderTest, FoldersThatCannotBeMadeAreReported)
{
    const CCacheFolder folder = cache();
    // A file where a folder should go cannot be made a folder, whoever runs the test.
    writeFile(root() + "009");
    writeFile(root() + "345");
    EXPECT_EQ(errorText([&] { folder.getCacheFilePath("avatar.png", false); }),
              "Cannot create directory - " + root() + "009");
    EXPECT_EQ(errorText([&] { folder.getCacheFilePath("345/12345.png", false); }),
              "Cannot create directory - " + root() + "345");
}

} // namespace
} // namespace cachefoldertest
