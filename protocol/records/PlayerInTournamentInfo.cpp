#include "protocol/records/PlayerInTournamentInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/Tag2Attribute.h"

namespace Vivor {

using qal::base::CStringUtf8;
namespace v = entrantversions;

namespace {

using namespace fields;

// An unchanged entry carries its identity alone (15 bytes); its log text shows
// only the player, as "id", and the entry index.
constexpr auto kFields = [](auto& r, auto& t) {
    // Decides the log text only: a read learns the kind below.
    const bool full = !r.isUnchanged();
    t.u32("id", r.id, dumpedIf(full));
    t.u32("playerId", r.playerId, dumpedIf(full));
    t.shown("id", r.playerId, dumpedIf(!full));
    t.u32("tournamentId", r.tournamentId, dumpedIf(full));
    t.u64AsU8("plEntryIdx", r.plEntryIdx);
    t.u64AsU8("entryCnt", r.entryCnt, dumpedIf(full));
    t.charCode("updateKind", r.updateKind, notDumped);
    if (r.isUnchanged()) {
        t.dumpText(" [UNCHANGED]");
        return;
    }
    t.text("nick", r.nick);
    t.varU32("level", r.level);
    t.charCode("outLevel", r.outLevel);
    t.money("cash", r.cash, asFunds(-1));
    t.i32AsI16("place", r.place);
    t.i32AsI16("placeTo", r.placeTo);
    t.flag("participated", r.participated);
    t.u32("playerRate", r.playerRate);
    t.u32("tableId", r.tableId);
    t.money("mainPrizeAmount", r.mainPrizeAmount);
    t.money("secondPrizeAmount", r.secondPrizeAmount);
    t.money("extraBuyIn", r.extraBuyIn);
    t.money("rebuyFee", r.rebuyFee);
    t.money("addonFee", r.addonFee);
    t.u32("numberRebuy", r.numberRebuy);
    t.u32("numberAddon", r.numberAddon);
    t.i32AsI16("expectedPlace", r.expectedPlace);
    t.i32AsI16("expectedPlaceTo", r.expectedPlaceTo);
    t.flag("withTicket", r.withTicket);
    t.flag("pro", r.pro, asTrueFalse);
    t.i32("proColor", r.proColor);
    t.u32("satelliteId", r.satelliteId);
    t.text("displayName", r.displayName);
    t.u32("playerCountryId", r.playerCountryId);
    t.text("playerName", r.playerName);
    t.text("playerFamilyName", r.playerFamilyName);
    t.field("tag2", r, STag2Text{});
    t.u32("tableIdAtLeavingTournament", r.tableIdAtLeavingTournament);
    t.flag("wonTicket", r.wonTicket);
    t.varU32("avatar", r.avatar);
    t.charCode("gender", r.gender, asChar);
    t.u32("entryFeeTransactionId", r.entryFeeTransactionId);
    t.u32("secondEntryFeeTransactionId", r.secondEntryFeeTransactionId);
    t.flag("wonGrantTicket", r.wonGrantTicket);
    t.flag("wonTokenPrize", r.wonTokenPrize, since(v::kWonTokenPrize));
    t.flag("secondPrizeWonGrantTicket", r.secondPrizeWonGrantTicket, since(v::kSecondPrizeWonGrantTicket));
    t.flag("bounty", r.bounty);
    t.flag("tournament-knockout", r.tournamentKnockout);
    t.money("bntyKnockoutReward", r.bntyKnockoutReward);
    t.money("bntyPrize", r.bntyPrize);
    t.flag("is-rabbit-hunting-purchased", r.isRabbitHuntingPurchased);
    t.varU32("shootout-round", r.shootoutRound);
    t.money("endingFunds", r.endingFunds, since(v::kSubphase));
    t.flag("subphaseWin", r.subphaseWin, since(v::kSubphase));
    t.money("initialFundsForShow", r.initialFundsForShow, since(v::kInitialFundsForShow));
    t.varU32("sumHands", r.sumHands, since(v::kSumHands));
    t.attributes("attributes", r, since(kAttributeBagSinceVersion).keep());
};

// The entry, and unless it is unchanged the stamp of its registration.
constexpr auto kCachedFields = [](auto& r, auto& t) {
    kFields(r, t);
    if (!r.isUnchanged())
        t.text("registeredStamp", r.registeredStamp);
};

// The text between a record's opening and its " )"; every field whatever the
// version.
constexpr wire::SDumpStyle kCompactDump = wire::SDumpStyle().unframed().showingAbsentFields();

} // namespace

CPlayerInTournamentInfo::CPlayerInTournamentInfo() = default;

CPlayerInTournamentInfo::~CPlayerInTournamentInfo() = default;

void CPlayerInTournamentInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerInTournamentInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerInTournamentInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerInTournamentInfo::dumpNamed(const char* opening, std::uint32_t version) const
{
    return CRecordText(opening).raw(dumpCompact(version)).raw(" )").take();
}

CStringUtf8 CPlayerInTournamentInfo::dump(std::uint32_t version) const
{
    return dumpNamed("CPlayerInTournamentInfo( ", version);
}

CStringUtf8 CPlayerInTournamentInfo::dumpCompact(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kCompactDump, kFields);
}

