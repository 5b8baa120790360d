// The command-line driver run as a child process against the test lobby
// server: what it prints of a session with a login, and how it ends.

#include "cdm/support/ScriptedHand.h"
#include "cdm/support/TestLobbyServer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::CTestSession;

struct CRun
{
    int exitCode = -1;
    std::string output;
};

// Runs the driver with the arguments (bounded by a hard limit of 30 s).
CRun runDriver(const std::string& arguments)
{
    const std::string command = std::string("timeout 30 ") + CDM_DRIVER_PATH + " " + arguments + " 2>&1";
    CRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, count);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool hasLineStarting(const std::string& output, const std::string& prefix)
{
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind(prefix, 0) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

TEST(CdmDriverTest, PrintsTheSessionWithALoginAndEndsWhenTheTimeIsUp)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    server.onMessage(4, [](CTestSession& session, const Vivor::CMessage& login) {
        auto result = Vivor::cdm::test::makeResult(login.messageId(), 2);
        Vivor::cdm::test::setField<qal::base::CStringUtf8>(*result, "text", "4321");
        session.send(result);
    });
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("cdm_driver_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path passwordFile = folder / "password";
    std::ofstream(passwordFile) << "pw-secret-77\n";

    const std::string port = std::to_string(server.port());
    const CRun run = runDriver("--host 127.0.0.1 --port " + port + " --login player --password-file " +
                               passwordFile.string() + " --seconds 2");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string peer = "127.0.0.1:" + port + " MESSAGE ";
    EXPECT_TRUE(hasLineStarting(run.output, "SENT to " + peer + "ClientVersion[")) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "RECEIVED from " + peer + "ServerVersion[")) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "SENT to " + peer + "Login[")) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "ntConnected referenceCount=0 tag=lobby")) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "ntBeginRequest intParam=4 objectId=0 tag=lobby")) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "ntAuthorizationStateUpdated")) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "ntMessage objectId=0 tag=lobby reply=ServerVersion MSG[t=669;"))
        << run.output;
    EXPECT_EQ(run.output.find("pw-secret-77"), std::string::npos) << "the password is never printed";
    EXPECT_EQ(server.receivedOfType(4).size(), 1u);
}

// The first words of the notification lines about the table, in order: its
// table and game updates and the player's seating (type 49, printed by number).
std::vector<std::string> tableNotificationLines(const std::string& output, std::uint32_t tableId)
{
    const std::string objectId = " objectId=" + std::to_string(tableId) + " ";
    std::vector<std::string> result;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string first = line.substr(0, line.find(' '));
        if ((first == "ntGameUpdated" || first == "ntTableUpdated" || first == "49") &&
            (line + " ").find(objectId) != std::string::npos)
            result.push_back(first);
    }
    return result;
}

TEST(CdmDriverTest, PrintsTheNotificationsOfAHandTheServerPlaysInOrder)
{
    constexpr std::uint32_t kTable = 7;
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    Vivor::cdm::test::playScriptedHandAfterLogin(server, kTable);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("cdm_driver_hand_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path passwordFile = folder / "password";
    std::ofstream(passwordFile) << "pw\n";

    const CRun run = runDriver("--host 127.0.0.1 --port " + std::to_string(server.port()) +
                               " --login player --password-file " + passwordFile.string() + " --seconds 2");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The order the data model posts for these messages, as the tables tests
    // run them through the model (HandScriptTest, the pushed hand): the
    // table's state (17); the reserved seat's game state (23), its table update
    // (17), then the state asked for again (17); the hand under way (23) and
    // the player seated (49); the results (23) and the table's figures (17).
    const std::vector<std::string> expected = {"ntTableUpdated", "ntGameUpdated", "ntTableUpdated", "ntTableUpdated",
                                               "ntGameUpdated",  "49",            "ntGameUpdated",  "ntTableUpdated"};
    EXPECT_EQ(tableNotificationLines(run.output, kTable), expected) << run.output;
    EXPECT_EQ(server.receivedOfType(14).size(), 1u) << run.output;
}

TEST(CdmDriverTest, EndsWhenTheConnectionIsRefused)
{
    // A port with nothing listening: taken from a server that is then stopped.
    int port = 0;
    {
        CTestLobbyServer server;
        ASSERT_TRUE(server.isReady());
        port = server.port();
    }
    const auto started = std::chrono::steady_clock::now();
    const CRun run = runDriver("--host 127.0.0.1 --port " + std::to_string(port) + " --seconds 20");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(hasLineStarting(run.output, "connection refused")) << run.output;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

struct UsageCase
{
    const char* arguments;
    int exitCode;
    const char* expected;
};

TEST(CdmDriverTest, UsageAndBadArguments)
{
    const UsageCase cases[] = {
        {"--help", 0, "usage: cdm_driver"},
        {"--port 1", 2, "--host and --port are required"},
        {"--host 127.0.0.1 --port 70000", 2, "--port: not a number from 1 to 65535"},
        {"--host 127.0.0.1 --port 1 --login x", 2, "--login needs --password-file"},
        {"--host 127.0.0.1 --port 1 --bogus", 2, "unknown argument: --bogus"},
    };
    for (const UsageCase& row : cases) {
        SCOPED_TRACE(row.arguments);
        const CRun run = runDriver(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_NE(run.output.find(row.expected), std::string::npos) << run.output;
    }
}

} // namespace
