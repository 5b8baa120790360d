#include "protocol/records/ClientSeat.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/TablePlayerInfo.h"

#include <cmath>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The smallest change of a win chance that the table shows.
constexpr double kWinChanceStep = 0.005;

// A win chance travels widened to double and comes back narrowed.
struct SChance
{
    using Value = float;
    using DefaultForm = fields::SAsReal;

    static void write(CBinaryOutStream& out, float chance) { wire::f64().write(out, static_cast<double>(chance)); }
    static void read(CBinaryInStream& in, float& chance)
    {
        double wide = static_cast<double>(chance);
        wire::f64().read(in, wide);
        chance = static_cast<float>(wide);
    }
    static std::uint64_t size(float, std::uint32_t) { return 8; }
};

// A combination name in quotes.
void appendQuoted(CRecordText& text, const CStringUtf8& name)
{
    text.raw(name).raw("'");
}

// "R" or "_" and the insurance state, in brackets.
void appendClientFlags(CRecordText& text, const CClientSeat& seat)
{
    text.raw(" [")
        .raw((seat.clientFlags & CClientSeat::kClientFlagR) != 0 ? "R" : "_")
        .number("", seat.insuranceState())
        .raw("]");
}

using namespace fields;

// A full seat: the base seat, then the player and the client's figures. The
// combination names travel only when their bits say so.
constexpr auto kFields = [](auto& r, auto& t) {
    t.field("seat", r, wire::baseRecord<CBaseSeat>);
    t.u32("clientFlags", r.clientFlags, notDumped);
    t.u32("id", r.id);
    t.text("nk", r.nk);
    t.shown("gnd", [&r] { return (r.flags & CBaseSeat::kFemale) != 0 ? "F" : "M"; });
    t.varU32("avt", r.avt);
    t.shown("lvl", r.level);
    t.u32("pr", r.pr);
    t.text("dn", r.dn);
    t.u64AsU8("pei", r.pei);
    t.u64AsU8("ec", r.ec);
    // A chance below 0 is unknown and not shown.
    t.field("wc", r.wc, SChance{}, dumpedIf(!(r.wc < 0.0f)));
    t.field("wcLow", r.wcLow, SChance{}, since(kSeatLowWinChanceSinceVersion, -1.0f).dumpedAlways(),
            dumpedIf(!(r.wcLow < 0.0f)));
    t.text("hcnu", r.hcnu, onlyIf((r.clientFlags & CClientSeat::kHighNameRow0) != 0), label(" hcnu='"),
           dumpedAs(appendQuoted));
    t.text("lcnu", r.lcnu, onlyIf((r.clientFlags & CClientSeat::kLowNameRow0) != 0), label(" lcnu='"),
           dumpedAs(appendQuoted));
    t.text("hcnl", r.hcnl, onlyIf((r.clientFlags & CClientSeat::kHighNameRow1) != 0), label(" hcnl='"),
           dumpedAs(appendQuoted));
    t.text("lcnl", r.lcnl, onlyIf((r.clientFlags & CClientSeat::kLowNameRow1) != 0), label(" lcnl='"),
           dumpedAs(appendQuoted));
    t.money("insFee", r.insFee);
    t.money("insClaim", r.insClaim);
    t.u32("playerCountryId", r.playerCountryId);
    t.varI32("ct", r.ct, since(kSeatCallTimeSinceVersion, -1));
    t.money("ctp", r.ctp, since(kSeatCallTimeSinceVersion));
    t.flag("ctf", r.ctf, since(kSeatCallTimeFlagSinceVersion));
    t.shown("numBanks", r.numBanks, dumpedIf(r.numBanks != 0));
    t.dumpPiece([&r](CRecordText& text) { appendClientFlags(text, r); });
    t.shown("attrs", [&r, version = t.version()] { return r.dumpAttributes(version); },
            dumpedIf(!r.attributes().empty()));
};

// The base seat's row, then the player; the combination names before the chances.
constexpr const char* kDumpOrder[] = {"seat", "id", "nk",  "gnd",  "avt",  "lvl",  "pr",
                                      "dn",   "pei", "ec", "hcnu", "lcnu", "hcnl", "lcnl"};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed().separatedBy(" ").ordered(kDumpOrder);

template <typename T>
void setMarkingChange(CClientSeat& seat, T& member, const T& value)
{
    if (member != value) {
        member = value;
        seat.markModified();
    }
}

void setChance(CClientSeat& seat, float& member, float chance)
{
    const double change = std::fabs(static_cast<double>(member) - static_cast<double>(chance));
    member = chance;
    if (change >= kWinChanceStep)
        seat.markModified();
}

} // namespace

CClientSeat::~CClientSeat() = default;

bool CClientSeat::isEmpty() const noexcept
{
    return !isTaken() && (flags & ~static_cast<std::uint32_t>(kModified)) == 0 && bet == 0 && stack == 0 &&
        cards.empty();
}

bool CClientSeat::hasOpenCards() const
{
    if ((flags & kInHand) == 0 || cards.empty())
        return false;
    return !cards.contains(kHiddenCard);
}

std::uint32_t CClientSeat::insuranceState() const noexcept
{
    return (clientFlags & kInsuranceStateMask) >> kInsuranceStateShift;
}

