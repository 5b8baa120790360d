// Stickers, skins and manual IP ranges.

#include "support/RecordHarness.h"

#include "protocol/records/IPGeoManualInfo.h"
#include "protocol/records/InterserverTableListCacheStickerInfo.h"
#include "protocol/records/SkinInfo.h"
#include "protocol/records/StickerInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace stickerskingeorecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TEST(StickerInfo, DefaultStickerAndItsTableListName)
{
    const CStickerInfo sticker;
    const CInterserverTableListCacheStickerInfo listed;
    const char* const dumped = "StickerInfo( id=0, tableId=0, srcPlayerId=0, destPlayerId=0, stickerProductId=0, "
                               "beginTimeStamp=, showTimeSeconds=0, active=0 )";
    for (const CStickerInfo* record : {&sticker, static_cast<const CStickerInfo*>(&listed)}) {
        EXPECT_EQ(record->serializedSize(0), 27u);
        EXPECT_EQ(hexText(recordBytes(*record, 0)),
                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        EXPECT_EQ(text(record->dump(0)), dumped);
    }
}

TEST(StickerInfo, RoundTripThroughTheTableListName)
{
    CInterserverTableListCacheStickerInfo sticker;
    sticker.id = 1;
    sticker.tableId = 2;
    sticker.srcPlayerId = 3;
    sticker.destPlayerId = 4;
    sticker.stickerProductId = 5;
    sticker.beginTimeStamp = "2025-05-05 05:05:05";
    sticker.showTimeSeconds = -10;
    sticker.active = true;
    const TBytes bytes = recordBytes(sticker, 0);
    EXPECT_EQ(bytes.size(), 27u + 19u);
    EXPECT_EQ(hexText(TBytes(bytes.end() - 5, bytes.end())), "F6 FF FF FF 01");
    CInterserverTableListCacheStickerInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(text(back.dump(0)),
              "StickerInfo( id=1, tableId=2, srcPlayerId=3, destPlayerId=4, stickerProductId=5, "
              "beginTimeStamp=2025-05-05 05:05:05, showTimeSeconds=-10, active=1 )");
}

TEST(SkinInfo, FlagBitsAndUnknownBitsTravelUnchanged)
{
    struct SRow
    {
        std::uint32_t flags;
        const char* switches;
    };
    const SRow rows[] = {
        {0, "externalLogin=0, enabled=0"},
        {1, "externalLogin=1, enabled=0"},
        {2, "externalLogin=0, enabled=1"},
        {0xFFFFFFFCu, "externalLogin=0, enabled=0"},
        {0xFFFFFFFFu, "externalLogin=1, enabled=1"},
    };
    for (const SRow& row : rows) {
        CSkinInfo skin;
        skin.id = 3;
        skin.flags = row.flags;
        skin.key = "k";
        skin.name = "Night";
        EXPECT_EQ(text(skin.dump(0)), std::string("CSkinInfo( id=3, key=k, name=Night, ") + row.switches + ")");
        const TBytes bytes = recordBytes(skin, 0);
        EXPECT_EQ(skin.serializedSize(0), bytes.size());
        EXPECT_EQ(bytes.size(), 12u + 1 + 5);
        CSkinInfo back;
        ASSERT_TRUE(readsCompletely(back, bytes, 0));
        EXPECT_EQ(back.flags, row.flags);
    }
}

TEST(IPGeoManualInfo, FlagLettersAndVarint)
{
    struct SRow
    {
        std::uint32_t flags;
        const char* letters;
        std::size_t flagBytes;
    };
    const SRow rows[] = {
        {0, "___", 1}, {5, "L_V", 1}, {7, "LRV", 1}, {2, "_R_", 1}, {200, "___", 2}, {0xFFFFFFFFu, "LRV", 5},
    };
    for (const SRow& row : rows) {
        CIPGeoManualInfo range;
        range.id = 9;
        range.flags = row.flags;
        range.ipFrom = "10.0.0.1";
        range.ipTo = "10.0.0.9";
        range.comment = "office";
        EXPECT_EQ(text(range.dump(0)), std::string("IPGeoManual( id=9, ipFrom=10.0.0.1, ipTo=10.0.0.9, flags=[") +
                                           row.letters + "], comment=office)");
        const TBytes bytes = recordBytes(range, 0);
        EXPECT_EQ(bytes.size(), 4 + row.flagBytes + 6 + 8 + 8 + 6);
        EXPECT_EQ(range.serializedSize(0), bytes.size());
        CIPGeoManualInfo back;
        ASSERT_TRUE(readsCompletely(back, bytes, 0));
        EXPECT_EQ(back.flags, row.flags);
        EXPECT_EQ(text(back.comment), "office");
    }
}

TEST(IPGeoManualInfo, DefaultRecord)
{
    const CIPGeoManualInfo range;
    EXPECT_EQ(hexText(recordBytes(range, 0)), "00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(text(range.dump(0)), "IPGeoManual( id=0, ipFrom=, ipTo=, flags=[___], comment=)");
}

} // namespace
} // namespace stickerskingeorecordstest
