// The end of a login session, which reaches every domain of the model:
// after a logout, a refused login or a lost connection.

#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/ClubStoresReset.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/RematchOffers.h"
#include "cdm/stores/TablesStore.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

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
        stores().rematchOffers().clear();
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

    resetClubStores(stores().clubs(), stores().unions(), stores().referrals());
    stores().tables().clearTables();
}

void CClientDataModel::resetAfterDisconnect()
{
    resetSession(false);
    stores().lobby().resetLobbyState();
    stores().tables().resetTablesDynamicState();
    clearTournamentDetails();
}

} // namespace Vivor::cdm
