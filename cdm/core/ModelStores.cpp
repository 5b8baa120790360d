#include "cdm/core/ModelStores.h"

#include "cdm/core/ChatAccountAdapter.h"
#include "cdm/core/ClubsStoreServicesAdapter.h"
#include "cdm/core/GamesStoreContextAdapter.h"
#include "cdm/core/PlayNowSourcesAdapter.h"
#include "cdm/core/TablesStoreServicesAdapter.h"
#include "cdm/core/TournamentsStoreServicesAdapter.h"
#include "cdm/games/Games.h"
#include "cdm/stores/ChatMessages.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MoneyQueries.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "cdm/stores/PlayerTablesLookups.h"
#include "cdm/stores/ReferralsStore.h"
#include "cdm/stores/RematchOffers.h"
#include "cdm/stores/ServersStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/stores/UnionsStore.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

CModelStores::CModelStores(const std::shared_ptr<IModelClock>& clock, CNotificationQueue& notifications,
                           INotificationPoster& poster)
    : m_miniConfig(std::make_unique<CMiniConfig>()),
      m_lobby(std::make_unique<CLobbyStore>(clock)),
      m_servers(std::make_unique<CServersStore>(clock)),
      m_myPlayer(std::make_unique<CMyPlayerStore>()),
      m_tablesServices(std::make_unique<CModelTablesServices>(*this)),
      m_tables(std::make_unique<CTablesStore>(*m_tablesServices, notifications,
                                              common::CVivorConfiguration::instance())),
      m_tournamentsServices(std::make_unique<CModelTournamentsServices>(*m_myPlayer)),
      m_tournaments(std::make_unique<CTournamentsStore>(*m_tournamentsServices, notifications, *clock,
                                                        common::CVivorConfiguration::instance())),
      m_clubsServices(std::make_unique<CModelClubsServices>(*m_myPlayer)),
      m_clubs(std::make_unique<CClubsStore>(*m_clubsServices, notifications, *clock)),
      m_unions(std::make_unique<CUnionsStore>(*m_clubs, notifications, *clock)),
      m_referrals(std::make_unique<CReferralsStore>(notifications)),
      m_gamesContext(std::make_unique<CModelGamesContext>(*this, poster, *clock)),
      m_games(std::make_unique<CGames>(*m_gamesContext)),
      m_playerTables(std::make_unique<CPlayerTablesLookups>()),
      m_subscribedTournaments(std::make_unique<CTournamentSubscriptions>()),
      m_currencies(std::make_unique<CCurrencies>()),
      m_exchangeRates(std::make_unique<CCurrencyExchangeRates>()),
      m_currencySource(
          std::make_unique<CCClientDataModelCurrencySource>(*m_currencies, *m_exchangeRates, *m_miniConfig)),
      m_moneyQueries(std::make_unique<CMoneyQueries>(*m_currencies, *m_exchangeRates, *m_myPlayer, *m_miniConfig,
                                                     [this] { return m_lobby->isLoggedIn(); })),
      m_countries(std::make_unique<CCountries>()),
      m_playerLevels(std::make_unique<CPlayerLevelsStore>()),
      m_tournamentOwnPlayers(std::make_unique<CTournamentPlayersAccumulator>()),
      m_chatAccount(std::make_unique<CModelChatAccount>(*m_myPlayer)),
      m_chatMessages(std::make_unique<CChatMessages>(*m_chatAccount, *clock)),
      m_playNowSources(std::make_unique<CModelPlayNowSources>(*m_currencies, *m_myPlayer)),
      m_playNow(std::make_unique<CPlayNowParameters>(*m_playNowSources)),
      m_rematchOffers(std::make_unique<CRematchOffers>(*clock))
{
}

CModelStores::~CModelStores() = default;

} // namespace Vivor::cdm
