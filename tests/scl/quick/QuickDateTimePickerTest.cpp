// The quick date-time picker in a real QQuickWindow: the popup opened by a
// click, its wheels turned to the value, the wheels' rows written back as the
// popup closes, the listener told only of the player's changes, the texts of
// the value, and how the picker and its popup look.

#include "QuickFixture.h"

#include "base/datetime/TimeSource.h"
#include "config/common/QtText.h"
#include "scl/datetime/PickerTimeZone.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/quick/QuickDateTimePicker.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quickdatetimepickertest {
namespace {

using Vivor::scl::CImage;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickDateTimePicker;
using Vivor::scl::IDateTimePicker;
using Vivor::scl::QtQuickDateTimePicker;

std::string str(const qal::base::CStringUtf8& text)
{
    return text.c_str();
}

// What the listener heard, in order, each with the value it read then.
class CScriptedListener : public Vivor::scl::IDateTimePickerEvents
{
public:
    void dateTimeChanged(IDateTimePicker* picker) override { heard(picker, "dateTime"); }
    void dateChanged(IDateTimePicker* picker) override { heard(picker, "date"); }
    void timeChanged(IDateTimePicker* picker) override { heard(picker, "time"); }

    std::vector<std::string> calls;
    // Run after each call; may destroy the picker.
    std::function<void()> onCall;

private:
    void heard(IDateTimePicker* picker, const char* what)
    {
        calls.push_back(std::string(what) + " " + str(picker->dateTimeTextIso()));
        if (onCall)
            onCall();
    }
};

// Always the same moment.
class CFixedClock : public qal::base::ITimeSource
{
public:
    explicit CFixedClock(const char* now) : m_now(now) {}
    qal::base::CStringUtf8 currentTime() const override { return m_now; }
    std::int64_t timeOffset() const override { return 0; }
    void advance(double /*seconds*/) override {}

private:
    qal::base::CStringUtf8 m_now;
};

// A picker whose formats a test chooses.
// Runs its action when the signal it is connected to comes.
class CShowWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CShowWatcher(std::function<void()> action) : m_action(std::move(action)) {}

public slots:
    void onShow() { m_action(); }

private:
    std::function<void()> m_action;
};

class CFormattedPicker : public CQuickDateTimePicker
{
public:
    using CQuickDateTimePicker::CQuickDateTimePicker;

    void useFormats(const char* dateFormat, const char* timeFormat)
    {
        m_dateFormat = dateFormat;
        m_timeFormat = timeFormat;
        m_dateTimeFormat = m_dateFormat;
        m_dateTimeFormat.append(" ");
        m_dateTimeFormat.append(m_timeFormat);
        applyDisplayFormat();
    }
};

