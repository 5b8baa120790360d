#include "config/common/QtText.h"
#include "core/update/UpdateInstall.h"
#include "core/update/UpdateListTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <map>
#include <string>

using qal::base::CStringUtf8;
using Vivor::fromQString;
using Vivor::toQString;
using namespace Vivor::cc;

namespace updateinstalltest {
namespace {

using updatetest::Plain;
using updatetest::plain;
using updatetest::sections;

class UpdateInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path() + "/cache"));
        m_content = toQString(sectionFolder(CStringUtf8("Content")));
        ASSERT_TRUE(QDir().mkpath(m_content));
        m_pendingList = toQString(updateFileListPath());
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_oldCache); }

    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeZip(const QString& path, const char* name, const std::string& bytes)
    {
        int code = 0;
        zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(archive, nullptr);
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(archive, name, source, 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    Plain pendingListFile() const
    {
        TUpdateSections files;
        TUpdateSections versions;
        readFileList(updateFileListPath(), files, versions);
        Plain result;
        for (const auto& [name, entries] : plain(files))
            if (!entries.empty())
                result[name] = entries;
        return result;
    }

    QTemporaryDir m_dir;
    QByteArray m_oldCache;
    QString m_content;
    QString m_pendingList;
};

TEST_F(UpdateInstallTest, ReplaceFileSwapsTheTargetInOneStep)
{
    write(m_content + "a.txt", "old");
    write(m_content + "a.txt.tmp", "new");
    EXPECT_TRUE(replaceFile(fromQString(m_content + "a.txt.tmp"), fromQString(m_content + "a.txt")));
    EXPECT_EQ(read(m_content + "a.txt"), "new");
    EXPECT_FALSE(QFile::exists(m_content + "a.txt.tmp"));
    // Nothing to rename: the target stays as it was.
    EXPECT_FALSE(replaceFile(fromQString(m_content + "a.txt.tmp"), fromQString(m_content + "a.txt")));
    EXPECT_EQ(read(m_content + "a.txt"), "new");
}

TEST_F(UpdateInstallTest, EverythingInPlaceLeavesNothingPending)
{
    write(m_pendingList, "[Content]\nold=1\n");
    write(m_content + "skins/a.png.tmp", "A");
    write(m_content + "b.txt", "old b");
    write(m_content + "b.txt.tmp", "B");
    writeZip(m_content + "fonts.zip.tmp", "fonts/one.ttf", "font bytes");
    write(m_content + "Loader.ini.tmp", "[Content]\nb.txt=2\n");
    TUpdateSections files = sections({{"Content", {{"skins/a.png", "1"}, {"b.txt", "2"}, {"fonts.zip", "3"}}}});

    installUpdateFiles(files, true);

    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(QFile::exists(m_pendingList));
    EXPECT_EQ(read(m_content + "skins/a.png"), "A");
    EXPECT_EQ(read(m_content + "b.txt"), "B");
    EXPECT_EQ(read(m_content + "fonts/one.ttf"), "font bytes");
    EXPECT_FALSE(QFile::exists(m_content + "fonts.zip"));
    EXPECT_EQ(read(m_content + "Loader.ini"), "[Content]\nb.txt=2\n");
}

TEST_F(UpdateInstallTest, AFailedRenameIsPendingAndGetsAReplacementCommand)
{
    write(m_content + "ok.txt.tmp", "ok");
    // A folder in the target's place cannot be replaced by a file.
    write(m_content + "busy.txt/inside", "x");
    write(m_content + "busy.txt.tmp", "new busy");
    TUpdateSections files = sections({{"Content", {{"ok.txt", "1"}, {"busy.txt", "7"}}}});

    installUpdateFiles(files, false);

    EXPECT_EQ(plain(files), (Plain{{"Content", {{"busy.txt", "7"}}}}));
    EXPECT_EQ(pendingListFile(), (Plain{{"Content", {{"busy.txt", "7"}}}}));

    std::vector<std::string> commands;
    const bool collected = scheduleReplacement(files, [&commands](const std::vector<CStringUtf8>& list) {
        for (const CStringUtf8& command : list)
            commands.push_back(command.toStdString<char>());
        return true;
    });
    EXPECT_TRUE(collected);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NE(commands[0].find((m_content + "busy.txt.tmp").toStdString()), std::string::npos) << commands[0];
    // The commands took the pending files over.
    EXPECT_FALSE(QFile::exists(m_pendingList));
}

TEST_F(UpdateInstallTest, PackagesAndArchivesThatDoNotUnpackStayPendingWithoutTheListFile)
{
    write(m_content + "game.apk.tmp", "package");
    write(m_content + "broken.zip.tmp", "not an archive");
    write(m_content + "busy.txt/inside", "x");
    write(m_content + "busy.txt.tmp", "new busy");
    TUpdateSections files =
        sections({{"Content", {{"game.apk", "1"}, {"broken.zip", "2"}, {"busy.txt", "3"}}}});

    installUpdateFiles(files, false);

    EXPECT_EQ(plain(files), (Plain{{"Content", {{"game.apk", "1"}, {"broken.zip", "2"}, {"busy.txt", "3"}}}}));
    EXPECT_FALSE(QFile::exists(m_pendingList));
    // The archive is in place for a later attempt.
    EXPECT_EQ(read(m_content + "broken.zip"), "not an archive");
}

TEST_F(UpdateInstallTest, FinishingAPendingInstallation)
{
    std::vector<std::chrono::milliseconds> pauses;
    const TSleep sleep = [&pauses](std::chrono::milliseconds pause) { pauses.push_back(pause); };

    finishPendingInstall(sleep);
    EXPECT_TRUE(pauses.empty());

    write(m_pendingList, "");
    finishPendingInstall(sleep);
    EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(2000)}));
    EXPECT_FALSE(QFile::exists(m_pendingList));

    write(m_pendingList, "[Content]\nlate.txt=5\nstill.txt=6\n");
    write(m_content + "late.txt.tmp", "late");
    finishPendingInstall(sleep);
    EXPECT_EQ(read(m_content + "late.txt"), "late");
    EXPECT_EQ(pendingListFile(), (Plain{{"Content", {{"still.txt", "6"}}}}));
}

