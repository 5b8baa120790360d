#include "core/app/AppTestSupport.h"

#include "base/errors/Exception.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SavedValueCipherTexts.h"

#include <QFontDatabase>

// Registering fonts loads the system's font configuration, and fontconfig
// keeps some of what it parses for the life of the process; that is not ours
// to report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace starttest {
namespace {

using apptest::CAppFixture;
using apptest::hasMessage;
using apptest::Journal;
using apptest::q;
using apptest::readFile;
using apptest::u;
using apptest::writeFile;

class SimpleAppManagerStartTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
    }

    // The log file as written so far: the file appender buffers, so the
    // logging set-up is put back to its default first, which closes the file.
    QString logText() const { return apptest::flushedLogText(logFile()); }
};

TEST_F(SimpleAppManagerStartTest, StartRunsItsStepsInOrderAndLogsIntoTheLogFile)
{
    ASSERT_TRUE(m_manager->startApp(true, false));

    const Journal expected = {
        "single-instance test",
        "loadSettings",
        "setContentInstallKind 2",
        "initLogging",
        "loadStrings",
        "strings loaded from " + contentFolder().toStdString() + "strings.txt",
        "selectLanguage",
        "checkInstallation",
        "loadFonts",
        "loadSkins",
        "locale observer created",
    };
    EXPECT_EQ(m_journal, expected);
    // The log file lies in "logs" of the application-data folder and is
    // written as soon as the start has ended.
    const QString log = logText();
    EXPECT_TRUE(log.contains("[CC.CoreSimpleAppManager] The simple app manager has been started.\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("-INFO :<*")) << log.toStdString();
}

TEST_F(SimpleAppManagerStartTest, StartWithoutContentInstallationSkipsOnlyThatStep)
{
    // The content is in place from an earlier run.
    writeFile(contentFolder() + "Loader.ini", "[Update]\n");
    ASSERT_TRUE(m_manager->startApp(false, false));
    EXPECT_TRUE(m_manager->installKinds.empty());
    EXPECT_FALSE(QFileInfo::exists(contentFolder() + "strings.txt"));
    EXPECT_EQ(m_journal.back(), "locale observer created");
}

// The saved secrets' keys are ready before anything can save a secret: the
// installation's secret lies owner-only in the application-data folder, and
// the shipped configuration's cipher texts replace the built-in ones.
TEST_F(SimpleAppManagerStartTest, StartPreparesTheKeysOfTheSavedSecrets)
{
    Vivor::cc::CInstallationSecret::install(nullptr);
    Vivor::cc::setSavedValueCipherTexts(Vivor::cc::builtInSavedValueCipherTexts());
    writeFile(bundleContent() + "Client.ini",
              "[Security]\nSavedValuePassText=shipped pass text\nSavedValueSaltText=shipped salt text\n");

    ASSERT_TRUE(m_manager->startApp(true, false));

    const QFileInfo secretFile(appDataFolder() + Vivor::cc::CInstallationSecret::kFileName);
    ASSERT_TRUE(secretFile.exists());
    EXPECT_EQ(secretFile.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    ASSERT_NE(Vivor::cc::CInstallationSecret::installed(), nullptr);
    EXPECT_EQ(Vivor::cc::savedValueCipherTexts().m_passText, "shipped pass text");
    EXPECT_EQ(Vivor::cc::savedValueCipherTexts().m_saltText, "shipped salt text");
    Vivor::cc::setSavedValueCipherTexts(Vivor::cc::builtInSavedValueCipherTexts());
    Vivor::cc::CInstallationSecret::install(nullptr);
}

TEST_F(SimpleAppManagerStartTest, AnotherRunningCopyIsActivatedAndNothingElseHappens)
{
    m_platform.otherInstance = true;
    EXPECT_FALSE(m_manager->startApp(true, false));
    const Journal expected = {"single-instance test", "other instance activated"};
    EXPECT_EQ(m_journal, expected);
    EXPECT_FALSE(QFileInfo::exists(appDataFolder()));
    EXPECT_FALSE(QFileInfo::exists(cacheFolder()));
}

// A folder that cannot be created stops the start before any step.
TEST_F(SimpleAppManagerStartTest, AFolderThatCannotBeCreatedStopsTheStart)
{
    struct Row
    {
        const char* variable;
        QString expectedFolder;
    };
    const std::vector<Row> rows = {
        {"XDG_DATA_HOME", path("blocker/Kestrav Clubs/")},
        {"XDG_CACHE_HOME", path("blocker/KestravClubsMobile/")},
    };
    writeFile(path("blocker"), "a file where a folder is wanted");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variable);
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path("cache")));
        qputenv(row.variable, QFile::encodeName(path("blocker")));
        m_journal.clear();
        apptest::qtMessages().clear();
        try {
            m_manager->startApp(true, false);
            ADD_FAILURE() << "the start went on";
        } catch (const qal::base::EOSError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create " + row.expectedFolder.toStdString());
            EXPECT_TRUE(hasMessage("CCoreSimpleAppManager::startApp(): error starting Vivor subsystem: Cannot create "
                                   + row.expectedFolder.toStdString()));
        }
        const Journal expected = {"single-instance test"};
        EXPECT_EQ(m_journal, expected);
    }
}

