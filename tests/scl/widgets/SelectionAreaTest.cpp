#include "scl/widgets/QtSelectionArea.h"
#include "scl/widgets/SelectionArea.h"
#include "scl/widgets/WidgetStatic.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace selectionareatest {

using widgetfixture::CWidgetFixture;

class CRecorder : public ISelectionAreaEvents
{
public:
    void selectionAreaChanged(CSelectionArea* /*area*/, const CPosition& selection) override
    {
        heard.push_back(QRect(selection.x, selection.y, selection.width, selection.height));
    }

    std::vector<QRect> heard;
};

CPosition givenPosition(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

QRect rectOf(const CPosition& position)
{
    return QRect(position.x, position.y, position.width, position.height);
}

class SelectionAreaTest : public CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        setSelectionHandleSize(2);
        m_form.resize(400, 300);
    }

    void TearDown() override
    {
        setSelectionHandleSize(2);
        CWidgetFixture::TearDown();
    }

    // A picture of the given size shown over the whole target at (50, 40),
    // and the area over it.
    std::unique_ptr<CSelectionArea> makeArea(int width, int height, ISelectionAreaEvents* listener)
    {
        m_target = std::make_unique<CWidgetStatic>();
        m_target->m_images.loadImage(CImage(width, height, 0xFF3366CCu), 1, 1);
        m_target->create(m_formWindow.get(), givenPosition(50, 40, width, height), CStringUtf8(""),
                         widgetfixture::roboto(10), 0, 8);
        auto area = std::make_unique<CSelectionArea>(m_target.get(), listener);
        area->create(m_formWindow.get(), CStringUtf8(""), widgetfixture::roboto(10), 0, 9);
        return area;
    }

    static QtSelectionArea* label(const CSelectionArea& area)
    {
        return qobject_cast<QtSelectionArea*>(area.qObject());
    }

    static void press(QWidget* widget, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void moveTo(QWidget* widget, const QPoint& at, Qt::MouseButtons held = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void release(QWidget* widget, const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void drag(QWidget* widget, const QPoint& from, const QPoint& to)
    {
        press(widget, from, Qt::LeftButton, Qt::LeftButton);
        moveTo(widget, to);
        release(widget, to);
    }

    static void key(QWidget* widget, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(widget, &event);
    }

    std::unique_ptr<CWidgetStatic> m_target;
    CRecorder m_recorder;
};

} // namespace selectionareatest

using namespace selectionareatest;

TEST_F(SelectionAreaTest, TheAreaCoversTheTargetAndSelectsThePicture)
{
    auto area = makeArea(100, 100, &m_recorder);
    QtSelectionArea* shown = label(*area);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), QRect(48, 38, 104, 104));
    EXPECT_EQ(rectOf(area->selection()), QRect(2, 2, 100, 100));
    EXPECT_EQ(area->targetImageRect(), QRect(0, 0, 104, 104));
    EXPECT_EQ(area->selectionBounds(), QRect(0, 0, 104, 104));
    // In the picture's own pixels.
    EXPECT_EQ(rectOf(area->selectionInTarget()), QRect(0, 0, 100, 100));
    EXPECT_TRUE(area->isSquare());
    EXPECT_TRUE(area->textColorStyleSheet().endsWith(QStringLiteral("background-color: transparent; }")));
    EXPECT_EQ(shown->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(shown->hasMouseTracking());
}

TEST_F(SelectionAreaTest, KeysMoveTheSelectionWithinTheBounds)
{
    auto area = makeArea(100, 100, &m_recorder);
    QtSelectionArea* shown = label(*area);
    area->setSelection(QRect(20, 20, 44, 44));
    struct Row
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint outerTopLeft;
    };
    const Row rows[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier, {0, 0}},
        {"Up at the top", Qt::Key_Up, Qt::NoModifier, {0, 0}},
        {"Right", Qt::Key_Right, Qt::NoModifier, {1, 0}},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, {11, 0}},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, {11, 10}},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, {11, 60}},
        {"Down at the bottom", Qt::Key_Down, Qt::NoModifier, {11, 60}},
        {"Left", Qt::Key_Left, Qt::NoModifier, {10, 60}},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, {10, 50}},
        {"End", Qt::Key_End, Qt::NoModifier, {60, 60}},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, {60, 60}},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {0, 0}},
    };
    for (const Row& row : rows) {
        key(shown, row.key, row.modifiers);
        EXPECT_EQ(area->outerSelection(), QRect(row.outerTopLeft, QSize(44, 44))) << row.name;
    }
    EXPECT_EQ(m_recorder.heard.size(), std::size(rows) + 1);
    EXPECT_EQ(m_recorder.heard.back(), QRect(2, 2, 40, 40));
}