// A strip of one column whose rows have the given colours.
CImage strip(int width, int height, const std::vector<QColor>& rows)
{
    QPixmap pixmap(width, height * static_cast<int>(rows.size()));
    QPainter painter(&pixmap);
    for (std::size_t row = 0; row < rows.size(); ++row)
        painter.fillRect(0, height * static_cast<int>(row), width, height, rows[row]);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class QuickDateTimePickerTest : public quickfixture::CQuickFixture
{
protected:
    void SetUp() override
    {
        CQuickFixture::SetUp();
        m_savedLocale = QLocale();
        QLocale::setDefault(QLocale(QStringLiteral("en_AU")));
        Vivor::scl::setPickerTimeZone(QTimeZone(2 * 3600));
        // Today is 1 June 2024 in the picker zone.
        qal::base::setTimeSource(std::make_unique<CFixedClock>("2024-06-01 10:00:00"));
        QCursor::setPos(QPoint(2000, 2000));
    }

    void TearDown() override
    {
        qal::base::setTimeSource(nullptr);
        Vivor::scl::setPickerTimeZone(QTimeZone());
        QLocale::setDefault(m_savedLocale);
        CQuickFixture::TearDown();
    }

    // A picker at (20, 20), 160 x 30, in the mode and formats.
    std::unique_ptr<CFormattedPicker> makePicker(int mode, const char* dateFormat = "d/M/yy",
                                                 const char* timeFormat = "h:mm:ss AP",
                                                 const CPosition& position = CPosition(20, 20, 160, 30))
    {
        auto picker = std::make_unique<CFormattedPicker>(&m_listener, mode);
        picker->create(m_hostWindow.get(), position, Vivor::scl::CFont(), 0, 5);
        EXPECT_TRUE(picker->isWindow());
        picker->useFormats(dateFormat, timeFormat);
        quickfixture::processEvents();
        return picker;
    }

    static QtQuickDateTimePicker* wrapperOf(CQuickDateTimePicker& picker)
    {
        return picker.quickControl<QtQuickDateTimePicker>();
    }

    static QQuickItem* wheel(CQuickDateTimePicker& picker, const char* name)
    {
        return wrapperOf(picker)->tumbler(name);
    }

    static int rowOf(CQuickDateTimePicker& picker, const char* name)
    {
        QQuickItem* found = wheel(picker, name);
        return found != nullptr ? found->property("currentIndex").toInt() : -100;
    }

    static void turn(CQuickDateTimePicker& picker, const char* name, int index)
    {
        QQuickItem* found = wheel(picker, name);
        ASSERT_NE(found, nullptr) << name;
        found->setProperty("currentIndex", index);
        // The wheel's view shows the row, as after a spin of the player's.
        const int centre = 1;
        EXPECT_TRUE(QMetaObject::invokeMethod(found, "positionViewAtIndex", Q_ARG(int, index),
                                              QGenericArgument("PositionMode", &centre)));
    }

    static bool isOpen(CQuickDateTimePicker& picker)
    {
        QObject* popup = wrapperOf(picker)->popup();
        return popup != nullptr && popup->property("opened").toBool();
    }

    // A click on the picker's middle, as the player makes it.
    void open(CQuickDateTimePicker& picker)
    {
        const CPosition where = picker.windowRect();
        const QPoint middle(where.x + where.width / 2, where.y + where.height / 2);
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, middle);
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, middle);
        ASSERT_TRUE(quickfixture::waitUntil([&] { return isOpen(picker); }));
    }

    // A press in the window's corner, outside any popup.
    void pressOutside()
    {
        const QPoint corner(m_host->width() - 3, m_host->height() - 3);
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, corner);
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, corner);
    }

    // A press outside the popup closes it, as the player does.
    void closeByPressOutside(CQuickDateTimePicker& picker)
    {
        pressOutside();
        ASSERT_TRUE(quickfixture::waitUntil([&] {
            QObject* popup = wrapperOf(picker)->popup();
            return popup != nullptr && !popup->property("visible").toBool();
        }));
        quickfixture::processEvents();
    }

    CScriptedListener m_listener;
    QLocale m_savedLocale;
};

