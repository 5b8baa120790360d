#pragma once

// What the application layer's tests share: the program's QApplication on
// an X display of its own with both back ends, a small client skin in a
// temporary folder, and a real application manager over real folders (the
// user settings, the application data and the cache with the installed
// content all under temporary folders), started unless a test says not to,
// published in the three program-wide manager pointers for the test's life.
// The form factories are emptied after each test.

#include "app/bridge/AppManagerHelper.h"
#include "app/bridge/FormFactories.h"
#include "app/manager/AppManager.h"
#include "app/manager/AppManagerPointers.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/CoreAppValues.h"
#include "core/app/DefaultCorePlatform.h"
#include "cdm/core/ModelStores.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "core/notifications/NotificationPumpBase.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "scl/quick/QuickBackEnd.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "support/ModelTestAccess.h"
#include "support/PrivateXvfb.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include "gui/SkinTestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace appfixture {

using qal::base::CStringUtf8;

inline CStringUtf8 u(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

inline void ensureAppApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        testsupport::ensureXDisplay();
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        // Kept until the process ends.
        new QApplication(argc, argv);
    }
    testsupport::ensureShippedFonts("app_tests");
    Vivor::scl::registerWidgetBackEnd();
    Vivor::scl::registerQuickBackEnd();
}

// Runs the events that are due now and those posted while they run.
inline void drainEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The real folders and guards of this platform, but the shipped content of
// the test and no single-instance guard (the tests run side by side).
class CTestAppPlatform : public Vivor::cc::CDefaultCorePlatform
{
public:
    CStringUtf8 bundleContentPath() const override { return bundleContent; }
    CStringUtf8 bundleFontsPath() const override { return bundleFonts; }
    bool checkOtherInstance() override { return false; }
    void activateOtherInstance() override {}
    void releaseInstanceGuard() override {}
    void applyDeviceOrientation() override { ++orientationsApplied; }

    CStringUtf8 bundleContent;
    CStringUtf8 bundleFonts;
    int orientationsApplied = 0;
};

// The skin every form of the tests loads: one element per fake form.
inline const char* const kAppSkinLayout = R"(<res>
  <fake_dialog/>
  <fake_table/>
  <fake_lobby/>
  <fake_screen/>
  <fake_panel/>
</res>)";

// Sets configuration switches for one test and puts them back after it.
class CConfigurationSwitches
{
public:
    ~CConfigurationSwitches()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            Vivor::common::CVivorConfiguration::instance().*(it->first) = it->second;
    }

    void set(bool Vivor::common::CVivorConfiguration::*member, bool value)
    {
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_saved.emplace_back(member, configuration.*member);
        configuration.*member = value;
    }

private:
    std::vector<std::pair<bool Vivor::common::CVivorConfiguration::*, bool>> m_saved;
};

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
        ensureAppApplication();
        Vivor::cc::setSettingsSuffix(" Mobile");
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path("cache")));
        m_platform.bundleContent = u(path("bundle/content/"));
        m_platform.bundleFonts = u(path("bundle/fonts"));
        shipContent();
        m_skin.write("res.xml", kAppSkinLayout);
        Vivor::gui::getClientSkinsManager().LoadSkinFromPath(m_skin.path());

        Vivor::cc::CAppManagerEnvironment environment;
        environment.platform = &m_platform;
        m_manager = makeManager(environment);
        Vivor::cc::publishAppManager(m_manager.get());
        // Each test starts without user settings.
        QSettings settings;
        settings.clear();
        settings.sync();
        if (startsManager()) {
            ASSERT_TRUE(m_manager->startApp(true, false));
            m_started = true;
        }
    }

    void TearDown() override
    {
        drainEvents();
        if (m_started)
            m_manager->stopApp();
        Vivor::cc::clearAppManagerPointers();
        m_manager.reset();
        Vivor::main::CFormFactories::instance().clear();
        drainEvents();
    }

    // Whether SetUp starts the manager.
    virtual bool startsManager() const { return true; }
    // The manager the test runs; a test may give a derived one.
    virtual std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment)
    {
        return std::make_unique<Vivor::cc::CAppManager>(&m_helper, environment);
    }
    // Starts the manager that SetUp left unstarted.
    void startManager()
    {
        ASSERT_TRUE(m_manager->startApp(true, false));
        m_started = true;
    }

    QString path(const QString& relative) const { return m_root.path() + QLatin1Char('/') + relative; }
    QString bundleContent() const { return path("bundle/content/"); }

    // The shipped content a start needs: the loader's file and the strings.
    void shipContent()
    {
        writeFile(bundleContent() + "Loader.ini", "[Update]\n");
        writeFile(bundleContent() + "strings.txt", "common-string.server=Server\n");
    }

    Vivor::cdm::CClientDataModel* model() const { return m_manager->dataModel(); }
    Vivor::cc::CNotificationPumpBase* pump() const { return m_manager->notificationPump(); }
    Vivor::cdm::CModelStores& stores() const { return testsupport::CModelTestAccess::stores(*model()); }

    // The data model reports the player as logged in, or no longer.
    void logIn(std::uint32_t playerId = 42)
    {
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(playerId);
    }
    void logOut() { stores().lobby().clearLoggedIn(); }

    QTemporaryDir m_root;
    skintest::CSkinFolder m_skin;
    CTestAppPlatform m_platform;
    Vivor::main::CAppManagerHelper m_helper;
    std::unique_ptr<Vivor::cc::CAppManager> m_manager;
    bool m_started = false;

    static inline QTemporaryDir* s_configHome = nullptr;
};

} // namespace appfixture
