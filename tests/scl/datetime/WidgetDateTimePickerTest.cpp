#include "scl/widgets/QtCustomCalendarProxyStyle.h"
#include "scl/widgets/QtCustomDateTimePicker.h"
#include "scl/widgets/WidgetDateTimePicker.h"

#include "scl/datetime/PickerFixture.h"
#include "scl/widgets/GrabOutput.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QStyleOption>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace widgetdatetimepickertest {

using pickerfixture::CPickerFixture;

class WidgetDateTimePickerTest : public CPickerFixture
{
protected:
    void TearDown() override
    {
        Vivor::defaultStringBundle().setLanguageCode(CStringUtf8());
        CPickerFixture::TearDown();
    }
};

// The colour a glyph icon shows most, ignoring its background.
bool iconHasInk(const QIcon& icon, const QColor& background)
{
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

} // namespace widgetdatetimepickertest

using namespace widgetdatetimepickertest;

TEST_F(WidgetDateTimePickerTest, StateImagesPickTheirRow)
{
    enum Setup { Normal, Hot, Disabled };
    struct Row
    {
        const char* name;
        std::uint32_t style;
        int rows;
        Setup setup;
        int row;
        int alpha;
    };
    const Row rows[] = {
        {"normal", csHasHot, 3, Normal, 0, 255},
        {"hot with a hot row", csHasHot, 3, Hot, 2, 255},
        {"hot without a hot row", 0, 3, Hot, 0, 255},
        {"disabled with disabled and hot rows", csHasHot | csHasDisabled, 4, Disabled, 3, 255},
        {"disabled with a disabled row", csHasDisabled, 3, Disabled, 2, 255},
        {"disabled without a disabled row", csHasHot, 3, Disabled, 0, 144},
    };
    for (const Row& row : rows) {
        auto picker = makePicker(dtmDate, widgetfixture::stateStrip(row.rows, 160, 20), row.style);
        ASSERT_FALSE(picker->isDefaultDrawing());
        QWidget* widget = picker->widget();
        if (row.setup == Hot)
            QCursor::setPos(widget->mapToGlobal(QPoint(3, 3)));
        if (row.setup == Disabled)
            picker->enableWindow(false);
        const QImage grab = picker->grabImage();
        if (row.setup == Disabled && row.alpha == 144)
            widgetgrabs::keepGrab(grab, "datetimepicker-disabled");
        const widgetfixture::CShown shown = widgetfixture::shownAt(grab, 150, 2, row.rows);
        EXPECT_EQ(shown.row, row.row) << row.name;
        EXPECT_NEAR(shown.alpha, row.alpha, 2) << row.name;
        QCursor::setPos(-500, -500);
    }
}

