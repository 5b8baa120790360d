#include "protocol/money/MoneyTypeSets.h"

#include <array>
#include <cstring>

namespace Vivor {

namespace {

// '_', 'T', then the money codes of "mt.money-01" to "mt.money-59".
constexpr char kMoneyTypeCodes[] = "_TRfghijklmnoqsuvwPABCDExyz1234567890!@#$%^&*<>-+=;:?,.{}[]|~";
constexpr std::size_t kMoneyTypeCount = sizeof kMoneyTypeCodes - 1;
// The money codes start after '_' and 'T'.
constexpr std::size_t kFirstCurrencyCode = 2;

static_assert(kMoneyTypeCount == 61, "61 money-type codes");

constexpr std::uint8_t kNotMoneyType = 0;
constexpr std::uint8_t kSpecialMoneyType = 1;
constexpr std::uint8_t kCurrencyMoneyType = 2;

constexpr std::array<std::uint8_t, 256> buildKinds()
{
    std::array<std::uint8_t, 256> kinds{};
    for (std::size_t i = 0; i < kMoneyTypeCount; ++i) {
        kinds[static_cast<unsigned char>(kMoneyTypeCodes[i])] =
            i < kFirstCurrencyCode ? kSpecialMoneyType : kCurrencyMoneyType;
    }
    return kinds;
}

// Built by the compiler, so any thread may read it at any time.
constexpr std::array<std::uint8_t, 256> kKinds = buildKinds();

std::uint8_t kindOf(std::int32_t code) noexcept
{
    return code >= 0 && code < 256 ? kKinds[static_cast<std::size_t>(code)] : kNotMoneyType;
}

} // namespace

bool isMoneyType(std::int32_t code) noexcept
{
    return kindOf(code) != kNotMoneyType;
}

bool isCurrencyMoneyType(std::int32_t code) noexcept
{
    return kindOf(code) == kCurrencyMoneyType;
}

std::int32_t moneyTypeFromText(const qal::base::CStringUtf8& text) noexcept
{
    if (text.empty())
        return '_';
    const auto first = static_cast<unsigned char>(text.c_str()[0]);
    return isMoneyType(first) ? first : '_';
}

const std::vector<std::int32_t>& allMoneyTypes()
{
    static const std::vector<std::int32_t> codes(kMoneyTypeCodes, kMoneyTypeCodes + kMoneyTypeCount);
    return codes;
}

} // namespace Vivor
