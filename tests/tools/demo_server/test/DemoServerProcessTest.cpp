// The demo lobby server as the deployment runs it: a process started with a
// configuration file, which the client's data model logs in to, and which
// ends cleanly on SIGTERM and SIGINT.

#include "DemoClientFixture.h"

#include "base/net/TestPki.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace demotest {
namespace processtest {
namespace {

// A child process with its standard output and error read through one pipe;
// killed at once if still running when dropped.
class CChildProcess
{
public:
    explicit CChildProcess(const std::vector<std::string>& arguments)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            std::vector<char*> argv;
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        m_output = fds[0];
    }

    ~CChildProcess()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            close(m_output);
    }

    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    void signal(int number) { kill(m_pid, number); }

    // Reads until the output holds the text or the limit passes.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(15))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (m_text.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count())))
                return false;
        }
        return true;
    }

    // The exit code once the process has ended by itself within the limit; -1
    // for a process killed by a signal, or still running.
    int waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_ended = true;
                while (readSome(0)) {
                }
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            readSome(20);
        }
        return -1;
    }

    const std::string& output() const { return m_text; }

private:
    bool readSome(int timeoutMs)
    {
        pollfd entry{m_output, POLLIN, 0};
        if (poll(&entry, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t count = read(m_output, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        m_text.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t m_pid = -1;
    int m_output = -1;
    bool m_ended = false;
    std::string m_text;
};

class DemoServerProcessTest : public DemoClientFixture
{
protected:
    void SetUp() override
    {
        DemoClientFixture::SetUp();
        m_folder = std::filesystem::temp_directory_path() /
                   ("demo_server_test_" + std::to_string(getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }

    void TearDown() override
    {
        DemoClientFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string writeConfig(const std::string& text)
    {
        const std::string path = (m_folder / "demo.ini").string();
        std::ofstream(path) << text;
        return path;
    }

    // The shipped configuration's value of a key of the [Account] group.
    static std::string shippedAccountValue(const std::string& key)
    {
        std::ifstream file(DEMO_CONFIG_PATH);
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind(key + "=", 0) == 0)
                return line.substr(key.size() + 1);
        }
        return std::string();
    }

    std::filesystem::path m_folder;
};

struct CStopCase
{
    const char* name;
    int signal;
};

class DemoServerStopTest : public DemoServerProcessTest, public ::testing::WithParamInterface<CStopCase>
{
};

// The shipped configuration on a port of the test's choosing: the saved
// token logs the client in and its clubs arrive; the signal ends the server
// with exit code 0, closing the client's connection.
TEST_P(DemoServerStopTest, ServesTheShippedAccountAndStopsCleanly)
{
    const int port = unusedPort();
    CChildProcess server({DEMO_SERVER_PATH, "--config", DEMO_CONFIG_PATH, "--port", std::to_string(port)});
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(server.waitForOutput("listening on 127.0.0.1:" + std::to_string(port))) << server.output();

    const std::string token = shippedAccountValue("Token");
    ASSERT_FALSE(token.empty());
    connect(port, token);
    ASSERT_TRUE(waitUntil([&] { return isAuthorised(); })) << server.output();
    EXPECT_EQ(std::to_string(m_model->myPlayer().getPlayerId()), shippedAccountValue("PlayerId"));
    m_model->requestPlayerClubsList(true, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !m_model->clubs().getClubsList(true).empty(); }));

    server.signal(GetParam().signal);
    EXPECT_EQ(server.waitForExit(), 0) << server.output();
    EXPECT_NE(server.output().find("demo lobby server stopped"), std::string::npos) << server.output();
    EXPECT_TRUE(waitUntil([&] { return !m_model->lobbyServer()->isConnected(); }));
}

INSTANTIATE_TEST_SUITE_P(Signals, DemoServerStopTest,
                         ::testing::Values(CStopCase{"SIGTERM", SIGTERM}, CStopCase{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<CStopCase>& info) { return info.param.name; });

// With a certificate and key the server speaks TLS; a client that trusts the
// certificate's authority checks it and logs in.
TEST_F(DemoServerProcessTest, ServesTlsWithTheGivenCertificate)
{
    qal::base::net::test::CTestPki pki;
    const auto credentials = pki.issue();
    const std::string certificateFile = (m_folder / "server.crt").string();
    const std::string keyFile = (m_folder / "server.key").string();
    std::ofstream(certificateFile) << credentials.certificatePem;
    std::ofstream(keyFile) << credentials.keyPem;

    const int port = unusedPort();
    CChildProcess server({DEMO_SERVER_PATH, "--config", DEMO_CONFIG_PATH, "--port", std::to_string(port),
                          "--tls-cert", certificateFile, "--tls-key", keyFile});
    ASSERT_TRUE(server.waitForOutput("(TLS)")) << server.output();
    useCheckedTls();
    connect(port, shippedAccountValue("Token"), pki.caPem());
    EXPECT_TRUE(waitUntil([&] { return isAuthorised(); })) << server.output();
    server.signal(SIGTERM);
    EXPECT_EQ(server.waitForExit(), 0) << server.output();
}

TEST_F(DemoServerProcessTest, TlsKeyWithoutCertificateIsRefused)
{
    CChildProcess server({DEMO_SERVER_PATH, "--config", DEMO_CONFIG_PATH, "--tls-key", DEMO_CONFIG_PATH});
    EXPECT_EQ(server.waitForExit(), 2) << server.output();
    EXPECT_NE(server.output().find("--tls-cert and --tls-key go together"), std::string::npos) << server.output();
}

// A port in use is reported with exit code 1, not served by a second server.
TEST_F(DemoServerProcessTest, PortInUseEndsWithCodeOne)
{
    const int port = unusedPort();
    CChildProcess first({DEMO_SERVER_PATH, "--config", DEMO_CONFIG_PATH, "--port", std::to_string(port)});
    ASSERT_TRUE(first.waitForOutput("listening")) << first.output();
    CChildProcess second({DEMO_SERVER_PATH, "--config", DEMO_CONFIG_PATH, "--port", std::to_string(port)});
    EXPECT_EQ(second.waitForExit(), 1) << second.output();
    EXPECT_NE(second.output().find("cannot listen on 127.0.0.1:" + std::to_string(port)), std::string::npos);
    first.signal(SIGTERM);
    EXPECT_EQ(first.waitForExit(), 0);
}

struct CBadConfigCase
{
    const char* name;
    const char* config;
    const char* complaint;
};

class DemoServerConfigTest : public DemoServerProcessTest, public ::testing::WithParamInterface<CBadConfigCase>
{
};

// A configuration without a usable account or port is refused with code 2
// and a line naming what is wrong; the server does not start.
TEST_P(DemoServerConfigTest, BadConfigurationIsRefused)
{
    const std::string path = writeConfig(GetParam().config);
    CChildProcess server({DEMO_SERVER_PATH, "--config", path});
    EXPECT_EQ(server.waitForExit(), 2) << server.output();
    EXPECT_NE(server.output().find(GetParam().complaint), std::string::npos) << server.output();
    EXPECT_EQ(server.output().find("listening"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DemoServerConfigTest,
    ::testing::Values(
        CBadConfigCase{"noPassword", "[Account]\nName=a\nToken=t\nPlayerId=5\n", "Account/Password is empty"},
        CBadConfigCase{"noToken", "[Account]\nName=a\nPassword=p\nPlayerId=5\n", "Account/Token is empty"},
        CBadConfigCase{"playerZero", "[Account]\nName=a\nPassword=p\nToken=t\nPlayerId=0\n",
                       "Account/PlayerId is not a player id"},
        CBadConfigCase{"portTooHigh", "[Account]\nName=a\nPassword=p\nToken=t\nPlayerId=5\n[Server]\nPort=65536\n",
                       "Server/Port is not a port"}),
    [](const ::testing::TestParamInfo<CBadConfigCase>& info) { return info.param.name; });

TEST_F(DemoServerProcessTest, MissingConfigurationIsRefused)
{
    CChildProcess server({DEMO_SERVER_PATH, "--config", (m_folder / "absent.ini").string()});
    EXPECT_EQ(server.waitForExit(), 2);
    EXPECT_NE(server.output().find("no such file"), std::string::npos) << server.output();
}

} // namespace
} // namespace processtest
} // namespace demotest
