#pragma once

// Every store of the data model, built in dependency order and destroyed in
// reverse, with the adapters that give each store what it reads of the
// others. Each store has its own lock and hands out copies. The worker side
// (handlers and requests) reaches the stores it touches here; the forms read
// them through the model's const views.

#include <memory>

namespace Vivor {
class CMiniConfig;
}

namespace Vivor::cdm {

class CCClientDataModelCurrencySource;
class CChatMessages;
class CClubsStore;
class CCountries;
class CCurrencies;
class CCurrencyExchangeRates;
class CGames;
class CLobbyStore;
class CModelChatAccount;
class CModelClubsServices;
class CModelGamesContext;
class CModelPlayNowSources;
class CModelTablesServices;
class CModelTournamentsServices;
class CMoneyQueries;
class CMyPlayerStore;
class CNotificationQueue;
class CPlayNowParameters;
class CPlayerLevelsStore;
class CPlayerTablesLookups;
class CReferralsStore;
class CRematchOffers;
class CServersStore;
class CTablesStore;
class CTournamentPlayersAccumulator;
class CTournamentSubscriptions;
class CTournamentsStore;
class CUnionsStore;
class IModelClock;
class INotificationPoster;

class CModelStores
{
public:
    // The stores post to the queue; the games store posts through the poster.
    CModelStores(const std::shared_ptr<IModelClock>& clock, CNotificationQueue& notifications,
                 INotificationPoster& poster);
    ~CModelStores();

    CModelStores(const CModelStores&) = delete;
    CModelStores& operator=(const CModelStores&) = delete;

    CMiniConfig& miniConfig() const noexcept { return *m_miniConfig; }
    CLobbyStore& lobby() const noexcept { return *m_lobby; }
    CServersStore& servers() const noexcept { return *m_servers; }
    CMyPlayerStore& myPlayer() const noexcept { return *m_myPlayer; }
    CTablesStore& tables() const noexcept { return *m_tables; }
    CTournamentsStore& tournaments() const noexcept { return *m_tournaments; }
    CClubsStore& clubs() const noexcept { return *m_clubs; }
    CUnionsStore& unions() const noexcept { return *m_unions; }
    CReferralsStore& referrals() const noexcept { return *m_referrals; }
    CGames& games() const noexcept { return *m_games; }
    CPlayerTablesLookups& playerTables() const noexcept { return *m_playerTables; }
    CTournamentSubscriptions& subscribedTournaments() const noexcept { return *m_subscribedTournaments; }
    CCurrencies& currencies() const noexcept { return *m_currencies; }
    CCurrencyExchangeRates& exchangeRates() const noexcept { return *m_exchangeRates; }
    CCClientDataModelCurrencySource& currencySource() const noexcept { return *m_currencySource; }
    CMoneyQueries& moneyQueries() const noexcept { return *m_moneyQueries; }
    CCountries& countries() const noexcept { return *m_countries; }
    CPlayerLevelsStore& playerLevels() const noexcept { return *m_playerLevels; }
    CTournamentPlayersAccumulator& tournamentOwnPlayers() const noexcept { return *m_tournamentOwnPlayers; }
    CChatMessages& chatMessages() const noexcept { return *m_chatMessages; }
    CPlayNowParameters& playNow() const noexcept { return *m_playNow; }
    CRematchOffers& rematchOffers() const noexcept { return *m_rematchOffers; }

private:
    std::unique_ptr<CMiniConfig> m_miniConfig;
    std::unique_ptr<CLobbyStore> m_lobby;
    std::unique_ptr<CServersStore> m_servers;
    std::unique_ptr<CMyPlayerStore> m_myPlayer;
    std::unique_ptr<CModelTablesServices> m_tablesServices;
    std::unique_ptr<CTablesStore> m_tables;
    std::unique_ptr<CModelTournamentsServices> m_tournamentsServices;
    std::unique_ptr<CTournamentsStore> m_tournaments;
    std::unique_ptr<CModelClubsServices> m_clubsServices;
    std::unique_ptr<CClubsStore> m_clubs;
    std::unique_ptr<CUnionsStore> m_unions;
    std::unique_ptr<CReferralsStore> m_referrals;
    std::unique_ptr<CModelGamesContext> m_gamesContext;
    std::unique_ptr<CGames> m_games;
    std::unique_ptr<CPlayerTablesLookups> m_playerTables;
    std::unique_ptr<CTournamentSubscriptions> m_subscribedTournaments;
    std::unique_ptr<CCurrencies> m_currencies;
    std::unique_ptr<CCurrencyExchangeRates> m_exchangeRates;
    std::unique_ptr<CCClientDataModelCurrencySource> m_currencySource;
    std::unique_ptr<CMoneyQueries> m_moneyQueries;
    std::unique_ptr<CCountries> m_countries;
    std::unique_ptr<CPlayerLevelsStore> m_playerLevels;
    std::unique_ptr<CTournamentPlayersAccumulator> m_tournamentOwnPlayers;
    std::unique_ptr<CModelChatAccount> m_chatAccount;
    std::unique_ptr<CChatMessages> m_chatMessages;
    std::unique_ptr<CModelPlayNowSources> m_playNowSources;
    std::unique_ptr<CPlayNowParameters> m_playNow;
    std::unique_ptr<CRematchOffers> m_rematchOffers;
};

} // namespace Vivor::cdm
