#include "config/common/QtText.h"
#include "core/update/Archive.h"
#include "core/update/ArchiveException.h"
#include "core/update/UnpackArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using qal::base::CStringUtf8;
using Vivor::fromQString;
using Vivor::toQString;
using namespace Vivor::cc;

namespace archivetest {
namespace {

struct Entry
{
    std::string name;
    std::string bytes;
    bool symbolicLink = false;
    bool folder = false;
};

// Writes a zip archive with libzip, entries in the given order.
void writeArchive(const QString& path, const std::vector<Entry>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr) << code;
    for (const Entry& entry : entries) {
        zip_int64_t index;
        if (entry.folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        }
        ASSERT_GE(index, 0) << zip_strerror(archive);
        if (entry.symbolicLink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::vector<std::string> texts(const std::vector<CStringUtf8>& list)
{
    std::vector<std::string> result;
    for (const CStringUtf8& item : list)
        result.push_back(item.toStdString<char>());
    return result;
}

// Captures Qt's debug lines for the time of a test.
class DebugLines
{
public:
    DebugLines() { s_lines.clear(), m_previous = qInstallMessageHandler(&DebugLines::handle); }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    const QStringList& lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) { s_lines << text; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

class ArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + "/update";
        ASSERT_TRUE(QDir().mkpath(m_folder));
        m_archive = m_folder + "/pack.zip";
    }
    CStringUtf8 archive() const { return fromQString(m_archive); }

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_archive;
};

TEST_F(ArchiveTest, UnpacksIntoTheArchivesFolderAndDeletesIt)
{
    writeArchive(m_archive, {{"top.txt", "top"}, {"one/two/deep.bin", std::string("a\0b", 3)}, {"old.txt", "new"}});
    QFile old(m_folder + "/old.txt.part");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old version, longer than the new one");
    old.close();

    const auto written = unpackArchive(archive(), CStringUtf8(".part"));

    const std::string folder = m_folder.toStdString() + "/";
    EXPECT_EQ(texts(written), (std::vector<std::string>{folder + "top.txt.part", folder + "one/two/deep.bin.part",
                                                        folder + "old.txt.part"}));
    EXPECT_EQ(readAll(m_folder + "/top.txt.part"), "top");
    EXPECT_EQ(readAll(m_folder + "/one/two/deep.bin.part"), QByteArray("a\0b", 3));
    EXPECT_EQ(readAll(m_folder + "/old.txt.part"), "new");
    EXPECT_FALSE(QFile::exists(m_archive));
    // No temporary copies are left beside the files.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), (QStringList{"old.txt.part", "top.txt.part"}));
}

TEST_F(ArchiveTest, AnEmptyArchiveGivesNothingAndIsDeleted)
{
    writeArchive(m_archive, {});
    // libzip writes no file for an archive without entries: make the bare
    // end-of-central-directory record of one.
    if (!QFile::exists(m_archive)) {
        QFile file(m_archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    }
    EXPECT_TRUE(unpackArchive(archive(), CStringUtf8()).empty());
    EXPECT_FALSE(QFile::exists(m_archive));
}

TEST_F(ArchiveTest, FailuresKeepTheArchiveAndReportNothingWritten)
{
    struct Row
    {
        const char* name;
        std::vector<Entry> entries;
        const char* outside; // a path that must not appear, relative to the temporary folder
    };
    const std::vector<Row> rows = {
        {"parent component", {{"ok.txt", "ok"}, {"../escaped.txt", "x"}}, "escaped.txt"},
        {"parent component inside", {{"a/../../escaped.txt", "x"}}, "escaped.txt"},
        {"absolute name", {{"/tmp/archivetest-absolute.txt", "x"}}, nullptr},
        {"symbolic link", {{"link", "/etc/passwd", true}}, nullptr},
        {"folder entry", {{"folder/", "", false, true}}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeArchive(m_archive, row.entries);
        DebugLines debug;
        EXPECT_TRUE(unpackArchive(archive(), CStringUtf8()).empty());
        EXPECT_TRUE(QFile::exists(m_archive));
        if (debug.lines().isEmpty()) {
            ADD_FAILURE() << "no debug line";
            continue;
        }
        EXPECT_TRUE(debug.lines().last().startsWith("Error unpacking " + m_archive + ": ")) << debug.lines().last().toStdString();
        if (row.outside) {
            EXPECT_FALSE(QFile::exists(m_dir.path() + "/" + row.outside));
        }
        EXPECT_FALSE(QFileInfo(m_folder + "/link").isSymLink());
    }
    EXPECT_FALSE(QFile::exists("/tmp/archivetest-absolute.txt"));
    // An entry written before the failure stays.
    EXPECT_EQ(readAll(m_folder + "/ok.txt"), "ok");
}

TEST_F(ArchiveTest, ADamagedArchiveStaysInPlace)
{
    QFile file(m_archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 this is not an archive at all");
    file.close();
    DebugLines debug;
    EXPECT_TRUE(unpackArchive(archive(), CStringUtf8()).empty());
    EXPECT_TRUE(QFile::exists(m_archive));
    ASSERT_EQ(debug.lines().size(), 1);
    EXPECT_TRUE(debug.lines()[0].startsWith("Error unpacking ")) << debug.lines()[0].toStdString();
}

TEST_F(ArchiveTest, ExceptionTexts)
{
    const auto messageOf = [](auto&& action) -> std::string {
        try {
            action();
        } catch (const CArchiveException& error) {
            return error.what();
        }
        return "<no exception>";
    };
    const std::string missing = m_folder.toStdString() + "/missing.zip";
    EXPECT_EQ(messageOf([&] { CArchive(0, CStringUtf8(missing.c_str())); }),
              "Archive mode not implemented for target platform");
    EXPECT_EQ(messageOf([&] { CArchive(CArchive::kModeRead, CStringUtf8(missing.c_str())); }),
              missing + ": No such file");
    CArchive closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(messageOf([&] { closed.zipSingleFile(CStringUtf8("/x/y")); }),
              "/x/y: CArchive::zipSingleFile() not implemented for target platform!");
    EXPECT_EQ(messageOf([&] { closed.addFile(CStringUtf8("/x/y")); }),
              "/x/y: CArchive::addFile() not implemented for target platform!");
    EXPECT_EQ(std::string(CArchiveException(CStringUtf8("text %1"), CStringUtf8("p%2")).what()), "p%2: text %1");
}

TEST_F(ArchiveTest, ReadsNamesAndExtractsOneEntry)
{
    writeArchive(m_archive, {{"a.txt", "alpha"}, {"b/c.txt", "gamma"}});
    CArchive zip(CArchive::kModeRead, archive());
    ASSERT_TRUE(zip.isOpen());
    ASSERT_EQ(zip.entryCount(), 2);
    EXPECT_EQ(zip.entryName(1), "b/c.txt");
    EXPECT_THROW(zip.entryName(5), CArchiveException);
    const QString target = m_dir.path() + "/x/y/z.txt";
    zip.extract(1, fromQString(target));
    EXPECT_EQ(readAll(target), "gamma");
    zip.close();
    zip.close();
    EXPECT_FALSE(zip.isOpen());
}

} // namespace
} // namespace archivetest
