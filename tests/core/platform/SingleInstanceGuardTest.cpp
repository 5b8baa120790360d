#include "core/platform/SingleInstanceGuard.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace singleinstanceguardtest {
namespace {

using namespace Vivor::cc;
using platformtest::CScopedEnv;

constexpr char kOwnIdentifier[] = "com.kestrav.KestravClubsMobile";
constexpr char kCompanionIdentifier[] = "com.kestrav.KestravClubs";
constexpr char kLoaderIdentifier[] = "com.kestrav.Loader";
constexpr int kTimeoutMs = 15000;

// One run of the helper program: a copy of a program with the given
// identifier.
class CHelper
{
public:
    CHelper(const QString& runtimeFolder, const char* identifier, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
        environment.insert("PLATFORM_HELPER_IDENTIFIER", identifier);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(PLATFORM_TEST_HELPER, arguments);
    }

    ~CHelper()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kTimeoutMs);
        }
    }

    // The next line the helper prints, without its line feed; empty when none
    // comes in time.
    QString nextLine()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < kTimeoutMs) {
            if (!m_process.waitForReadyRead(100) && m_process.state() == QProcess::NotRunning
                && !m_process.canReadLine())
                break;
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // Ends a holding helper by closing its input; returns its exit code.
    int finish()
    {
        m_process.closeWriteChannel();
        return waitForExit();
    }

    int waitForExit()
    {
        if (!m_process.waitForFinished(kTimeoutMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    void crash()
    {
        m_process.kill();
        m_process.waitForFinished(kTimeoutMs);
    }

    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
};

QString holding(const CHelper& helper)
{
    return QStringLiteral("holding %1").arg(helper.processId());
}

QString other(const CHelper& helper)
{
    return QStringLiteral("other %1").arg(helper.processId());
}

class SingleInstanceGuardTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformtest::ensureGuiApplication(); }

    void SetUp() override { ASSERT_TRUE(m_runtime.isValid()); }

    QString runtime() const { return m_runtime.path(); }

    QTemporaryDir m_runtime;
    CScopedEnv m_runtimeEnv{"XDG_RUNTIME_DIR", m_runtime.path().toUtf8()};
};

TEST_F(SingleInstanceGuardTest, CompanionAndLoaderIdentifiersShareTheFirstComponents)
{
    const struct
    {
        const char* own;
        const char* companion;
        const char* loader;
    } rows[] = {
        {kOwnIdentifier, kCompanionIdentifier, kLoaderIdentifier},
        {"org.maker.desk.Client", "org.maker.desk.KestravClubs", "org.maker.desk.Loader"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.own);
        const qal::base::CStringUtf8 companion = CSingleInstanceGuard::companionIdentifier(row.own);
        EXPECT_STREQ(companion.c_str(), row.companion);
        EXPECT_STREQ(CSingleInstanceGuard::loaderIdentifier(companion).c_str(), row.loader);
    }
}

TEST_F(SingleInstanceGuardTest, ASecondStartFindsTheFirstAndBringsItToTheFront)
{
    CHelper first(runtime(), kOwnIdentifier);
    ASSERT_EQ(first.nextLine(), holding(first));

    CHelper second(runtime(), kOwnIdentifier);
    EXPECT_EQ(second.nextLine(), other(first));
    EXPECT_EQ(second.waitForExit(), 2);
    EXPECT_EQ(first.nextLine(), "front");

    // Once the first has ended, the next start runs.
    EXPECT_EQ(first.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(CSingleInstanceGuard::lockFilePath(runtime(), kOwnIdentifier)));
    CHelper third(runtime(), kOwnIdentifier);
    EXPECT_EQ(third.nextLine(), holding(third));
    EXPECT_EQ(third.finish(), 0);
}

TEST_F(SingleInstanceGuardTest, TheCompanionClientAndTheLoaderCountUnlessTheLoaderStartedUs)
{
    const struct
    {
        const char* running;
        QStringList arguments;
        bool found;
    } rows[] = {
        {kCompanionIdentifier, {}, true},
        {kCompanionIdentifier, {"from-loader"}, true},
        {kLoaderIdentifier, {}, true},
        {kLoaderIdentifier, {"from-loader"}, false},
        // Only the first argument counts, and only spelt exactly so.
        {kLoaderIdentifier, {"x", "from-loader"}, true},
        {kLoaderIdentifier, {"From-Loader"}, true},
        {"com.kestrav.Other", {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 running, arguments '%2'").arg(row.running, row.arguments.join(' ')).toStdString());
        CHelper running(runtime(), row.running);
        ASSERT_EQ(running.nextLine(), holding(running));

        CHelper starting(runtime(), kOwnIdentifier, row.arguments);
        if (row.found) {
            EXPECT_EQ(starting.nextLine(), other(running));
            EXPECT_EQ(starting.waitForExit(), 2);
            EXPECT_EQ(running.nextLine(), "front");
            // The start that gave way holds no lock of its own.
            EXPECT_FALSE(QFileInfo::exists(CSingleInstanceGuard::lockFilePath(runtime(), kOwnIdentifier)));
        } else {
            EXPECT_EQ(starting.nextLine(), holding(starting));
            EXPECT_EQ(starting.finish(), 0);
        }
        EXPECT_EQ(running.finish(), 0);
    }
}

TEST_F(SingleInstanceGuardTest, TheLockAndSocketOfACrashedCopyAreTakenOver)
{
    {
        CHelper crashed(runtime(), kOwnIdentifier);
        ASSERT_EQ(crashed.nextLine(), holding(crashed));
        crashed.crash();
    }
    ASSERT_TRUE(QFileInfo::exists(CSingleInstanceGuard::lockFilePath(runtime(), kOwnIdentifier)));
    ASSERT_TRUE(QFileInfo::exists(CSingleInstanceGuard::socketPath(runtime(), kOwnIdentifier)));

    CHelper next(runtime(), kOwnIdentifier);
    ASSERT_EQ(next.nextLine(), holding(next));
    CHelper later(runtime(), kOwnIdentifier);
    EXPECT_EQ(later.nextLine(), other(next));
    EXPECT_EQ(next.nextLine(), "front");
    EXPECT_EQ(next.finish(), 0);
}

TEST_F(SingleInstanceGuardTest, AGuardInThisProcessSeesTheOtherCopysProcessId)
{
    CHelper running(runtime(), kOwnIdentifier);
    ASSERT_EQ(running.nextLine(), holding(running));

    CSingleInstanceGuard guard(kOwnIdentifier);
    EXPECT_FALSE(guard.isOtherInstanceRunning());
    EXPECT_EQ(guard.otherProcessId(), -1);
    guard.check();
    EXPECT_TRUE(guard.isOtherInstanceRunning());
    EXPECT_EQ(guard.otherProcessId(), running.processId());
    guard.activateOtherInstance();
    EXPECT_EQ(running.nextLine(), "front");

    // After the other copy has ended, a new test finds nothing.
    EXPECT_EQ(running.finish(), 0);
    guard.check();
    EXPECT_FALSE(guard.isOtherInstanceRunning());
    EXPECT_EQ(guard.otherProcessId(), -1);
}

TEST_F(SingleInstanceGuardTest, ALockHeldByThisProcessDoesNotCount)
{
    const QString lockFile = CSingleInstanceGuard::lockFilePath(runtime(), kOwnIdentifier);
    {
        CSingleInstanceGuard guard(kOwnIdentifier);
        guard.check();
        EXPECT_FALSE(guard.isOtherInstanceRunning());
        EXPECT_TRUE(QFileInfo::exists(lockFile));
        // Testing again, or from a second guard of this process, finds nothing.
        guard.check();
        EXPECT_FALSE(guard.isOtherInstanceRunning());
        CSingleInstanceGuard second(kOwnIdentifier);
        second.check();
        EXPECT_FALSE(second.isOtherInstanceRunning());
        EXPECT_EQ(second.otherProcessId(), -1);

        // Another program finds this one.
        CHelper starting(runtime(), kOwnIdentifier);
        EXPECT_EQ(starting.nextLine(), QStringLiteral("other %1").arg(QCoreApplication::applicationPid()));
        EXPECT_EQ(starting.waitForExit(), 2);
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

} // namespace
} // namespace singleinstanceguardtest
