#pragma once

// Test doubles and the fixture of the simple app manager's tests. The manager
// runs over real folders: XDG_DATA_HOME and XDG_CACHE_HOME point into a fresh
// temporary folder per test, XDG_CONFIG_HOME (where the user settings lie)
// into one per process, and the shipped content and fonts are folders of the
// test. What the later subsystems supply (the strings bundle, the HTTP client,
// the single-instance guard and the locale observer) are doubles that write
// what happens to them into a shared journal.

#include "base/logging/LoggingManager.h"
#include "base/strings/StringUtf8.h"
#include "core/app/CoreAppValues.h"
#include "core/app/CoreSimpleAppManager.h"
#include "core/app/DefaultCorePlatform.h"
#include "core/app/IDefaultStrings.h"
#include "core/net/NetworkClient.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace apptest {

using qal::base::CStringUtf8;

inline QString q(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

inline CStringUtf8 u(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

using Journal = std::vector<std::string>;

inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Sets a file's modification time (whole seconds) through the system call, so
// that the tests do not rely on the code under test.
inline void setModified(const QString& path, qint64 secondsSinceEpoch)
{
    timespec times[2];
    times[0].tv_sec = static_cast<time_t>(secondsSinceEpoch);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// The log file's text once the logging set-up is back at its default, which
// closes (and so flushes) the file.
inline QString flushedLogText(const QString& path)
{
    qal::base::logging::CLoggingManager::instance().reset();
    return QString::fromUtf8(readFile(path));
}

inline qint64 modified(const QString& path)
{
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

class CTestLocaleObserver : public Vivor::cc::ILocaleObserver
{
public:
    CTestLocaleObserver(Journal& journal, const Vivor::cc::CCoreSimpleAppManager& manager)
        : m_journal(journal), m_manager(manager)
    {
    }
    ~CTestLocaleObserver() override
    {
        m_journal.push_back(m_manager.loadedFonts().empty() ? "locale observer released"
                                                            : "locale observer released with fonts kept");
    }

private:
    Journal& m_journal;
    const Vivor::cc::CCoreSimpleAppManager& m_manager;
};

// The real folders of this platform; the bundle's folders, the single-instance
// answer and the system languages are the test's.
class CTestPlatform : public Vivor::cc::CDefaultCorePlatform
{
public:
    explicit CTestPlatform(Journal& journal) : m_journal(journal) {}

    CStringUtf8 bundleContentPath() const override { return bundleContent; }
    CStringUtf8 bundleFontsPath() const override { return bundleFonts; }

    bool checkOtherInstance() override
    {
        m_journal.push_back("single-instance test");
        return otherInstance;
    }
    void activateOtherInstance() override { m_journal.push_back("other instance activated"); }
    void releaseInstanceGuard() override { m_journal.push_back("instance guard released"); }

    std::unique_ptr<Vivor::cc::ILocaleObserver> createLocaleObserver(Vivor::cc::CCoreSimpleAppManager& manager) override
    {
        if (platformLocaleObserver)
            return CDefaultCorePlatform::createLocaleObserver(manager);
        m_journal.push_back("locale observer created");
        return std::make_unique<CTestLocaleObserver>(m_journal, manager);
    }

    std::vector<CStringUtf8> preferredLanguages() const override { return systemLanguages; }
    void applyDeviceOrientation() override { m_journal.push_back("orientation applied"); }

    CStringUtf8 bundleContent;
    CStringUtf8 bundleFonts;
    bool otherInstance = false;
    // The platform's own observer of system locale changes instead of the double.
    bool platformLocaleObserver = false;
    std::vector<CStringUtf8> systemLanguages;

private:
    Journal& m_journal;
};

// A strings bundle that reads "key=value" lines and holds the language list of
// the client.
class CTestStrings : public Vivor::cc::IDefaultStrings
{
public:
    explicit CTestStrings(Journal& journal) : m_journal(journal) {}

    void loadFromFile(const CStringUtf8& path) override
    {
        m_journal.push_back("strings loaded from " + path.toStdString<char>());
        const QList<QByteArray> lines = readFile(q(path)).split('\n');
        for (const QByteArray& line : lines) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                m_texts[line.left(equals).toStdString()] = line.mid(equals + 1).trimmed().toStdString();
        }
    }
    CStringUtf8 languageCode() const override { return m_language; }
    void setLanguageCode(const CStringUtf8& code) override { m_language = code; }
    CStringUtf8 getText(const CStringUtf8& key) const override
    {
        const auto found = m_texts.find(key.toStdString<char>());
        return found != m_texts.end() ? CStringUtf8(found->second) : key;
    }
    std::vector<Vivor::cc::CLanguageEntry> languagesList() const override
    {
        return {{"language.english", ""},    {"language.russian", "ru"}, {"language.georgian", "ge"},
                {"language.czech", "cz"},    {"language.deutsch", "de"}, {"language.spainish", "es"},
                {"language.italian", "it"},  {"language.portuguese", "pt"}, {"language.malay", "ms"},
                {"language.china", "zh"}};
    }

private:
    Journal& m_journal;
    std::map<std::string, std::string> m_texts;
    CStringUtf8 m_language;
};

// The HTTP client's double; a check run at its deletion can look at the state
// of the stop at that moment.
class CTestNetworkClient : public Vivor::cc::CNetworkClient
{
public:
    CTestNetworkClient(Journal& journal, std::function<std::string()> checkAtDeletion)
        : m_journal(journal), m_checkAtDeletion(std::move(checkAtDeletion))
    {
    }
    ~CTestNetworkClient() override
    {
        m_journal.push_back("network client deleted" + (m_checkAtDeletion ? m_checkAtDeletion() : std::string()));
    }

private:
    Journal& m_journal;
    std::function<std::string()> m_checkAtDeletion;
};

// The manager with every virtual step written into the journal before it runs.
class CRecordingManager : public Vivor::cc::CCoreSimpleAppManager
{
public:
    CRecordingManager(CTestPlatform& platform, CTestStrings& strings, Journal& journal,
                      Vivor::cc::NetworkClientFactory makeNetworkClient = {})
        : CCoreSimpleAppManager(platform, strings, std::move(makeNetworkClient)), m_journal(journal),
          m_platform(platform)
    {
    }

    void loadSettings() override
    {
        const bool folders = QFileInfo(q(m_platform.appDataFolderPath())).isDir()
                             && QFileInfo(q(m_platform.cacheFolderPath())).isDir();
        m_journal.push_back(folders ? "loadSettings" : "loadSettings before the folders");
        CCoreSimpleAppManager::loadSettings();
    }
    void initLogging() override
    {
        m_journal.push_back("initLogging");
        CCoreSimpleAppManager::initLogging();
    }
    void loadStrings() override
    {
        m_journal.push_back("loadStrings");
        CCoreSimpleAppManager::loadStrings();
    }
    void selectLanguage() override
    {
        m_journal.push_back("selectLanguage");
        CCoreSimpleAppManager::selectLanguage();
    }
    void checkInstallation() override
    {
        m_journal.push_back("checkInstallation");
        CCoreSimpleAppManager::checkInstallation();
    }
    void loadFonts() override
    {
        m_journal.push_back("loadFonts");
        CCoreSimpleAppManager::loadFonts();
    }
    void loadSkins() override
    {
        m_journal.push_back("loadSkins");
        CCoreSimpleAppManager::loadSkins();
    }
    void clearContent() override
    {
        m_journal.push_back("clearContent");
        CCoreSimpleAppManager::clearContent();
    }
    void setContentInstallKind(std::int32_t kind) override
    {
        m_journal.push_back("setContentInstallKind " + std::to_string(kind));
        installKinds.push_back(kind);
    }

    std::vector<std::int32_t> installKinds;

private:
    Journal& m_journal;
    CTestPlatform& m_platform;
};

// Qt's warnings and debug lines of the running test.
inline std::vector<std::string>& qtMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

inline void collectQtMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    qtMessages().push_back(text.toStdString());
}

inline bool hasMessage(const std::string& text)
{
    const auto& messages = qtMessages();
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}

class CAppFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (s_configHome == nullptr) {
            // The user settings' folder is read once per process, before the
            // first settings object.
            s_configHome = new QTemporaryDir();
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(s_configHome->path()));
        }
        if (QCoreApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Kept until the process ends: the offscreen platform leaks its
            // screen when the application object is destroyed.
            s_application = new QGuiApplication(s_argc, s_argv);
        }
        Vivor::cc::setSettingsSuffix(" Mobile");
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path("cache")));
        m_platform.bundleContent = u(path("bundle/content/"));
        m_platform.bundleFonts = u(path("bundle/fonts"));
        m_manager = std::make_unique<CRecordingManager>(m_platform, m_strings, m_journal, [this] {
            return std::make_unique<CTestNetworkClient>(m_journal, [this] {
                return m_checkAtClientDeletion ? m_checkAtClientDeletion() : std::string();
            });
        });
        // The manager named the user settings; each test starts without them.
        QSettings settings;
        settings.clear();
        settings.sync();
        qtMessages().clear();
        m_previousHandler = qInstallMessageHandler(collectQtMessage);
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        Vivor::cc::setSimpleAppManager(nullptr);
    }

    QString path(const QString& relative) const { return m_root.path() + QLatin1Char('/') + relative; }

    // The folders as the manager must find them.
    QString appDataFolder() const { return path("data/Kestrav Clubs/"); }
    QString cacheFolder() const { return path("cache/KestravClubsMobile/"); }
    QString contentFolder() const { return cacheFolder() + QStringLiteral("content/"); }
    QString bundleContent() const { return path("bundle/content/"); }
    QString logFile() const { return appDataFolder() + QStringLiteral("logs/log.txt"); }

    // A shipped content with what a start needs.
    void shipMinimalContent()
    {
        writeFile(bundleContent() + "Loader.ini", "[Update]\n");
        writeFile(bundleContent() + "strings.txt",
                  "common-string.ask-install-new-version=Please install a new version of %1.\n");
    }

    void storeRevision(const char* revision)
    {
        QSettings settings;
        settings.setValue("LastRunningRevision", revision);
        settings.sync();
    }

    QString storedRevision() const { return QSettings().value("LastRunningRevision").toString(); }

    QTemporaryDir m_root;
    Journal m_journal;
    CTestPlatform m_platform{m_journal};
    CTestStrings m_strings{m_journal};
    std::function<std::string()> m_checkAtClientDeletion;
    std::unique_ptr<CRecordingManager> m_manager;
    QtMessageHandler m_previousHandler = nullptr;

    static inline QTemporaryDir* s_configHome = nullptr;
    static inline int s_argc = 1;
    static inline char s_name[] = "core_app_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline QGuiApplication* s_application = nullptr;
};

} // namespace apptest
