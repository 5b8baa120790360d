// The lobby's queries over its play-now, player level and country stores:
// each answer comes from one store, taken under its own lock.

#include "cdm/lobby/LobbyRequests.h"

#include "cdm/search/MaskedPlayerName.h"
#include "cdm/search/PlayNowParameters.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

// ---- Play now and names.

CStringUtf8 CLobbyRequests::playNowParameters(std::int32_t moneyType, std::int64_t baseStakes,
                                              std::int64_t fixedBuyIn, const std::set<std::int32_t>& potTypes,
                                              const std::set<std::uint64_t>& allowedSeats, std::int32_t minPlayers,
                                              std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                              const std::vector<std::int32_t>& gameTypes,
                                              const CStringUtf8& sortBy) const
{
    return m_playNow.playNowParameters(moneyType, baseStakes, fixedBuyIn, potTypes, allowedSeats, minPlayers,
                                       numberOfTables, buyInMultiplier, gameTypes, sortBy);
}

CStringUtf8 CLobbyRequests::playNowParameters(std::int32_t moneyType, std::int64_t baseStakes,
                                              std::int64_t fixedBuyIn, std::int32_t potType, std::uint64_t tableSize,
                                              std::int32_t minPlayers, std::int32_t numberOfTables,
                                              std::uint32_t buyInMultiplier,
                                              const std::vector<std::int32_t>& gameTypes,
                                              const CStringUtf8& sortBy) const
{
    return m_playNow.playNowParameters(moneyType, baseStakes, fixedBuyIn, potType, tableSize, minPlayers,
                                       numberOfTables, buyInMultiplier, gameTypes, sortBy);
}

CStringUtf8 CLobbyRequests::templateTableParameters(std::uint32_t templateTableId, std::int32_t moneyType,
                                                    const CStringUtf8& sortBy, const CStringUtf8& password,
                                                    std::int64_t fixedBuyIn) const
{
    return m_playNow.templateTableParameters(templateTableId, moneyType, sortBy, password, fixedBuyIn);
}

CStringUtf8 CLobbyRequests::maskedPlayerName(std::uint32_t playerId, const CStringUtf8& name) const
{
    return Vivor::cdm::maskedPlayerName(
        playerId, name, m_myPlayer.getPlayerId(),
        common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars);
}

// ---- Player levels and fast messages.

CPlayerLevelInfo CLobbyRequests::getPlayerLevelInfo() const
{
    return m_playerLevels.getPlayerLevelInfo(m_myPlayer);
}

CPlayerLevelInfo CLobbyRequests::getPlayerLevelInfo(std::uint32_t levelId) const
{
    return m_playerLevels.getPlayerLevelInfo(levelId);
}

std::map<std::uint32_t, CPlayerLevelInfo> CLobbyRequests::getPlayerLevels() const
{
    return m_playerLevels.getPlayerLevels();
}

std::map<std::uint32_t, CFastMessageInfo> CLobbyRequests::getFastMessages() const
{
    return m_playerLevels.getFastMessages();
}

// ---- Countries.

bool CLobbyRequests::hasNoCountries()
{
    return m_countries.isEmpty();
}

std::vector<CCountryInfo> CLobbyRequests::getCountries()
{
    return m_countries.getCountries();
}

CCountryInfo CLobbyRequests::getCountryInfoById(std::uint32_t id)
{
    return m_countries.getCountryInfoById(id);
}

CCountryInfo CLobbyRequests::getCountryInfoByCode(const CStringUtf8& isoCode)
{
    return m_countries.getCountryInfoByCode(isoCode);
}

CCountryInfo CLobbyRequests::getCountryInfoByName(const CStringUtf8& name)
{
    return m_countries.getCountryInfoByName(name);
}

bool CLobbyRequests::compareCountriesByName(std::uint32_t idA, std::uint32_t idB)
{
    return m_countries.compareCountriesByName(idA, idB);
}

} // namespace Vivor::cdm
