#include "core/platform/PlatformFolders.h"

#include "config/common/BuildSettings.h"
#include "core/platform/ProgramIdentity.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace platformfolderstest {
namespace {

using namespace Vivor::cc;
using platformtest::CScopedEnv;

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

class PlatformFoldersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformtest::ensureGuiApplication(); }

    QString root() const { return m_root.path(); }
    QByteArray rootBytes(const char* below) const { return (root() + below).toUtf8(); }

    QTemporaryDir m_root;
};

TEST_F(PlatformFoldersTest, TheUserFoldersLieInTheXdgDataAndCacheHomes)
{
    ASSERT_TRUE(m_root.isValid());
    CScopedEnv data("XDG_DATA_HOME", rootBytes("/data"));
    CScopedEnv cache("XDG_CACHE_HOME", rootBytes("/cache"));

    const std::string appData = text(getAppDataFolderPath());
    EXPECT_EQ(appData, (root() + "/data/" + QString::fromUtf8(Vivor::kApplicationTitle) + "/").toStdString());
    EXPECT_EQ(text(getCacheFolderPath(" Mobile")), (root() + "/cache/KestravClubsMobile/").toStdString());

    // The manager makes them; they are ordinary folders below the homes.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(appData)));
    ASSERT_TRUE(QDir().mkpath(platformtest::toQString(getCacheFolderPath(" Mobile"))));
    EXPECT_TRUE(QFileInfo(root() + "/cache/KestravClubsMobile").isDir());
}

TEST_F(PlatformFoldersTest, TheCacheFolderNameTakesTheSuffixWithoutItsWhiteSpace)
{
    ASSERT_TRUE(m_root.isValid());
    // A home given with a trailing "/" does not double it.
    CScopedEnv cache("XDG_CACHE_HOME", rootBytes("/cache/"));
    const struct
    {
        const char* suffix;
        const char* folder;
    } rows[] = {
        {" Mobile", "KestravClubsMobile"},
        {"", "KestravClubs"},
        {" \t Mobile \n", "KestravClubsMobile"},
        {" Mobile Beta ", "KestravClubsMobile Beta"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.suffix);
        EXPECT_EQ(text(getCacheFolderPath(row.suffix)), (root() + "/cache/" + row.folder + "/").toStdString());
    }
}

TEST_F(PlatformFoldersTest, WithoutXdgVariablesTheHomesAreTheStandardOnes)
{
    ASSERT_TRUE(m_root.isValid());
    CScopedEnv home("HOME", m_root.path().toUtf8());
    CScopedEnv data("XDG_DATA_HOME", std::nullopt);
    CScopedEnv cache("XDG_CACHE_HOME", std::nullopt);

    EXPECT_EQ(text(getAppDataFolderPath()),
              (root() + "/.local/share/" + QString::fromUtf8(Vivor::kApplicationTitle) + "/").toStdString());
    EXPECT_EQ(text(getCacheFolderPath(" Mobile")), (root() + "/.cache/KestravClubsMobile/").toStdString());
}

TEST_F(PlatformFoldersTest, TheBundleIsTheProgramsFolder)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(text(getBundlePath()), (programFolder + "/").toStdString());
    EXPECT_EQ(text(getBundleParentPath()), (QFileInfo(programFolder).path() + "/").toStdString());
}

TEST_F(PlatformFoldersTest, FromTheBuildTheShippedFilesAreTheSourceTreesResources)
{
    // The test program lies in the build folder, not in an installation.
    const QString resources = QDir::cleanPath(QStringLiteral(CLIENT_TESTS_DIR "/../resources")) + "/";
    EXPECT_EQ(text(getBundleResourcesPath()), resources.toStdString());
    EXPECT_EQ(text(getBundleContentPath()), (resources + "content/").toStdString());
}

TEST_F(PlatformFoldersTest, AnInstalledProgramFindsItsShippedFilesUnderShare)
{
    ASSERT_TRUE(m_root.isValid());
    const QString share = root() + "/prefix/share/" + QString::fromUtf8(kInstallName);
    ASSERT_TRUE(QDir().mkpath(root() + "/prefix/bin"));
    ASSERT_TRUE(QDir().mkpath(share + "/content"));

    EXPECT_EQ(text(bundleResourcesPathFor(root() + "/prefix/bin")), (share + "/").toStdString());
    EXPECT_EQ(text(bundleResourcesPathFor(root() + "/prefix/bin/")), (share + "/").toStdString());
    // A program folder without that layout is taken for the build.
    EXPECT_EQ(text(bundleResourcesPathFor(root() + "/elsewhere")),
              (QDir::cleanPath(QStringLiteral(CLIENT_TESTS_DIR "/../resources")) + "/").toStdString());
}

} // namespace
} // namespace platformfolderstest
