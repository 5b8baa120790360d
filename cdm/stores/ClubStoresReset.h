#pragma once

// The end of a session for the stores of the clubs: the clubs with the
// tables' and tournaments' clubs (each club that held something told of, then
// the clubs list), the unions (98 when there were any), then the referral
// links (104 for each player that had some, in ascending order). Each store
// is emptied under its own lock, in this order.

namespace Vivor::cdm {

class CClubsStore;
class CReferralsStore;
class CUnionsStore;

void resetClubStores(CClubsStore& clubs, CUnionsStore& unions, CReferralsStore& referrals);

} // namespace Vivor::cdm
