#include "protocol/money/CurrencyInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::int64_t kPowersOfTen[kMaxPrecision + 1] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

// The zero runs of fraction texts, 0 to 18 zeros.
constexpr const char* kZeros = "000000000000000000";

int decimalDigits(std::uint64_t value) noexcept
{
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

using namespace fields;

struct SFlagName
{
    CCurrencyInfo::EFlag bit;
    const char* name;
};

// The flags the log text shows between the round and the separators.
constexpr SFlagName kMiddleFlags[] = {
    {CCurrencyInfo::kAllowTableCreation, "allw-tbl-crtn"},
    {CCurrencyInfo::kAllowTournamentCreation, "allw-trn-crtn"},
    {CCurrencyInfo::kAllowDeposit, "allw-deposit"},
    {CCurrencyInfo::kAllowP2P, "allw-p2p"},
    {CCurrencyInfo::kUseRake, "use-rake"},
    {CCurrencyInfo::kUseRatePoint, "use-ratepoint"},
    {CCurrencyInfo::kUseCasino, "use-casino"},
    {CCurrencyInfo::kActAffiliate, "act-afflt"},
    {CCurrencyInfo::kRealMoneyType, "real-mt"},
    {CCurrencyInfo::kAllowedMoneyType, "allowed-mt"},
    {CCurrencyInfo::kPlayMoneyType, "play-mt"},
    {CCurrencyInfo::kCustomMoneyType, "custom-mt"},
    {CCurrencyInfo::kAllowConversionPreference, "allw-cnv-pref"},
    {CCurrencyInfo::kAllowPlayerRejectLimit, "allw-pl-rej-lim"},
    {CCurrencyInfo::kSecondPrizeMoneyType, "scnd-prz-mt"},
    {CCurrencyInfo::kUseSystemLocale, "use-sys-locale"},
};

// The full name and the format follow the name.
constexpr const char* kDumpOrder[] = {"id", "alias", "mt", "name", "fullName", "iso-code", "format"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("alias", r.alias);
    t.charCode("mt", r.mt, asChar);
    t.text("name", r.name);
    t.text("iso-code", r.isoCode);
    t.u32("flags", r.flags, notDumped);
    t.shown("active-flag", [&r] { return r.flag(CCurrencyInfo::kActive); });
    t.shown("default", [&r] { return r.flag(CCurrencyInfo::kDefault); });
    t.text("activate-date", r.activateDate);
    t.i32("prec", r.prec);
    t.i32("prec-show", r.precShow);
    t.i32("ext-prec", r.extPrec, since(kCurrencyExtPrecSinceVersion));
    t.i32("round", r.round);
    for (const SFlagName& entry : kMiddleFlags)
        t.shown(entry.name, [&r, bit = entry.bit] { return r.flag(bit); });
    t.text("fullName", r.fullName);
    t.text("format", r.format);
    t.text("decimal-sep", r.decimalSep);
    t.text("digit-group-sep", r.digitGroupSep);
    t.character("digit-group-type", r.digitGroupType);
    t.shown("only-for-exchange", [&r] { return r.flag(CCurrencyInfo::kOnlyForExchange); });
    t.shown("display-money-type", [&r] { return r.flag(CCurrencyInfo::kDisplayMoneyType); });
    t.i32("type", r.type, since(kCurrencyTypeSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CurrencyInfo( ").ordered(kDumpOrder);

} // namespace

std::int64_t powerOfTen(std::int64_t n) noexcept
{
    const auto index = static_cast<std::uint64_t>(n);
    return index <= kMaxPrecision ? kPowersOfTen[index] : 1;
}

int precisionOfMultiplier(std::int64_t multiplier) noexcept
{
    for (int n = 0; n <= kMaxPrecision; ++n) {
        if (kPowersOfTen[n] == multiplier)
            return n;
    }
    return kMaxPrecision + 1;
}

void CCurrencyInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CCurrencyInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CCurrencyInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CCurrencyInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

void CCurrencyInfo::setFlag(EFlag bit, bool on) noexcept
{
    if (on)
        flags |= 1u << bit;
    else
        flags &= ~(1u << bit);
}

int CCurrencyInfo::clampPrecision(int n) noexcept
{
    return static_cast<unsigned>(n) <= kMaxPrecision ? n : 0;
}

std::int64_t CCurrencyInfo::toShownPrecision(std::int64_t amount) const noexcept
{
    if (prec == precShow)
        return amount;
    // Multiplied modulo 2^64: a fraction below 10^prec never overflows, and an
    // out-of-range precShow must not make the product undefined.
    if (prec < precShow) {
        const auto factor = static_cast<std::uint64_t>(powerOfTen(static_cast<std::int64_t>(precShow) - prec));
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(amount) * factor);
    }
    return amount / powerOfTen(static_cast<std::int64_t>(prec) - precShow);
}

const char* CCurrencyInfo::fractionLeadingZeros(std::uint64_t fraction) const noexcept
{
    const int missing = clampPrecision(precShow) - decimalDigits(fraction);
    return missing > 0 ? kZeros + (kMaxPrecision - missing) : "";
}

bool CCurrencyInfo::operator==(const CCurrencyInfo& other) const
{
    return id == other.id && alias == other.alias && mt == other.mt && name == other.name &&
        isoCode == other.isoCode && activateDate == other.activateDate && prec == other.prec &&
        precShow == other.precShow && extPrec == other.extPrec && round == other.round &&
        fullName == other.fullName && format == other.format && digitGroupType == other.digitGroupType &&
        decimalSep == other.decimalSep && digitGroupSep == other.digitGroupSep &&
        (flags & kKnownFlagsMask) == (other.flags & kKnownFlagsMask) && type == other.type;
}

} // namespace Vivor
