#include "core/settings/FavoriteSeats.h"
#include "core/settings/FavoriteTables.h"
#include "core/settings/SettingsSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

using namespace Vivor::cc;
using qal::base::CStringUtf8;

namespace favoritestest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// The user settings of the tests live in a temporary folder.
class FavoritesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrav"));
        QCoreApplication::setApplicationName(QStringLiteral("Favourites Test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    }

    static void writeUserSetting(const char* key, const char* value)
    {
        CSettingsSession session = openSettings();
        settingsSetString(session, key, value);
        closeSettings(session);
    }

    QTemporaryDir m_folder;
};

TEST_F(FavoritesTest, SeatTexts)
{
    const struct
    {
        const char* text;
        const char* loaded;
    } rows[] = {
        {"6:3 9:0", "6:3 9:0"},
        {"9:0 6:3", "6:3 9:0"},
        {"6:3  9:0", "6:3 9:0"},          // the empty piece is skipped
        {"6 6:3 x:1 9:y 9:0", "6:3 9:0"}, // no colon, size or seat not a number
        {"6:3 6:4", "6:4"},               // the later piece wins
        {"6:3:7", "6:3"},                 // parts after the second are ignored
        {"-2:1", "-2:1"},
        {"6:-1", ""},
        {"6:3 6:255", ""}, // 255 is no seat
        {"6:4294967296", ""},
    };
    for (const auto& row : rows) {
        CFavoriteSeats seats;
        seats.load(row.text);
        EXPECT_EQ(str(seats.toText()), row.loaded) << row.text;
    }
}

TEST_F(FavoritesTest, SeatsBothWays)
{
    CFavoriteSeats seats;
    seats.setSeat(9, 0);
    seats.setSeat(6, 3);
    EXPECT_EQ(str(seats.toText()), "6:3 9:0");
    CFavoriteSeats back;
    back.load(seats.toText());
    EXPECT_EQ(back.getSeat(6), 3u);
    EXPECT_EQ(back.getSeat(9), 0u);
    EXPECT_EQ(back.getSeat(2), CFavoriteSeats::kNoSeat);

    back.setSeat(2, CFavoriteSeats::kNoSeat);
    EXPECT_EQ(str(back.toText()), "6:3 9:0");
    back.setSeat(6, CFavoriteSeats::kNoSeat);
    EXPECT_EQ(str(back.toText()), "9:0");
}

TEST_F(FavoritesTest, TableTexts)
{
    const struct
    {
        const char* text;
        const char* loaded;
    } rows[] = {
        {"5;;7;", "5;7"},
        {"7;5;7", "5;7"},
        {"5;x;-3;4294967296;9", "5;9"},
        {";", ""},
    };
    for (const auto& row : rows) {
        CFavoriteTables tables;
        tables.load(row.text);
        EXPECT_EQ(str(tables.toText()), row.loaded) << row.text;
    }
}

TEST_F(FavoritesTest, TableChanges)
{
    CFavoriteTables tables;
    tables.add(0);
    EXPECT_EQ(str(tables.toText()), "");
    tables.add(12);
    tables.add(3);
    tables.add(12);
    EXPECT_EQ(str(tables.toText()), "3;12");
    EXPECT_TRUE(tables.contains(12));
    tables.remove(12);
    tables.remove(99);
    EXPECT_FALSE(tables.contains(12));
    EXPECT_EQ(str(tables.toText()), "3");
    tables.clear();
    EXPECT_TRUE(tables.tables().empty());
}

TEST_F(FavoritesTest, EmptyServerTextFallsBackToTheLegacySettings)
{
    CFavoriteSeats seats;
    seats.setSeat(2, 1);
    seats.load("");
    EXPECT_EQ(str(seats.toText()), "");
    CFavoriteTables tables;
    tables.add(8);
    tables.load("");
    EXPECT_EQ(str(tables.toText()), "");

    writeUserSetting("FavoriteSeat", "9:0 6:3");
    writeUserSetting("FavoriteTable", "7;5");
    seats.load("");
    EXPECT_EQ(str(seats.toText()), "6:3 9:0");
    tables.load("");
    EXPECT_EQ(str(tables.toText()), "5;7");

    // A server text wins over the settings.
    seats.load("4:1");
    EXPECT_EQ(str(seats.toText()), "4:1");
    tables.load("11");
    EXPECT_EQ(str(tables.toText()), "11");
}

} // namespace
} // namespace favoritestest