CClientSeat::EPresence CClientSeat::presence() const noexcept
{
    if (isEmpty())
        return kEmptySeat;
    return isModified() ? kFullSeat : kUnchangedSeat;
}

// The presence marker first: only a full seat sends its fields.
void CClientSeat::write(CBinaryOutStream& out) const
{
    const EPresence marker = presence();
    out.write(static_cast<std::uint8_t>(marker));
    if (marker == kFullSeat)
        wire::writeFields(*this, out, kFields);
}

void CClientSeat::read(CBinaryInStream& in)
{
    std::uint8_t marker = kUnchangedSeat;
    in.read(marker);
    if (marker == kEmptySeat) {
        // The player left: everything but level, country, win chances and
        // attributes starts over.
        flags = flags2 = 0;
        stack = bet = ante = 0;
        points = 0;
        moveSecUsed = 0;
        numBanks = 0;
        clientFlags = 0;
        id = 0;
        pei = ec = 0;
        avt = pr = 0;
        insFee = insClaim = ctp = 0;
        drawnCardCount = -1;
        ct = -1;
        ctf = false;
        cards.clear();
        secondCards.clear();
        nk.clear();
        dn.clear();
        hcnu.clear();
        lcnu.clear();
        hcnl.clear();
        lcnl.clear();
        moneyType = '_';
        return;
    }
    if (marker != kFullSeat) {
        id = 1;
        return;
    }
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClientSeat::serializedSize(std::uint32_t version) const
{
    if (presence() != kFullSeat)
        return 1;
    return 1 + wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClientSeat::dump(std::uint32_t version) const
{
    const EPresence marker = presence();
    if (marker == kEmptySeat)
        return CStringUtf8("--EMPTY--");
    if (marker == kUnchangedSeat)
        return CStringUtf8("--UNCHANGED--");
    return wire::dumpFields(*this, version, kDump, kFields);
}

void CClientSeat::setHighCombinationName(int row, const CStringUtf8& name)
{
    if (row == 0) {
        hcnu = name;
        clientFlags |= kHighNameRow0;
    } else if (row == 1) {
        hcnl = name;
        clientFlags |= kHighNameRow1;
    } else {
        return;
    }
    markModified();
}

void CClientSeat::setLowCombinationName(int row, const CStringUtf8& name)
{
    if (row == 0) {
        lcnu = name;
        clientFlags |= kLowNameRow0;
    } else if (row == 1) {
        lcnl = name;
        clientFlags |= kLowNameRow1;
    } else {
        return;
    }
    markModified();
}

void CClientSeat::clearCombinationNames()
{
    const bool hadNames = (clientFlags & kCombinationNames) != 0;
    hcnu.clear();
    lcnu.clear();
    hcnl.clear();
    lcnl.clear();
    clientFlags &= ~static_cast<std::uint32_t>(kCombinationNames);
    if (hadNames)
        markModified();
}

void CClientSeat::setInsuranceState(std::uint32_t state)
{
    clientFlags = (clientFlags & ~static_cast<std::uint32_t>(kInsuranceStateMask)) |
        ((state << kInsuranceStateShift) & kInsuranceStateMask);
    markModified();
}

void CClientSeat::setInsFee(long long amount)
{
    setMarkingChange(*this, insFee, amount);
}

void CClientSeat::setInsClaim(long long amount)
{
    setMarkingChange(*this, insClaim, amount);
}

void CClientSeat::setCt(std::int32_t counter)
{
    setMarkingChange(*this, ct, counter);
}

void CClientSeat::setCtp(long long amount)
{
    setMarkingChange(*this, ctp, amount);
}

void CClientSeat::setCtf(bool flag)
{
    setMarkingChange(*this, ctf, flag);
}

void CClientSeat::setWinChance(float chance)
{
    setChance(*this, wc, chance);
}

void CClientSeat::setWinChanceLow(float chance)
{
    setChance(*this, wcLow, chance);
}

void CClientSeat::fillFromPlayerInfo(const CTablePlayerInfo& player)
{
    id = player.playerId;
    pei = player.playerEntryIdx;
    nk = player.playerNick;
    stack = player.cash;
    pr = player.playerRate;
    avt = player.playerAvatar;
    level = player.playerLevel;
    if (player.pro)
        flags |= kPro;
    else
        flags &= ~static_cast<std::uint32_t>(kPro);
    dn = player.displayName;
    playerCountryId = player.playerCountryId;
    ec = player.entryCnt;
    flags &= ~static_cast<std::uint32_t>(kFemale | kSeatReserved);
    if (player.isSeatReserved)
        flags |= kSeatReserved;
    flags |= kInHand | kModified;
}

bool CClientSeat::operator==(const CClientSeat& other) const
{
    return CBaseSeat::operator==(other) && clientFlags == other.clientFlags && id == other.id && pei == other.pei &&
        ec == other.ec && nk == other.nk && avt == other.avt && pr == other.pr && dn == other.dn &&
        hcnu == other.hcnu && hcnl == other.hcnl && lcnu == other.lcnu && lcnl == other.lcnl && wc == other.wc &&
        wcLow == other.wcLow && playerCountryId == other.playerCountryId && insFee == other.insFee &&
        insClaim == other.insClaim && ct == other.ct && ctp == other.ctp && ctf == other.ctf;
}

} // namespace Vivor