TEST_F(QuickDateTimePickerTest, TheFactoryBuildsTheQuickPickerWithTheWheelsOfItsMode)
{
    std::unique_ptr<IDateTimePicker> made(
        IDateTimePicker::createInstance(Vivor::scl::wsQuick, &m_listener, Vivor::scl::dtmDate));
    ASSERT_NE(dynamic_cast<CQuickDateTimePicker*>(made.get()), nullptr);

    struct SRow
    {
        const char* name;
        int mode;
        const char* timeFormat;
        std::vector<const char*> shown;
    };
    const SRow rows[] = {
        {"date", Vivor::scl::dtmDate, "h:mm:ss AP", {"dayTumbler", "monthTumbler", "yearTumbler"}},
        {"date and time, 12 h", Vivor::scl::dtmDateTime, "h:mm:ss AP",
         {"dateTumbler", "hourTumbler", "minsTumbler", "amPmTumbler"}},
        {"time, 24 h", Vivor::scl::dtmTime, "HH:mm:ss", {"hourTumbler", "minsTumbler"}},
    };
    const char* const all[] = {"dayTumbler",  "monthTumbler", "yearTumbler", "dateTumbler",
                               "hourTumbler", "minsTumbler",  "amPmTumbler"};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto picker = makePicker(row.mode, "d/M/yy", row.timeFormat);
        open(*picker);
        for (const char* name : all) {
            QQuickItem* found = wheel(*picker, name);
            ASSERT_NE(found, nullptr) << name;
            const bool shown = std::find_if(row.shown.begin(), row.shown.end(), [&](const char* wanted) {
                                   return std::string(wanted) == name;
                               }) != row.shown.end();
            EXPECT_EQ(found->isVisible(), shown) << name;
            // A hidden wheel holds no entries.
            EXPECT_EQ(found->property("count").toInt() > 0, shown) << name;
        }
        closeByPressOutside(*picker);
    }
}

TEST_F(QuickDateTimePickerTest, TwelveHourWheelsOpenOnTheValueAndWriteItBackUnchanged)
{
    struct SRow
    {
        QTime time;
        int hourRow;
        int dayHalf;
    };
    const SRow rows[] = {
        {QTime(0, 15), 11, 0}, {QTime(12, 30), 11, 1}, {QTime(1, 0), 0, 0}, {QTime(13, 5), 0, 1},
        {QTime(23, 59), 10, 1},
    };
    auto picker = makePicker(Vivor::scl::dtmTime);
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.time.toString().toStdString());
        picker->setTime(row.time);
        open(*picker);
        EXPECT_EQ(rowOf(*picker, "hourTumbler"), row.hourRow);
        EXPECT_EQ(rowOf(*picker, "minsTumbler"), row.time.minute());
        EXPECT_EQ(rowOf(*picker, "amPmTumbler"), row.dayHalf);
        closeByPressOutside(*picker);
        EXPECT_EQ(str(picker->timeTextIso()), row.time.toString(Qt::ISODate).toStdString());
    }
    // Nothing changed, so nothing was heard.
    EXPECT_TRUE(m_listener.calls.empty());
}

TEST_F(QuickDateTimePickerTest, ThePlayersChangeIsHeardOnceAndTheOwnersWritesNever)
{
    auto picker = makePicker(Vivor::scl::dtmDateTime);
    picker->setDateTime(QDateTime(QDate(2024, 6, 3), QTime(0, 15)));
    picker->setDate(QDate(2024, 6, 4));
    picker->setTime(QTime(0, 15, 30));
    EXPECT_TRUE(picker->setHour(0));
    EXPECT_TRUE(picker->setFromIsoText(qal::base::CStringUtf8("2024-06-03T22:15:00")));
    quickfixture::processEvents();
    EXPECT_TRUE(m_listener.calls.empty());
    ASSERT_EQ(str(picker->dateTimeTextIso()), "2024-06-04 00:15:00");

    // The player takes 3 PM on the next day: one report of each part,
    // whole date-time first, each reading the new value.
    open(*picker);
    EXPECT_EQ(rowOf(*picker, "dateTumbler"), 3);
    turn(*picker, "dateTumbler", 4);
    turn(*picker, "hourTumbler", 2);
    turn(*picker, "amPmTumbler", 1);
    EXPECT_TRUE(m_listener.calls.empty());
    closeByPressOutside(*picker);
    const std::vector<std::string> expected = {"dateTime 2024-06-05 15:15:00", "date 2024-06-05 15:15:00",
                                               "time 2024-06-05 15:15:00"};
    EXPECT_EQ(m_listener.calls, expected);

    // Only the time changes: the date is not reported.
    m_listener.calls.clear();
    open(*picker);
    turn(*picker, "minsTumbler", 40);
    closeByPressOutside(*picker);
    EXPECT_EQ(m_listener.calls, (std::vector<std::string>{"dateTime 2024-06-05 15:40:00", "time 2024-06-05 15:40:00"}));
}

