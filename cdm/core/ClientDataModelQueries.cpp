// The data model's queries over its account, money, chat and country stores:
// each answer comes from one store (or the money queries over several), each
// taken under its own lock.

#include "cdm/core/ClientDataModel.h"
#include "cdm/search/MaskedPlayerName.h"
#include "cdm/search/PlayNowParameters.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/MoneyQueries.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfo.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

// ---- Money.

std::uint32_t CClientDataModel::getPreferredMoneyType() const
{
    return stores().moneyQueries().getPreferredMoneyType();
}

CStringUtf8 CClientDataModel::preferredCurrencyIsoCode() const
{
    return stores().moneyQueries().preferredCurrencyIsoCode();
}

std::int32_t CClientDataModel::getDisplayMoneyType()
{
    CMutexLock lock(m_mutex.native());
    return m_displayMoneyType;
}

void CClientDataModel::setDisplayMoneyType(std::int32_t moneyType)
{
    CMutexLock lock(m_mutex.native());
    m_displayMoneyType = moneyType;
    sendDisplayMoneyType();
}

CCurrencyInfo CClientDataModel::getDisplayCurrency(const CCurrencyInfo& fallback)
{
    return stores().moneyQueries().getDisplayCurrency(getDisplayMoneyType(), fallback);
}

CStringUtf8 CClientDataModel::getRealMoneyBalanceAsStr() const
{
    return stores().moneyQueries().getRealMoneyBalanceAsStr();
}

CStringUtf8 CClientDataModel::getRealMoneyTypeGroupName(bool useFullName, bool usePreferred, const CStringUtf8& suffix,
                                                        const CStringUtf8& fallback) const
{
    return stores().moneyQueries().getRealMoneyTypeGroupName(useFullName, usePreferred, suffix, fallback);
}

std::int64_t CClientDataModel::balanceInCurrency(std::uint32_t currencyId) const
{
    return stores().moneyQueries().balanceInCurrency(currencyId);
}

std::int64_t CClientDataModel::convertAmount(std::int64_t amount, std::uint32_t fromCurrency,
                                             std::uint32_t toCurrency, const CCurrencyExchangeRateInfo& rate) const
{
    return stores().moneyQueries().convertAmount(amount, fromCurrency, toCurrency, rate);
}

bool CClientDataModel::getConversionRate(std::int32_t moneyType, std::int64_t amount1, std::int64_t amount2,
                                         CCurrencyExchangeRateInfo& out) const
{
    return stores().moneyQueries().getConversionRate(moneyType, amount1, amount2, out);
}

bool CClientDataModel::getConversionRate(const CTournamentInfo& tournament, CCurrencyExchangeRateInfo& out) const
{
    return stores().moneyQueries().getConversionRate(tournament.MT, tournament.buyIn, tournament.entryFee, out);
}

bool CClientDataModel::getConversionRate(const CTableInfoPermanent& table, std::int64_t amount,
                                         CCurrencyExchangeRateInfo& out) const
{
    return stores().moneyQueries().getConversionRate(table.MT, amount, out);
}

std::int64_t CClientDataModel::noFundsThresholdFactor(std::uint8_t recordFlags, std::uint32_t recordValue,
                                                      std::int32_t moneyType, std::int32_t gameType) const
{
    return stores().moneyQueries().noFundsThresholdFactor(recordFlags, recordValue, moneyType, gameType);
}

bool CClientDataModel::isNotMobileAppLogin() const
{
    return stores().moneyQueries().isNotMobileAppLogin();
}

CStringUtf8 CClientDataModel::chooseDisplayName(const CStringUtf8& name, const CStringUtf8& displayName) const
{
    return stores().moneyQueries().chooseDisplayName(name, displayName);
}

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
