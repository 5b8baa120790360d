#include "config/common/CommonHelpers.h"

#include "config/common/VivorConfiguration.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TournamentInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Vivor::common;
using qal::base::CStringUtf8;

TEST(CommonHelpersTest, TrailingNewline)
{
    EXPECT_EQ(withTrailingNewline("abc"), "abc\n");
    EXPECT_EQ(withTrailingNewline("abc\n"), "abc\n");
    EXPECT_EQ(withTrailingNewline(""), "");
}

TEST(CommonHelpersTest, ReplaceAllNeverSearchesInsertedText)
{
    struct SCase
    {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const SCase cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, {"aaa", "", "x", "aaa"},  {"a-b-c", "-", "", "abc"},
        {"abab", "ab", "b", "bb"},    {"xyz", "q", "r", "xyz"}, {"ünï ünï", "ï", "i", "üni üni"},
    };
    for (const SCase& c : cases) {
        CStringUtf8 text(c.text);
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(CommonHelpersTest, UrlSchemeIsLettersOnly)
{
    struct SCase
    {
        const char* url;
        const char* scheme;
    };
    const SCase cases[] = {
        {"poker://table/1", "poker"},
        {"https://a.b/c", "https"},
        {"svn+ssh://host/repo", ""},
        {"h323:user@host", ""},
        {"/path/only", ""},
        {"a.b/v1", ""},
        {"localhost:8080", "localhost"},
        {"", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(urlScheme(c.url), c.scheme) << c.url;
}

TEST(CommonHelpersTest, RoundToIntRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(0.49999999999999994), 0);
    EXPECT_EQ(roundToInt(-0.0), 0);
    EXPECT_EQ(roundToInt(1.4), 1);
    EXPECT_TRUE(toBool(-1));
    EXPECT_FALSE(toBool(0));
}

TEST(CommonHelpersTest, AvatarPathsAndUrls)
{
    EXPECT_EQ(avatarImagePath(123456), "456/123456.png");
    EXPECT_EQ(avatarImagePath(7), "7/7.png");
    EXPECT_EQ(avatarImagePath(1000), "0/1000.png");
    EXPECT_EQ(avatarUrl("https://cdn", 7), "https://cdn/avatars/7/7.png");
    EXPECT_EQ(avatarUrl("https://cdn/avatars", 7), "https://cdn/avatars/7/7.png");
    EXPECT_EQ(avatarUrl("https://cdn/avatars/", 7), "https://cdn/avatars/7/7.png");
}

TEST(CommonHelpersTest, PlatformFolders)
{
    CStringUtf8 documents = "unchanged";
    if (documentsFolder(documents)) {
        EXPECT_NE(documents, "unchanged");
    } else {
        EXPECT_EQ(documents, "unchanged");
    }
    CStringUtf8 pictures;
    if (picturesFolder(pictures)) {
        EXPECT_FALSE(pictures.empty());
    }
}

TEST(CommonHelpersTest, UtcDateTimeTexts)
{
    EXPECT_FALSE(parseUtcDateTime("").isValid());
    EXPECT_FALSE(parseUtcDateTime("0000-00-00 00:00:00").isValid());
    EXPECT_FALSE(parseUtcDateTime("not a date").isValid());
    const QDateTime parsed = parseUtcDateTime("2024-03-05T10:20:30");
    ASSERT_TRUE(parsed.isValid());
    EXPECT_EQ(parsed.toUTC(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC));

    setenv("TZ", "UTC", 1);
    EXPECT_EQ(formatDateTimeText(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC)), "2024-03-05 10:20:30Z");
}

TEST(CommonHelpersTest, PinnedToTopOnlyForTheNumberOne)
{
    struct SCase
    {
        const char* value; // nullptr: no attribute
        bool pinned;
    };
    for (const SCase& c : {SCase{"1", true}, SCase{"2", false}, SCase{"x", false}, SCase{nullptr, false}}) {
        Vivor::CTournamentInfo tournament;
        if (c.value != nullptr)
            tournament.setAttribute("pinToTop", c.value);
        EXPECT_EQ(isPinnedToTop(tournament), c.pinned) << (c.value ? c.value : "none");
    }
}

TEST(CommonHelpersTest, SeatRatingIndexFollowsTheLevelSwitch)
{
    struct SCase
    {
        bool levelAsRating;
        std::uint32_t level;
        std::uint32_t rating;
        int index;
    };
    bool& levelAsRating = Vivor::common::CVivorConfiguration::instance().m_usePlayerLevelAsRaiting;
    const bool saved = levelAsRating;
    for (const SCase& c : {SCase{false, 4, 7, 7}, SCase{true, 4, 7, 5}, SCase{true, 0, 7, 1}, SCase{false, 3, 0, 0}}) {
        levelAsRating = c.levelAsRating;
        Vivor::CClientSeat seat;
        seat.level = c.level;
        seat.pr = c.rating;
        EXPECT_EQ(seatRatingIndex(seat), c.index) << c.levelAsRating << " " << c.level << " " << c.rating;
    }
    levelAsRating = saved;
}

} // namespace
