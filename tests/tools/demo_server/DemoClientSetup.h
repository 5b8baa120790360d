#pragma once

// What the demo deployment writes for the client before it starts it against
// the demo lobby server, in the places and forms the client itself reads:
//
// - "Client.ini" in the content folder (the cache folder's "content/"):
//   "Connection/LobbyAddress" 127.0.0.1, "Connection/LobbyClientPort" the
//   demo port, "Connection/EnableWebSockets" false; its other keys stay.
// - "Loader.ini" beside it when there is none (the client refuses to start
//   without one); "Update/URL" is left empty.
// - "LastRunningRevision" of the user settings set to the build's revision,
//   so that the first start does not empty the content folder it installs
//   into (which would take the Client.ini above with it).
// - The saved login token of the demo account, sealed with the
//   installation's secret as the client's login store keeps it, so that the
//   client logs in by itself without a login form.
//
// The folders are the client's: the XDG data, cache and config homes with
// the application's names and the settings suffix " Mobile".

#include <string>

namespace Vivor::demo {

struct CDemoClientSetup
{
    std::string address = "127.0.0.1";
    int port = 0;
    // Empty: the saved login is left as it is.
    std::string loginToken;
};

struct CDemoClientFiles
{
    std::string clientIni;
    std::string loaderIni;
    std::string userSettings;
    std::string appDataFolder;
};

// The Qt application and organization names and the settings suffix the
// client runs with, so that the user settings are the client's.
void useClientSettingsNames();

// Writes the files; throws std::runtime_error naming what could not be
// written.
CDemoClientFiles writeDemoClientSetup(const CDemoClientSetup& setup);

} // namespace Vivor::demo