TEST_F(SimpleAppManagerStartTest, AMissingLoaderSettingsFileStopsTheStartWithTheTranslatedText)
{
    QFile::remove(bundleContent() + "Loader.ini");
    try {
        m_manager->startApp(true, false);
        ADD_FAILURE() << "the start went on";
    } catch (const qal::base::EIncorrectVersionError& e) {
        EXPECT_STREQ(e.what(), "Please install a new version of Kestrav Clubs.");
    }
    EXPECT_EQ(m_journal.back(), "checkInstallation");
    EXPECT_TRUE(hasMessage(
        "CCoreSimpleAppManager::startApp(): error starting Vivor subsystem: Please install a new version of Kestrav "
        "Clubs."));
}

TEST_F(SimpleAppManagerStartTest, AContentFileThatCannotBeCopiedStopsTheStartAfterTheRevisionIsRecorded)
{
    // A shipped link that leads nowhere cannot be copied.
    QDir().mkpath(bundleContent());
    ASSERT_TRUE(QFile::link(path("nowhere"), bundleContent() + "broken"));

    const std::string source = bundleContent().toStdString() + "broken";
    const std::string target = contentFolder().toStdString() + "broken";
    try {
        m_manager->startApp(true, false);
        ADD_FAILURE() << "the start went on";
    } catch (const qal::base::EOSError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot copy " + source + " to\n" + target);
    }
    EXPECT_TRUE(hasMessage("CAppManager::checkAndInstallFolder: cannot copy!"));
    EXPECT_EQ(m_journal.back(), "loadSettings");
    EXPECT_EQ(storedRevision(), Vivor::cc::kBuildRevision);

    // The next start of the same build wipes nothing and brings the missing
    // files in.
    QFile::remove(bundleContent() + "broken");
    m_journal.clear();
    ASSERT_TRUE(m_manager->startApp(true, false));
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "clearContent"), 0);
    EXPECT_EQ(m_manager->installKinds.back(), 0);
    EXPECT_TRUE(QFileInfo::exists(contentFolder() + "strings.txt"));
}

TEST_F(SimpleAppManagerStartTest, ALoggingSetUpThatFailsIsReportedAndTheStartGoesOn)
{
    // "logs" is taken by a file, so the log file cannot be opened.
    writeFile(appDataFolder() + "logs", "not a folder");
    ASSERT_TRUE(m_manager->startApp(true, false));

    const auto& messages = apptest::qtMessages();
    const auto warning = std::find_if(messages.begin(), messages.end(), [](const std::string& text) {
        return text.rfind("CAppManager::initLogging(): error configuring logging subsystem: ", 0) == 0;
    });
    ASSERT_NE(warning, messages.end());
    EXPECT_NE(warning->find(logFile().toStdString()), std::string::npos) << *warning;
    EXPECT_EQ(m_journal.back(), "locale observer created");
}

TEST_F(SimpleAppManagerStartTest, ALogFolderWithCharactersOfXmlMarkupStillGetsItsLogFile)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data \"&<x>")));
    ASSERT_TRUE(m_manager->startApp(true, false));
    const QString log = path("data \"&<x>/Kestrav Clubs/logs/log.txt");
    EXPECT_TRUE(apptest::flushedLogText(log).contains("The simple app manager has been started."));
}

