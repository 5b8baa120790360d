#include "core/platform/RelaunchScript.h"

#include "core/platform/InstallCommand.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace relaunchscripttest {
namespace {

using namespace Vivor::cc;
using platformtest::readAll;
using platformtest::fromQString;
using platformtest::waitUntil;
using platformtest::writeFile;

// Whether the process has ended: gone, or a zombie nobody has reaped yet.
bool hasEnded(qint64 processId)
{
    const QByteArray status = readAll(QStringLiteral("/proc/%1/stat").arg(processId));
    if (status.isEmpty())
        return true;
    const int close = status.lastIndexOf(')');
    return close >= 0 && status.mid(close + 2, 1) == "Z";
}

class RelaunchScriptTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformtest::ensureGuiApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The program's own folder has a name no shell should split.
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        ASSERT_TRUE(writeFile(program(), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n"));
        ASSERT_TRUE(QFile::setPermissions(program(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Stands in for the program that is ending.
        m_ending.start("sleep", {"60"});
        ASSERT_TRUE(m_ending.waitForStarted(10000));
    }

    void TearDown() override
    {
        m_ending.kill();
        m_ending.waitForFinished(10000);
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString programFolder() const { return path("my 'client' $HOME `x`"); }
    QString program() const { return programFolder() + "/run \"me\""; }
    // What the program was started with, one argument a line; empty until it was.
    QByteArray startedWith() const { return readAll(program() + ".args"); }

    void endTheProgram()
    {
        m_ending.kill();
        ASSERT_TRUE(m_ending.waitForFinished(10000));
    }

    QTemporaryDir m_folder;
    QProcess m_ending;
};

TEST_F(RelaunchScriptTest, TheScriptWaitsForTheEndThenReplacesAndStartsTheProgram)
{
    const QString source = path("lib 'new' $(touch injected).so.tmp");
    const QString target = path("lib 'new' $(touch injected).so");
    ASSERT_TRUE(writeFile(source, "new"));
    ASSERT_TRUE(writeFile(target, "old"));

    qint64 script = 0;
    ASSERT_TRUE(startRelaunchScript({buildInstallCommand(fromQString(source), fromQString(target), false)}, program(),
                                    m_ending.processId(), &script));
    EXPECT_GT(script, 0);

    // Nothing is touched while the program runs.
    EXPECT_FALSE(waitUntil([this] { return !startedWith().isEmpty(); }, 700));
    EXPECT_EQ(readAll(target), "old");

    endTheProgram();
    ASSERT_TRUE(waitUntil([this] { return !startedWith().isEmpty(); }));
    EXPECT_EQ(startedWith(), "-f\n");
    EXPECT_EQ(readAll(target), "new");
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/injected"));
    EXPECT_FALSE(QFileInfo::exists(path("injected")));
    // The script ends with the program's start.
    EXPECT_TRUE(waitUntil([script] { return hasEnded(script); }));
}

TEST_F(RelaunchScriptTest, WithoutCommandsTheProgramIsStartedAgainDirectly)
{
    ASSERT_TRUE(startRelaunchScript({}, program(), m_ending.processId()));
    endTheProgram();
    ASSERT_TRUE(waitUntil([this] { return !startedWith().isEmpty(); }));
    EXPECT_EQ(startedWith(), "-f\n");
}

TEST_F(RelaunchScriptTest, AFailingCommandStopsTheScriptBeforeTheStart)
{
    ASSERT_TRUE(writeFile(path("second.tmp"), "new"));
    ASSERT_TRUE(writeFile(path("second"), "old"));
    const std::vector<qal::base::CStringUtf8> commands = {
        buildInstallCommand(fromQString(path("missing.tmp")), fromQString(path("first")), false),
        buildInstallCommand(fromQString(path("second.tmp")), fromQString(path("second")), false),
    };
    qint64 script = 0;
    ASSERT_TRUE(startRelaunchScript(commands, program(), m_ending.processId(), &script));
    endTheProgram();

    ASSERT_TRUE(waitUntil([script] { return hasEnded(script); }));
    EXPECT_TRUE(startedWith().isEmpty());
    EXPECT_EQ(readAll(path("second")), "old");
    EXPECT_TRUE(QFileInfo::exists(path("second.tmp")));
}

TEST_F(RelaunchScriptTest, TheScriptsFolderIsRemovedAsItStarts)
{
    const QStringList before = QDir::temp().entryList({"*-relaunch-*"}, QDir::Dirs);
    ASSERT_TRUE(startRelaunchScript({}, program(), m_ending.processId()));
    // While the script waits, its folder is already gone; only the shell
    // holds the script open.
    EXPECT_TRUE(waitUntil([&before] { return QDir::temp().entryList({"*-relaunch-*"}, QDir::Dirs) == before; }));
    endTheProgram();
    ASSERT_TRUE(waitUntil([this] { return !startedWith().isEmpty(); }));
}

} // namespace
} // namespace relaunchscripttest
