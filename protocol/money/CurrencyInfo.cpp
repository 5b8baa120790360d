#include "protocol/money/CurrencyInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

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
    wire::u32().write(out, id);
    wire::text().write(out, alias);
    wire::i32AsI8().write(out, mt);
    wire::text().write(out, name);
    wire::text().write(out, isoCode);
    wire::u32().write(out, flags);
    wire::text().write(out, activateDate);
    wire::i32().write(out, prec);
    wire::i32().write(out, precShow);
    wire::i32().writeSince(out, extPrec, kCurrencyExtPrecSinceVersion);
    wire::i32().write(out, round);
    wire::text().write(out, fullName);
    wire::text().write(out, format);
    wire::text().write(out, decimalSep);
    wire::text().write(out, digitGroupSep);
    wire::character().write(out, digitGroupType);
    wire::i32().writeSince(out, type, kCurrencyTypeSinceVersion);
}

void CCurrencyInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::text().read(in, alias);
    wire::i32AsI8().read(in, mt);
    wire::text().read(in, name);
    wire::text().read(in, isoCode);
    wire::u32().read(in, flags);
    wire::text().read(in, activateDate);
    wire::i32().read(in, prec);
    wire::i32().read(in, precShow);
    wire::i32().readSince(in, extPrec, 0, kCurrencyExtPrecSinceVersion);
    wire::i32().read(in, round);
    wire::text().read(in, fullName);
    wire::text().read(in, format);
    wire::text().read(in, decimalSep);
    wire::text().read(in, digitGroupSep);
    wire::character().read(in, digitGroupType);
    wire::i32().readSince(in, type, 0, kCurrencyTypeSinceVersion);
}

std::uint64_t CCurrencyInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + 1 + 4 + 4 + 4 + 4 + 1;
    for (const CStringUtf8* text :
         {&alias, &name, &isoCode, &activateDate, &fullName, &format, &decimalSep, &digitGroupSep})
        size += wire::text().size(*text);
    if (version >= kCurrencyExtPrecSinceVersion)
        size += 4;
    if (version >= kCurrencyTypeSinceVersion)
        size += 4;
    return size;
}

CStringUtf8 CCurrencyInfo::dump(std::uint32_t version) const
{
    static constexpr struct
    {
        EFlag bit;
        const char* label;
    } kMiddleFlags[] = {
        {kAllowTableCreation, ", allw-tbl-crtn="},
        {kAllowTournamentCreation, ", allw-trn-crtn="},
        {kAllowDeposit, ", allw-deposit="},
        {kAllowP2P, ", allw-p2p="},
        {kUseRake, ", use-rake="},
        {kUseRatePoint, ", use-ratepoint="},
        {kUseCasino, ", use-casino="},
        {kActAffiliate, ", act-afflt="},
        {kRealMoneyType, ", real-mt="},
        {kAllowedMoneyType, ", allowed-mt="},
        {kPlayMoneyType, ", play-mt="},
        {kCustomMoneyType, ", custom-mt="},
        {kAllowConversionPreference, ", allw-cnv-pref="},
        {kAllowPlayerRejectLimit, ", allw-pl-rej-lim="},
        {kSecondPrizeMoneyType, ", scnd-prz-mt="},
        {kUseSystemLocale, ", use-sys-locale="},
    };

    CRecordText text("CurrencyInfo( ");
    text.number("id=", id)
        .text(", alias=", alias)
        .charCode(", mt=", mt)
        .text(", name=", name)
        .text(", fullName=", fullName)
        .text(", iso-code=", isoCode)
        .text(", format=", format)
        .digit(", active-flag=", flag(kActive))
        .digit(", default=", flag(kDefault))
        .text(", activate-date=", activateDate)
        .number(", prec=", prec)
        .number(", prec-show=", precShow);
    if (version >= kCurrencyExtPrecSinceVersion)
        text.number(", ext-prec=", extPrec);
    text.number(", round=", round);
    for (const auto& entry : kMiddleFlags)
        text.digit(entry.label, flag(entry.bit));
    text.text(", decimal-sep=", decimalSep)
        .text(", digit-group-sep=", digitGroupSep)
        .charCode(", digit-group-type=", digitGroupType)
        .digit(", only-for-exchange=", flag(kOnlyForExchange))
        .digit(", display-money-type=", flag(kDisplayMoneyType));
    if (version >= kCurrencyTypeSinceVersion)
        text.number(", type=", type);
    text.raw(" )");
    return text.take();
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