TEST_F(UpdateInstallTest, CleaningTheContentFolder)
{
    write(m_content + "Loader.ini", "list");
    write(m_content + "kept/one.txt", "1");
    write(m_content + "kept/two.txt", "2");
    write(m_content + "gone.txt", "x");
    write(m_content + "left.tmp", "x");
    write(m_content + "listed.tmp", "x");
    write(m_content + "empty/sub/file.txt", "x");

    deleteOutdatedContentFiles(sections({{"Content", {{"kept\\one.txt", "1"}, {"kept/two.txt", "1"}, {"listed.tmp", "1"}}}}));

    EXPECT_TRUE(QFile::exists(m_content + "Loader.ini"));
    EXPECT_TRUE(QFile::exists(m_content + "kept/one.txt"));
    EXPECT_TRUE(QFile::exists(m_content + "kept/two.txt"));
    EXPECT_TRUE(QFile::exists(m_content + "listed.tmp"));
    EXPECT_FALSE(QFile::exists(m_content + "gone.txt"));
    EXPECT_FALSE(QFile::exists(m_content + "left.tmp"));
    EXPECT_FALSE(QFile::exists(m_content + "empty/sub/file.txt"));
    EXPECT_TRUE(QFileInfo(m_content + "empty/sub").isDir());

    // Without a "Content" section nothing is deleted.
    write(m_content + "gone.txt", "x");
    deleteOutdatedContentFiles(sections({{"App", {}}}));
    EXPECT_TRUE(QFile::exists(m_content + "gone.txt"));
}

TEST_F(UpdateInstallTest, RemovingTemporaryFiles)
{
    write(m_content + "a.txt.tmp", "x");
    write(m_content + "a.txt", "kept");
    removeTemporaryFiles(sections({{"Content", {{"a.txt", "1"}, {"missing.txt", "1"}}}}));
    EXPECT_FALSE(QFile::exists(m_content + "a.txt.tmp"));
    EXPECT_EQ(read(m_content + "a.txt"), "kept");
}

} // namespace
} // namespace updateinstalltest
