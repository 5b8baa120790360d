#pragma once

// The description of one currency as the server sends it: identity, names,
// stored and shown precision, separators, digit grouping, the money text
// template and a word of one-bit flags.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The protocol versions from which the currency record carries extPrec and type.
constexpr std::uint32_t kCurrencyExtPrecSinceVersion = 280;
constexpr std::uint32_t kCurrencyTypeSinceVersion = 378;

// The largest power of ten a 64-bit amount can hold.
constexpr int kMaxPrecision = 18;

// 10^n for n in 0..18, else 1 (n taken as unsigned, so negatives give 1).
std::int64_t powerOfTen(std::int64_t n) noexcept;
// The n in 0..18 with 10^n == multiplier; 19 when there is none.
int precisionOfMultiplier(std::int64_t multiplier) noexcept;

class CCurrencyInfo : public ISerializable
{
public:
    // The bits of flags. Bits 18 and 21-31 carry no meaning here; bits 21-31
    // travel as received and do not count in equality.
    enum EFlag : unsigned {
        kActive = 0,
        kAllowTableCreation = 1,
        kAllowTournamentCreation = 2,
        kAllowDeposit = 3,
        kAllowP2P = 4,
        kUseRake = 5,
        kUseRatePoint = 6,
        kUseCasino = 7,
        kActAffiliate = 8,
        kRealMoneyType = 9,
        kAllowedMoneyType = 10,
        kPlayMoneyType = 11,
        kCustomMoneyType = 12,
        kAllowConversionPreference = 13,
        kAllowPlayerRejectLimit = 14,
        kSecondPrizeMoneyType = 15,
        kUseSystemLocale = 16,
        kDefault = 17,
        kUnlabelled = 18,
        kOnlyForExchange = 19,
        kDisplayMoneyType = 20,
    };
    static constexpr std::uint32_t kDefaultFlags = 0x13E;
    // Bits 0 to 20.
    static constexpr std::uint32_t kKnownFlagsMask = 0x1FFFFF;

    // In wire order: id, alias, mt, name, isoCode, flags, activateDate, prec,
    // precShow, extPrec (from version 280), round, fullName, format,
    // decimalSep, digitGroupSep, digitGroupType, type (from version 378).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool flag(EFlag bit) const noexcept { return (flags >> bit) & 1u; }
    void setFlag(EFlag bit, bool on) noexcept;

    // 10^prec, 1 when prec lies outside 0..18.
    std::int64_t multiplier() const noexcept { return powerOfTen(prec); }
    // n when it lies in 0..18, else 0.
    static int clampPrecision(int n) noexcept;
    // An amount rescaled from prec to precShow fraction digits; surplus digits
    // are cut, toward zero.
    std::int64_t toShownPrecision(std::int64_t amount) const noexcept;
    // The zeros that bring a fraction value below 10^precShow to precShow
    // digits ("" when it already has them or more).
    const char* fractionLeadingZeros(std::uint64_t fraction) const noexcept;

    // Every field; of flags only bits 0 to 20.
    bool operator==(const CCurrencyInfo& other) const;
    bool operator!=(const CCurrencyInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    qal::base::CStringUtf8 alias;
    // Money type code; a byte of 0x80 or more is held sign-extended.
    std::int32_t mt = '_';
    qal::base::CStringUtf8 name;
    qal::base::CStringUtf8 isoCode;
    qal::base::CStringUtf8 activateDate;
    qal::base::CStringUtf8 fullName;
    // Template of the money text; "%1" stands for the number.
    qal::base::CStringUtf8 format = "%1";
    // Stored precision: amounts are in units of 10^-prec.
    std::int32_t prec = 0;
    // Fraction digits the money text shows.
    std::int32_t precShow = 0;
    std::int32_t extPrec = 0;
    std::int32_t round = 0;
    qal::base::CStringUtf8 decimalSep = ".";
    qal::base::CStringUtf8 digitGroupSep;
    // 'A', 'B' or 'C'; any other letter groups nothing.
    char digitGroupType = '_';
    std::int32_t type = 0;
    std::uint32_t flags = kDefaultFlags;
};

// The same record under the type of the interserver currency cache messages.
class CInterserverCurrencyCacheCurrencyInfo : public CCurrencyInfo
{
};

} // namespace Vivor
