#pragma once

// The lobby as the forms use it: the lobby statistics, the reference lists
// of the session (countries, player levels, fast messages) and the player's
// permissions, play now, the server's table controls, the owner's table and
// tournament templates, the confirmation of a lobby text, the end of the
// application, the generic senders of a message built by the caller, and the
// queries over the lobby's lists (countries, player levels, fast messages,
// play-now texts, masked player names).

#include "base/strings/StringUtf8.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/PlayerLevelInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CCountries;
class CMyPlayerStore;
class CPlayNowParameters;
class CPlayerLevelsStore;
class CRequestChannel;

class CLobbyRequests
{
public:
    CLobbyRequests(CRequestChannel& channel, CCountries& countries, const CPlayerLevelsStore& playerLevels,
                   const CMyPlayerStore& myPlayer, const CPlayNowParameters& playNow);

    CLobbyRequests(const CLobbyRequests&) = delete;
    CLobbyRequests& operator=(const CLobbyRequests&) = delete;

    // Each registers its message for the requester (none: nullptr) and sends
    // it through the lobby server. A failure to build, register or send
    // reaches the caller, except in the methods commented "logged": they
    // catch qal::base::ELogicError, write one warning to "ClientDM.Requests"
    // naming themselves and send nothing further.
    void requestLobbyState(void* requester);
    // With the stored version; sent to the lobby server unregistered.
    void requestCountries();
    // The three are logged.
    void requestPlayerLevels(void* requester);
    void requestFastMessages(void* requester);
    void requestPlayerPermissions(std::uint32_t itemType, std::uint32_t itemId, void* requester);
    void requestAppWillBeClosed(void* requester);
    // strategy: from makePlayNowStrategy or makeTemplatePlayNowStrategy.
    void requestPlayNow(const qal::base::CStringUtf8& strategy, bool withSitdown, void* requester);
    void requestBreakTable(std::uint32_t serverId, std::uint32_t tableId, void* requester);
    void requestResumeTable(std::uint32_t serverId, std::uint32_t tableId, void* requester);
    void requestStopTable(std::uint32_t serverId, std::uint32_t tableId, void* requester);
    void requestManualTableTemplatesList(void* requester);
    void requestManualTournamentTemplatesList(void* requester);
    // Logged.
    void requestConfirmLobbyCustomMessage(std::uint32_t confirmationId, void* requester);
    // A message built by the caller, as the channel's sendRequest; the middle
    // argument is not used. The raw game message is logged.
    void sendRequest(const std::shared_ptr<CMessage>& request, std::uint32_t unused, void* requester);
    void sendRawGameMessage(const std::shared_ptr<CMessage>& request, std::uint32_t unused, void* requester);

    // ---- Play now and names.
    qal::base::CStringUtf8 playNowParameters(std::int32_t moneyType, std::int64_t baseStakes, std::int64_t fixedBuyIn,
                                             const std::set<std::int32_t>& potTypes,
                                             const std::set<std::uint64_t>& allowedSeats, std::int32_t minPlayers,
                                             std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                             const std::vector<std::int32_t>& gameTypes,
                                             const qal::base::CStringUtf8& sortBy) const;
    qal::base::CStringUtf8 playNowParameters(std::int32_t moneyType, std::int64_t baseStakes, std::int64_t fixedBuyIn,
                                             std::int32_t potType, std::uint64_t tableSize, std::int32_t minPlayers,
                                             std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                             const std::vector<std::int32_t>& gameTypes,
                                             const qal::base::CStringUtf8& sortBy) const;
    qal::base::CStringUtf8 templateTableParameters(std::uint32_t templateTableId, std::int32_t moneyType,
                                                   const qal::base::CStringUtf8& sortBy,
                                                   const qal::base::CStringUtf8& password,
                                                   std::int64_t fixedBuyIn) const;
    // Another player's name as the client keeps it (the own name unmasked).
    qal::base::CStringUtf8 maskedPlayerName(std::uint32_t playerId, const qal::base::CStringUtf8& name) const;

    // ---- Player levels and fast messages.
    CPlayerLevelInfo getPlayerLevelInfo() const;
    CPlayerLevelInfo getPlayerLevelInfo(std::uint32_t levelId) const;
    std::map<std::uint32_t, CPlayerLevelInfo> getPlayerLevels() const;
    std::map<std::uint32_t, CFastMessageInfo> getFastMessages() const;

    // ---- Countries.
    bool hasNoCountries();
    std::vector<CCountryInfo> getCountries();
    CCountryInfo getCountryInfoById(std::uint32_t id);
    CCountryInfo getCountryInfoByCode(const qal::base::CStringUtf8& isoCode);
    CCountryInfo getCountryInfoByName(const qal::base::CStringUtf8& name);
    bool compareCountriesByName(std::uint32_t idA, std::uint32_t idB);

private:
    CRequestChannel& m_channel;
    CCountries& m_countries;
    const CPlayerLevelsStore& m_playerLevels;
    const CMyPlayerStore& m_myPlayer;
    const CPlayNowParameters& m_playNow;
};

} // namespace Vivor::cdm