TEST_F(QuickDateTimePickerTest, TheMonthWheelShortensTheDaysWhileThePopupIsOpen)
{
    auto picker = makePicker(Vivor::scl::dtmDate);
    picker->setDate(QDate(2024, 1, 31));
    ASSERT_EQ(wheel(*picker, "dayTumbler")->property("count").toInt(), 31);
    open(*picker);
    EXPECT_EQ(rowOf(*picker, "dayTumbler"), 30);
    EXPECT_EQ(rowOf(*picker, "monthTumbler"), 0);
    EXPECT_EQ(rowOf(*picker, "yearTumbler"), 200);

    struct SStep
    {
        const char* wheel;
        int index;
        const char* value;
        int days;
    };
    const SStep steps[] = {
        {"monthTumbler", 1, "2024-02-29", 29},
        {"yearTumbler", 199, "2023-02-28", 28},
        {"monthTumbler", 2, "2023-03-28", 31},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.value);
        turn(*picker, step.wheel, step.index);
        EXPECT_EQ(str(picker->dateTextIso()), step.value);
        EXPECT_EQ(wheel(*picker, "dayTumbler")->property("count").toInt(), step.days);
        EXPECT_EQ(rowOf(*picker, "dayTumbler") + 1, QDate::fromString(step.value, Qt::ISODate).day());
    }
    quickfixture::keepGrab(grabHost(), "datetimepicker-date");
    // The owner hears of it once the popup has closed.
    quickfixture::processEvents();
    EXPECT_TRUE(m_listener.calls.empty());
    closeByPressOutside(*picker);
    EXPECT_EQ(str(picker->dateTextIso()), "2023-03-28");
    EXPECT_EQ(m_listener.calls,
              (std::vector<std::string>{"dateTime 2023-03-28 00:00:00", "date 2023-03-28 00:00:00"}));
}

TEST_F(QuickDateTimePickerTest, TheDateWheelKeepsTheTimeOfDayAndAnUnlistedDateTakesTheWheelsRow)
{
    struct SRow
    {
        const char* name;
        QDateTime start;
        int opensOn;
        int turnTo;
        const char* after;
    };
    // Today, 1 June 2024, is row 0; 31 May 2025 the last row.
    const SRow rows[] = {
        {"15 April to 31 May", QDateTime(QDate(2025, 4, 15), QTime(9, 45)), 318, 364, "2025-05-31 09:45:00"},
        // Yesterday has no row: the wheel stays on its first row.
        {"yesterday", QDateTime(QDate(2024, 5, 31), QTime(22, 5)), 0, -1, "2024-06-01 22:05:00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto picker = makePicker(Vivor::scl::dtmDateTime, "d/M/yy", "HH:mm:ss");
        picker->setDateTime(row.start);
        open(*picker);
        EXPECT_EQ(rowOf(*picker, "dateTumbler"), row.opensOn);
        if (row.turnTo >= 0)
            turn(*picker, "dateTumbler", row.turnTo);
        closeByPressOutside(*picker);
        EXPECT_EQ(str(picker->dateTimeTextIso()), row.after);
    }
}

TEST_F(QuickDateTimePickerTest, TheServerGetsUtcWithABlankAndNoZoneLetter)
{
    auto picker = makePicker(Vivor::scl::dtmDateTime, "d/M/yy", "HH:mm:ss");
    // Two hours east of UTC, whatever the machine's zone.
    picker->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(13, 45)));
    EXPECT_EQ(str(picker->dateTimeTextUtc()), "2024-05-01 11:45:00");
    EXPECT_EQ(str(picker->dateTimeTextIso()), "2024-05-01 13:45:00");
    EXPECT_EQ(str(picker->dateTextIso()), "2024-05-01");
    EXPECT_EQ(str(picker->timeTextIso()), "13:45:00");
    EXPECT_EQ(str(picker->dateText(qal::base::CStringUtf8("d MMMM yyyy"))), "1 May 2024");
    EXPECT_EQ(str(picker->timeText(qal::base::CStringUtf8("HH.mm"))), "13.45");
    // A moment of its own is shown in the picker zone.
    picker->setDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 30), Qt::UTC));
    EXPECT_EQ(str(picker->dateTimeTextIso()), "2025-01-01 01:30:00");
    EXPECT_EQ(str(picker->dateTimeTextUtc()), "2024-12-31 23:30:00");

    // A re-created picker keeps its value, and its label shows it.
    picker->create(m_hostWindow.get(), CPosition(20, 20, 160, 30), Vivor::scl::CFont(), 0, 5);
    EXPECT_EQ(str(picker->dateTimeTextUtc()), "2024-12-31 23:30:00");
    auto* label = qobject_cast<QQuickItem*>(picker->item()->property("contentItem").value<QObject*>());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString().toStdString(), "1/1/25 01:30:00");
    EXPECT_TRUE(m_listener.calls.empty());
}