TEST_F(SelectionAreaTest, HitZonesAndCursors)
{
    auto area = makeArea(100, 100, &m_recorder);
    QtSelectionArea* shown = label(*area);
    // Outer selection (0, 0, 104, 104); boxes of 5.
    struct Row
    {
        QPoint at;
        int zone;
        Qt::CursorShape cursor;
    };
    const Row rows[] = {
        {{1, 1}, QtSelectionArea::zTopLeft, Qt::SizeFDiagCursor},
        {{102, 102}, QtSelectionArea::zBottomRight, Qt::SizeFDiagCursor},
        {{1, 102}, QtSelectionArea::zBottomLeft, Qt::SizeBDiagCursor},
        {{102, 1}, QtSelectionArea::zTopRight, Qt::SizeBDiagCursor},
        {{2, 50}, QtSelectionArea::zLeft, Qt::SizeHorCursor},
        {{101, 50}, QtSelectionArea::zRight, Qt::SizeHorCursor},
        {{50, 3}, QtSelectionArea::zTop, Qt::SizeVerCursor},
        {{50, 100}, QtSelectionArea::zBottom, Qt::SizeVerCursor},
        {{50, 50}, QtSelectionArea::zInside, Qt::SizeAllCursor},
    };
    for (const Row& row : rows) {
        moveTo(shown, row.at, Qt::NoButton);
        EXPECT_EQ(shown->hitZone(row.at), row.zone) << row.at.x() << "," << row.at.y();
        EXPECT_EQ(shown->cursor().shape(), row.cursor) << row.at.x() << "," << row.at.y();
    }
    area->setSelection(QRect(20, 20, 44, 44));
    moveTo(shown, QPoint(80, 80), Qt::NoButton);
    EXPECT_EQ(shown->hitZone(QPoint(80, 80)), QtSelectionArea::zNone);
    EXPECT_FALSE(shown->testAttribute(Qt::WA_SetCursor));
}

