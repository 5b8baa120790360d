#include "protocol/money/MoneyText.h"

#include "base/format/FormatText.h"

#include <cmath>
#include <limits>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// One allocation serves the text of any amount.
constexpr std::size_t kMoneyTextCapacity = 256;

bool isDecimalDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// Whether a separator goes between the digit k (1-based) and the next one of
// a run of n digits.
bool separatorAfter(std::size_t k, std::size_t n, char groupType) noexcept
{
    const std::size_t right = n - k;
    switch (groupType) {
    case 'A':
        return right > 0 && right % 3 == 0;
    case 'B':
        return right == 3;
    case 'C':
        return right >= 3 && (right - 3) % 2 == 0;
    default:
        return false;
    }
}

// The thousands form of a magnitude: the whole units rounded, then shown in
// thousands with one rounded decimal, a rounded decimal of 10 carrying over.
// False when the rounded whole part is 999 or less.
bool appendThousands(CStringUtf8& text, std::uint64_t magnitude, std::int64_t multiplier,
                     const CStringUtf8& decimalSep)
{
    const long long whole = roundHalfUp(static_cast<double>(magnitude) / static_cast<double>(multiplier));
    if (whole <= 999)
        return false;
    long long thousands = whole / 1000;
    long long tenth = roundHalfUp(static_cast<double>(whole % 1000) / 100.0);
    if (tenth == 10) {
        ++thousands;
        tenth = 0;
    }
    text.append(CStringUtf8::fromInt64(thousands));
    if (tenth != 0) {
        text.append(decimalSep);
        text.append(CStringUtf8::fromInt64(tenth));
    }
    return true;
}

void appendPlain(CStringUtf8& text, const CCurrencyInfo& currency, std::uint64_t magnitude, bool showLeadingZero,
                 bool showZeroFraction)
{
    const auto multiplier = static_cast<std::uint64_t>(currency.multiplier());
    const std::uint64_t whole = magnitude / multiplier;
    // Below 10^prec, so it fits the signed form; the result is read back
    // unsigned since a precShow beyond 18 may scale it past the signed range.
    const auto fraction =
        static_cast<std::uint64_t>(currency.toShownPrecision(static_cast<long long>(magnitude % multiplier)));

    if (fraction == 0) {
        text.append(CStringUtf8::fromUInt64(whole));
        if (showZeroFraction) {
            text.append(currency.decimalSep);
            text.append(currency.fractionLeadingZeros(0));
        }
        return;
    }
    if (whole != 0 || showLeadingZero)
        text.append(CStringUtf8::fromUInt64(whole));
    text.append(currency.decimalSep);
    text.append(currency.fractionLeadingZeros(fraction));
    text.append(CStringUtf8::fromUInt64(fraction));
}

} // namespace

CStringUtf8 formatMoneyText(const CCurrencyInfo& currency, long long amount, bool applyFormat, bool showLeadingZero,
                            bool showZeroFraction, const CStringUtf8& thousandsTemplate)
{
    CStringUtf8 text(kMoneyTextCapacity);
    // The magnitude in unsigned arithmetic, so that the most negative amount
    // has one too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(amount);
    if (amount < 0) {
        text.append("-");
        magnitude = 0 - magnitude;
    }

    const bool inThousands = !thousandsTemplate.empty() &&
        appendThousands(text, magnitude, currency.multiplier(), currency.decimalSep);
    if (!inThousands)
        appendPlain(text, currency, magnitude, showLeadingZero, showZeroFraction);

    text = groupDigits(text, currency.digitGroupSep, currency.digitGroupType);
    if (inThousands)
        text = qal::base::formatText(thousandsTemplate, text);
    if (applyFormat)
        text = qal::base::formatText(currency.format, text);
    return text;
}

CStringUtf8 groupDigits(const CStringUtf8& text, const CStringUtf8& separator, char groupType)
{
    const char* runBegin = text.begin();
    while (runBegin != text.end() && !isDecimalDigit(*runBegin))
        runBegin = CStringUtf8::nextChar(runBegin);
    if (runBegin == text.end())
        return text;
    const char* runEnd = runBegin;
    while (runEnd != text.end() && isDecimalDigit(*runEnd))
        ++runEnd;

    const auto digits = static_cast<std::size_t>(runEnd - runBegin);
    CStringUtf8 grouped(text.size() + digits * separator.size() + 1);
    grouped.append(text.begin(), runBegin);
    for (std::size_t k = 1; k <= digits; ++k) {
        grouped.append(runBegin + k - 1, runBegin + k);
        if (separatorAfter(k, digits, groupType))
            grouped.append(separator);
    }
    grouped.append(runEnd, text.end());
    return grouped;
}

long long roundHalfUp(double value) noexcept
{
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    if (value - whole >= 0.5)
        whole += 1.0;
    // 2^63 is exactly representable; anything at or above it has no value.
    constexpr double kLimit = 9223372036854775808.0;
    if (whole >= kLimit)
        return std::numeric_limits<long long>::max();
    if (whole < -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
}

} // namespace Vivor
