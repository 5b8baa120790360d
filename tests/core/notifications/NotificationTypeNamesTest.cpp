// The text names of the notification types and the notification masks.

#include "core/notifications/NotificationMask.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/notifications/NotificationTypeNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace typenamestest {
namespace {

using Vivor::cc::notificationTypeName;

struct CNameRow
{
    int type;
    const char* name;
};

// Every type that has a name.
const CNameRow kNamedTypes[] = {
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

TEST(NotificationTypeNamesTest, EveryNamedTypeHasItsName)
{
    EXPECT_EQ(std::size(kNamedTypes), 43u);
    for (const CNameRow& row : kNamedTypes) {
        EXPECT_EQ(std::string(notificationTypeName(row.type).c_str()), row.name) << row.type;
        EXPECT_EQ(std::string(Vivor::cc::CNotificationPumpBase::notificationTypeName(row.type).c_str()), row.name);
    }
}

// Types without a name, among them gaps between named ones and values
// outside the enumeration, are given in decimal.
TEST(NotificationTypeNamesTest, OtherTypesAreTheirNumber)
{
    std::set<int> named;
    for (const CNameRow& row : kNamedTypes)
        named.insert(row.type);
    for (int type = -2; type <= 120; ++type) {
        if (named.count(type) == 0) {
            EXPECT_EQ(std::string(notificationTypeName(type).c_str()), std::to_string(type)) << type;
        }
    }
    EXPECT_EQ(std::string(notificationTypeName(22).c_str()), "22");
    EXPECT_EQ(std::string(notificationTypeName(2147483647).c_str()), "2147483647");
}

TEST(NotificationMaskTest, BitsHaveTheirValues)
{
    namespace m = Vivor::cc::ntfmask;
    struct CBitRow
    {
        std::uint32_t value;
        int bit;
    };
    const CBitRow rows[] = {
        {m::kIsRequestFailed, 0},
        {m::kIsLoginFailed, 1},
        {m::kIsLoginFailedActivationRequired, 2},
        {m::kIsAuthorizationRequired, 3},
        {m::kIsRequestPending, 4},
        {m::kOnRequestFailed, 5},
        {m::kOnLoginFailed, 6},
        {m::kOnLoginFailedActivationRequired, 7},
        {m::kOnAuthorizationRequired, 8},
        {m::kOnRequestPending, 9},
        {m::kUpdateCaption, 10},
        {m::kShowNotificationError, 11},
        {m::kIsLoginFailedTfaRequired, 13},
        {m::kOnLoginFailedTfaRequired, 14},
        {m::kIsLoginFailedPasswordResetRequired, 15},
        {m::kOnLoginFailedPasswordResetRequired, 16},
        {m::kIsLoginFailedPasswordValidityExpired, 17},
        {m::kOnLoginFailedPasswordValidityExpired, 18},
        {m::kIsLoginFailedRegistrationRequired, 19},
        {m::kOnLoginFailedRegistrationRequired, 20},
        {m::kIsLoginFailedLoginNotFound, 21},
        {m::kOnLoginFailedLoginNotFound, 22},
    };
    for (const CBitRow& row : rows)
        EXPECT_EQ(row.value, 1u << row.bit) << row.bit;
}

TEST(NotificationMaskTest, MasksOfTheCoreReceivers)
{
    EXPECT_EQ(Vivor::cc::ntfmask::kCoreManager, 0xAA046u);
    EXPECT_EQ(Vivor::cc::ntfmask::kDialogBase, 0x400u);
    EXPECT_EQ(Vivor::cc::ntfmask::kSinkBase, 0xFFFFFFFFu);
}

} // namespace
} // namespace typenamestest
