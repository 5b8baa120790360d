#pragma once

// The type names that the field descriptors report, per list element type and
// per record type, and the protocol records that travel in message fields,
// declared here so that the descriptors can name them. The records themselves
// are classes of the namespace Vivor defined with their own subsystems.

#include "base/strings/StringUtf8.h"

namespace Vivor {

class CAnimationEvent;
class CAttributesInfo;
class CBatchTransactionItem;
class CBig2ClientGameState;
class CBountyKnockoutInfo;
class CBountyPlayerInfo;
class CCardsSet;
class CCashInfo;
class CChatMessageInfo;
class CClientGameState;
class CClientSeat;
class CClubFeatureInfo;
class CClubFinancialHistoryInfo;
class CClubInfo;
class CClubMemberInfo;
class CClubMembershipInviteInfo;
class CClubMembershipRequestInfo;
class CClubOwnerHistoryInfoForTable;
class CClubOwnerHistoryInfoForTournament;
class CClubPlayerHistoryInfoForTable;
class CClubPlayerHistoryInfoForTournament;
class CClubPlayerOfAgentInfo;
class CClubTableParticipationRequestInfo;
class CClubTablePlayerInfoEx;
class CClubTournamentRegistrationRequestInfo;
class CClubUnionFinancialHistoryInfo;
class CClubUnionInfo;
class CClubUnionMembershipRequestInfo;
class CConnectedPlayerInfo;
class CCountryInfo;
class CCurrencyExchangeRateInfo;
class CCurrencyInfo;
class CEntityCollectionGroupInfo;
class CEntityCollectionPermissionInfo;
class CFastMessageInfo;
class CFinancialLimitsInfo;
class CGameDoneCallback;
class CGameInfo;
class CGameReplayInfo;
class CGrantTicketInfo;
class CHandHistoryRec;
class CHistoryPlayerInTournamentRec;
class CIPGeoManualInfo;
class CInsuranceHistoryInfo;
class CInsuranceOffer;
class CInterserverAchievement;
class CInterserverCurrencyCacheCurrencyInfo;
class CInterserverTableListCacheStickerInfo;
class CInterserverTournamentsCachePlayerInTournamentInfo;
class CInterserverTournamentsCacheTournamentInfoEx;
class CJackpotCandidateInfo;
class CJackpotGameInfo;
class CLevelsConfig;
class CListenerInfo;
class CLobbyStatDetail;
class CLobbyStateInfo;
class CNameTranslation;
class CParticipationInfo;
class CParticipationInfoDataBase;
class CPersonalJackpot;
class CPlayerAchievement;
class CPlayerFeatureInfo;
class CPlayerGroupAssignment;
class CPlayerInTournamentCompactInfo;
class CPlayerInTournamentFeesInfo;
class CPlayerInTournamentInfo;
class CPlayerInfo;
class CPlayerInfoLight;
class CPlayerLevelInfo;
class CPlayerLimitsInfo;
class CPlayerNotificationInfo;
class CPlayerOnTableInfoDataBase;
class CPlayerOptionInfo;
class CPlayerStatisticBaseInfo;
class CPlayerStatisticInfo;
class CPrizeConfig;
class CReferalInfo;
class CRndBlock;
class CRummyClientGameState;
class CRunItTwiceOffer;
class CServerInfo;
class CSkinInfo;
class CSpinTournamentBankInfo;
class CTableEvent;
class CTableInfo;
class CTableInfoForTableHistory;
class CTableInfoState;
class CTablePlayerInfo;
class CTablePlayerInfoEx;
class CTableSeat;
class CTableSpectatorInfo;
class CTeenPattiClientGameState;
class CTournamentFuturePrizeDistribution;
class CTournamentGroupActivityAssignementInfo;
class CTournamentInfo;
class CTournamentInfoEx;
class CTournamentPlayerSeatedDown;
class CTournamentPrizeDistribution;
class CTournamentShootoutRoundInfo;
class CTransHistoryRec;
class CTranslation;
class CallBreakClientGameState;
class CallBreakGameResults;

// The type name of a list field whose elements are T; a list descriptor over
// a type without an entry does not compile.
template <typename T>
inline constexpr const char* kListTypeName = nullptr;

// The type name of a field that carries one record R whole.
template <typename R>
inline constexpr const char* kRecordTypeName = nullptr;

template <>
inline constexpr const char* kListTypeName<CAnimationEvent> = "CAnimationEvent";
template <>
inline constexpr const char* kListTypeName<CBatchTransactionItem> = "CBatchTransactionList";
template <>
inline constexpr const char* kListTypeName<CBountyKnockoutInfo> = "CBountyKnockoutList";
template <>
inline constexpr const char* kListTypeName<CBountyPlayerInfo> = "CBountyPlayersList";
template <>
inline constexpr const char* kListTypeName<CCashInfo> = "CCashInfo";
template <>
inline constexpr const char* kListTypeName<CChatMessageInfo> = "CChatMessagesInfo";
template <>
inline constexpr const char* kListTypeName<CClubFeatureInfo> = "CClubFeatureInfoList";
template <>
inline constexpr const char* kListTypeName<CClubFinancialHistoryInfo> = "CClubFinancialHistoryList";
template <>
inline constexpr const char* kListTypeName<CClubInfo> = "CClubInfoList";
template <>
inline constexpr const char* kListTypeName<CClubMemberInfo> = "CClubMemberInfoList";
template <>
inline constexpr const char* kListTypeName<CClubMembershipInviteInfo> = "CClubMembershipInviteList";
template <>
inline constexpr const char* kListTypeName<CClubMembershipRequestInfo> = "CClubMembershipRequestList";
template <>
inline constexpr const char* kListTypeName<CClubOwnerHistoryInfoForTable> = "CClubOwnerHistoryForTableList";
template <>
inline constexpr const char* kListTypeName<CClubOwnerHistoryInfoForTournament> = "CClubOwnerHistoryForTournamentList";
template <>
inline constexpr const char* kListTypeName<CClubPlayerHistoryInfoForTable> = "CClubPlayerHistoryForTableList";
template <>
inline constexpr const char* kListTypeName<CClubPlayerHistoryInfoForTournament> = "CClubPlayerHistoryForTournamentList";
template <>
inline constexpr const char* kListTypeName<CClubPlayerOfAgentInfo> = "CClubPlayerOfAgentList";
template <>
inline constexpr const char* kListTypeName<CClubTableParticipationRequestInfo> = "CClubTableParticipationRequestList";
template <>
inline constexpr const char* kListTypeName<CClubTablePlayerInfoEx> = "CClubTablePlayerInfoExList";
template <>
inline constexpr const char* kListTypeName<CClubTournamentRegistrationRequestInfo> = "CClubTournamentRegistrationRequestList";
template <>
inline constexpr const char* kListTypeName<CClubUnionFinancialHistoryInfo> = "CClubUnionFinancialHistoryList";
template <>
inline constexpr const char* kListTypeName<CClubUnionInfo> = "CClubUnionInfoList";
template <>
inline constexpr const char* kListTypeName<CClubUnionMembershipRequestInfo> = "CClubUnionMembershipRequestList";
template <>
inline constexpr const char* kListTypeName<CConnectedPlayerInfo> = "CConnectedPlayerInfoList";
template <>
inline constexpr const char* kListTypeName<CCountryInfo> = "CCountryInfoList";
template <>
inline constexpr const char* kListTypeName<CCurrencyExchangeRateInfo> = "CCurrencyExchangeRateList";
template <>
inline constexpr const char* kListTypeName<CCurrencyInfo> = "CCurrencyList";
template <>
inline constexpr const char* kListTypeName<CEntityCollectionGroupInfo> = "CEntityCollectionGroupList";
template <>
inline constexpr const char* kListTypeName<CEntityCollectionPermissionInfo> = "CEntityCollectionPermissionList";
template <>
inline constexpr const char* kListTypeName<CFastMessageInfo> = "CFastMessageInfoList";
template <>
inline constexpr const char* kListTypeName<CFinancialLimitsInfo> = "CFinancialLimitsInfo";
template <>
inline constexpr const char* kListTypeName<CGameDoneCallback> = "CGameDoneCallbackListDescriptor";
template <>
inline constexpr const char* kListTypeName<CGameInfo> = "CGameInfoList";
template <>
inline constexpr const char* kListTypeName<CGrantTicketInfo> = "CGrantTicketInfoList";
template <>
inline constexpr const char* kListTypeName<CHandHistoryRec> = "CHandHistoryList";
template <>
inline constexpr const char* kListTypeName<CHistoryPlayerInTournamentRec> = "CHistoryPlayerInTournamentList";
template <>
inline constexpr const char* kListTypeName<CInsuranceHistoryInfo> = "CInsuranceHistoryList";
template <>
inline constexpr const char* kListTypeName<CInterserverAchievement> = "InterserverAchievements";
template <>
inline constexpr const char* kListTypeName<CInterserverCurrencyCacheCurrencyInfo> = "CInterserverCurrencyCacheCurrencyInfoList";
template <>
inline constexpr const char* kListTypeName<CInterserverTableListCacheStickerInfo> = "CInterserverTableListCacheStickerInfoList";
template <>
inline constexpr const char* kListTypeName<CInterserverTournamentsCachePlayerInTournamentInfo> = "CInterserverTournamentsCachePlayerInTournamentInfoList";
template <>
inline constexpr const char* kListTypeName<CInterserverTournamentsCacheTournamentInfoEx> = "CInterserverTournamentsCacheTournamentInfoExList";
template <>
inline constexpr const char* kListTypeName<CJackpotCandidateInfo> = "CJackpotCandidateList";
template <>
inline constexpr const char* kListTypeName<CListenerInfo> = "CListenerInfo";
template <>
inline constexpr const char* kListTypeName<CLobbyStatDetail> = "CLobbyStatDetail";
template <>
inline constexpr const char* kListTypeName<CNameTranslation> = "CNameTranslationList";
template <>
inline constexpr const char* kListTypeName<CParticipationInfo> = "CParticipationInfo";
template <>
inline constexpr const char* kListTypeName<CParticipationInfoDataBase> = "CParticipationInfoDataBaseList";
template <>
inline constexpr const char* kListTypeName<CPersonalJackpot> = "CPersonalJackpotList";
template <>
inline constexpr const char* kListTypeName<CPlayerAchievement> = "PlayerAchievements";
template <>
inline constexpr const char* kListTypeName<CPlayerFeatureInfo> = "CPlayerFeatureInfoList";
template <>
inline constexpr const char* kListTypeName<CPlayerGroupAssignment> = "PlayerGroupAssignmentList";
template <>
inline constexpr const char* kListTypeName<CPlayerInTournamentCompactInfo> = "CPlayerInTournamentCompactList";
template <>
inline constexpr const char* kListTypeName<CPlayerInTournamentFeesInfo> = "CPlayerInTournamentFeesInfo";
template <>
inline constexpr const char* kListTypeName<CPlayerInTournamentInfo> = "CPlayersInTournamentInfo";
template <>
inline constexpr const char* kListTypeName<CPlayerInfo> = "CPlayersInfo";
template <>
inline constexpr const char* kListTypeName<CPlayerInfoLight> = "CPlayerInfoLightList";
template <>
inline constexpr const char* kListTypeName<CPlayerLevelInfo> = "CPlayerLevelInfoList";
template <>
inline constexpr const char* kListTypeName<CPlayerNotificationInfo> = "CPlayerNotificationInfoList";
template <>
inline constexpr const char* kListTypeName<CPlayerOnTableInfoDataBase> = "CPlayerOnTableInfoDataBaseList";
template <>
inline constexpr const char* kListTypeName<CPlayerOptionInfo> = "CPlayerOptionsInfoList";
template <>
inline constexpr const char* kListTypeName<CPlayerStatisticBaseInfo> = "CPlayerStatisticBaseInfo";
template <>
inline constexpr const char* kListTypeName<CPlayerStatisticInfo> = "CPlayerStatisticInfo";
template <>
inline constexpr const char* kListTypeName<CReferalInfo> = "CReferalList";
template <>
inline constexpr const char* kListTypeName<CRndBlock> = "RndBlocks";
template <>
inline constexpr const char* kListTypeName<CServerInfo> = "CServerInfo";
template <>
inline constexpr const char* kListTypeName<CSpinTournamentBankInfo> = "CSpinTournamentBankList";
template <>
inline constexpr const char* kListTypeName<CTableInfo> = "CTablesInfo";
template <>
inline constexpr const char* kListTypeName<CTableInfoForTableHistory> = "CTableInfoForTableHistoryList";
template <>
inline constexpr const char* kListTypeName<CTableInfoState> = "CTableInfoState";
template <>
inline constexpr const char* kListTypeName<CTablePlayerInfo> = "CTablePlayerInfo";
template <>
inline constexpr const char* kListTypeName<CTablePlayerInfoEx> = "CTablePlayerInfoEx";
template <>
inline constexpr const char* kListTypeName<CTableSeat> = "TableSeatList";
template <>
inline constexpr const char* kListTypeName<CTableSpectatorInfo> = "CTableSpectatorList";
template <>
inline constexpr const char* kListTypeName<CTournamentFuturePrizeDistribution> = "TournamentFuturePrizeDistributionList";
template <>
inline constexpr const char* kListTypeName<CTournamentGroupActivityAssignementInfo> = "CTournamentGroupActivityAssignementInfoList";
template <>
inline constexpr const char* kListTypeName<CTournamentInfo> = "CTournamentsInfo";
template <>
inline constexpr const char* kListTypeName<CTournamentInfoEx> = "CTournamentsInfoEx";
template <>
inline constexpr const char* kListTypeName<CTournamentPlayerSeatedDown> = "CTournamentPlayerSeatedDownList";
template <>
inline constexpr const char* kListTypeName<CTournamentPrizeDistribution> = "TournamentPrizeDistributionList";
template <>
inline constexpr const char* kListTypeName<CTournamentShootoutRoundInfo> = "CTournamentShootoutRoundList";
template <>
inline constexpr const char* kListTypeName<CTransHistoryRec> = "CTransHistoryList";
template <>
inline constexpr const char* kListTypeName<CTranslation> = "Translations";
template <>
inline constexpr const char* kListTypeName<CClientSeat> = "CClientSeatList";

template <>
inline constexpr const char* kListTypeName<unsigned int> = "UIntList";
template <>
inline constexpr const char* kListTypeName<int> = "IntList";
template <>
inline constexpr const char* kListTypeName<long long> = "FundsList";
template <>
inline constexpr const char* kListTypeName<double> = "DoubleList";
template <>
inline constexpr const char* kListTypeName<qal::base::CStringUtf8> = "StringList";

template <>
inline constexpr const char* kRecordTypeName<CAttributesInfo> = "CAttributes";
template <>
inline constexpr const char* kRecordTypeName<CBatchTransactionItem> = "CBatchTransaction";
template <>
inline constexpr const char* kRecordTypeName<CBig2ClientGameState> = "Big2ClientGameState";
template <>
inline constexpr const char* kRecordTypeName<CClientGameState> = "CClientGameState";
template <>
inline constexpr const char* kRecordTypeName<CClubMemberInfo> = "CClubMemberInfo";
template <>
inline constexpr const char* kRecordTypeName<CClubOwnerHistoryInfoForTable> = "CClubOwnerHistoryForTable";
template <>
inline constexpr const char* kRecordTypeName<CClubOwnerHistoryInfoForTournament> = "CClubOwnerHistoryForTournament";
template <>
inline constexpr const char* kRecordTypeName<CClubUnionInfo> = "CClubUnion";
template <>
inline constexpr const char* kRecordTypeName<CCountryInfo> = "CCountryInfo";
template <>
inline constexpr const char* kRecordTypeName<CCurrencyExchangeRateInfo> = "CCurrencyExchangeRate";
template <>
inline constexpr const char* kRecordTypeName<CCurrencyInfo> = "CCurrencyInfo";
template <>
inline constexpr const char* kRecordTypeName<CFastMessageInfo> = "CFastMessageInfoDescriptor";
template <>
inline constexpr const char* kRecordTypeName<CGameInfo> = "CGameInfo";
template <>
inline constexpr const char* kRecordTypeName<CGameReplayInfo> = "CGameReplayInfo";
template <>
inline constexpr const char* kRecordTypeName<CGrantTicketInfo> = "CGrantTicket";
template <>
inline constexpr const char* kRecordTypeName<CIPGeoManualInfo> = "CIPGeoManual";
template <>
inline constexpr const char* kRecordTypeName<CInsuranceOffer> = "CInsuranceOffer";
template <>
inline constexpr const char* kRecordTypeName<CInterserverCurrencyCacheCurrencyInfo> = "CInterserverCurrencyCacheCurrencyInfo";
template <>
inline constexpr const char* kRecordTypeName<CInterserverTableListCacheStickerInfo> = "CInterserverTableListCacheStickerInfo";
template <>
inline constexpr const char* kRecordTypeName<CInterserverTournamentsCachePlayerInTournamentInfo> = "CInterserverTournamentsCachePlayerInTournamentInfo";
template <>
inline constexpr const char* kRecordTypeName<CInterserverTournamentsCacheTournamentInfoEx> = "CInterserverTournamentsCacheTournamentInfoEx";
template <>
inline constexpr const char* kRecordTypeName<CJackpotGameInfo> = "CJackpotGameInfo";
template <>
inline constexpr const char* kRecordTypeName<CLevelsConfig> = "LevelsConfig";
template <>
inline constexpr const char* kRecordTypeName<CLobbyStateInfo> = "CLobbyState";
template <>
inline constexpr const char* kRecordTypeName<CPlayerInTournamentInfo> = "CPlayerInTournamentInfo";
template <>
inline constexpr const char* kRecordTypeName<CPlayerInfo> = "CPlayerInfo";
template <>
inline constexpr const char* kRecordTypeName<CPlayerLevelInfo> = "CPlayerLevelInfo";
template <>
inline constexpr const char* kRecordTypeName<CPlayerLimitsInfo> = "PlayerLimits";
template <>
inline constexpr const char* kRecordTypeName<CPrizeConfig> = "PrizeConfig";
template <>
inline constexpr const char* kRecordTypeName<CRummyClientGameState> = "CRummyClientGameState";
template <>
inline constexpr const char* kRecordTypeName<CRunItTwiceOffer> = "CRunItTwiceOffer";
template <>
inline constexpr const char* kRecordTypeName<CServerInfo> = "CServerInfo";
template <>
inline constexpr const char* kRecordTypeName<CSkinInfo> = "CSkin";
template <>
inline constexpr const char* kRecordTypeName<CTableEvent> = "CTableEvent";
template <>
inline constexpr const char* kRecordTypeName<CTableInfo> = "CTableInfo";
template <>
inline constexpr const char* kRecordTypeName<CTableInfoForTableHistory> = "CTableInfoForTableHistory";
template <>
inline constexpr const char* kRecordTypeName<CTableSpectatorInfo> = "CTableSpectatorInfo";
template <>
inline constexpr const char* kRecordTypeName<CTeenPattiClientGameState> = "TeenPattiClientGameState";
template <>
inline constexpr const char* kRecordTypeName<CTournamentGroupActivityAssignementInfo> = "CTournamentGroupActivityAssignementInfo";
template <>
inline constexpr const char* kRecordTypeName<CTournamentInfoEx> = "CTournamentInfoEx";
template <>
inline constexpr const char* kRecordTypeName<CallBreakClientGameState> = "CallBreakClientGameState";
template <>
inline constexpr const char* kRecordTypeName<CallBreakGameResults> = "CallBreakGameResults";

} // namespace Vivor
