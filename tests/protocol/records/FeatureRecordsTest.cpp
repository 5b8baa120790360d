// Player and club feature records: wire form, sizes and the compact log texts
// that name the feature type through its converter.

#include "support/RecordHarness.h"

#include "protocol/records/ClubFeatureInfo.h"
#include "protocol/records/PlayerFeatureInfo.h"
#include "protocol/text/ValueKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace featurerecordstest {
namespace {

// The built-in items of the two feature converters, as the program's
// converters hold them.
class CFeatureKeys : public IValueKeySource
{
public:
    qal::base::CStringUtf8 valueKey(const char* converterName, std::int32_t value) const override
    {
        if (std::strcmp(converterName, kPlayerFeatureTypeConverter) == 0) {
            if (value == 'X')
                return "pft.unknown";
            if (value == 'R')
                return "pft.rabbit-hunting";
        }
        if (std::strcmp(converterName, kClubFeatureTypeConverter) == 0) {
            if (value == 'X')
                return "cft.unknown";
            if (value == 'L')
                return "cft.level";
        }
        return kDefaultValueKey;
    }
};

class FeatureRecords : public ::testing::Test
{
protected:
    void SetUp() override { setValueKeySource(&m_keys); }
    void TearDown() override { setValueKeySource(nullptr); }

private:
    CFeatureKeys m_keys;
};

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TEST_F(FeatureRecords, DefaultPlayerFeature)
{
    const CPlayerFeatureInfo feature;
    EXPECT_EQ(text(feature.dumpCompact()),
              "plr=0, FT=pft.unknown, on=0, exp=0000-00-00 00:00:00, expc=0, icon=, param=0");
    EXPECT_EQ(text(feature.dump(412)),
              "CPlayerFeatureInfo( plr=0, FT=pft.unknown, on=0, exp=0000-00-00 00:00:00, expc=0, icon=, param=0 )");
    // 18 fixed bytes and the 19 of the zero date-time.
    EXPECT_EQ(feature.serializedSize(412), 18u + 19u);
    EXPECT_EQ(hexText(recordBytes(feature, 412)),
              "00 00 00 00 58 00 13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 "
              "00 00 00 00 00 00 00 00 00 00");
}

TEST_F(FeatureRecords, PlayerFeatureRoundTrip)
{
    CPlayerFeatureInfo feature;
    feature.playerId = 0x01020304;
    feature.featureType = 'R';
    feature.on = true;
    feature.expiration = "2025-03-04 05:06:07";
    feature.expirationCount = 9;
    feature.icon = "rh.png";
    feature.param = 300;
    const TBytes bytes = recordBytes(feature, 412);
    EXPECT_EQ(bytes.size(), feature.serializedSize(412));

    CPlayerFeatureInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(text(back.dumpCompact()),
              "plr=16909060, FT=pft.rabbit-hunting, on=1, exp=2025-03-04 05:06:07, expc=9, icon=rh.png, param=300");
}

TEST_F(FeatureRecords, AnyNonZeroFlagByteReadsAsOn)
{
    CPlayerFeatureInfo feature;
    TBytes bytes = recordBytes(feature, 412);
    bytes[5] = 0x7F;
    CPlayerFeatureInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_TRUE(back.on);
}

TEST_F(FeatureRecords, ClubFeatureTextsAndSize)
{
    CClubFeatureInfo feature;
    feature.clubId = 7;
    feature.featureType = 'L';
    feature.lvl = 3;
    feature.lcmmgr = 4;
    feature.lcmmbr = 500;
    feature.latju = true;
    EXPECT_EQ(text(feature.dump(0)),
              "CClubFeatureInfo( clb=7, FT=cft.level, on=0, exp=0000-00-00 00:00:00, expc=0, lvl=3, lcmmgr=4, "
              "lcmmbr=500, latcu=0, latju=1 )");
    EXPECT_EQ(feature.serializedSize(0), 26u + 19u);

    CClubFeatureInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(feature, 0), 0));
    EXPECT_EQ(text(back.dump(0)), text(feature.dump(0)));
}

TEST_F(FeatureRecords, UnknownTypeCodesShowTheDefaultKey)
{
    CPlayerFeatureInfo player;
    player.featureType = 'Q';
    CClubFeatureInfo club;
    club.featureType = 'R';
    EXPECT_NE(text(player.dumpCompact()).find(", FT=default, "), std::string::npos);
    EXPECT_NE(text(club.dumpCompact()).find(", FT=default, "), std::string::npos);
}

TEST_F(FeatureRecords, LongIconTakesAFourByteLength)
{
    CPlayerFeatureInfo feature;
    feature.expiration = "";
    feature.icon = std::string(0x8000, 'i').c_str();
    EXPECT_EQ(feature.serializedSize(0), 18u + 2u + 0x8000u);
    EXPECT_EQ(recordBytes(feature, 0).size(), feature.serializedSize(0));
}

} // namespace
} // namespace featurerecordstest