TEST_F(QuickDateTimePickerTest, TheOwnersDateOfAnotherMonthGivesTheDayWheelThatMonthsLength)
{
    auto picker = makePicker(Vivor::scl::dtmDate);
    picker->setDate(QDate(2024, 3, 15));
    EXPECT_EQ(wheel(*picker, "dayTumbler")->property("count").toInt(), 31);
    picker->setDate(QDate(2023, 2, 10));
    EXPECT_EQ(wheel(*picker, "dayTumbler")->property("count").toInt(), 28);
    open(*picker);
    EXPECT_EQ(rowOf(*picker, "dayTumbler"), 9);
    closeByPressOutside(*picker);
    EXPECT_EQ(str(picker->dateTextIso()), "2023-02-10");
    EXPECT_TRUE(m_listener.calls.empty());
}

TEST_F(QuickDateTimePickerTest, AListenerMayDestroyThePicker)
{
    auto picker = makePicker(Vivor::scl::dtmTime);
    picker->setTime(QTime(8, 0));
    m_listener.onCall = [&picker] { picker.reset(); };
    open(*picker);
    turn(*picker, "hourTumbler", 4);
    pressOutside();
    ASSERT_TRUE(quickfixture::waitUntil([&picker] { return picker == nullptr; }));
    quickfixture::processEvents();
    // Only the first report: the others had no picker left.
    ASSERT_EQ(m_listener.calls.size(), 1U);
    EXPECT_EQ(m_listener.calls.front(), "dateTime 2024-06-01 05:00:00");
}

TEST_F(QuickDateTimePickerTest, TheLabelLeadsByAQuarterOfTheHeightAtLeastAndTakesTheTextColour)
{
    struct SRow
    {
        const char* name;
        int height;
        Vivor::scl::CTextEdges paddings;
        double left;
    };
    const SRow rows[] = {
        {"no paddings", 30, {0, 0, 0, 0}, 7.0},
        {"a smaller left padding", 41, {5, 1, 2, 3}, 10.0},
        {"a larger left padding", 30, {12, 1, 2, 3}, 12.0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Both sides given, as a skin gives them.
        CPosition position(20, 20, 160, row.height);
        position.widthGiven = true;
        position.heightGiven = true;
        auto picker = makePicker(Vivor::scl::dtmDate, "d/M/yy", "h:mm:ss AP", position);
        ASSERT_EQ(picker->position().height, row.height);
        Vivor::scl::CFont font;
        font.setColor(0xff0000ffu);
        picker->setFont(font);
        picker->setTextPaddings(row.paddings);
        picker->applyTextStyle();
        QQuickItem* item = picker->item();
        EXPECT_DOUBLE_EQ(item->property("leftPadding").toReal(), row.left);
        EXPECT_DOUBLE_EQ(item->property("topPadding").toReal(), row.paddings.top);
        EXPECT_DOUBLE_EQ(item->property("rightPadding").toReal(), row.paddings.right);
        EXPECT_DOUBLE_EQ(item->property("bottomPadding").toReal(), row.paddings.bottom);
        auto* label = qobject_cast<QQuickItem*>(item->property("contentItem").value<QObject*>());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("color").value<QColor>(), QColor(255, 0, 0));
    }
}