bool CPlayerInTournamentInfo::operator==(const CPlayerInTournamentInfo& o) const
{
    return id == o.id && playerId == o.playerId && plEntryIdx == o.plEntryIdx && entryCnt == o.entryCnt &&
        nick == o.nick && level == o.level && outLevel == o.outLevel && cash == o.cash && place == o.place &&
        placeTo == o.placeTo && participated == o.participated && playerRate == o.playerRate &&
        tableId == o.tableId && extraBuyIn == o.extraBuyIn && rebuyFee == o.rebuyFee && addonFee == o.addonFee &&
        numberRebuy == o.numberRebuy && numberAddon == o.numberAddon && mainPrizeAmount == o.mainPrizeAmount &&
        secondPrizeAmount == o.secondPrizeAmount && expectedPlace == o.expectedPlace &&
        expectedPlaceTo == o.expectedPlaceTo && withTicket == o.withTicket && pro == o.pro &&
        proColor == o.proColor && satelliteId == o.satelliteId && displayName == o.displayName &&
        playerCountryId == o.playerCountryId && playerName == o.playerName &&
        playerFamilyName == o.playerFamilyName && tableIdAtLeavingTournament == o.tableIdAtLeavingTournament &&
        wonTicket == o.wonTicket && avatar == o.avatar && gender == o.gender &&
        entryFeeTransactionId == o.entryFeeTransactionId &&
        secondEntryFeeTransactionId == o.secondEntryFeeTransactionId && wonGrantTicket == o.wonGrantTicket &&
        wonTokenPrize == o.wonTokenPrize && secondPrizeWonGrantTicket == o.secondPrizeWonGrantTicket &&
        bounty == o.bounty && tournamentKnockout == o.tournamentKnockout &&
        bntyKnockoutReward == o.bntyKnockoutReward && bntyPrize == o.bntyPrize &&
        isRabbitHuntingPurchased == o.isRabbitHuntingPurchased && shootoutRound == o.shootoutRound &&
        endingFunds == o.endingFunds && subphaseWin == o.subphaseWin &&
        initialFundsForShow == o.initialFundsForShow && sumHands == o.sumHands &&
        static_cast<const CAttributesMixin&>(*this) == static_cast<const CAttributesMixin&>(o);
}

void CInterserverTournamentsCachePlayerInTournamentInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kCachedFields);
}

void CInterserverTournamentsCachePlayerInTournamentInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kCachedFields);
}

std::uint64_t CInterserverTournamentsCachePlayerInTournamentInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kCachedFields);
}

CStringUtf8 CInterserverTournamentsCachePlayerInTournamentInfo::dump(std::uint32_t version) const
{
    return dumpNamed("CInterserverTournamentsCachePlayerInTournamentInfo( ", version);
}

CStringUtf8 CInterserverTournamentsCachePlayerInTournamentInfo::dumpCompact(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kCompactDump, kCachedFields);
}

bool CInterserverTournamentsCachePlayerInTournamentInfo::operator==(
    const CInterserverTournamentsCachePlayerInTournamentInfo& other) const
{
    return CPlayerInTournamentInfo::operator==(other) && registeredStamp == other.registeredStamp;
}

} // namespace Vivor
