#include "scl/images/Image.h"
#include "scl/widgets/Calendar.h"
#include "scl/widgets/QtCustomCalendar.h"
#include "scl/widgets/QtCustomCalendarProxyStyle.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace calendartest {

CPosition givenPosition()
{
    CPosition position(0, 0, 260, 190);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

struct CHeard
{
    std::string what;
    int year = 0;
    int month = 0;
};

class CRecorder : public ICalendarEvents
{
public:
    void pageChanged(CCalendar* /*calendar*/, int year, int month) override
    {
        heard.push_back({"page", year, month});
    }
    void selectionChanged(CCalendar* /*calendar*/, const CStringUtf8& dateText) override
    {
        heard.push_back({std::string("selection ") + dateText.c_str()});
    }
    void dateClicked(CCalendar* /*calendar*/) override { heard.push_back({"click"}); }

    std::vector<CHeard> heard;
};

class CalendarTest : public widgetfixture::CWidgetFixture
{
protected:
    std::unique_ptr<CCalendar> makeCalendar(bool keepButtons, int navigationMode = -1)
    {
        auto calendar = std::make_unique<CCalendar>(&m_recorder, keepButtons);
        calendar->setNavigationMode(navigationMode);
        calendar->create(m_formWindow.get(), givenPosition(), widgetfixture::roboto(10), 0, 3);
        return calendar;
    }

    std::string text(const CCalendar& calendar)
    {
        CStringUtf8 shown;
        calendar.getText(shown);
        return shown.c_str();
    }

    CRecorder m_recorder;
};

} // namespace calendartest

using namespace calendartest;

TEST_F(CalendarTest, TheNavigationBarFollowsTheSkin)
{
    auto plain = makeCalendar(false);
    QCalendarWidget* qtCalendar = plain->calendar();
    ASSERT_NE(qtCalendar, nullptr);
    EXPECT_NE(qobject_cast<QtCustomCalendar*>(qtCalendar), nullptr);
    auto* previous = qtCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(previous, nullptr);
    EXPECT_TRUE(previous->isHidden());
    // The calendars' shared look: a faint fill as focus frame.
    QImage focus(10, 10, QImage::Format_ARGB32_Premultiplied);
    focus.fill(Qt::white);
    {
        QPainter painter(&focus);
        QStyleOptionFocusRect option;
        option.rect = focus.rect();
        qtCalendar->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, qtCalendar);
    }
    EXPECT_EQ(focus.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NEAR(focus.pixelColor(5, 5).red(), 255 - (255 - 127) * 15 / 255, 1);
    EXPECT_TRUE(qtCalendar->isNavigationBarVisible());
    widgetgrabs::keepGrab(plain->grabImage(), "calendar-without-buttons");

    auto withButtons = makeCalendar(true, 40);
    QCalendarWidget* buttoned = withButtons->calendar();
    EXPECT_FALSE(buttoned->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))->isHidden());
    QWidget* bar = buttoned->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimumHeight(), 40);
    widgetgrabs::keepGrab(withButtons->grabImage(), "calendar");

    withButtons->setNavigationMode(0);
    EXPECT_FALSE(buttoned->isNavigationBarVisible());
    withButtons->setNavigationMode(-1);
    EXPECT_TRUE(buttoned->isNavigationBarVisible());
    EXPECT_EQ(bar->minimumHeight(), 0);
}

TEST_F(CalendarTest, TheTextIsTheSelectedDay)
{
    auto calendar = makeCalendar(true);
    calendar->setText(CStringUtf8("2023-04-30"));
    EXPECT_EQ(text(*calendar), "2023-04-30 00:00:00");
    EXPECT_EQ(calendar->monthShown(), 4);
    EXPECT_EQ(calendar->yearShown(), 2023);
    calendar->setText(CStringUtf8("2023-05-02 10:00:00"));
    EXPECT_EQ(text(*calendar), "2023-05-02 00:00:00");
    calendar->setText(CStringUtf8("someday"));
    EXPECT_EQ(text(*calendar), QDate::currentDate().toString(Qt::ISODate).toStdString() + " 00:00:00");
    EXPECT_TRUE(m_recorder.heard.empty());

    CCalendar unbuilt(&m_recorder, true);
    EXPECT_EQ(text(unbuilt), "1900-01-01 00:00:00");
}

TEST_F(CalendarTest, PageStepsNotifyOnlyWhenAsked)
{
    auto calendar = makeCalendar(true);
    calendar->setText(CStringUtf8("2023-12-10"));
    calendar->showNextMonth(false);
    calendar->setMonthShown(3);
    calendar->setYearShown(2022);
    EXPECT_EQ(calendar->monthShown(), 3);
    EXPECT_EQ(calendar->yearShown(), 2022);
    EXPECT_TRUE(m_recorder.heard.empty());

    calendar->showNextYear(true);
    calendar->showPreviousMonth(true);
    ASSERT_EQ(m_recorder.heard.size(), 2U);
    EXPECT_EQ(m_recorder.heard[0].year, 2023);
    EXPECT_EQ(m_recorder.heard[0].month, 3);
    EXPECT_EQ(m_recorder.heard[1].month, 2);

    // The player picks a day: selection and click, the selection as text.
    m_recorder.heard.clear();
    QCalendarWidget* qtCalendar = calendar->calendar();
    qtCalendar->setSelectedDate(QDate(2023, 2, 14));
    ASSERT_EQ(m_recorder.heard.size(), 1U);
    EXPECT_EQ(m_recorder.heard[0].what, "selection 2023-02-14 00:00:00");
}

TEST_F(CalendarTest, ReCreationKeepsTheSelection)
{
    auto calendar = makeCalendar(true);
    calendar->setText(CStringUtf8("2021-08-09"));
    calendar->create(m_formWindow.get(), givenPosition(), widgetfixture::roboto(10), 0, 3);
    EXPECT_EQ(text(*calendar), "2021-08-09 00:00:00");
    EXPECT_TRUE(m_recorder.heard.empty());
    EXPECT_EQ(calendar->dlgCtrlID(), 3);
}

TEST_F(CalendarTest, AnOpenSizeIsTheCalendarsOwn)
{
    auto calendar = std::make_unique<CCalendar>(&m_recorder, true);
    calendar->create(m_formWindow.get(), CPosition(0, 0, 0, 0), widgetfixture::roboto(10), 0, 3);
    const QSize frame = calendar->calendar()->frameSize();
    EXPECT_EQ(calendar->position().width, frame.width());
    EXPECT_EQ(calendar->position().height, frame.height());
    EXPECT_GE(frame.width(), 50);
}

TEST_F(CalendarTest, TheNavigationBarTakesItsColour)
{
    auto calendar = makeCalendar(true, 40);
    QWidget* bar = calendar->calendar()->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    calendar->setNavigationBarColour(0xFF336699u);
    EXPECT_TRUE(calendar->textColorStyleSheet().endsWith(
        QStringLiteral("} QWidget#qt_calendar_navigationbar { background-color: rgba( 153, 102, 51, 1 ); }")));
    const QImage coloured = calendar->grabImage();
    widgetgrabs::keepGrab(coloured, "calendar-coloured");
    EXPECT_EQ(coloured.pixelColor(bar->width() / 4, bar->geometry().bottom() - 2), QColor(153, 102, 51));
}
