#include "base/errors/Exception.h"
#include "config/common/QtText.h"
#include "core/app/IDefaultStrings.h"
#include "core/update/UpdateFileList.h"
#include "core/update/UpdateListTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

using qal::base::CStringUtf8;
using Vivor::fromQString;
using Vivor::toQString;
using namespace Vivor::cc;

namespace updatefilelisttest {
namespace {

using updatetest::Plain;
using updatetest::plain;
using updatetest::sections;

class CStrings : public IDefaultStrings
{
public:
    void loadFromFile(const CStringUtf8&) override {}
    CStringUtf8 languageCode() const override { return {}; }
    void setLanguageCode(const CStringUtf8&) override {}
    CStringUtf8 getText(const CStringUtf8& key) const override
    {
        return key == "common-string.ask-install-new-version" ? CStringUtf8("Install the new %1.") : key;
    }
    std::vector<CLanguageEntry> languagesList() const override { return {}; }
};

class UpdateFileListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path() + "/cache"));
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_oldCache); }

    QString write(const char* name, const QByteArray& text)
    {
        const QString path = m_dir.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    Plain read(const QString& path, Plain* versions = nullptr)
    {
        TUpdateSections files;
        TUpdateSections versionSections;
        readFileList(fromQString(path), files, versionSections);
        if (versions)
            *versions = plain(versionSections);
        return plain(files);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldCache;
};

TEST_F(UpdateFileListTest, ReadsTheFiveSectionsByTheLineRules)
{
    const QString path = write("Loader.ini",
                               "key=before any section\n"
                               "[Version]\r\n"
                               "Major = 4\n"
                               "[content]\n"
                               "lower=case header is another section\n"
                               "[Content]\n"
                               "  \"skins\\dark\\res.xml\" = \"v7\"  \n"
                               "   ; a comment after blanks\n"
                               "#hash=is an entry\n"
                               "two=equals=signs\n"
                               "=no key\n"
                               "empty=\n"
                               "no equals sign\n"
                               "\"\"=quoted empty key\n"
                               "dup=first\n"
                               "dup=second\n"
                               "[App]\n"
                               "Program=12\n"
                               "[Content]\n"
                               "late=not read\n"
                               "[Loader]\n"
                               "Setting=ignored\n");
    Plain versions;
    const Plain files = read(path, &versions);
    EXPECT_EQ(files, (Plain{{"App", {{"Program", "12"}}},
                            {"App-MacOSX", {}},
                            {"Content",
                             {{"skins/dark/res.xml", "v7"},
                              {"#hash", "is an entry"},
                              {"two", "equals=signs"},
                              {"empty", ""},
                              {"dup", "second"}}}}));
    EXPECT_EQ(versions, (Plain{{"Version", {{"Major", "4"}}}, {"Version-MacOSX", {}}}));
}

TEST_F(UpdateFileListTest, WritesNonEmptySectionsAndReadsThemBack)
{
    const Plain original{{"App", {}}, {"Content", {{"a/b.png", "3"}, {"c.zip", "x y"}}}, {"App-MacOSX", {}}};
    const QString path = m_dir.path() + "/update.filelist";
    writeFileList(fromQString(path), sections(original));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[Content]\n")) << text.toStdString();
    EXPECT_EQ(text.count('\n'), 3);
    EXPECT_EQ(read(path), (Plain{{"App", {}}, {"App-MacOSX", {}}, {"Content", {{"a/b.png", "3"}, {"c.zip", "x y"}}}}));

    writeFileList(fromQString(path), sections({{"Content", {}}}));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(read(path), (Plain{{"App", {}}, {"App-MacOSX", {}}, {"Content", {}}}));
    EXPECT_THROW(writeFileList(fromQString(m_dir.path() + "/missing/list"), sections(original)), qal::base::EOSError);
}

TEST_F(UpdateFileListTest, AMissingFileLeavesTheMapsAlone)
{
    TUpdateSections files = sections({{"Content", {{"kept", "1"}}}});
    TUpdateSections versions;
    readFileList(fromQString(m_dir.path() + "/none.ini"), files, versions);
    EXPECT_EQ(plain(files), (Plain{{"Content", {{"kept", "1"}}}}));
    EXPECT_TRUE(versions.empty());
}

TEST_F(UpdateFileListTest, MajorVersionRule)
{
    CStrings strings;
    struct Row
    {
        const char* name;
        Plain installed;
        Plain server;
        bool holds;
    };
    const Row rows[] = {
        {"same value, either key name", {{"Version", {{"Major", "4"}}}}, {{"Version", {{"major", "4"}}}}, true},
        {"server without the section", {}, {{"Version-MacOSX", {}}}, true},
        {"server section without a major key", {{"Version", {{"Major", "3"}}}}, {{"Version", {{"Minor", "9"}}}}, true},
        {"installed list missing", {}, {{"Version", {{"Major", "4"}}}}, false},
        {"installed section empty", {{"Version", {}}}, {{"Version", {{"Major", "4"}}}}, false},
        {"different values", {{"Version", {{"Major", "4"}}}}, {{"Version", {{"Major", "5"}}}}, false},
        {"leading zero differs", {{"Version", {{"Major", "04"}}}}, {{"Version", {{"Major", "4"}}}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            checkMajorVersion(CStringUtf8("Version"), sections(row.installed), sections(row.server), strings);
            EXPECT_TRUE(row.holds);
        } catch (const qal::base::EIncorrectVersionError& error) {
            EXPECT_FALSE(row.holds);
            EXPECT_STREQ(error.what(), "Install the new Kestrav Clubs.");
        }
    }
    // An installed section without entries fails only when the server names a major version.
    EXPECT_NO_THROW(checkMajorVersion(CStringUtf8("Version"), sections({{"Version", {}}}),
                                      sections({{"Version", {}}}), strings));
}

TEST_F(UpdateFileListTest, ChangedFilesToDownload)
{
    const QString content = toQString(sectionFolder(CStringUtf8("content")));
    EXPECT_EQ(content, m_dir.path() + "/cache/KestravClubs/content/");
    EXPECT_EQ(sectionUrlPrefix(CStringUtf8("CONTENT")), "content/");
    EXPECT_EQ(sectionUrlPrefix(CStringUtf8("App")), "");
    ASSERT_TRUE(QDir().mkpath(content + "skins/unpacked"));
    ASSERT_TRUE(QDir().mkpath(content + "present"));
    QFile(content + "present/file.txt").open(QIODevice::WriteOnly);

    const Plain installed{{"Content",
                           {{"present/file.txt", "1"},
                            {"missing.txt", "1"},
                            {"changed.txt", "1"},
                            {"skins/unpacked.ZIP", "2"},
                            {"skins/gone.zip", "2"}}}};
    const Plain server{{"App", {{"Program", "9"}, {"../outside", "1"}}},
                       {"Content",
                        {{"present/file.txt", "1"},
                         {"missing.txt", "1"},
                         {"changed.txt", "2"},
                         {"new.txt", "1"},
                         {"skins/unpacked.ZIP", "2"},
                         {"skins/gone.zip", "2"},
                         {"a/../../escape.txt", "1"},
                         {"/etc/absolute", "1"}}}};
    TUpdateSections changed;
    collectChangedFiles(sections(installed), sections(server), changed);
    EXPECT_EQ(plain(changed), (Plain{{"App", {{"Program", "9"}}},
                                     {"Content",
                                      {{"missing.txt", "1"},
                                       {"changed.txt", "2"},
                                       {"new.txt", "1"},
                                       {"skins/gone.zip", "2"}}}}));
}

} // namespace
} // namespace updatefilelisttest