TEST_F(SelectionAreaTest, DragsMoveAndResizeWithinLimits)
{
    auto area = makeArea(100, 100, &m_recorder);
    QtSelectionArea* shown = label(*area);
    area->setMinimumSelectionSize(CSize(10, 10));
    area->setSelection(QRect(20, 20, 44, 44));

    // A move that would leave the bounds stops at them.
    drag(shown, QPoint(40, 40), QPoint(140, 45));
    EXPECT_EQ(area->outerSelection(), QRect(60, 25, 44, 44));
    EXPECT_FALSE(shown->isDragging());

    // The bottom-right corner: far in stops at the minimum plus the handles.
    drag(shown, QPoint(102, 67), QPoint(0, 0));
    EXPECT_EQ(area->outerSelection(), QRect(60, 25, 14, 14));
    EXPECT_EQ(rectOf(area->selection()).size(), QSize(10, 10));

    // The top-left corner keeps the bottom-right one in place.
    drag(shown, QPoint(61, 26), QPoint(41, 6));
    EXPECT_EQ(area->outerSelection(), QRect(40, 5, 34, 34));

    // The right edge: the height follows downwards and is pushed back
    // inside, and the whole picture is the most.
    drag(shown, QPoint(72, 20), QPoint(300, 20));
    EXPECT_EQ(area->outerSelection(), QRect(0, 0, 104, 104));

    // The right button, or the left with another held, does nothing.
    const std::size_t heard = m_recorder.heard.size();
    press(shown, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
    moveTo(shown, QPoint(60, 60), Qt::RightButton);
    press(shown, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    moveTo(shown, QPoint(60, 60), Qt::LeftButton | Qt::RightButton);
    EXPECT_FALSE(shown->isDragging());
    EXPECT_EQ(m_recorder.heard.size(), heard);
}

TEST_F(SelectionAreaTest, AWideTargetKeepsItsProportions)
{
    auto area = makeArea(200, 100, &m_recorder);
    QtSelectionArea* shown = label(*area);
    EXPECT_FALSE(area->isSquare());
    EXPECT_DOUBLE_EQ(area->aspectFactor(), 0.5);
    EXPECT_EQ(area->outerSelection(), QRect(0, 0, 204, 104));

    // The right edge 60 pixels in: half as many rows as columns.
    drag(shown, QPoint(202, 50), QPoint(142, 50));
    EXPECT_EQ(area->outerSelection(), QRect(0, 0, 144, 72));
    // The bottom edge 22 rows up: twice as many columns as rows.
    drag(shown, QPoint(72, 70), QPoint(72, 48));
    EXPECT_EQ(area->outerSelection(), QRect(0, 0, 100, 50));

    // A minimum that is square makes the selection square.
    area->setMinimumSelectionSize(CSize(20, 20));
    EXPECT_TRUE(area->isSquare());
    EXPECT_EQ(area->targetImageRect(), QRect(50, 0, 104, 104));
    EXPECT_EQ(area->selectionBounds(), QRect(50, 0, 154, 104));
}

TEST_F(SelectionAreaTest, RectangleLookAndEllipseLook)
{
    auto area = makeArea(100, 100, nullptr);
    QtSelectionArea* shown = label(*area);
    area->setSelection(QRect(20, 20, 44, 44));
    // Changes without a listener are only drawn.
    key(shown, Qt::Key_Right);
    EXPECT_EQ(area->outerSelection(), QRect(21, 20, 44, 44));

    m_form.setStyleSheet(QStringLiteral("background: white;"));
    QImage grab = m_formWindow->grabImage().copy(shown->geometry());
    widgetgrabs::keepGrab(grab, "selectionarea-rectangle");
    // A handle at the top-left corner, yellow XOR the picture; the picture
    // outside the selection is not dimmed.
    EXPECT_EQ(grab.pixelColor(21, 20), QColor(0xCC ^ 0xFF, 0x66 ^ 0xFF, 0x33));
    EXPECT_EQ(grab.pixelColor(10, 90), QColor(0xCC, 0x66, 0x33));

    area->setHandleSize();
    EXPECT_EQ(selectionHandleSize(), 16);
    area->fitToTarget();
    EXPECT_EQ(shown->geometry(), QRect(34, 24, 132, 132));
    EXPECT_EQ(rectOf(area->selection()), QRect(16, 16, 100, 100));
    EXPECT_EQ(shown->hitZone(QPoint(5, 66)), QtSelectionArea::zLeft);
    EXPECT_EQ(shown->hitZone(QPoint(66, 5)), QtSelectionArea::zTop);
    EXPECT_EQ(shown->hitZone(QPoint(20, 20)), QtSelectionArea::zNone);
    EXPECT_EQ(shown->hitZone(QPoint(66, 66)), QtSelectionArea::zInside);

    grab = m_formWindow->grabImage().copy(shown->geometry());
    widgetgrabs::keepGrab(grab, "selectionarea-ellipse");
    // The corner of the picture outside the ellipse is dimmed, its middle not.
    const QColor corner = grab.pixelColor(20, 20);
    EXPECT_NEAR(corner.red(), qRound(0xCC * 0.35), 2);
    EXPECT_NEAR(corner.blue(), qRound(0x33 * 0.35), 2);
    EXPECT_EQ(grab.pixelColor(66, 66), QColor(0xCC, 0x66, 0x33));
}

TEST_F(SelectionAreaTest, TheOutlineCrawlsWhileShown)
{
    const auto wait = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    auto area = makeArea(100, 100, &m_recorder);
    QtSelectionArea* shown = label(*area);
    // Not on screen yet: the dashes stand still.
    const qreal unshown = shown->outlinePen().dashOffset();
    wait(250);
    EXPECT_EQ(shown->outlinePen().dashOffset(), unshown);

    m_form.show();
    const qreal before = shown->outlinePen().dashOffset();
    wait(350);
    EXPECT_GE(shown->outlinePen().dashOffset(), before + 2);

    shown->hide();
    const qreal hidden = shown->outlinePen().dashOffset();
    wait(250);
    EXPECT_EQ(shown->outlinePen().dashOffset(), hidden);
}

TEST_F(SelectionAreaTest, TextAndWordWrapSurviveReCreation)
{
    auto area = makeArea(100, 100, &m_recorder);
    area->setText(CStringUtf8("Drag to crop\nyour picture"));
    QtSelectionArea* shown = label(*area);
    EXPECT_TRUE(shown->wordWrap());
    EXPECT_EQ(shown->text(), QStringLiteral("Drag to crop\nyour picture"));
    CStringUtf8 text;
    area->getText(text);
    EXPECT_EQ(std::string(text.c_str()), "Drag to crop\nyour picture");

    area->create(m_formWindow.get(), CStringUtf8(""), widgetfixture::roboto(10), 0, 9);
    shown = label(*area);
    EXPECT_TRUE(shown->wordWrap());
    EXPECT_EQ(shown->text(), QStringLiteral("Drag to crop\nyour picture"));
    EXPECT_EQ(shown->geometry(), QRect(48, 38, 104, 104));

    // Markup is shown whole even where it is wider than the area; a line
    // of plain text is cut to the width.
    area->setText(CStringUtf8("<b>Drag the frame over the part of your picture to keep</b>"));
    EXPECT_FALSE(shown->wordWrap());
    EXPECT_EQ(shown->text(), QStringLiteral("<b>Drag the frame over the part of your picture to keep</b>"));
    area->setText(CStringUtf8("Drag the frame over the part of your picture to keep"));
    EXPECT_FALSE(shown->wordWrap());
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << shown->text().toStdString();

    // A detached label forgets its area.
    area->detach();
    EXPECT_FALSE(area->isWindow());
    delete shown;
}
