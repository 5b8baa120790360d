// The quick push button in a real QQuickWindow: the row of its state strip
// that each state shows (read from the drawn pixels), its opacity, press
// activation held, tapped and dragged away in real time, the closing
// buttons of dialogs, paddings, focus and clicks.

#include "QuickFixture.h"

#include "config/common/QtText.h"
#include "scl/images/Image.h"
#include "scl/quick/QuickButton.h"
#include "scl/window/IForm.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <vector>

using qal::base::CStringUtf8;
using namespace Vivor::scl;

namespace quickbuttontest {
namespace {

// The rows of a state strip, one colour each.
const QColor kRowColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

// A strip of one column: rows of 60 x 30, each filled with its row's colour.
CImage stateStrip(int rows)
{
    QPixmap strip(60, 30 * rows);
    QPainter painter(&strip);
    for (int row = 0; row < rows; ++row)
        painter.fillRect(QRect(0, 30 * row, 60, 30), kRowColors[row]);
    painter.end();
    CImage image;
    image.setPixmap(strip);
    return image;
}

class CClicks : public IButtonEvents
{
public:
    CClicks() { clock.start(); }
    void buttonClicked(IButton* button) override
    {
        clicks.push_back(button);
        times.push_back(clock.elapsed());
    }

    QElapsedTimer clock;
    std::vector<IButton*> clicks;
    std::vector<qint64> times;
};

CFont roboto(double size, std::uint32_t color = 0xFF000000u)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    font.setColor(color);
    return font;
}

CPosition box(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height, haLeft, vaTop);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// A form over the host window that records how it is ended.
class CTestForm : public CQuickWindow, public IForm
{
public:
    CTestForm(QObject* object, bool dialog) : CQuickWindow(object, false) { m_isDialog = dialog; }

    void endModal(int result) override { results.push_back(result); }

    void setMenuBar(IMenu*) override {}
    void removeMenuBar() override {}
    CPosition frameRect() const override { return windowRect(); }
    QObject* underlyingObject() const override { return nullptr; }
    void checkForScrollable(bool) override {}
    void resetScrollPosition() override {}
    QObject* createUnderlyingObject(IWindow*) override { return nullptr; }
    QtFormEventWatcherBase* createEventWatcher() override { return nullptr; }

    std::vector<int> results;
};

} // namespace

class QuickButtonTest : public quickfixture::CQuickFixture
{
protected:
    void TearDown() override
    {
        QCursor::setPos(QPoint(1000, 1000));
        CQuickFixture::TearDown();
    }

    // The pointer moved over a point of the host, as the user would.
    void movePointer(const QPoint& local)
    {
        const QPoint global = m_host->mapToGlobal(local);
        QCursor::setPos(global);
        quickfixture::waitUntil([&global] { return QCursor::pos() == global; }, 1000);
        runFor(100);
    }

    void mouse(QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(m_host->mapToGlobal(local)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_host.get(), &event);
        quickfixture::processEvents();
    }

    // The colour drawn at a point of the host.
    QColor drawnAt(const QPoint& point) { return grabHost().pixelColor(point); }

    // Runs the events for the time given.
    static void runFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};


namespace {

struct StateRowCase
{
    const char* name;
    std::uint32_t style;
    bool hover;
    bool pushed;
    bool enabled;
    int row;
    int opacity;
};

constexpr std::uint32_t kAllRows = 0x08 | 0x20 | 0x1000;

const StateRowCase kStateRowCases[] = {
    {"normal", kAllRows, false, false, true, 0, 255},
    {"hovered", kAllRows, true, false, true, 2, 255},
    {"pushed", kAllRows, false, true, true, 1, 255},
    {"pushed and hovered", kAllRows, true, true, true, 4, 255},
    {"disabled", kAllRows, false, false, false, 3, 255},
    {"disabled without a disabled row", 0x08 | 0x1000, false, false, false, 0, 144},
    {"hovered without a hot row", 0x20, true, false, true, 0, 255},
    // Three rows: normal, pushed, pushed-hot.
    {"pushed and hovered with only a pushed-hot row", 0x1000, true, true, true, 2, 255},
    {"single image disabled", 0x4000, false, false, false, 0, 255},
    {"single image pushed and hovered", 0x4000, true, true, true, 0, 255},
};

} // namespace

