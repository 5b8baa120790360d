// The data model's queries over its play-now, player level and country
// stores: each answer comes from one store, taken under its own lock.

#include "cdm/core/ClientDataModel.h"
#include "cdm/search/MaskedPlayerName.h"
#include "cdm/search/PlayNowParameters.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

// ---- Play now and names.

CStringUtf8 CClientDataModel::playNowParameters(std::int32_t moneyType, std::int64_t baseStakes,
                                                std::int64_t fixedBuyIn, const std::set<std::int32_t>& potTypes,
                                                const std::set<std::uint64_t>& allowedSeats, std::int32_t minPlayers,
                                                std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                                const std::vector<std::int32_t>& gameTypes,
                                                const CStringUtf8& sortBy) const
{
    return stores().playNow().playNowParameters(moneyType, baseStakes, fixedBuyIn, potTypes, allowedSeats, minPlayers,
                                        numberOfTables, buyInMultiplier, gameTypes, sortBy);
}

CStringUtf8 CClientDataModel::playNowParameters(std::int32_t moneyType, std::int64_t baseStakes,
                                                std::int64_t fixedBuyIn, std::int32_t potType, std::uint64_t tableSize,
                                                std::int32_t minPlayers, std::int32_t numberOfTables,
                                                std::uint32_t buyInMultiplier,
                                                const std::vector<std::int32_t>& gameTypes,
                                                const CStringUtf8& sortBy) const
{
    return stores().playNow().playNowParameters(moneyType, baseStakes, fixedBuyIn, potType, tableSize, minPlayers,
                                        numberOfTables, buyInMultiplier, gameTypes, sortBy);
}

CStringUtf8 CClientDataModel::templateTableParameters(std::uint32_t templateTableId, std::int32_t moneyType,
                                                      const CStringUtf8& sortBy, const CStringUtf8& password,
                                                      std::int64_t fixedBuyIn) const
{
    return stores().playNow().templateTableParameters(templateTableId, moneyType, sortBy, password, fixedBuyIn);
}

CStringUtf8 CClientDataModel::maskedPlayerName(std::uint32_t playerId, const CStringUtf8& name) const
{
    return Vivor::cdm::maskedPlayerName(
        playerId, name, stores().myPlayer().getPlayerId(),
        common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars);
}

// ---- Player levels and fast messages.

CPlayerLevelInfo CClientDataModel::getPlayerLevelInfo() const
{
    return stores().playerLevels().getPlayerLevelInfo(stores().myPlayer());
}

CPlayerLevelInfo CClientDataModel::getPlayerLevelInfo(std::uint32_t levelId) const
{
    return stores().playerLevels().getPlayerLevelInfo(levelId);
}

std::map<std::uint32_t, CPlayerLevelInfo> CClientDataModel::getPlayerLevels() const
{
    return stores().playerLevels().getPlayerLevels();
}

std::map<std::uint32_t, CFastMessageInfo> CClientDataModel::getFastMessages() const
{
    return stores().playerLevels().getFastMessages();
}

// ---- Countries.

bool CClientDataModel::hasNoCountries()
{
    return stores().countries().isEmpty();
}

std::vector<CCountryInfo> CClientDataModel::getCountries()
{
    return stores().countries().getCountries();
}

CCountryInfo CClientDataModel::getCountryInfoById(std::uint32_t id)
{
    return stores().countries().getCountryInfoById(id);
}

CCountryInfo CClientDataModel::getCountryInfoByCode(const CStringUtf8& isoCode)
{
    return stores().countries().getCountryInfoByCode(isoCode);
}

CCountryInfo CClientDataModel::getCountryInfoByName(const CStringUtf8& name)
{
    return stores().countries().getCountryInfoByName(name);
}

bool CClientDataModel::compareCountriesByName(std::uint32_t idA, std::uint32_t idB)
{
    return stores().countries().compareCountriesByName(idA, idB);
}

} // namespace Vivor::cdm
