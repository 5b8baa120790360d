#include "core/platform/InstallCommand.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>

namespace installcommandtest {
namespace {

using namespace Vivor::cc;
using platformtest::readAll;
using platformtest::toQString;
using platformtest::fromQString;
using platformtest::writeFile;

struct CShellRun
{
    int exitCode = -1;
    QByteArray output;
};

// Runs the text with /bin/sh -c in the folder, for at most ten seconds.
CShellRun runShell(const qal::base::CStringUtf8& script, const QString& folder)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start("/bin/sh", {"-c", toQString(script)});
    CShellRun run;
    if (shell.waitForFinished(10000) && shell.exitStatus() == QProcess::NormalExit)
        run.exitCode = shell.exitCode();
    else
        shell.kill();
    run.output = shell.readAll();
    return run;
}

// Names that a shell would take apart without quoting.
const char* const kHostileNames[] = {
    "plain",
    "with  spaces",
    "it's",
    "''",
    "'; touch injected; '",
    "$HOME",
    "$(touch injected)",
    "`touch injected`",
    "\"double\" quotes",
    "back\\slash\\",
    "semi;colon|pipe&amp>redirect",
    "*glob?[a]",
    "new\nline",
    "tab\there",
    "\xc3\xbc" "n" "\xc3\xaf" "c" "\xc3\xb6" "d" "\xc3\xa9",
    "",
};

class InstallCommandTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformtest::ensureGuiApplication(); }

    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    bool injected() const { return QFileInfo::exists(path("injected")); }

    QTemporaryDir m_folder;
};

TEST_F(InstallCommandTest, AQuotedPathReachesTheShellAsOneUnchangedWord)
{
    for (const char* name : kHostileNames) {
        SCOPED_TRACE(name);
        // Two words, so that a path split in two would show.
        const qal::base::CStringUtf8 script = fromQString(QStringLiteral("printf '[%s]' ") + toQString(quoteShellPath(name))
                                                     + QStringLiteral(" ") + toQString(quoteShellPath(name)));
        const CShellRun run = runShell(script, m_folder.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output.toStdString(), "[" + std::string(name) + "][" + std::string(name) + "]");
    }
    EXPECT_FALSE(injected());
}

TEST_F(InstallCommandTest, APathThatLooksLikeAnOptionIsNotTakenForOne)
{
    EXPECT_STREQ(quoteShellPath("-rf").c_str(), "'./-rf'");
    EXPECT_STREQ(quoteShellPath("--help").c_str(), "'./--help'");
    EXPECT_STREQ(quoteShellPath("/abs/-x").c_str(), "'/abs/-x'");
    EXPECT_STREQ(quoteShellPath("it's").c_str(), "'it'\\''s'");
}

