// The field kind recList<R> of every record that message fields carry in lists.

#include "catalog/CatalogRecords.h"
#include "catalog/FieldKindMakers.h"

namespace Vivor::catalog {

template CFieldSpec recList<CAnimationEvent>(const char* name) noexcept;
template CFieldSpec recList<CBatchTransactionItem>(const char* name) noexcept;
template CFieldSpec recList<CBountyKnockoutInfo>(const char* name) noexcept;
template CFieldSpec recList<CBountyPlayerInfo>(const char* name) noexcept;
template CFieldSpec recList<CCashInfo>(const char* name) noexcept;
template CFieldSpec recList<CChatMessageInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubFeatureInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubFinancialHistoryInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubMemberInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubMembershipInviteInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubMembershipRequestInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubOwnerHistoryInfoForTable>(const char* name) noexcept;
template CFieldSpec recList<CClubOwnerHistoryInfoForTournament>(const char* name) noexcept;
template CFieldSpec recList<CClubPlayerHistoryInfoForTable>(const char* name) noexcept;
template CFieldSpec recList<CClubPlayerHistoryInfoForTournament>(const char* name) noexcept;
template CFieldSpec recList<CClubPlayerOfAgentInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubTableParticipationRequestInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubTablePlayerInfoEx>(const char* name) noexcept;
template CFieldSpec recList<CClubTournamentRegistrationRequestInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubUnionFinancialHistoryInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubUnionInfo>(const char* name) noexcept;
template CFieldSpec recList<CClubUnionMembershipRequestInfo>(const char* name) noexcept;
template CFieldSpec recList<CConnectedPlayerInfo>(const char* name) noexcept;
template CFieldSpec recList<CCountryInfo>(const char* name) noexcept;
template CFieldSpec recList<CCurrencyExchangeRateInfo>(const char* name) noexcept;
template CFieldSpec recList<CCurrencyInfo>(const char* name) noexcept;
template CFieldSpec recList<CEntityCollectionGroupInfo>(const char* name) noexcept;
template CFieldSpec recList<CEntityCollectionPermissionInfo>(const char* name) noexcept;
template CFieldSpec recList<CFastMessageInfo>(const char* name) noexcept;
template CFieldSpec recList<CFinancialLimitsInfo>(const char* name) noexcept;
template CFieldSpec recList<CGameDoneCallback>(const char* name) noexcept;
template CFieldSpec recList<CGameInfo>(const char* name) noexcept;
template CFieldSpec recList<CGrantTicketInfo>(const char* name) noexcept;
template CFieldSpec recList<CHandHistoryRec>(const char* name) noexcept;
template CFieldSpec recList<CHistoryPlayerInTournamentRec>(const char* name) noexcept;
template CFieldSpec recList<CInsuranceHistoryInfo>(const char* name) noexcept;
template CFieldSpec recList<CInterserverAchievement>(const char* name) noexcept;
template CFieldSpec recList<CInterserverCurrencyCacheCurrencyInfo>(const char* name) noexcept;
template CFieldSpec recList<CInterserverTableListCacheStickerInfo>(const char* name) noexcept;
template CFieldSpec recList<CInterserverTournamentsCachePlayerInTournamentInfo>(const char* name) noexcept;
template CFieldSpec recList<CInterserverTournamentsCacheTournamentInfoEx>(const char* name) noexcept;
template CFieldSpec recList<CJackpotCandidateInfo>(const char* name) noexcept;
template CFieldSpec recList<CListenerInfo>(const char* name) noexcept;
template CFieldSpec recList<CLobbyStatDetail>(const char* name) noexcept;
template CFieldSpec recList<CNameTranslation>(const char* name) noexcept;
template CFieldSpec recList<CParticipationInfo>(const char* name) noexcept;
template CFieldSpec recList<CParticipationInfoDataBase>(const char* name) noexcept;
template CFieldSpec recList<CPersonalJackpot>(const char* name) noexcept;
template CFieldSpec recList<CPlayerAchievement>(const char* name) noexcept;
template CFieldSpec recList<CPlayerFeatureInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerGroupAssignment>(const char* name) noexcept;
template CFieldSpec recList<CPlayerInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerInfoLight>(const char* name) noexcept;
template CFieldSpec recList<CPlayerInTournamentCompactInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerInTournamentFeesInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerInTournamentInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerLevelInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerNotificationInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerOnTableInfoDataBase>(const char* name) noexcept;
template CFieldSpec recList<CPlayerOptionInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerStatisticBaseInfo>(const char* name) noexcept;
template CFieldSpec recList<CPlayerStatisticInfo>(const char* name) noexcept;
template CFieldSpec recList<CReferalInfo>(const char* name) noexcept;
template CFieldSpec recList<CRndBlock>(const char* name) noexcept;
template CFieldSpec recList<CServerInfo>(const char* name) noexcept;
template CFieldSpec recList<CSpinTournamentBankInfo>(const char* name) noexcept;
template CFieldSpec recList<CTableInfo>(const char* name) noexcept;
template CFieldSpec recList<CTableInfoForTableHistory>(const char* name) noexcept;
template CFieldSpec recList<CTableInfoState>(const char* name) noexcept;
template CFieldSpec recList<CTablePlayerInfo>(const char* name) noexcept;
template CFieldSpec recList<CTablePlayerInfoEx>(const char* name) noexcept;
template CFieldSpec recList<CTableSeat>(const char* name) noexcept;
template CFieldSpec recList<CTableSpectatorInfo>(const char* name) noexcept;
template CFieldSpec recList<CTournamentFuturePrizeDistribution>(const char* name) noexcept;
template CFieldSpec recList<CTournamentGroupActivityAssignementInfo>(const char* name) noexcept;
template CFieldSpec recList<CTournamentInfo>(const char* name) noexcept;
template CFieldSpec recList<CTournamentInfoEx>(const char* name) noexcept;
template CFieldSpec recList<CTournamentPlayerSeatedDown>(const char* name) noexcept;
template CFieldSpec recList<CTournamentPrizeDistribution>(const char* name) noexcept;
template CFieldSpec recList<CTournamentShootoutRoundInfo>(const char* name) noexcept;
template CFieldSpec recList<CTransHistoryRec>(const char* name) noexcept;
template CFieldSpec recList<CTranslation>(const char* name) noexcept;

} // namespace Vivor::catalog
