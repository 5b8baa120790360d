#pragma once

// The demo lobby server's configuration: the demo account and where the
// server listens, from an INI file (demo.ini beside this header is the one
// the demo deployment uses):
//
//   [Account]
//   Name=...        the login name
//   Password=...    its password
//   Token=...       the saved login token the server accepts for it
//   Nick=...        the name shown for the player
//   PlayerId=...    the player's id (not 0)
//   [Server]
//   Port=...        1 to 65535; kDefaultDemoPort when absent
//
// The password and the token are demo values: they live in this file only,
// never on a command line and never in the client.

#include <cstdint>
#include <string>

namespace Vivor::demo {

// The client's own default lobby port, so that a Client.ini naming only the
// address reaches the demo server too.
constexpr int kDefaultDemoPort = 20001;

struct CDemoAccount
{
    std::string name;
    std::string password;
    std::string token;
    std::string nick;
    std::uint32_t playerId = 0;
};

struct CDemoSettings
{
    CDemoAccount account;
    int port = kDefaultDemoPort;
};

// Fills the settings from the file; returns what is wrong with it, empty when
// nothing is (a missing file, an empty name, password or token, a player id
// of 0 or a port outside 1..65535 are refused).
std::string readDemoSettings(const std::string& path, CDemoSettings& settings);

// A port given on a command line: decimal, 1..65535; false for anything else.
bool parseDemoPort(const std::string& text, int& port);
// The settings of the command line's configuration file, with the port of
// --port (when given) in place of the file's; the problem in words, or ""
// when there is none.
std::string loadDemoSettings(const std::string& configFile, const std::string& portText, CDemoSettings& settings);

} // namespace Vivor::demo
