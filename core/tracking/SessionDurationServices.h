#pragma once

// What the session duration manager asks of the application around it: the
// player options it stores on the server, the table windows it may close and
// the logout when the limit is reached. The application manager supplies it.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::cc {

class ISessionDurationServices
{
public:
    using TOption = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>; // name, value

    // Stores player options on the server in one request; fromMainLobby names
    // the main lobby window as the requesting window, else there is none.
    virtual void storePlayerOptions(const std::vector<TOption>& options, bool fromMainLobby) = 0;
    virtual void removePlayerOptions(const std::vector<qal::base::CStringUtf8>& names, bool fromMainLobby) = 0;

    // The tables where the player is seated and whose window is open.
    virtual std::vector<std::uint32_t> seatedTablesWithWindow() = 0;
    // Whether the table's window must stay open: the player takes part in the
    // hand running there. A table without a game, or whose game state cannot
    // be read, keeps its window as well.
    virtual bool keepsTableWindow(std::uint32_t tableId) = 0;
    // Closes the table's window with a dialog result code; false when no
    // window of the table is found.
    virtual bool closeTableWindow(std::uint32_t tableId, std::int32_t resultCode) = 0;

    // The main lobby window exists.
    virtual bool hasMainLobbyWindow() = 0;
    // A text of the main lobby window's strings.
    virtual qal::base::CStringUtf8 mainLobbyText(const qal::base::CStringUtf8& key) = 0;
    // A period of seconds as the player reads it.
    virtual qal::base::CStringUtf8 formatTimePeriod(std::int32_t seconds) = 0;
    // A non-blocking information box on the main lobby window, with the
    // application title as caption.
    virtual void showInformationBox(const qal::base::CStringUtf8& text) = 0;
    // The player's names, in the order of preference for messages.
    virtual qal::base::CStringUtf8 playerDisplayName() = 0;
    virtual qal::base::CStringUtf8 loginName() = 0;
    virtual qal::base::CStringUtf8 playerNick() = 0;
    // Logs the player out, with the main window as requester.
    virtual void logout() = 0;

protected:
    ~ISessionDurationServices() = default;
};

} // namespace Vivor::cc
