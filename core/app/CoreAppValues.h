#pragma once

// Program-wide values of the application core: the build revision that the
// content installation records, the content folder's name, the maker's
// identity towards Qt and the settings suffix that the start-up routine sets.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

// The build revision, compared with the user setting "LastRunningRevision".
inline constexpr const char* kBuildRevision = "180109";
// The sub-folder of the cache folder (and of the bundle's resources) that
// holds the shipped content.
inline constexpr const char* kContentFolderName = "content/";

#ifdef CLIENT_MAKER_NAME
inline constexpr const char* kMakerName = CLIENT_MAKER_NAME;
#else
inline constexpr const char* kMakerName = "Kestrav";
#endif
#ifdef CLIENT_MAKER_DOMAIN
inline constexpr const char* kMakerDomain = CLIENT_MAKER_DOMAIN;
#else
inline constexpr const char* kMakerDomain = "kestrav.com";
#endif

// The lobby host used when the client settings file names none; a deployment
// setting.
#ifdef CLIENT_LOBBY_HOST
inline constexpr const char* kDefaultLobbyHost = CLIENT_LOBBY_HOST;
#else
inline constexpr const char* kDefaultLobbyHost = "lobby.kestrav.com";
#endif
inline constexpr std::uint32_t kDefaultLobbyPort = 20001;

// The client's full version text, which the analytics hits carry.
inline constexpr const char* kClientFullVersion = "23.4.2.50.180109";

// The host of the public analytics batch endpoint; a deployment setting.
#ifdef CLIENT_ANALYTICS_HOST
inline constexpr const char* kAnalyticsHost = CLIENT_ANALYTICS_HOST;
#else
inline constexpr const char* kAnalyticsHost = "www.google-analytics.com";
#endif

// The host of the operator's service status documents, asked before each
// update; a deployment setting.
#ifdef CLIENT_STATUS_HOST
inline constexpr const char* kStatusServiceHost = CLIENT_STATUS_HOST;
#else
inline constexpr const char* kStatusServiceHost = "status.kestrav.com";
#endif

// The page where players get a new version of the client; a deployment
// setting. Only an http or https link is opened.
#ifdef CLIENT_DOWNLOAD_PAGE
inline constexpr const char* kProductDownloadPage = CLIENT_DOWNLOAD_PAGE;
#else
inline constexpr const char* kProductDownloadPage = "https://www.kestrav.com/download";
#endif

// The program-wide platform word the web pages receive as "client".
inline constexpr const char* kPlatformWord = "mobile";

// The suffix of the Qt application name and of the cache folder's name
// (" Mobile" in this client); empty until the start-up routine sets it.
const qal::base::CStringUtf8& settingsSuffix();
void setSettingsSuffix(const qal::base::CStringUtf8& suffix);

} // namespace Vivor::cc