TEST_F(QuickButtonTest, EachStateShowsItsRowOfTheStrip)
{
    for (const StateRowCase& row : kStateRowCases) {
        SCOPED_TRACE(row.name);
        CClicks clicks;
        CQuickButton button(&clicks, false, false);
        button.createWithImage(m_hostWindow.get(), box(100, 100, 60, 30), "", roboto(12.0), row.style, 10, nullptr,
                               nullptr, stateStrip(IButton::stateImageCount(row.style)));
        ASSERT_TRUE(button.isWindow());
        ASSERT_FALSE(button.isDefaultDrawing());
        movePointer(row.hover ? QPoint(130, 115) : QPoint(390, 290));
        button.setPushed(row.pushed);
        button.enableWindow(row.enabled);
        EXPECT_EQ(button.shownStateImage().row, row.row);
        EXPECT_NEAR(button.item()->opacity(), row.opacity / 255.0, 1e-6);
        const QColor drawn = drawnAt(QPoint(110, 105));
        if (row.opacity == 255) {
            EXPECT_TRUE(quickfixture::near(drawn, kRowColors[row.row])) << drawn.name().toStdString();
        } else {
            // The row's colour over the white host.
            const QColor expected = kRowColors[row.row];
            const double alpha = row.opacity / 255.0;
            const QColor blended(qRound(expected.red() * alpha + 255 * (1 - alpha)),
                                 qRound(expected.green() * alpha + 255 * (1 - alpha)),
                                 qRound(expected.blue() * alpha + 255 * (1 - alpha)));
            EXPECT_TRUE(quickfixture::near(drawn, blended)) << drawn.name().toStdString();
        }
    }
}

TEST_F(QuickButtonTest, ARealPressOverTheButtonShowsThePushedHotRow)
{
    CClicks clicks;
    CQuickButton button(&clicks, false, false);
    button.createWithImage(m_hostWindow.get(), box(100, 100, 60, 30), "Bet", roboto(12.0), kAllRows, 10, nullptr,
                           nullptr, stateStrip(5));
    ASSERT_TRUE(button.isWindow());
    movePointer(QPoint(110, 105));
    EXPECT_TRUE(quickfixture::near(drawnAt(QPoint(105, 103)), kRowColors[2]));
    mouse(QEvent::MouseButtonPress, QPoint(110, 105), Qt::LeftButton);
    EXPECT_TRUE(button.isDown());
    const QImage pressed = grabHost();
    quickfixture::keepGrab(pressed, "quickbutton-pressed-hot");
    EXPECT_TRUE(quickfixture::near(pressed.pixelColor(105, 103), kRowColors[4]));
    mouse(QEvent::MouseButtonRelease, QPoint(110, 105), Qt::NoButton);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks.clicks.size(), 1u);
    EXPECT_TRUE(quickfixture::near(drawnAt(QPoint(105, 103)), kRowColors[2]));
}

TEST_F(QuickButtonTest, APressActivatedButtonClicksOnceWhenHeldOrAtTheReleaseOfATap)
{
    CClicks clicks;
    CQuickButton button(&clicks, true, false);
    button.createWithImage(m_hostWindow.get(), box(100, 100, 60, 30), "", roboto(12.0), kAllRows, 10, nullptr,
                           nullptr, stateStrip(5));
    ASSERT_TRUE(button.isWindow());

    // Held: one click at 200 ms, none at the release.
    clicks.clock.restart();
    mouse(QEvent::MouseButtonPress, QPoint(110, 105), Qt::LeftButton);
    // Not drawn pushed while the press waits to be reported.
    EXPECT_EQ(button.shownStateImage().row, 0);
    runFor(400);
    ASSERT_EQ(clicks.clicks.size(), 1u);
    EXPECT_GE(clicks.times[0], 190);
    EXPECT_LT(clicks.times[0], 380);
    EXPECT_EQ(button.shownStateImage().row, 1);
    mouse(QEvent::MouseButtonRelease, QPoint(110, 105), Qt::NoButton);
    runFor(50);
    EXPECT_EQ(clicks.clicks.size(), 1u);

    // Tapped: the click comes with the release, and no second one later.
    clicks.clicks.clear();
    clicks.times.clear();
    clicks.clock.restart();
    mouse(QEvent::MouseButtonPress, QPoint(110, 105), Qt::LeftButton);
    runFor(50);
    EXPECT_TRUE(clicks.clicks.empty());
    mouse(QEvent::MouseButtonRelease, QPoint(110, 105), Qt::NoButton);
    ASSERT_EQ(clicks.clicks.size(), 1u);
    EXPECT_LT(clicks.times[0], 190);
    runFor(300);
    EXPECT_EQ(clicks.clicks.size(), 1u);

    // Dragged away while held: never.
    clicks.clicks.clear();
    mouse(QEvent::MouseButtonPress, QPoint(110, 105), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(300, 250), Qt::LeftButton);
    EXPECT_FALSE(button.isDown());
    runFor(300);
    mouse(QEvent::MouseButtonRelease, QPoint(300, 250), Qt::NoButton);
    runFor(50);
    EXPECT_TRUE(clicks.clicks.empty());
}

namespace {

struct ClosingCase
{
    const char* name;
    int id;
    bool dialog;
    bool endsDialog;
};

const ClosingCase kClosingCases[] = {
    {"OK in a dialog", 1, true, true},
    {"cancel in a dialog", 0, true, true},
    {"id 5 in a dialog", 5, true, true},
    {"id 6 in a dialog", 6, true, true},
    {"other id in a dialog", 7, true, false},
    {"OK in a panel", 1, false, false},
};

} // namespace

