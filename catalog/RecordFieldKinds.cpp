// The field kind rec<R> of every record that a message field carries whole.

#include "catalog/CatalogRecords.h"
#include "catalog/FieldKindMakers.h"

namespace Vivor::catalog {

template CFieldSpec rec<CallBreakClientGameState>(const char* name) noexcept;
template CFieldSpec rec<CallBreakGameResults>(const char* name) noexcept;
template CFieldSpec rec<CAttributesInfo>(const char* name) noexcept;
template CFieldSpec rec<CBatchTransactionItem>(const char* name) noexcept;
template CFieldSpec rec<CBig2ClientGameState>(const char* name) noexcept;
template CFieldSpec rec<CClientGameState>(const char* name) noexcept;
template CFieldSpec rec<CClubMemberInfo>(const char* name) noexcept;
template CFieldSpec rec<CClubOwnerHistoryInfoForTable>(const char* name) noexcept;
template CFieldSpec rec<CClubOwnerHistoryInfoForTournament>(const char* name) noexcept;
template CFieldSpec rec<CClubUnionInfo>(const char* name) noexcept;
template CFieldSpec rec<CCountryInfo>(const char* name) noexcept;
template CFieldSpec rec<CCurrencyExchangeRateInfo>(const char* name) noexcept;
template CFieldSpec rec<CCurrencyInfo>(const char* name) noexcept;
template CFieldSpec rec<CFastMessageInfo>(const char* name) noexcept;
template CFieldSpec rec<CGameInfo>(const char* name) noexcept;
template CFieldSpec rec<CGameReplayInfo>(const char* name) noexcept;
template CFieldSpec rec<CGrantTicketInfo>(const char* name) noexcept;
template CFieldSpec rec<CInsuranceOffer>(const char* name) noexcept;
template CFieldSpec rec<CInterserverCurrencyCacheCurrencyInfo>(const char* name) noexcept;
template CFieldSpec rec<CInterserverTableListCacheStickerInfo>(const char* name) noexcept;
template CFieldSpec rec<CInterserverTournamentsCachePlayerInTournamentInfo>(const char* name) noexcept;
template CFieldSpec rec<CInterserverTournamentsCacheTournamentInfoEx>(const char* name) noexcept;
template CFieldSpec rec<CIPGeoManualInfo>(const char* name) noexcept;
template CFieldSpec rec<CJackpotGameInfo>(const char* name) noexcept;
template CFieldSpec rec<CLevelsConfig>(const char* name) noexcept;
template CFieldSpec rec<CLobbyStateInfo>(const char* name) noexcept;
template CFieldSpec rec<CPlayerInfo>(const char* name) noexcept;
template CFieldSpec rec<CPlayerInTournamentInfo>(const char* name) noexcept;
template CFieldSpec rec<CPlayerLevelInfo>(const char* name) noexcept;
template CFieldSpec rec<CPlayerLimitsInfo>(const char* name) noexcept;
template CFieldSpec rec<CPrizeConfig>(const char* name) noexcept;
template CFieldSpec rec<CRummyClientGameState>(const char* name) noexcept;
template CFieldSpec rec<CRunItTwiceOffer>(const char* name) noexcept;
template CFieldSpec rec<CServerInfo>(const char* name) noexcept;
template CFieldSpec rec<CSkinInfo>(const char* name) noexcept;
template CFieldSpec rec<CTableEvent>(const char* name) noexcept;
template CFieldSpec rec<CTableInfo>(const char* name) noexcept;
template CFieldSpec rec<CTableInfoForTableHistory>(const char* name) noexcept;
template CFieldSpec rec<CTableSpectatorInfo>(const char* name) noexcept;
template CFieldSpec rec<CTeenPattiClientGameState>(const char* name) noexcept;
template CFieldSpec rec<CTournamentGroupActivityAssignementInfo>(const char* name) noexcept;
template CFieldSpec rec<CTournamentInfoEx>(const char* name) noexcept;

} // namespace Vivor::catalog
