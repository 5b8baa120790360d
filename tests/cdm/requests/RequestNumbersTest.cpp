#include "cdm/clubs/ByteCodeField.h"
#include "cdm/clubs/UnionTransferAmount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Vivor::cdm::byteCodeField;
using Vivor::cdm::unionTransferAmount;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct CAmountCase
{
    std::int64_t amount;
    bool claimBack;
    std::int64_t sent;
};

TEST(UnionTransferAmount, ClaimBackSendsTheNegation)
{
    const CAmountCase cases[] = {
        {500, false, 500},
        {500, true, -500},
        {-500, true, 500},
        {0, true, 0},
        {kMax, true, -kMax},
        {kMax, false, kMax},
        // The one value without a positive twin wraps to itself, as the 64-bit
        // field would; no undefined behaviour (the sanitizer build checks).
        {kMin, true, kMin},
        {kMin, false, kMin},
    };
    for (const CAmountCase& c : cases)
        EXPECT_EQ(unionTransferAmount(c.amount, c.claimBack), c.sent) << c.amount << " " << c.claimBack;
}

TEST(ByteCodeField, WidensWithoutSign)
{
    struct CCodeCase
    {
        char code;
        std::uint32_t field;
    };
    const CCodeCase cases[] = {
        {'A', 65}, // agent role
        {'S', 83}, // agent type
        {'X', 88}, // the catalog's default
        {'M', 77},
        {static_cast<char>(0xE9), 0xE9u}, // a byte above 0x7F stays one byte
        {static_cast<char>(0xFF), 0xFFu},
        {'\0', 0},
    };
    for (const CCodeCase& c : cases)
        EXPECT_EQ(byteCodeField(c.code), c.field) << static_cast<int>(c.code);
    static_assert(byteCodeField('A') == 65u);
}

} // namespace
