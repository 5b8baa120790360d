#include "DemoClientSetup.h"

#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "core/app/AppSettingsAccess.h"
#include "core/app/CoreAppValues.h"
#include "core/platform/PlatformFolders.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SavedLoginData.h"
#include "core/settings/SavedValueCipherTexts.h"
#include "core/settings/SettingsSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace Vivor::demo {

using qal::base::CStringUtf8;

namespace {

// The client's start-up sets this suffix before anything else.
constexpr const char* kClientSettingsSuffix = " Mobile";

void makeFolder(const CStringUtf8& path)
{
    if (!QDir().mkpath(toQString(path)))
        throw std::runtime_error(std::string("cannot make the folder ") + path.c_str());
}

void checkWritten(cc::CSettingsSession& session)
{
    const QString fileName = session.fileName();
    cc::closeSettings(session);
    if (!QFileInfo(fileName).isFile())
        throw std::runtime_error("cannot write " + fileName.toStdString());
}

} // namespace

void useClientSettingsNames()
{
    // As the core application manager names the application.
    cc::setSettingsSuffix(kClientSettingsSuffix);
    CStringUtf8 applicationName(kApplicationTitle);
    applicationName += cc::settingsSuffix();
    QCoreApplication::setApplicationName(toQString(applicationName));
    if (applicationName != cc::kMakerName)
        QCoreApplication::setOrganizationName(QString::fromUtf8(cc::kMakerName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(cc::kMakerDomain));
}

CDemoClientFiles writeDemoClientSetup(const CDemoClientSetup& setup)
{
    useClientSettingsNames();
    CDemoClientFiles files;

    const CStringUtf8 content =
        qal::base::concat(cc::getCacheFolderPath(cc::settingsSuffix()), cc::kContentFolderName);
    makeFolder(content);

    files.clientIni = qal::base::concat(content, "Client.ini").c_str();
    {
        cc::CSettingsSession clientIni = cc::openIniSettings(files.clientIni.c_str());
        cc::settingsSetString(clientIni, "Connection/LobbyAddress", setup.address.c_str());
        cc::settingsSetInt(clientIni, "Connection/LobbyClientPort", setup.port);
        cc::settingsSetBool(clientIni, "Connection/EnableWebSockets", false);
        checkWritten(clientIni);
    }

    files.loaderIni = qal::base::concat(content, "Loader.ini").c_str();
    if (!QFileInfo(QString::fromStdString(files.loaderIni)).exists()) {
        cc::CSettingsSession loaderIni = cc::openIniSettings(files.loaderIni.c_str());
        cc::settingsSetString(loaderIni, "Update/URL", CStringUtf8());
        checkWritten(loaderIni);
    }

    cc::writeLastRunningRevision(cc::kBuildRevision);
    {
        cc::CSettingsSession settings = cc::openSettings();
        files.userSettings = settings.fileName().toStdString();
    }

    files.appDataFolder = cc::getAppDataFolderPath().c_str();
    if (!setup.loginToken.empty()) {
        makeFolder(files.appDataFolder.c_str());
        auto secret = cc::CInstallationSecret::loadOrCreate(files.appDataFolder.c_str());
        if (!secret)
            throw std::runtime_error("cannot make the installation secret in " + files.appDataFolder);
        // The cipher texts the client will take from the same Client.ini.
        {
            cc::CSettingsSession clientIni = cc::openIniSettings(files.clientIni.c_str());
            cc::loadSavedValueCipherTexts(clientIni);
        }
        cc::CSavedLoginData saved(secret, kApplicationTitle);
        saved.load();
        saved.m_loginToken = setup.loginToken.c_str();
        saved.save();
    }
    if (!QFileInfo(QString::fromStdString(files.userSettings)).isFile())
        throw std::runtime_error("cannot write " + files.userSettings);
    return files;
}

} // namespace Vivor::demo
