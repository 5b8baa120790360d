#include "protocol/records/ClientSeat.h"

#include "protocol/records/RecordWire.h"
#include "protocol/records/TablePlayerInfo.h"
#include "protocol/serialization/SharedSerializers.h"

#include <cmath>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The smallest change of a win chance that the table shows.
constexpr double kWinChanceStep = 0.005;

const CVarSignIntMSBSerializer<int, unsigned int>& zigzag()
{
    return sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>;
}

void writeChance(CBinaryOutStream& out, float chance)
{
    wire::f64().write(out, static_cast<double>(chance));
}

void readChance(CBinaryInStream& in, float& chance)
{
    double wide = static_cast<double>(chance);
    wire::f64().read(in, wide);
    chance = static_cast<float>(wide);
}

struct SOptionalName
{
    std::uint32_t bit;
    CStringUtf8 CClientSeat::*name;
    const char* label;
};

// The combination names in their wire and dump order.
constexpr SOptionalName kNames[] = {
    {CClientSeat::kHighNameRow0, &CClientSeat::hcnu, " hcnu='"},
    {CClientSeat::kLowNameRow0, &CClientSeat::lcnu, " lcnu='"},
    {CClientSeat::kHighNameRow1, &CClientSeat::hcnl, " hcnl='"},
    {CClientSeat::kLowNameRow1, &CClientSeat::lcnl, " lcnl='"},
};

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

void CClientSeat::write(CBinaryOutStream& out) const
{
    const EPresence marker = presence();
    out.write(static_cast<std::uint8_t>(marker));
    if (marker != kFullSeat)
        return;
    const std::uint32_t version = out.version();
    CBaseSeat::write(out);
    wire::u32().write(out, clientFlags);
    wire::u32().write(out, id);
    wire::text().write(out, nk);
    wire::varU32().write(out, avt);
    wire::u32().write(out, pr);
    wire::text().write(out, dn);
    wire::u64AsU8().write(out, pei);
    wire::u64AsU8().write(out, ec);
    writeChance(out, wc);
    if (version >= kSeatLowWinChanceSinceVersion)
        writeChance(out, wcLow);
    for (const SOptionalName& entry : kNames) {
        if ((clientFlags & entry.bit) != 0)
            wire::text().write(out, this->*entry.name);
    }
    wire::money().write(out, insFee);
    wire::money().write(out, insClaim);
    wire::u32().write(out, playerCountryId);
    if (version >= kSeatCallTimeSinceVersion) {
        zigzag().write(out, ct);
        wire::money().write(out, ctp);
    }
    if (version >= kSeatCallTimeFlagSinceVersion)
        wire::flag().write(out, ctf);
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
    const std::uint32_t version = in.version();
    CBaseSeat::read(in);
    wire::u32().read(in, clientFlags);
    wire::u32().read(in, id);
    wire::text().read(in, nk);
    wire::varU32().read(in, avt);
    wire::u32().read(in, pr);
    wire::text().read(in, dn);
    wire::u64AsU8().read(in, pei);
    wire::u64AsU8().read(in, ec);
    readChance(in, wc);
    if (version >= kSeatLowWinChanceSinceVersion)
        readChance(in, wcLow);
    else
        wcLow = -1.0f;
    for (const SOptionalName& entry : kNames) {
        if ((clientFlags & entry.bit) != 0)
            wire::text().read(in, this->*entry.name);
    }
    wire::money().read(in, insFee);
    wire::money().read(in, insClaim);
    wire::u32().read(in, playerCountryId);
    if (version >= kSeatCallTimeSinceVersion) {
        zigzag().read(in, ct);
        wire::money().read(in, ctp);
    } else {
        ct = -1;
        ctp = 0;
    }
    if (version >= kSeatCallTimeFlagSinceVersion)
        wire::flag().read(in, ctf);
    else
        ctf = false;
}

std::uint64_t CClientSeat::serializedSize(std::uint32_t version) const
{
    if (presence() != kFullSeat)
        return 1;
    std::uint64_t size = 1 + CBaseSeat::serializedSize(version);
    size += 4 + 4;
    size += wire::text().size(nk);
    size += wire::varU32().size(avt);
    size += 4;
    size += wire::text().size(dn);
    size += 1 + 1 + 8;
    if (version >= kSeatLowWinChanceSinceVersion)
        size += 8;
    for (const SOptionalName& entry : kNames) {
        if ((clientFlags & entry.bit) != 0)
            size += wire::text().size(this->*entry.name);
    }
    size += wire::money().size(insFee) + wire::money().size(insClaim);
    size += 4;
    if (version >= kSeatCallTimeSinceVersion)
        size += zigzag().size(ct) + wire::money().size(ctp);
    if (version >= kSeatCallTimeFlagSinceVersion)
        size += 1;
    return size;
}

CStringUtf8 CClientSeat::dump(std::uint32_t version) const
{
    const EPresence marker = presence();
    if (marker == kEmptySeat)
        return CStringUtf8("--EMPTY--");
    if (marker == kUnchangedSeat)
        return CStringUtf8("--UNCHANGED--");

    CStringUtf8 text = CBaseSeat::dump(version);
    const auto append = [&text](const char* label, const CStringUtf8& value) {
        text.append(label);
        text.append(value);
    };
    append(" id=", CStringUtf8::fromUInt32(id));
    append(" nk=", nk);
    append(" gnd=", (flags & kFemale) != 0 ? "F" : "M");
    append(" avt=", CStringUtf8::fromUInt32(avt));
    append(" lvl=", CStringUtf8::fromUInt32(level));
    append(" pr=", CStringUtf8::fromUInt32(pr));
    append(" dn=", dn);
    append(" pei=", CStringUtf8::fromUInt64(pei));
    append(" ec=", CStringUtf8::fromUInt64(ec));
    for (const SOptionalName& entry : kNames) {
        if ((clientFlags & entry.bit) != 0) {
            append(entry.label, this->*entry.name);
            text.append("'");
        }
    }
    if (!(wc < 0.0f))
        append(" wc=", CStringUtf8::fromDouble(static_cast<double>(wc)));
    if (!(wcLow < 0.0f))
        append(" wcLow=", CStringUtf8::fromDouble(static_cast<double>(wcLow)));
    append(" insFee=", CStringUtf8::fromInt64(insFee));
    append(" insClaim=", CStringUtf8::fromInt64(insClaim));
    append(" playerCountryId=", CStringUtf8::fromUInt32(playerCountryId));
    if (version >= kSeatCallTimeSinceVersion) {
        append(" ct=", CStringUtf8::fromInt32(ct));
        append(" ctp=", CStringUtf8::fromInt64(ctp));
    }
    if (version >= kSeatCallTimeFlagSinceVersion)
        append(" ctf=", ctf ? "1" : "0");
    if (numBanks != 0)
        append(" numBanks=", CStringUtf8::fromUInt32(numBanks));
    text.append(" [");
    text.append((clientFlags & kClientFlagR) != 0 ? "R" : "_");
    text.append(CStringUtf8::fromUInt32(insuranceState()));
    text.append("]");
    if (!attributes().empty())
        append(" attrs=", dumpAttributes(version));
    return text;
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
