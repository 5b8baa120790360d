// The client program itself against the demo lobby server over TLS, on a
// private Xvfb and in user folders of its own: it starts, connects, is
// authorised with the demo account's saved login token, and, with no lobby
// form built yet, ends with exit code 0; its log shows the start-up steps in
// order.
#include "support/PrivateXvfb.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>

#include "support/UnusedPort.h"

#include <gtest/gtest.h>

namespace clientprogramtest {
namespace {

QString findFile(const QString& folder, const QString& name)
{
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// The lines of the text, each once, in the order given, are found in order.
::testing::AssertionResult containsInOrder(const QString& text, const QStringList& lines)
{
    int from = 0;
    for (const QString& line : lines) {
        const int at = text.indexOf(line, from);
        if (at < 0)
            return ::testing::AssertionFailure() << "not found after offset " << from << ": " << line.toStdString();
        from = at + line.size();
    }
    return ::testing::AssertionSuccess();
}

class ClientProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_homes.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = m_homes.path() + "/" + QString(name).toLower();
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            m_environment.insert(name, folder);
        }
        m_port = QString::number(testsupport::unusedPort());
        ASSERT_FALSE(m_port.isEmpty());
    }

    void TearDown() override
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(20000))
                m_server.kill();
        }
    }

    void startServer()
    {
        QProcess setup;
        setup.setProcessEnvironment(m_environment);
        setup.start(DEMO_CLIENT_SETUP_PATH, {"--config", DEMO_CONFIG_PATH, "--port", m_port});
        ASSERT_TRUE(setup.waitForFinished(60000));
        ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();

        m_server.setProcessEnvironment(m_environment);
        m_server.start(DEMO_SERVER_PATH, {"--config", DEMO_CONFIG_PATH, "--port", m_port, "--tls-cert",
                                          DEMO_TLS_DIR "/server.crt", "--tls-key", DEMO_TLS_DIR "/server.key"});
        ASSERT_TRUE(m_server.waitForStarted(20000));
        ASSERT_TRUE(m_server.waitForReadyRead(30000));
        const QByteArray line = m_server.readLine();
        ASSERT_TRUE(line.contains("listening") && line.contains("(TLS)")) << line.toStdString();
    }

    QTemporaryDir m_homes;
    QProcessEnvironment m_environment;
    QString m_port;
    QProcess m_server;
};

TEST_F(ClientProgramTest, StartsConnectsIsAuthorisedWithTheSavedTokenAndEndsWithoutALobbyWindow)
{
    startServer();
    testsupport::CXvfb xvfb;
    const int display = xvfb.start();
    ASSERT_GE(display, 0) << "cannot start Xvfb";

    QProcessEnvironment environment = m_environment;
    environment.insert("DISPLAY", ":" + QString::number(display));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // The automatic login has one second; on a machine too busy to log in
    // within it, the run is made once more (the log is truncated each run).
    QString log;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QProcess client;
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(CLIENT_PROGRAM_PATH, QStringList());
        ASSERT_TRUE(client.waitForStarted(20000));
        const bool finished = client.waitForFinished(120000);
        const std::string output = client.readAll().toStdString();
        if (!finished)
            client.kill();
        ASSERT_TRUE(finished) << output;
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(client.exitCode(), 0) << output;

        const QString logPath = findFile(m_environment.value("XDG_DATA_HOME"), "log.txt");
        ASSERT_FALSE(logPath.isEmpty()) << output;
        QFile logFile(logPath);
        ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
        log = QString::fromUtf8(logFile.readAll());
        if (!log.contains("waits, not logged in"))
            break;
    }
    EXPECT_TRUE(containsInOrder(log, {
                                         "Start-up: writing the presets",
                                         "Start-up: building the application manager",
                                         "Start-up: creating the Qt application",
                                         "Start-up: starting the application manager",
                                         "The app manager has been started.",
                                         "Start-up: the update step",
                                         "Start-up: no loader window: the update step counts as done",
                                         "Start-up: the initial-login cycle",
                                         "waits, logged in",
                                         "clubs main lobby",
                                         "Start-up: no window of the clubs main lobby",
                                         "Start-up: stopping the application manager",
                                         "Start-up: destroying the Qt application",
                                         "Start-up: the client ends with exit code 0",
                                     }))
        << log.toStdString();
    EXPECT_FALSE(log.contains("not logged in")) << log.toStdString();
    // The login went out with the saved token (no login name) and was
    // accepted (result code 2), over TLS with the CA the program trusts.
    EXPECT_TRUE(containsInOrder(log, {"SENT to 127.0.0.1:" + m_port + " MESSAGE Login[", "\n  login=\n",
                                      "MESSAGE Result[", "resultCode=[i] 2"}))
        << log.toStdString();
}

} // namespace
} // namespace clientprogramtest