TEST_F(QuickDateTimePickerTest, StateImagesShowTheRowOfTheState)
{
    struct SRow
    {
        const char* name;
        std::uint32_t style;
        bool enabled;
        bool hovered;
        QColor colour;
        double opacity;
    };
    const QColor normal(0, 0, 255);
    const QColor pressed(255, 0, 0);
    const QColor hot(0, 200, 0);
    const QColor disabled(200, 200, 0);
    const SRow rows[] = {
        {"normal", 0x8 | 0x20, true, false, normal, 1.0},
        {"hovered with a hot row", 0x8 | 0x20, true, true, hot, 1.0},
        {"hovered without one", 0, true, true, normal, 1.0},
        {"disabled with its row", 0x8 | 0x20, false, false, disabled, 1.0},
        {"disabled without one", 0x8, false, false, normal, 144.0 / 255.0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto picker = std::make_unique<CFormattedPicker>(&m_listener, Vivor::scl::dtmDate);
        picker->m_images.loadImage(strip(160, 30, {normal, pressed, hot, disabled}), 1, 4);
        picker->create(m_hostWindow.get(), CPosition(20, 20, 160, 30), Vivor::scl::CFont(), row.style, 5);
        ASSERT_TRUE(picker->isWindow());
        picker->enableWindow(row.enabled);
        QCursor::setPos(row.hovered ? m_host->mapToGlobal(QPoint(100, 35)) : QPoint(2000, 2000));
        picker->repaint();
        const QImage grab = grabHost();
        EXPECT_DOUBLE_EQ(picker->item()->opacity(), row.opacity);
        // A point of the picker left of its label.
        const QColor shown = grab.pixelColor(24, 22);
        if (row.opacity == 1.0) {
            EXPECT_TRUE(quickfixture::near(shown, row.colour)) << shown.name().toStdString();
        }
    }
}

// The popup is prepared inside its own about-to-show handler without
// running other events there: a zero-delay timer queued before the click has
// not run when the handler is done, and the popup has its wheels' size, its
// place in the window and the value's rows by then.
TEST_F(QuickDateTimePickerTest, ThePopupIsPreparedWithoutRunningOtherEvents)
{
    auto picker = makePicker(Vivor::scl::dtmDateTime, "d/M/yy", "h:mm AP",
                             CPosition(390, 280, 120, 30, Vivor::scl::haRight, Vivor::scl::vaBottom));
    picker->setDateTime(QDateTime(QDate(2024, 6, 3), QTime(14, 25)));
    QObject* popup = wrapperOf(*picker)->popup();
    ASSERT_NE(popup, nullptr);

    struct CPrepared
    {
        bool seen = false;
        bool timerHadRun = true;
        QRectF rect;
        qreal rowWidth = 0;
        qreal rowHeight = 0;
        int minutesRow = -1;
    } prepared;
    bool timerRan = false;
    // Connected after the popup's own handler, so it runs once that is done.
    CShowWatcher watcher([&] {
        QQuickItem* row = popup->findChild<QQuickItem*>("row");
        prepared.seen = true;
        prepared.timerHadRun = timerRan;
        prepared.rect = QRectF(popup->property("x").toReal(), popup->property("y").toReal(),
                               popup->property("width").toReal(), popup->property("height").toReal());
        prepared.rowWidth = row != nullptr ? row->implicitWidth() : -1;
        prepared.rowHeight = row != nullptr ? row->implicitHeight() : -1;
        prepared.minutesRow = rowOf(*picker, "minsTumbler");
    });
    ASSERT_TRUE(QObject::connect(popup, SIGNAL(aboutToShow()), &watcher, SLOT(onShow())));

    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    open(*picker);

    ASSERT_TRUE(prepared.seen);
    EXPECT_FALSE(prepared.timerHadRun);
    EXPECT_GT(prepared.rowWidth, 0.0);
    EXPECT_EQ(prepared.rect.width(), std::max(prepared.rowWidth, 120.0));
    EXPECT_EQ(prepared.rect.height(), prepared.rowHeight);
    EXPECT_GE(prepared.rect.left(), 0.0);
    EXPECT_GE(prepared.rect.top(), 0.0);
    EXPECT_LE(prepared.rect.right(), 400.0);
    EXPECT_LE(prepared.rect.bottom(), 300.0);
    EXPECT_EQ(prepared.minutesRow, 25);
    closeByPressOutside(*picker);
}

TEST_F(QuickDateTimePickerTest, ThePopupStaysInsideTheWindowAndIsGrabbed)
{
    auto picker = makePicker(Vivor::scl::dtmDateTime, "d/M/yy", "h:mm AP",
                             CPosition(390, 280, 120, 30, Vivor::scl::haRight, Vivor::scl::vaBottom));
    picker->setDateTime(QDateTime(QDate(2024, 6, 3), QTime(14, 25)));
    quickfixture::keepGrab(grabHost(), "datetimepicker-closed");
    open(*picker);
    ASSERT_TRUE(quickfixture::waitUntil([&] {
        return wrapperOf(*picker)->popup()->property("opacity").toReal() >= 1.0;
    }));
    QObject* popup = wrapperOf(*picker)->popup();
    const QRectF shown(popup->property("x").toReal(), popup->property("y").toReal(),
                       popup->property("width").toReal(), popup->property("height").toReal());
    EXPECT_GE(shown.left(), 0.0);
    EXPECT_GE(shown.top(), 0.0);
    EXPECT_LE(shown.right(), 400.0);
    EXPECT_LE(shown.bottom(), 300.0);
    // As wide as the wheels, never narrower than the picker.
    EXPECT_GE(shown.width(), 120.0);

    // The wheels have spun to the value.
    ASSERT_TRUE(quickfixture::waitUntil([&] {
        for (const char* name : {"dateTumbler", "hourTumbler", "minsTumbler", "amPmTumbler"})
            if (wheel(*picker, name)->property("moving").toBool())
                return false;
        return true;
    }));
    EXPECT_EQ(rowOf(*picker, "dateTumbler"), 2);
    EXPECT_EQ(rowOf(*picker, "hourTumbler"), 1);
    EXPECT_EQ(rowOf(*picker, "minsTumbler"), 25);
    EXPECT_EQ(rowOf(*picker, "amPmTumbler"), 1);
    // Entries the spin brought in take the wheel's width a frame later.
    QElapsedTimer settle;
    settle.start();
    quickfixture::waitUntil([&] { return settle.elapsed() > 200; });
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "datetimepicker-open");
    // The selection band's white runs through the popup's middle, over the
    // gradient that turns grey at the bottom.
    const QRect inner = shown.toAlignedRect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(inner.left() + 2, inner.bottom() - 1), QColor(211, 211, 211), 20));
    // The chosen entries are drawn in black on the band.
    const QRect band(inner.left(), inner.center().y() - 4, inner.width(), 8);
    EXPECT_GT(quickfixture::countPixels(grab, band, [](const QColor& c) { return c.lightness() < 80; }), 20);
    closeByPressOutside(*picker);
    EXPECT_TRUE(m_listener.calls.empty());
}

} // namespace
} // namespace quickdatetimepickertest

#include "QuickDateTimePickerTest.moc"
