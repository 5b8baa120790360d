#pragma once

// The session and the player's account as the forms use them: logging in and
// out, the client version and the server-sent configuration, the device
// position pushed to the server, the account requests (registration,
// passwords, personal details, notifications, activation, deletion), the
// player's options kept by the server, and what the session keeps on the
// client: the stored credentials, the "auth" text of the last session, the
// hand-history settings and the device position.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/connection/ServerRef.h"

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor {
class CMiniConfig;
}

namespace Vivor::cdm {

class CCashierRequests;
class CCountries;
class CCurrencies;
class CLobbyRequests;
class CLobbyStore;
class CMyPlayerInfo;
class CMyPlayerStore;
class CRequestChannel;

class CSessionRequests
{
public:
    CSessionRequests(CRequestChannel& channel, CLobbyStore& lobby, const CMyPlayerStore& myPlayer,
                     const CMiniConfig& miniConfig, CCurrencies& currencies, CCountries& countries,
                     CLobbyRequests& lobbyRequests, CCashierRequests& cashier);

    CSessionRequests(const CSessionRequests&) = delete;
    CSessionRequests& operator=(const CSessionRequests&) = delete;

    // The session requests. The requester (the asking form, or none) hears
    // ntBeginRequest at once and the reply later as ntResponse.
    // Stores the credentials and sends a Login, which holds back every later
    // request until its result. Nothing while a login is in progress; on a
    // server whose protocol was refused the Login ends at once as lost.
    void requestLogin(const qal::base::CStringUtf8& login, const qal::base::CStringUtf8& password,
                      const qal::base::CStringUtf8& tfaAuth, std::int32_t tfaType, bool remember, void* requester);
    // Forgets the credentials and the session's data; sends Logout only when authorised.
    void logout(void* requester);
    // The client version again (after a change of language or skin), and the
    // configuration, countries and currencies from their start.
    void resendClientVersion();
    // GetClientConfig and RulesConfigRequest, at once, to servers of protocol 256 and later.
    void requestClientConfig(const CServerRef& server);
    // The device position, pushed to a connected server without a reply once
    // one is known.
    void sendDeviceGPSCoordinates(const CServerRef& server);
    void sendDeviceLocation();
    // The version of the value-to-text converters the server sent, sent back
    // with GetClientConfig; 0 before any.
    std::int64_t convertersVersion() const noexcept { return m_convertersVersion.load(); }
    void setConvertersVersion(std::int64_t version) noexcept { m_convertersVersion.store(version); }

    // The account. Each registers its message for the requester (none:
    // nullptr) and sends it through the lobby server; a failure to build,
    // register or send reaches the caller. The configured bonus code, when
    // there is one, wins over the record's; the player's notifications are
    // switched on.
    void requestRegister(const CMyPlayerInfo& player, const qal::base::CStringUtf8& password,
                         std::uint32_t referrerPlayerId, void* requester);
    void requestChangePassword(const qal::base::CStringUtf8& oldPassword, const qal::base::CStringUtf8& newPassword,
                               void* requester);
    void requestSetPassword(std::uint32_t playerId, const qal::base::CStringUtf8& newPassword, void* requester);
    void requestChangeMailingAddress(const qal::base::CStringUtf8& firstName, const qal::base::CStringUtf8& lastName,
                                     const qal::base::CStringUtf8& address, const qal::base::CStringUtf8& city,
                                     const qal::base::CStringUtf8& zipCode, std::uint32_t countryId,
                                     const qal::base::CStringUtf8& state, const qal::base::CStringUtf8& phoneNumber,
                                     void* requester);
    void requestUpdateRegistrationInfo(std::uint32_t countryId, const qal::base::CStringUtf8& city,
                                       const qal::base::CStringUtf8& dateOfBirth, std::int32_t gender,
                                       const qal::base::CStringUtf8& firstName,
                                       const qal::base::CStringUtf8& familyName, void* requester);
    void requestChangeEMail(const qal::base::CStringUtf8& eMail, void* requester);
    // An empty language is sent as "en".
    void requestChangeNotificationDetails(const qal::base::CStringUtf8& language, bool sendInfoNotifications,
                                          bool sendSystemNotifications, void* requester);
    void requestActivateAccountByNick(const qal::base::CStringUtf8& nick, const qal::base::CStringUtf8& activationCode,
                                      void* requester);
    void requestResendActivationCode(const qal::base::CStringUtf8& nick, const qal::base::CStringUtf8& password,
                                     void* requester);
    void requestSetPersonalGroupActivity(const qal::base::CStringUtf8& name, void* requester);
    void requestDeleteUser(void* requester);

    // The player's options kept by the server, read, stored and removed by
    // key. Values travel as text: a flag as "1" or "0", integers in decimal,
    // a double with at most 13 significant digits.
    using TPlayerOption = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>; // key, value
    void requestPlayerOptions(const std::vector<qal::base::CStringUtf8>& keys, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& value,
                                void* requester);
    // Keeps a text literal from being taken for the flag.
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, const char* value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, bool value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, std::int32_t value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, std::uint32_t value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, std::int64_t value, void* requester);
    void requestSetPlayerOption(const qal::base::CStringUtf8& key, double value, void* requester);
    void requestSetPlayerOptions(const std::vector<TPlayerOption>& options, void* requester);
    void requestRemovePlayerOption(const qal::base::CStringUtf8& key, void* requester);
    void requestRemovePlayerOptions(const std::vector<qal::base::CStringUtf8>& keys, void* requester);

    // ---- Session state kept by the handlers.
    // The server-sent configuration has been applied once ("ConfigureClient").
    bool isConfigured() const noexcept { return m_configured.load(); }
    void setConfigured() noexcept { m_configured.store(true); }
    // The "auth" text of the last authorised session, kept across resets.
    qal::base::CStringUtf8 lastAuth();

    // ---- Credentials and the device position.
    qal::base::CStringUtf8 loginName();
    qal::base::CStringUtf8 loginPassword();
    qal::base::CStringUtf8 loginToken();
    // The token and the remember choice that goes with it.
    void setLoginToken(const qal::base::CStringUtf8& token, std::int32_t value);

    void setGeoPosition(double latitude, double longitude);
    // False, and the out values untouched, while no position is known.
    bool getGeoPosition(double& latitude, double& longitude);
    // Closes the lobby connection when it is up (it reconnects by itself).
    void dropConnection();

    // Kept when a session that was authorised ends; the application gives
    // the one it saved from the previous run.
    void setLastAuth(const qal::base::CStringUtf8& auth);

private:
    CRequestChannel& m_channel;
    CLobbyStore& m_lobby;
    const CMyPlayerStore& m_myPlayer;
    const CMiniConfig& m_miniConfig;
    CCurrencies& m_currencies;
    CCountries& m_countries;
    CLobbyRequests& m_lobbyRequests;
    CCashierRequests& m_cashier;

    std::atomic<std::int64_t> m_convertersVersion{0};
    std::atomic<bool> m_configured{false};
    // Guards the small settings: the last auth text and the device position.
    qal::base::CRecursiveMutex m_mutex;
    qal::base::CStringUtf8 m_lastAuth;
    bool m_hasGeoPosition = false;
    double m_latitude = 0;
    double m_longitude = 0;
};

} // namespace Vivor::cdm
