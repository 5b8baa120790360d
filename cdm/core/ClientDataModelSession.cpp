// The end of a login session, which reaches every domain of the model:
// after a logout, a refused login or a lost connection. And the rematch
// offers of the session.

#include "base/datetime/DateTimeText.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

// Offers are dated a little early so that the countdown shown never outlasts the server's.
constexpr std::int32_t kRematchOfferLeadSecs = 2;

} // namespace

void CClientDataModel::resetSession(bool clearCredentials)
{
    // The login under way or granted on the lobby connection ends: what waits
    // behind it is dropped (each pending one fails as lost) and the flags clear.
    if (lobbyServer()->isLoginInProgress() || lobbyServer()->isAuthorised()) {
        lobbyServer()->dropQueue();
        lobbyServer()->setLoginInProgress(false);
        lobbyServer()->setAuthorised(false);
    }

    if (stores().lobby().isLoggedIn()) {
        setLastAuth(stores().miniConfig().authText());
        const auto [accessToken, identityProvider] = stores().myPlayer().getOAuthCredentials();
        stores().lobby().clearLoggedIn();
        stores().myPlayer().resetLoggedInState();
        {
            CMutexLock lock(m_mutex.native());
            m_sngRematchOffers.clear();
        }
        if (clearCredentials) {
            stores().lobby().setLogin(CStringUtf8());
            stores().lobby().setPassword(CStringUtf8());
            stores().lobby().setToken(CStringUtf8());
            stores().lobby().resetSession();
            requestCurrencies(nullptr);
        }
        // Posted after every change above, so that its readers see the reset state.
        auto notification = std::make_unique<CNotification>(ntAuthorizationStateUpdated);
        if (!accessToken.empty() && !identityProvider.empty()) {
            notification->setParam("oauth_access_token", accessToken);
            notification->setParam("oauth_identity_provider", identityProvider);
        }
        postNotification(std::move(notification));
    }

    stores().clubs().reset();
    stores().tables().clearTables();
}

void CClientDataModel::resetAfterDisconnect()
{
    resetSession(false);
    stores().lobby().resetLobbyState();
    stores().tables().resetTablesDynamicState();
    clearTournamentDetails();
}

bool CClientDataModel::hasRematchOffer(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    return m_sngRematchOffers.count(tournamentId) != 0;
}

CSngRematchOffer CClientDataModel::takeRematchOffer(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_sngRematchOffers.find(tournamentId);
    if (found == m_sngRematchOffers.end())
        return CSngRematchOffer();
    CSngRematchOffer offer = found->second;
    m_sngRematchOffers.erase(found);
    return offer;
}

void CClientDataModel::addRematchOffer(std::uint32_t tournamentId, bool isRematchStarted,
                                       std::int32_t timeoutInSeconds)
{
    CSngRematchOffer offer;
    offer.tournamentId = tournamentId;
    offer.isRematchStarted = isRematchStarted;
    offer.timeoutInSeconds = timeoutInSeconds;
    offer.arrivedAt = qal::base::addSecondsToTimeString(clock().utcNow(), -kRematchOfferLeadSecs);
    CMutexLock lock(m_mutex.native());
    m_sngRematchOffers[tournamentId] = offer;
}

} // namespace Vivor::cdm