TEST_F(WidgetDateTimePickerTest, WithoutImagesQtDrawsThePicker)
{
    auto picker = makePicker(dtmDate);
    EXPECT_TRUE(picker->isDefaultDrawing());
    ASSERT_TRUE(picker->setFromIsoText(CStringUtf8("2023-03-15T23:30:00")));
    const QImage grab = picker->grabImage();
    widgetgrabs::keepGrab(grab, "datetimepicker");
    EXPECT_EQ(grab.size(), QSize(160, 20));
    // 16 March, an hour ahead of UTC, in the locale's short format.
    EXPECT_EQ(picker->edit()->text(), QStringLiteral("16/3/23"));
    EXPECT_TRUE(picker->textColorStyleSheet().endsWith(QStringLiteral("background-color: transparent; }")));
    EXPECT_EQ(picker->edit()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST_F(WidgetDateTimePickerTest, ThePopUpSpeaksTheProgramsLanguage)
{
    QLocale::setDefault(QLocale(QStringLiteral("ca_ES")));
    auto english = makePicker(dtmDate);
    ASSERT_NE(english->popupCalendar(), nullptr);
    EXPECT_EQ(english->edit()->locale().language(), QLocale::English);
    EXPECT_EQ(english->popupCalendar()->locale().monthName(3), QStringLiteral("March"));

    Vivor::defaultStringBundle().setLanguageCode(CStringUtf8("fr"));
    auto french = makePicker(dtmDate);
    EXPECT_EQ(french->popupCalendar()->locale().language(), QLocale::French);
}

TEST_F(WidgetDateTimePickerTest, TheCalendarStyleSheetNeedsTheCalendar)
{
    auto timePicker = makePicker(dtmTime);
    timePicker->setCalendarStyleSheet(CStringUtf8("QWidget { background: white; }"));
    EXPECT_EQ(timePicker->popupCalendar(), nullptr);
    EXPECT_EQ(timePicker->edit()->calendarProxyStyle(), nullptr);

    auto picker = makePicker(dtmDate);
    QCalendarWidget* calendar = picker->popupCalendar();
    ASSERT_NE(calendar, nullptr);
    auto* table = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(table, nullptr);

    picker->setCalendarStyleSheet(CStringUtf8("QWidget { background: white; }"));
    EXPECT_FALSE(table->showGrid());
    EXPECT_NE(picker->edit()->calendarProxyStyle(), nullptr);
    picker->setCalendarStyleSheet(CStringUtf8("QTableView { gridline-color: red; }"));
    EXPECT_TRUE(table->showGrid());
    EXPECT_EQ(calendar->styleSheet(), QStringLiteral("QTableView { gridline-color: red; }"));

    // The month arrows are text glyphs in the buttons' colours.
    auto* previous = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(previous, nullptr);
    EXPECT_TRUE(iconHasInk(previous->icon(), previous->palette().color(QPalette::Window)));

    calendar->resize(260, 200);
    widgetgrabs::keepGrab(calendar->grab().toImage(), "datetimepicker-calendar");

    // The mode changes afterwards keep the look.
    picker->setMode(dtmDateTime);
    EXPECT_EQ(picker->popupCalendar(), calendar);
}

TEST_F(WidgetDateTimePickerTest, TheProxyStyleGlyphsFollowTheLayoutDirection)
{
    auto picker = makePicker(dtmDate);
    picker->setCalendarStyleSheet(CStringUtf8("QWidget { color: black; }"));
    QtCustomCalendarProxyStyle* style = picker->edit()->calendarProxyStyle();
    ASSERT_NE(style, nullptr);
    QCalendarWidget* calendar = picker->popupCalendar();

    const auto glyphImage = [&](QStyle::StandardPixmap arrow) {
        return style->standardIcon(arrow, nullptr, calendar).pixmap(QSize(16, 16)).toImage();
    };
    const QImage leftToRightPrevious = glyphImage(QStyle::SP_ArrowLeft);
    const QImage leftToRightNext = glyphImage(QStyle::SP_ArrowRight);
    EXPECT_NE(leftToRightPrevious, leftToRightNext);
    calendar->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(glyphImage(QStyle::SP_ArrowRight), leftToRightPrevious);
    EXPECT_EQ(glyphImage(QStyle::SP_ArrowLeft), leftToRightNext);

    // Widgets outside the pop-up, and the calendars' shared instance, get
    // the base style's arrows.
    QWidget outside;
    EXPECT_NE(style->standardIcon(QStyle::SP_ArrowLeft, nullptr, &outside).pixmap(QSize(16, 16)).toImage(),
              leftToRightPrevious);
}

TEST_F(WidgetDateTimePickerTest, TheFocusFrameIsAFaintFill)
{
    QtCustomCalendarProxyStyle* style = QtCustomCalendarProxyStyle::shared();
    for (const bool selected : {false, true}) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionFocusRect option;
        option.rect = QRect(0, 0, 10, 10);
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
        painter.end();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << selected;
        const QColor inside = image.pixelColor(5, 5);
        if (selected) {
            EXPECT_EQ(inside, QColor(Qt::white));
        } else {
            // 15 of 255 of grey 127 over white.
            EXPECT_NEAR(inside.red(), 255 - (255 - 127) * 15 / 255, 1);
        }
    }
}

TEST_F(WidgetDateTimePickerTest, ThePopUpTakesThePickersFont)
{
    auto picker = makePicker(dtmDate);
    picker->setFont(widgetfixture::roboto(15));
    EXPECT_EQ(picker->popupCalendar()->font().pixelSize(), 20);
}
