#pragma once

// The lowest of the three application manager levels. It owns what the client
// needs before any server exists: the application's identity towards Qt, the
// single-instance test, the application-data and cache folders, the shipped
// content installed into the content folder, logging, the strings bundle and
// the user-interface language, the application fonts, the device orientation
// and the shared HTTP client. The start is a fixed sequence of virtual steps
// that the core manager and the application manager override or extend.
// Everything runs on the GUI thread.

#include "base/strings/StringUtf8.h"
#include "core/net/NetworkClient.h"

#include <QDateTime>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor::cc {

class ICorePlatform;
class IDefaultStrings;
class ILocaleObserver;

// An application font registered with Qt's font database.
struct LoadedFont
{
    std::int32_t id = -1;
    qal::base::CStringUtf8 path;
};

class CCoreSimpleAppManager
{
public:
    // Sets the Qt application's name (the application title and the settings
    // suffix), organization name and domain, which name the user settings; so
    // the settings suffix must be set before and nothing may open the settings
    // earlier.
    CCoreSimpleAppManager(ICorePlatform& platform, IDefaultStrings& strings, NetworkClientFactory makeNetworkClient);
    virtual ~CCoreSimpleAppManager();
    CCoreSimpleAppManager(const CCoreSimpleAppManager&) = delete;
    CCoreSimpleAppManager& operator=(const CCoreSimpleAppManager&) = delete;

    // True when the effective orientation (the override, else the published
    // manager's device orientation) is portrait.
    virtual bool isPortraitOrientation() const;
    // False when another copy runs (it is brought to the front), true after a
    // complete start; the steps' exceptions pass on. withLobbyAddress is for
    // the derived managers.
    virtual bool startApp(bool installContent, bool withLobbyAddress);
    virtual void stopApp();
    virtual void notifyInstanceGuard(bool value);
    virtual void selectLanguage();
    virtual void applyLanguage();
    virtual void clearContent();
    virtual void checkInstallation();
    virtual void loadSettings();
    virtual void initLogging();
    virtual void loadStrings();
    virtual void loadFonts();
    virtual void loadSkins();
    // 2 first installation, 1 content refreshed for a new build, 0 unchanged.
    virtual void setContentInstallKind(std::int32_t kind);

    // The program's HTTP client, made on first use (by the factory when one
    // was given) and deleted by stopApp.
    CNetworkClient* getNetworkClient();
    void setDeviceOrientation(std::int32_t orientation, bool apply);
    void setOrientationOverride(std::int32_t orientation);
    std::int32_t deviceOrientation() const noexcept { return m_deviceOrientation; }
    // The explicit orientation; 0 when none is set.
    std::int32_t orientationOverride() const noexcept { return m_orientationOverride; }

    // Installs the shipped content into the content folder.
    void installContent();
    // Copies the files of source that are missing in target, or newer than
    // their copy there, with their modification times; recursively. Both paths
    // end with "/". A failed copy throws EOSError.
    void checkAndInstallFolder(const qal::base::CStringUtf8& source, const qal::base::CStringUtf8& target);
    void changeFileModificationTime(const qal::base::CStringUtf8& path, const QDateTime& time);

    qal::base::CStringUtf8 appsFlyerId() const;
    void setAppsFlyerUserId(const qal::base::CStringUtf8& userId);
    std::vector<qal::base::CStringUtf8> pendingPushMessages() const;
    void refreshOrientation();

    const std::vector<LoadedFont>& loadedFonts() const noexcept { return m_loadedFonts; }

protected:
    ICorePlatform& platform() const noexcept { return m_platform; }
    IDefaultStrings& strings() const noexcept { return m_strings; }

private:
    qal::base::CStringUtf8 contentFolder() const;
    qal::base::CStringUtf8 contentFile(const char* name) const;
    void createFolder(const qal::base::CStringUtf8& path);
    void runStartSteps(bool installContent);
    // The keys of the saved secrets: the installation's own secret from the
    // application-data folder, and the deployment's cipher texts from the
    // shipped "Client.ini" when it carries them.
    void prepareSavedValueKeys();

    ICorePlatform& m_platform;
    IDefaultStrings& m_strings;
    NetworkClientFactory m_makeNetworkClient;

    std::unique_ptr<CNetworkClient> m_networkClient;
    std::int32_t m_deviceOrientation = 0;
    std::int32_t m_orientationOverride = 0;
    std::vector<LoadedFont> m_loadedFonts;
    std::unique_ptr<ILocaleObserver> m_platformHelper;
};

// The program-wide pointer of the lowest manager level, published by the
// start-up routine; null before and after.
CCoreSimpleAppManager* simpleAppManager() noexcept;
void setSimpleAppManager(CCoreSimpleAppManager* manager) noexcept;

} // namespace Vivor::cc
