#pragma once

// The tables and their games as the forms use them: opening, watching and
// leaving a table, the tables list, wait lists, seats (behind the table's GPS
// restriction check), play, the game commands and paid features of a table,
// creating and changing tables, game replays; the queries over a table's
// games; and the hand-history settings with the player's hand-history files.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Vivor {
class CTableInfo;
}

namespace Vivor::cdm {

class CGames;
class CLobbyStore;
class CMyPlayerStore;
class CRequestChannel;
class CTablesStore;
class CTournamentsStore;
class IDevicePosition;
struct CGameStepPosition;
struct CHandStatistics;

class CTablesRequests
{
public:
    // The tournaments store is only read (for the GPS restriction of a
    // tournament's tables); the games store takes the hand-history texts.
    CTablesRequests(CRequestChannel& channel, IDevicePosition& devicePosition, CTablesStore& tables,
                    CTournamentsStore& tournaments, CGames& games, const CLobbyStore& lobby,
                    const CMyPlayerStore& myPlayer);

    CTablesRequests(const CTablesRequests&) = delete;
    CTablesRequests& operator=(const CTablesRequests&) = delete;

    // ---- Table requests.
    // Each catches qal::base::ELogicError and logs it as a warning to
    // "ClientDM.Requests" with its name and the table id (the game type for
    // the tables list); nothing further is sent then. Each registers its
    // message for the requester (none: nullptr).
    // Opens a table; GetTableState for it follows with the same requester.
    void requestSelectTable(std::uint32_t tableId, std::uint32_t playerEntryIdx, const qal::base::CStringUtf8& password,
                            void* requester);
    // Nothing while a GetTableState for the table is pending.
    void requestTableState(std::uint32_t tableId, void* requester);
    // Watches a table; GetTableState for it follows with the same requester.
    void requestSubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                               const qal::base::CStringUtf8& password, void* requester);
    // Nothing at all (not even queued) while the lobby server is not connected.
    void requestUnsubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t leaveMethod,
                                 void* requester);
    // Unless forced, nothing while a list of the game type is pending and
    // younger than "TablesListUpdateInterval".
    void requestTablesList(std::int32_t gameType, bool force, void* requester);
    // The seat requests send "SitDown" after the table's GPS restriction
    // check. Without a currency conversion the choice is false, 0, 100000, 5.
    // With two entries or more the choice is kept for the table's reconnects.
    void requestSitDown(std::uint32_t tableId, std::uint32_t entryCnt, std::int32_t seatIdx, std::int64_t cash,
                        const qal::base::CStringUtf8& password, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                        std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision,
                        bool returnAfterLeaveWithoutCalculation, std::uint32_t paymentClubId,
                        const std::vector<std::uint32_t>& playerCommands, void* requester);
    // A held seat again, with the choice kept by the table's last sit-down.
    void requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                              const qal::base::CStringUtf8& password, void* requester);
    // A held seat again with player commands, never with a conversion.
    void requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                              const qal::base::CStringUtf8& password, const std::vector<std::uint32_t>& playerCommands,
                              void* requester);
    void requestAddSeatCash(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t seatIdx,
                            std::int64_t cash, void* requester, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                            std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision);
    void requestJoinWaitList(std::uint32_t tableId, const qal::base::CStringUtf8& password, void* requester);
    void requestLeaveWaitList(std::uint32_t tableId, void* requester);
    // Each card index goes out as its low 32 bits.
    void requestPlayAction(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t action,
                           std::int64_t funds, const std::vector<std::int64_t>& cardIndexes, void* requester);
    void requestGotoAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestReturnFromAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    // With the device position known: sends it to the lobby server first when
    // the table (a tournament table: its tournament) restricts play by it
    // ("gpsRestrictionMode" 'E'). Tables and tournaments not stored send nothing.
    void checkTableGpsRestriction(std::uint32_t tableId);
    void checkTournamentGpsRestriction(std::uint32_t tournamentId);

    // ---- At a table. Logged (the table id, and what else identifies the
    // call), except the money return, which is never registered.
    void requestReserveSeat(std::uint32_t tableId, std::int32_t seatIdx, void* requester);
    void requestUnreserve(std::uint32_t tableId, void* requester);
    void requestTableSitDownBuyInRange(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t command,
                                  void* requester);
    void requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t command,
                                  const std::vector<std::int32_t>& cardIndexes, void* requester);
    void requestTableAutoTopUpEnable(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int64_t amount1,
                                     std::int64_t amount2, void* requester);
    void requestTableAutoTopUpDisable(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestStandUpFromTable(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint8_t leaveMethod,
                                 void* requester);
    void requestInsuranceDecision(std::uint32_t tableId, std::uint32_t potIdx, std::int64_t insuranceAmount,
                                  std::int64_t subAmount, const std::vector<std::uint32_t>& outs, void* requester);
    void requestTableSpectators(std::uint32_t tableId, void* requester);
    void requestSticker(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t stickerProductId,
                        std::int32_t showTimeSeconds, void* requester);
    void requestGetStoredOnTablePlayerCards(std::uint32_t tournamentId, std::uint32_t tableId,
                                            std::uint32_t playerEntryIdx, void* requester);
    void requestActivePlayerCommands(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester);
    void requestTableMoneyReturn(std::uint32_t playerId, std::uint32_t tableId, std::int64_t amount, void* requester);
    // Paid table features and thrown emoji; logged.
    void requestActivateInsuranceTimeBank(std::uint32_t tableId, std::uint32_t productId, std::int32_t time,
                                          void* requester);
    void requestActivateRabbitHunting(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint32_t productId,
                                      void* requester);
    void requestActivateTableTimeBank(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                      std::uint32_t fastPurchaseProductId, bool usePackage,
                                      std::uint32_t additionalTimeBankInSeconds, void* requester);
    void requestThrowEmoji(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t productId,
                           const qal::base::CStringUtf8& emojiCode, void* requester);

    // ---- Tables of the owner's forms. None of these catches. A table with
    // a club id is created for the club by the logged-in player. The lists
    // hold one entry per mixed game.
    void requestCreateTable(const CTableInfo& table, const qal::base::CStringUtf8& password, void* requester);
    void requestCreateTable(const CTableInfo& table, const qal::base::CStringUtf8& password,
                            const std::vector<std::uint32_t>& gameTypes, const std::vector<std::uint32_t>& potTypes,
                            const std::vector<std::int64_t>& lowBets, const std::vector<double>& antesInBB,
                            void* requester);
    // With an empty password.
    void requestUpdateTable(const CTableInfo& table, void* requester);
    // Without the antes (the update has no field for them) and the password.
    void requestUpdateTable(const CTableInfo& table, const std::vector<std::uint32_t>& gameTypes,
                            const std::vector<std::uint32_t>& potTypes, const std::vector<std::int64_t>& lowBets,
                            const std::vector<double>& antesInBB, void* requester);
    void requestDeleteTable(std::uint32_t tableId, void* requester);

    // ---- Replays. With the configured replay request flags.
    void requestGameReplay(std::uint32_t gameId, void* requester);

    // ---- Queries over a table's games.
    CGameStepPosition getLastTableStepPosition(std::uint32_t tableId, std::uint32_t playerEntryIdx, bool isLive);
    CHandStatistics getTableHandStatistics(std::uint32_t tableId, std::uint32_t fromGameId);
    CHandStatistics getTournamentHandStatistics(std::uint32_t tournamentId, std::uint32_t fromGameId);

    // ---- Hand-history settings and files.
    void setHandHistoryOptions(bool enabled, const qal::base::CStringUtf8& folder, int days);
    bool saveHandHistory();
    qal::base::CStringUtf8 handHistoryFolder();
    int handHistoryDays();
    // The folder of this player's hand-history files: the configured folder,
    // then one folder named after the player; empty without a configured folder.
    qal::base::CStringUtf8 playerHandHistoryFolder();
    void storeGameHandHistory(std::uint32_t gameId, const qal::base::CStringUtf8& text);
    // Marks the game's hand history finished, then has the hand-history
    // clean-up remove the player's files older than the configured days.
    void finishGameHandHistory(std::uint32_t gameId);
    // Has the hand-history clean-up remove the player's files older than the
    // configured days; nothing without a player folder or a clean-up.
    void removeOldHandHistory();
    // The clean-up of old hand-history files (folder, days); none: nothing
    // is removed. The hand-history writer installs it.
    using THandHistoryCleanup = std::function<void(const qal::base::CStringUtf8& folder, int days)>;
    void setHandHistoryCleanup(THandHistoryCleanup cleanup);

private:
    // The tournament is stored and restricts play by position.
    bool isTournamentGpsRestricted(std::uint32_t tournamentId);

    CRequestChannel& m_channel;
    IDevicePosition& m_devicePosition;
    CTablesStore& m_tables;
    CTournamentsStore& m_tournaments;
    CGames& m_games;
    const CLobbyStore& m_lobby;
    const CMyPlayerStore& m_myPlayer;

    // Guards the hand-history settings.
    std::mutex m_handHistoryMutex;
    bool m_saveHandHistory = false;
    qal::base::CStringUtf8 m_handHistoryFolder;
    int m_handHistoryDays = -1;
    THandHistoryCleanup m_handHistoryCleanup;
};

} // namespace Vivor::cdm
