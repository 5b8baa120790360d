#include "core/platform/GeometryText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace geometrytexttest {
namespace {

using namespace Vivor::cc;

TEST(GeometryTextTest, PointsAndSizesAreTwoNumbersInParentheses)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct
    {
        std::int32_t first;
        std::int32_t second;
        const char* text;
    } rows[] = {
        {0, 0, "(0, 0)"},
        {-5, 12, "(-5, 12)"},
        {kMin, kMax, "(-2147483648, 2147483647)"},
    };
    for (const auto& row : rows) {
        EXPECT_STREQ(pointText(row.first, row.second).c_str(), row.text);
        EXPECT_STREQ(sizeText(row.first, row.second).c_str(), row.text);
    }
}

} // namespace
} // namespace geometrytexttest