TEST_F(InstallCommandTest, TheCommandCopiesOrUnpacksThenRemovesTheSource)
{
    ASSERT_TRUE(QDir().mkpath(path("dest/App.app/Contents")));
    const std::string dest = path("dest").toStdString();
    const std::string zip = path("in/App.app.zip").toStdString();
    const struct
    {
        std::string source;
        std::string destination;
        bool archive;
        std::string command;
    } rows[] = {
        {"/a/b.txt.tmp", "/a/b.txt", false, "cp -f -p '/a/b.txt.tmp' '/a/b.txt' && rm -f -v '/a/b.txt.tmp'"},
        // With or without a trailing "/", the bundle's folder is found once.
        {zip, dest, true,
         "rm -f -R '" + dest + "/App.app/Contents' && unzip -o '" + zip + "' -d '" + dest + "' && rm -f -v '" + zip
             + "'"},
        {zip, dest + "/", true,
         "rm -f -R '" + dest + "/App.app/Contents' && unzip -o '" + zip + "' -d '" + dest + "/' && rm -f -v '" + zip
             + "'"},
        // No bundle there yet: nothing to remove first.
        {"/x/New.app.zip", dest, true, "unzip -o '/x/New.app.zip' -d '" + dest + "' && rm -f -v '/x/New.app.zip'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(buildInstallCommand(row.source.c_str(), row.destination.c_str(), row.archive).c_str(), row.command);
    }
}

TEST_F(InstallCommandTest, AFileWithAHostileNameReplacesItsTarget)
{
    const struct
    {
        QString source;
        QString destination;
    } rows[] = {
        {path("new 'v2' $HOME `touch injected`.tmp"), path("app \"v1\" $(touch injected); touch injected.bin")},
        // Relative names that start with "-", in the shell's folder.
        {"-new.tmp", "-f"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.destination.toStdString());
        const QString source = QDir(m_folder.path()).absoluteFilePath(row.source);
        const QString destination = QDir(m_folder.path()).absoluteFilePath(row.destination);
        ASSERT_TRUE(writeFile(source, "new"));
        ASSERT_TRUE(writeFile(destination, "old"));
        const QDateTime sourceTime = QDateTime::fromSecsSinceEpoch(1500000000);
        QFile sourceFile(source);
        ASSERT_TRUE(sourceFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(sourceFile.setFileTime(sourceTime, QFileDevice::FileModificationTime));
        sourceFile.close();

        const CShellRun run =
            runShell(buildInstallCommand(fromQString(row.source), fromQString(row.destination), false), m_folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_EQ(readAll(destination), "new");
        EXPECT_EQ(QFileInfo(destination).lastModified(), sourceTime);
        EXPECT_FALSE(QFileInfo::exists(source));
    }
    EXPECT_FALSE(injected());
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(InstallCommandTest, AnArchiveReplacesTheBundlesContents)
{
    if (QStandardPaths::findExecutable("zip").isEmpty() || QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "zip and unzip are needed";
    ASSERT_TRUE(QDir().mkpath(path("build/My App.app/Contents")));
    ASSERT_TRUE(writeFile(path("build/My App.app/Contents/new.txt"), "new"));
    ASSERT_TRUE(QDir().mkpath(path("dest/My App.app/Contents")));
    ASSERT_TRUE(writeFile(path("dest/My App.app/Contents/old.txt"), "old"));
    ASSERT_TRUE(writeFile(path("dest/kept.txt"), "kept"));
    QProcess zip;
    zip.setWorkingDirectory(path("build"));
    zip.start("zip", {"-q", "-r", path("dest/My App.app.zip"), "My App.app"});
    ASSERT_TRUE(zip.waitForFinished(10000));
    ASSERT_EQ(zip.exitCode(), 0);

    const CShellRun run =
        runShell(buildInstallCommand(fromQString(path("dest/My App.app.zip")), fromQString(path("dest")), true), m_folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(readAll(path("dest/My App.app/Contents/new.txt")), "new");
    EXPECT_FALSE(QFileInfo::exists(path("dest/My App.app/Contents/old.txt")));
    EXPECT_FALSE(QFileInfo::exists(path("dest/My App.app.zip")));
    EXPECT_EQ(readAll(path("dest/kept.txt")), "kept");
}

TEST_F(InstallCommandTest, AFailingStepStopsTheRestOfTheLine)
{
    ASSERT_TRUE(QDir().mkpath(path("dest/Broken.app/Contents")));
    ASSERT_TRUE(writeFile(path("dest/Broken.app.zip"), "not an archive"));

    const CShellRun run = runShell(
        buildInstallCommand(fromQString(path("dest/Broken.app.zip")), fromQString(path("dest")), true), m_folder.path());
    EXPECT_NE(run.exitCode, 0);
    // The bundle's contents went first; the archive stays for another try.
    EXPECT_FALSE(QFileInfo::exists(path("dest/Broken.app/Contents")));
    EXPECT_TRUE(QFileInfo::exists(path("dest/Broken.app.zip")));

    // A copy from a missing source leaves the target alone.
    ASSERT_TRUE(writeFile(path("target"), "old"));
    EXPECT_NE(runShell(buildInstallCommand(fromQString(path("missing.tmp")), fromQString(path("target")), false),
                       m_folder.path())
                  .exitCode,
              0);
    EXPECT_EQ(readAll(path("target")), "old");
}

} // namespace
} // namespace installcommandtest