TEST_F(SimpleAppManagerStartTest, FontsAreRegisteredFromTheFontsFolderAndARejectedOneDoesNotStopTheStart)
{
    const QString font = path("bundle/fonts/latin/DejaVuSans.ttf");
    QDir().mkpath(path("bundle/fonts/latin"));
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", font));
    writeFile(path("bundle/fonts/broken.ttf"), "not a font");

    ASSERT_TRUE(m_manager->startApp(true, false));
    const QString log = logText();

    ASSERT_EQ(m_manager->loadedFonts().size(), 1u);
    EXPECT_EQ(m_manager->loadedFonts()[0].path, u(font));
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(m_manager->loadedFonts()[0].id).contains("DejaVu Sans"));
    EXPECT_TRUE(log.contains("[CC.CoreSimpleAppManager] " + font + " loaded.")) << log.toStdString();
    EXPECT_TRUE(log.contains("-ERROR:<*")) << log.toStdString();
    EXPECT_TRUE(log.contains("[CC.CoreSimpleAppManager] " + path("bundle/fonts/broken.ttf") + " couldn't be loaded."))
        << log.toStdString();
    EXPECT_EQ(m_journal.back(), "locale observer created");
}

TEST_F(SimpleAppManagerStartTest, StopDeletesTheHttpClientThenForgetsTheFontsThenReleasesTheLocaleObserver)
{
    QDir().mkpath(path("bundle/fonts"));
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path("bundle/fonts/DejaVuSans.ttf")));
    ASSERT_TRUE(m_manager->startApp(true, false));
    ASSERT_NE(m_manager->getNetworkClient(), nullptr);
    EXPECT_EQ(m_manager->getNetworkClient(), m_manager->getNetworkClient());
    ASSERT_EQ(m_manager->loadedFonts().size(), 1u);

    // At the client's deletion the stop has been logged already.
    m_checkAtClientDeletion = [this] {
        return logText().contains("The simple app manager is being stopped") ? " after the stop line"
                                                                               : " before the stop line";
    };
    m_journal.clear();
    m_manager->stopApp();

    const Journal expected = {"network client deleted after the stop line", "locale observer released"};
    EXPECT_EQ(m_journal, expected);
    EXPECT_TRUE(m_manager->loadedFonts().empty());
}

TEST_F(SimpleAppManagerStartTest, ALaterStopWithoutAnHttpClientOnlyReleasesTheObserver)
{
    ASSERT_TRUE(m_manager->startApp(true, false));
    m_journal.clear();
    m_manager->stopApp();
    const Journal expected = {"locale observer released"};
    EXPECT_EQ(m_journal, expected);
}

// A change of the system locale chooses the language again and stores it,
// from the end of the start to the stop.
TEST_F(SimpleAppManagerStartTest, ALocaleChangeBetweenStartAndStopChoosesAndStoresTheLanguage)
{
    m_platform.platformLocaleObserver = true;
    m_platform.systemLanguages = {"de-AT"};
    const QString clientIni = contentFolder() + "Client.ini";
    ASSERT_TRUE(m_manager->startApp(true, false));
    EXPECT_EQ(m_strings.languageCode(), "de");
    EXPECT_FALSE(QFileInfo::exists(clientIni));

    m_platform.systemLanguages = {"ru-RU"};
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(m_strings.languageCode(), "ru");
    EXPECT_EQ(QSettings(clientIni, QSettings::IniFormat).value("Settings/locale2").toString(), "ru");

    m_manager->stopApp();
    m_strings.setLanguageCode("es");
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(m_strings.languageCode(), "es");
}

TEST_F(SimpleAppManagerStartTest, TheInstanceGuardIsReleasedOnRequest)
{
    m_manager->notifyInstanceGuard(false);
    const Journal expected = {"instance guard released"};
    EXPECT_EQ(m_journal, expected);
}

TEST_F(SimpleAppManagerStartTest, ConstructionNamesTheApplicationForTheUserSettings)
{
    EXPECT_EQ(QCoreApplication::applicationName(), "Kestrav Clubs Mobile");
    EXPECT_EQ(QCoreApplication::organizationName(), "Kestrav");
    EXPECT_EQ(QCoreApplication::organizationDomain(), "kestrav.com");
}

} // namespace
} // namespace starttest
