#include "cdm/stores/ClubStoresReset.h"

#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/ReferralsStore.h"
#include "cdm/stores/UnionsStore.h"

namespace Vivor::cdm {

void resetClubStores(CClubsStore& clubs, CUnionsStore& unions, CReferralsStore& referrals)
{
    clubs.reset();
    unions.reset();
    referrals.reset();
}

} // namespace Vivor::cdm
