// The built-in permission lists by kind.

#include "game/permissions/DefaultPermissions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Vivor;

namespace {

std::vector<std::uint32_t> range(std::uint32_t first, std::uint32_t last)
{
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<std::uint32_t> joined(std::initializer_list<std::vector<std::uint32_t>> parts)
{
    std::vector<std::uint32_t> ids;
    for (const auto& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

TEST(DefaultPermissions, KindZeroInFull)
{
    const std::vector<std::uint32_t> expected = joined({
        range(1, 5),
        range(31, 37),
        {91, 94, 95},
        range(100, 144),
        {499, 500},
        // Game types 34 and 35, '6' and '7', then 'A' to 'd'.
        {234, 235, 254, 255},
        range(265, 300),
    });
    ASSERT_EQ(expected.size(), 102u);
    for (int call = 0; call < 3; ++call) {
        const std::vector<std::uint32_t>& ids = defaultPermissionIds(0);
        EXPECT_EQ(ids, expected) << "call " << call;
        EXPECT_EQ(ids.front(), 1u);
        EXPECT_EQ(ids.back(), 300u);
    }
    EXPECT_EQ(&defaultPermissionIds(0), &defaultPermissionIds(0));
}

TEST(DefaultPermissions, OtherKinds)
{
    const std::vector<std::uint32_t> kinds2And12{1001, 1002, 1003, 1007, 1008, 1009, 1010, 1011};
    const std::vector<std::uint32_t> kinds3And13{2001, 2002, 2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011};
    EXPECT_EQ(defaultPermissionIds(2), kinds2And12);
    EXPECT_EQ(&defaultPermissionIds(2), &defaultPermissionIds(12));
    EXPECT_EQ(defaultPermissionIds(3), kinds3And13);
    EXPECT_EQ(defaultPermissionIds(13), kinds3And13);
    EXPECT_EQ(defaultPermissionIds(14), (std::vector<std::uint32_t>{3001}));
    for (std::uint32_t kind : {1u, 4u, 11u, 15u, 0xFFFFFFFFu})
        EXPECT_TRUE(defaultPermissionIds(kind).empty()) << kind;
}

} // namespace
