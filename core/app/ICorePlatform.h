#pragma once

// The platform services the simple app manager calls: the standard folders and
// the application bundle's folders, the single-instance guard, the observer of
// system locale changes and the system's preferred languages.

#include "base/strings/StringUtf8.h"

#include <memory>
#include <vector>

namespace Vivor::cc {

class CCoreSimpleAppManager;

// Lives while locale changes are observed; destroying it stops the observing.
class ILocaleObserver
{
public:
    virtual ~ILocaleObserver() = default;
};

class ICorePlatform
{
public:
    virtual ~ICorePlatform() = default;

    // Every folder path ends with "/".
    // The user's application-data folder followed by the application title.
    virtual qal::base::CStringUtf8 appDataFolderPath() const = 0;
    // The user's cache folder followed by "KestravClubs" and the settings
    // suffix without surrounding white space.
    virtual qal::base::CStringUtf8 cacheFolderPath() const = 0;
    // The bundle's resources folder followed by "content/": the shipped content.
    virtual qal::base::CStringUtf8 bundleContentPath() const = 0;
    // The bundle's resources folder followed by "fonts" (no "/" at the end).
    virtual qal::base::CStringUtf8 bundleFontsPath() const = 0;

    // The single-instance test: true when another copy of the client, of the
    // companion client or of the loader runs.
    virtual bool checkOtherInstance() = 0;
    // Brings the copy the last test found to the front.
    virtual void activateOtherInstance() = 0;
    // The guard's release operation.
    virtual void releaseInstanceGuard() = 0;

    // Starts observing system locale changes: each change runs the manager's
    // selectLanguage and then applyLanguage.
    virtual std::unique_ptr<ILocaleObserver> createLocaleObserver(CCoreSimpleAppManager& manager) = 0;

    // The system's preferred languages, most preferred first ("pt-BR", "en").
    virtual std::vector<qal::base::CStringUtf8> preferredLanguages() const = 0;

    // Has the platform turn the display to the manager's device orientation.
    virtual void applyDeviceOrientation() = 0;

    // Push notifications: the device type the web API registers the push
    // device token under, and the payloads of the push notifications the
    // player opened. This system receives no push notifications: both empty.
    virtual qal::base::CStringUtf8 pushDeviceType() const { return qal::base::CStringUtf8(); }
    virtual std::vector<qal::base::CStringUtf8> pendingPushMessages() const { return {}; }
};

} // namespace Vivor::cc
