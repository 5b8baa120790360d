#include "gui/texts/LocalDateTimeFormats.h"
#include "gui/texts/SkinLSBase.h"

#include "game/text/StringBundle.h"
#include "support/GuiApplication.h"
#include "support/ScopedTimeZone.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The local date and time formats under real system locales. The system
// locale is read once per process from its environment, so each locale's
// table runs in a process of its own: the test below starts this program
// again with LC_ALL set and only the table test selected. Time zones are
// switched inside that process.

namespace localdatetimetest {
namespace {

using qal::base::CStringUtf8;

constexpr char kLocaleVariable[] = "VIVOR_DATETIME_TEST_LOCALE";

// POSIX zone rules, so that no zone database is needed.
constexpr char kUtc[] = "UTC0";
constexpr char kTokyo[] = "JST-9";
constexpr char kNewYork[] = "EST5EDT,M3.2.0,M11.1.0";
constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// A text source over a skin bundle of the test's own.
class CTestSkinLS : public Vivor::gui::CSkinLSBase
{
public:
    Vivor::CStringBundle& getSkinStrings() const override { return skin; }
    mutable Vivor::CStringBundle skin;
};

enum class Op { Time, Date, DateTime, SpecialDateTime, SpecialTime };

struct Row
{
    const char* locale;
    const char* zone;
    Op op;
    const char* dateTime;
    const char* format;
    const char* timeFormat;
    const char* expected;
};

const char* const kMay = "2024-05-01 12:00:00";
const char* const kNewYearsEve = "2024-12-31T23:30:00";

// Qt's locale data: en_US short/long date M/d/yy, "dddd, MMMM d, yyyy",
// time h:mm AP, "h:mm:ss AP t"; de_DE dd.MM.yy, "dddd, d. MMMM yyyy",
// HH:mm, "HH:mm:ss t"; ja_JP yyyy/MM/dd, "yyyy年M月d日dddd", H:mm,
// "H時mm分ss秒 t".
const std::vector<Row> kRows = {
    // Times: seconds pick the long format; the zone letter goes.
    {"en_US", kUtc, Op::Time, kMay, "HH:mm", "", "12:00 PM"},
    {"en_US", kUtc, Op::Time, kMay, "HH:mm:ss", "", "12:00:00 PM"},
    {"en_US", kUtc, Op::Time, kMay, "", "", "12:00:00 PM"},
    {"en_US", kTokyo, Op::Time, kMay, "HH:mm", "", "9:00 PM"},
    {"en_US", kNewYork, Op::Time, kMay, "HH:mm", "", "8:00 AM"},
    {"en_US", kBerlin, Op::Time, kMay, "HH:mm", "", "2:00 PM"},
    {"de_DE", kUtc, Op::Time, kMay, "h:mm ap", "", "12:00"},
    {"de_DE", kTokyo, Op::Time, kMay, "HH:mm:ss", "", "21:00:00"},
    {"de_DE", kNewYork, Op::Time, kMay, "HH:mm", "", "08:00"},
    {"ja_JP", kUtc, Op::Time, kMay, "HH:mm:ss", "", "12時00分00秒"},
    {"ja_JP", kNewYork, Op::Time, kMay, "HH:mm", "", "8:00"},
    {"ja_JP", kBerlin, Op::Time, kMay, "HH:mm", "", "14:00"},

    // Dates: the locale's order and separators, the format's parts.
    {"en_US", kUtc, Op::Date, kMay, "dd.MM.yyyy", "", "05/1/2024"},
    {"en_US", kUtc, Op::Date, kMay, "d MMMM", "", "May 1"},
    {"en_US", kUtc, Op::Date, kMay, "dddd d MMMM yyyy", "", "Wednesday, May 1, 2024"},
    {"en_US", kUtc, Op::Date, kMay, "ddd d MMM", "", "Wed May 1"},
    {"en_US", kUtc, Op::Date, kMay, "MM/yy", "", "05/24"},
    {"en_US", kUtc, Op::Date, kMay, "", "", "5/1/24"},
    {"en_US", kUtc, Op::Date, kNewYearsEve, "dd.MM.yyyy", "", "12/31/2024"},
    {"en_US", kTokyo, Op::Date, kNewYearsEve, "dd.MM.yyyy", "", "01/1/2025"},
    {"de_DE", kUtc, Op::Date, kMay, "dd.MM.yyyy", "", "01.05.2024"},
    {"de_DE", kUtc, Op::Date, kMay, "d MMMM", "", "1. Mai"},
    {"de_DE", kUtc, Op::Date, kMay, "dddd d MMMM yyyy", "", "Mittwoch, 1. Mai 2024"},
    {"de_DE", kUtc, Op::Date, kMay, "", "", "01.05.24"},
    {"de_DE", kTokyo, Op::Date, kNewYearsEve, "dd.MM.yyyy", "", "01.01.2025"},
    {"de_DE", kNewYork, Op::Date, kNewYearsEve, "dd.MM.yyyy", "", "31.12.2024"},
    {"ja_JP", kUtc, Op::Date, kMay, "dd.MM.yyyy", "", "2024/05/01"},
    {"ja_JP", kUtc, Op::Date, kMay, "MM/yy", "", "05/24"},
    {"ja_JP", kUtc, Op::Date, kMay, "", "", "2024/05/01"},
    {"ja_JP", kTokyo, Op::Date, kNewYearsEve, "dd.MM.yyyy", "", "2025/01/01"},

    // Date and time: joined by a space, nothing trimmed.
    {"en_US", kUtc, Op::DateTime, kMay, "dd.MM.yyyy", "HH:mm", "05/1/2024 12:00 PM"},
    {"en_US", kUtc, Op::DateTime, kMay, "", "", "5/1/24 12:00:00 PM"},
    {"en_US", kUtc, Op::DateTime, kMay, "d MMMM", "HH:mm", "May 1, 12:00 PM"},
    {"de_DE", kBerlin, Op::DateTime, kMay, "dd.MM.yyyy", "HH:mm", "01.05.2024 14:00"},
    {"ja_JP", kTokyo, Op::DateTime, kNewYearsEve, "dd.MM.yyyy", "HH:mm", "2025/01/01 8:30"},

    // Special formats, with no skin texts: "d/MMM" and "h:mm".
    {"en_US", kUtc, Op::SpecialDateTime, kMay, "", "", "May 1, 12:00 PM"},
    {"de_DE", kUtc, Op::SpecialDateTime, kMay, "", "", "1. Mai 12:00"},
    {"en_US", kNewYork, Op::SpecialTime, kMay, "", "", "8:00 AM"},
    {"de_DE", kUtc, Op::SpecialTime, kMay, "", "", "12:00"},
    {"ja_JP", kTokyo, Op::SpecialTime, kMay, "", "", "21:00"},

    // Empty, zero and unparsable date-times.
    {"en_US", kUtc, Op::SpecialDateTime, "", "", "", ""},
    {"en_US", kUtc, Op::SpecialDateTime, "0000-00-00 00:00:00", "", "", ""},
    {"en_US", kUtc, Op::SpecialTime, "0000-00-00 00:00:00", "", "", ""},
    {"en_US", kUtc, Op::Time, "0000-00-00 00:00:00", "HH:mm", "", "0000-00-00 00:00:00"},
    {"en_US", kUtc, Op::Date, "yesterday", "dd.MM.yyyy", "", "yesterday"},
    {"en_US", kUtc, Op::DateTime, "2024-13-01 12:00:00", "", "", "2024-13-01 12:00:00"},
    {"de_DE", kUtc, Op::SpecialDateTime, "later", "", "", "later"},
};

std::string run(const CTestSkinLS& source, const Row& row)
{
    switch (row.op) {
    case Op::Time:
        return source.formatLocalTime(row.dateTime, row.format).c_str();
    case Op::Date:
        return source.formatLocalDate(row.dateTime, row.format).c_str();
    case Op::DateTime:
        return source.formatLocalDateTime(row.dateTime, row.format, row.timeFormat).c_str();
    case Op::SpecialDateTime:
        return source.formatSpecialDateTime(row.dateTime).c_str();
    case Op::SpecialTime:
        return source.formatSpecialTime(row.dateTime).c_str();
    }
    return {};
}

// Set in the processes the locale test starts; empty otherwise.
std::string localeUnderTest()
{
    const char* locale = std::getenv(kLocaleVariable);
    return locale != nullptr ? locale : "";
}

#define SKIP_UNLESS_STARTED_FOR_A_LOCALE()                                                                     \
    if (localeUnderTest().empty())                                                                             \
    GTEST_SKIP() << "run by LocalDateTimeFormats.TablesUnderEachLocale in a process with its locale"

TEST(LocalDateTimeUnderLocale, Table)
{
    SKIP_UNLESS_STARTED_FOR_A_LOCALE();
    const std::string locale = localeUnderTest();
    ASSERT_EQ(QLocale::system().name().toStdString(), locale);
    CTestSkinLS source;
    int checked = 0;
    for (const Row& row : kRows) {
        if (locale != row.locale)
            continue;
        testsupport::CScopedTimeZone zone(row.zone);
        SCOPED_TRACE(std::string(row.zone) + " " + row.dateTime + " [" + row.format + "] [" + row.timeFormat + "]");
        EXPECT_EQ(run(source, row), row.expected);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(LocalDateTimeUnderLocale, FormatAdaptations)
{
    SKIP_UNLESS_STARTED_FOR_A_LOCALE();
    if (localeUnderTest() != "en_US")
        GTEST_SKIP() << "the cases name the en_US patterns";
    using Vivor::gui::adaptDateFormat;
    using Vivor::gui::adaptTimeFormat;
    struct Case
    {
        QString (*adapt)(const QString&);
        const char* format;
        const char* pattern;
    };
    const std::vector<Case> cases = {
        {adaptTimeFormat, "HH:mm:ss", "h:mm:ss AP"},
        {adaptTimeFormat, "HH:mm", "h:mm AP"},
        {adaptTimeFormat, "", "h:mm:ss AP"},
        {adaptDateFormat, "dd.MM.yyyy", "MM/d/yyyy"},
        {adaptDateFormat, "d MMMM", "MMMM d,"},
        {adaptDateFormat, "dddd d MMMM yyyy", "dddd, MMMM d, yyyy"},
        {adaptDateFormat, "ddd d MMM", "ddd MMM d,"},
        {adaptDateFormat, "d MMMM yy", "MMMM d, yy"},
        {adaptDateFormat, "MM/yy", "MM/yy"},
        {adaptDateFormat, "dd", "dd"},
        {adaptDateFormat, "", "M/d/yy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.adapt(QString::fromUtf8(c.format)).toStdString(), c.pattern) << "format " << c.format;
    EXPECT_EQ(Vivor::gui::combineDateTimeFormats("d/MMM", "h:mm").toStdString(), "MMM d, h:mm AP");
}

TEST(LocalDateTimeUnderLocale, SkinTextsDecideMonthNamesAndSpecialFormats)
{
    SKIP_UNLESS_STARTED_FOR_A_LOCALE();
    testsupport::CScopedTimeZone zone(kUtc);
    const std::string locale = localeUnderTest();
    CTestSkinLS source;

    // A month name in the system name's script replaces it; one in another
    // script does not; quotes in a name are shown as written.
    struct MonthRow
    {
        const char* locale;
        const char* name;
        const char* expected;
    };
    const std::vector<MonthRow> months = {
        {"en_US", "Mayo", "Mayo 1"},
        {"en_US", "Май", "May 1"},
        {"en_US", "Ma'y", "Ma'y 1"},
        {"de_DE", "Maimond", "1. Maimond"},
        {"de_DE", "wonnemond", "1. Mai"},
        {"de_DE", "五月", "1. Mai"},
        {"ja_JP", "五月", "年五月月1日"},
        {"ja_JP", "May", "年5月月1日"},
    };
    for (const MonthRow& row : months) {
        if (locale != row.locale)
            continue;
        source.skin.setText("common-format.month.full.5", row.name);
        EXPECT_EQ(std::string(source.formatLocalDate(kMay, "d MMMM").c_str()), row.expected) << row.name;
    }
    // Only the month of the date-time is looked up.
    source.skin.setText("common-format.month.full.5", "Mayo");
    const std::string june = source.formatLocalDate("2024-06-01 12:00:00", "d MMMM").c_str();
    EXPECT_EQ(june, locale == "en_US" ? "June 1" : locale == "de_DE" ? "1. Juni" : "年6月月1日");

    // The skin's own special formats.
    source.skin.setText("common-format.time.special", "HH:mm:ss");
    source.skin.setText("common-format.date.special", "dd.MM.yyyy");
    const std::string seconds = source.formatSpecialTime(kMay).c_str();
    const std::string combined = source.formatSpecialDateTime(kMay).c_str();
    source.skin.setText("common-format.date-time.special", "yyyy-MM-dd hh:mm");
    const std::string whole = source.formatSpecialDateTime(kMay).c_str();
    if (locale == "en_US") {
        EXPECT_EQ(seconds, "12:00:00 PM");
        EXPECT_EQ(combined, "05/1/2024 12:00:00 PM");
    } else if (locale == "de_DE") {
        EXPECT_EQ(seconds, "12:00:00");
        EXPECT_EQ(combined, "01.05.2024 12:00:00");
    } else {
        EXPECT_EQ(seconds, "12時00分00秒");
        EXPECT_EQ(combined, "2024/05/01 12時00分00秒");
    }
    // The whole special format is used as it is.
    EXPECT_EQ(whole, "2024-05-01 12:00");
}

TEST(LocalDateTimeFormats, TablesUnderEachLocale)
{
    testsupport::ensureGuiApplication("gui_tests");
    if (!localeUnderTest().empty())
        GTEST_SKIP() << "already in a locale's own process";
    for (const char* locale : {"en_US", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(locale);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale) + QStringLiteral(".UTF-8"));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale) + QStringLiteral(".UTF-8"));
        environment.insert(QString::fromLatin1(kLocaleVariable), QString::fromLatin1(locale));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), {QStringLiteral("--gtest_filter=LocalDateTimeUnderLocale.*")});
        ASSERT_TRUE(child.waitForFinished(120000)) << "the locale's process did not end";
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        // The table ran rather than skipped.
        EXPECT_TRUE(output.contains("[       OK ] LocalDateTimeUnderLocale.Table")) << output.constData();
        EXPECT_FALSE(output.contains("[  FAILED  ]")) << output.constData();
    }
}

} // namespace
} // namespace localdatetimetest
