// The demo client set-up run as the deployment runs it, in a home of its own:
// what it writes is read back with the client's own readers (the lobby
// server description, the content revision, the sealed saved login), and a
// data model built from those logs in to the demo server by itself.

#include "DemoClientFixture.h"

#include "DemoClientSetup.h"
#include "DemoLobby.h"
#include "DemoSettings.h"

#include "config/common/BuildSettings.h"
#include "core/app/AppSettingsAccess.h"
#include "core/app/CoreAppValues.h"
#include "core/app/LobbyServerSettings.h"
#include "core/platform/PlatformFolders.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SavedLoginData.h"
#include "core/settings/SavedValueCipherTexts.h"
#include "core/settings/SettingsSession.h"
#include "cdm/stores/MyPlayerStore.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace demotest {
namespace setuptest {
namespace {

// The home every test of this program shares (the user settings are found
// once per process); made by main.
std::filesystem::path g_home;

struct CRun
{
    int exitCode = -1;
    std::string output;
};

CRun runSetup(const std::string& arguments)
{
    const std::string command = std::string("timeout 30 ") + DEMO_CLIENT_SETUP_PATH + " " + arguments + " 2>&1";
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

std::string readText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class DemoClientSetupTest : public DemoClientFixture
{
protected:
    void SetUp() override
    {
        DemoClientFixture::SetUp();
        Vivor::demo::useClientSettingsNames();
        m_config = (g_home / "demo.ini").string();
        writeConfig("tok-setup-1", 24680);
    }

    void writeConfig(const std::string& token, int port)
    {
        std::ofstream(m_config) << "[Account]\nName=setup-user\nPassword=setup-pass\nToken=" << token
                                << "\nNick=Setup\nPlayerId=777\n[Server]\nPort=" << port << "\n";
    }

    static std::string contentFolder()
    {
        return qal::base::concat(Vivor::cc::getCacheFolderPath(Vivor::cc::settingsSuffix()),
                                 Vivor::cc::kContentFolderName)
            .c_str();
    }
    static std::string clientIni() { return contentFolder() + "Client.ini"; }
    static std::string loaderIni() { return contentFolder() + "Loader.ini"; }

    // The saved login token as the client reads it at start.
    static std::string savedToken()
    {
        auto secret = Vivor::cc::CInstallationSecret::loadOrCreate(Vivor::cc::getAppDataFolderPath());
        if (!secret)
            return "<no secret>";
        Vivor::cc::CSettingsSession ini = Vivor::cc::openIniSettings(clientIni().c_str());
        Vivor::cc::loadSavedValueCipherTexts(ini);
        Vivor::cc::CSavedLoginData saved(secret, Vivor::kApplicationTitle);
        saved.load();
        return saved.m_loginToken.c_str();
    }

    static std::string userSettingsFile()
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        return session.fileName().toStdString();
    }

    std::string m_config;
};

// The lobby the client will read, the revision that keeps the content folder,
// a Loader.ini, and the token sealed: readable by the client's login store,
// not stored as plain text.
TEST_F(DemoClientSetupTest, WritesWhatTheClientReadsAtStart)
{
    const CRun run = runSetup("--config " + m_config);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Vivor::cdm::CServerEndpoint endpoint = Vivor::cc::readLobbyServerDescription(clientIni().c_str());
    EXPECT_EQ(endpoint.address, "127.0.0.1");
    EXPECT_EQ(endpoint.port, 24680);
    EXPECT_FALSE(endpoint.enableWebSocketFrameDistiler);
    EXPECT_TRUE(std::filesystem::is_regular_file(loaderIni()));
    EXPECT_EQ(Vivor::cc::readLastRunningRevision(), Vivor::cc::kBuildRevision);

    EXPECT_EQ(savedToken(), "tok-setup-1");
    const std::string settingsText = readText(userSettingsFile());
    EXPECT_NE(settingsText.find("UserLoginToken"), std::string::npos);
    EXPECT_EQ(settingsText.find("tok-setup-1"), std::string::npos) << "the token is stored sealed";
    EXPECT_EQ(run.output.find("tok-setup-1"), std::string::npos) << "the token is not printed";
}

// A second run with another port and token changes only those: the client's
// own keys in Client.ini and an existing Loader.ini stay.
TEST_F(DemoClientSetupTest, RewriteKeepsWhatItDoesNotOwn)
{
    ASSERT_EQ(runSetup("--config " + m_config).exitCode, 0);
    {
        Vivor::cc::CSettingsSession ini = Vivor::cc::openIniSettings(clientIni().c_str());
        Vivor::cc::settingsSetString(ini, "Settings/locale2", "de");
        Vivor::cc::closeSettings(ini);
        Vivor::cc::CSettingsSession loader = Vivor::cc::openIniSettings(loaderIni().c_str());
        Vivor::cc::settingsSetString(loader, "Update/URL", "https://updates.invalid/list");
        Vivor::cc::closeSettings(loader);
    }
    writeConfig("tok-setup-2", 24681);
    const CRun run = runSetup("--config " + m_config + " --port 24682");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_EQ(Vivor::cc::readLobbyServerDescription(clientIni().c_str()).port, 24682);
    EXPECT_EQ(Vivor::cc::readClientIniLanguage(clientIni().c_str()).value, "de");
    Vivor::cc::CSettingsSession loader = Vivor::cc::openIniSettings(loaderIni().c_str());
    EXPECT_EQ(Vivor::cc::settingsGetString(loader, "Update/URL"), "https://updates.invalid/list");
    EXPECT_EQ(savedToken(), "tok-setup-2");
}

TEST_F(DemoClientSetupTest, WithoutTokenLeavesTheSavedLoginAlone)
{
    ASSERT_EQ(runSetup("--config " + m_config).exitCode, 0);
    writeConfig("tok-setup-3", 24683);
    const CRun run = runSetup("--config " + m_config + " --without-token");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Vivor::cc::readLobbyServerDescription(clientIni().c_str()).port, 24683);
    EXPECT_EQ(savedToken(), "tok-setup-1");
}

TEST_F(DemoClientSetupTest, BadPortIsRefusedAndNothingIsWritten)
{
    std::error_code ignored;
    std::filesystem::remove(clientIni(), ignored);
    const CRun run = runSetup("--config " + m_config + " --port 70000");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_FALSE(std::filesystem::exists(clientIni()));
}

// The whole demo deployment without the program: the data model built from
// the written Client.ini and saved token, as the client's start-up builds
// it, is logged in by the demo server without any login form.
TEST_F(DemoClientSetupTest, ClientBuiltFromTheWrittenFilesLogsInByItself)
{
    const int port = unusedPort();
    writeConfig("tok-setup-4", port);
    Vivor::demo::CDemoSettings settings;
    ASSERT_EQ(Vivor::demo::readDemoSettings(m_config, settings), "");
    Vivor::demo::CDemoLobbyServer server(settings);
    ASSERT_TRUE(server.isReady());
    ASSERT_EQ(runSetup("--config " + m_config).exitCode, 0);

    const Vivor::cdm::CServerEndpoint endpoint = Vivor::cc::readLobbyServerDescription(clientIni().c_str());
    m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "");
    m_model->setLoginToken(savedToken().c_str(), 0);
    m_model->setLobbyServer(endpoint);
    ASSERT_TRUE(waitUntil([&] { return isAuthorised(); }));
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), 777u);
}

} // namespace
} // namespace setuptest
} // namespace demotest

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/demo-client-setup-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return 1;
    demotest::setuptest::g_home = pattern;
    // The set-up program inherits these; the client's folders and the user
    // settings are all under the home.
    for (const auto& [name, folder] : {std::pair<const char*, const char*>{"HOME", ""},
                                       {"XDG_CONFIG_HOME", "config"},
                                       {"XDG_DATA_HOME", "data"},
                                       {"XDG_CACHE_HOME", "cache"}}) {
        const std::filesystem::path path = demotest::setuptest::g_home / folder;
        std::filesystem::create_directories(path);
        setenv(name, path.string().c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(demotest::setuptest::g_home, ignored);
    return result;
}
