#include "core/notifications/NotificationTypeNames.h"

#include <algorithm>
#include <iterator>

namespace Vivor::cc {

namespace {

struct CTypeName
{
    int type;
    const char* name;
};

// Every type that has a text name, by value.
constexpr CTypeName kTypeNames[] = {
    {0, "ntUnknown"},
    {1, "ntConnecting"},
    {2, "ntConnected"},
    {3, "ntDisconnected"},
    {4, "ntLocaleChanged"},
    {5, "ntSkinChanged"},
    {6, "ntReady"},
    {7, "ntGameServerReceived"},
    {8, "ntGameServerProblem"},
    {9, "ntMessage"},
    {10, "ntResponse"},
    {11, "ntBeginRequest"},
    {12, "ntEndRequest"},
    {13, "ntConfigUpdated"},
    {14, "ntLobbyStateUpdated"},
    {15, "ntAuthorizationStateUpdated"},
    {16, "ntAccountUpdated"},
    {17, "ntTableUpdated"},
    {18, "ntTableClosed"},
    {19, "ntTableGoto"},
    {20, "ntTablesListUpdated"},
    {21, "ntTableSeatReserved"},
    {23, "ntGameUpdated"},
    {24, "ntGameNew"},
    {25, "ntGameNewRound"},
    {26, "ntGameActionsChanged"},
    {27, "ntGameAvatarChanged"},
    {28, "ntGameWaitStarted"},
    {29, "ntGameDealStarted"},
    {30, "ntGameShowDownStarted"},
    {31, "ntGameShowResultsStarted"},
    {32, "ntTournamentUpdated"},
    {33, "ntTournamentInvite"},
    {34, "ntTournamentsListUpdated"},
    {36, "ntTournamentSitDown"},
    {37, "ntTournamentLevelUpdate"},
    {39, "ntTournamentServerReceived"},
    {44, "ntServerUpdated"},
    {45, "ntServerRemoved"},
    {48, "ntPlayerFoundTablesUpdated"},
    {79, "ntCurrenciesUpdate"},
    {80, "ntCurrencyExchangeRatesUpdate"},
    {117, "ntLast"},
};

} // namespace

qal::base::CStringUtf8 notificationTypeName(int type)
{
    const auto* end = std::end(kTypeNames);
    const auto* found =
        std::lower_bound(std::begin(kTypeNames), end, type, [](const CTypeName& entry, int value) {
            return entry.type < value;
        });
    if (found != end && found->type == type)
        return found->name;
    return qal::base::CStringUtf8::fromInt32(type);
}

} // namespace Vivor::cc
