#pragma once

// Where the lobby server is: the client settings file "Client.ini" of the
// content folder may name the address, the port and the WebSocket settings;
// what it leaves out comes from the build and the client configuration.

#include "base/strings/StringUtf8.h"
#include "cdm/connection/ServerEndpoint.h"

namespace Vivor::cc {

// Reads "Connection/LobbyAddress", "Connection/LobbyClientPort",
// "Connection/LobbyWsURI" and "Connection/EnableWebSockets" of the INI file;
// writes nothing. A missing file reads as one without the keys.
cdm::CServerEndpoint readLobbyServerDescription(const qal::base::CStringUtf8& clientIniPath);

} // namespace Vivor::cc