TEST_F(QuickButtonTest, AClosingButtonOfADialogEndsItAfterTheClickInsteadOfReporting)
{
    for (const ClosingCase& row : kClosingCases) {
        SCOPED_TRACE(row.name);
        CTestForm form(m_host.get(), row.dialog);
        CClicks clicks;
        CQuickButton button(&clicks, false, false);
        button.create(&form, box(10, 10, 80, 30), "OK", roboto(12.0), 0, row.id, nullptr, nullptr);
        ASSERT_TRUE(button.isWindow());
        ASSERT_EQ(button.parentWindow(true), static_cast<IWindow*>(&form));
        mouse(QEvent::MouseButtonPress, QPoint(30, 20), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, QPoint(30, 20), Qt::NoButton);
        if (row.endsDialog) {
            EXPECT_TRUE(clicks.clicks.empty());
            ASSERT_TRUE(quickfixture::waitUntil([&form] { return !form.results.empty(); }, 1000));
            EXPECT_EQ(form.results, std::vector<int>{row.id});
        } else {
            EXPECT_EQ(clicks.clicks.size(), 1u);
            runFor(20);
            EXPECT_TRUE(form.results.empty());
        }
    }
}

TEST_F(QuickButtonTest, ClickReportsOnlyWhileEnabled)
{
    CClicks clicks;
    CQuickButton button(&clicks, false, false);
    button.create(m_hostWindow.get(), box(10, 10, 80, 30), "Fold", roboto(12.0), 0, 20, nullptr, nullptr);
    ASSERT_TRUE(button.isWindow());
    EXPECT_TRUE(button.isDefaultDrawing());
    button.enableWindow(false);
    button.click();
    EXPECT_TRUE(clicks.clicks.empty());
    button.enableWindow(true);
    button.click();
    EXPECT_EQ(clicks.clicks.size(), 1u);
}

namespace {

struct PaddingCase
{
    const char* name;
    int width;
    CTextEdges paddings;
    int left;
    int right;
};

const PaddingCase kPaddingCases[] = {
    {"10 pixels wide", 10, {}, 0, 0},
    {"11 pixels wide", 11, {}, 5, 5},
    {"wide", 80, {}, 5, 5},
    {"skin paddings", 80, {2, 3, 4, 1}, 2, 4},
};

} // namespace

TEST_F(QuickButtonTest, ButtonsWithoutPaddingsGetFiveOnEachSideWhenWideEnough)
{
    for (const PaddingCase& row : kPaddingCases) {
        SCOPED_TRACE(row.name);
        CClicks clicks;
        CQuickButton button(&clicks, false, false);
        button.setTextPaddings(row.paddings);
        button.create(m_hostWindow.get(), box(10, 10, row.width, 30), "Go", roboto(12.0), 0, 20, nullptr, nullptr);
        ASSERT_TRUE(button.isWindow());
        EXPECT_EQ(button.item()->property("leftPadding").toInt(), row.left);
        EXPECT_EQ(button.item()->property("rightPadding").toInt(), row.right);
        EXPECT_EQ(button.item()->property("topPadding").toInt(), row.paddings.top);
        EXPECT_EQ(button.item()->property("bottomPadding").toInt(), row.paddings.bottom);
    }
}

TEST_F(QuickButtonTest, TheTextIsElidedInTheStatesFontAndDrawnOverTheImage)
{
    CClicks clicks;
    CQuickButton button(&clicks, false, false);
    button.setUpperCase(true);
    button.createWithImage(m_hostWindow.get(), box(20, 20, 60, 30), "Raise to the maximum", roboto(12.0),
                           kAllRows, 10, nullptr, nullptr, stateStrip(5));
    ASSERT_TRUE(button.isWindow());
    CStringUtf8 text;
    button.getText(text);
    EXPECT_EQ(text, CStringUtf8("Raise to the maximum"));
    EXPECT_TRUE(button.item()->property("capitalize").toBool());
    auto* label = button.item()->property("contentItem").value<QObject*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->property("text").toString().endsWith(QChar(0x2026)));
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quickbutton-text");
    EXPECT_GT(quickfixture::countPixels(drawn, QRect(20, 20, 60, 30),
                                        [](const QColor& c) { return c.red() < 100 && c.green() < 100; }),
              10);
}

TEST_F(QuickButtonTest, TheTabStopSetsTheFocusPolicy)
{
    CClicks clicks;
    CQuickButton button(&clicks, false, false);
    button.create(m_hostWindow.get(), box(10, 10, 80, 30), "Go", roboto(12.0), 0, 20, nullptr, nullptr);
    ASSERT_TRUE(button.isWindow());
    button.setTabStop(false);
    EXPECT_EQ(button.item()->property("focusPolicy").toInt(), static_cast<int>(Qt::NoFocus));
    EXPECT_FALSE(button.isTabStop());
    button.setTabStop(true);
    EXPECT_EQ(button.item()->property("focusPolicy").toInt(), static_cast<int>(Qt::TabFocus | Qt::ClickFocus));
    EXPECT_TRUE(button.isTabStop());
}

} // namespace quickbuttontest
