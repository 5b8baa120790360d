#include "scl/widgets/QtImageButton.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"
#include "scl/window/WindowDoubles.h"
#include "support/ShippedFonts.h"

#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace widgetbuttontest {

using namespace widgetfixture;

class CClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton* /*button*/) override { ++count; }
    int count = 0;
};

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The row of the five-row strip a grab shows at the sampled point.
CShown shownAt(const QImage& image, int x, int y)
{
    return widgetfixture::shownAt(image, x, y, 5);
}

class WidgetButtonTest : public CWidgetFixture
{
protected:

    std::unique_ptr<CWidgetButton> makeButton(std::uint32_t style, bool clickOnPress = false,
                                              const char* text = "")
    {
        auto button = std::make_unique<CWidgetButton>(&m_clicks, clickOnPress, false);
        button->createWithImage(m_formWindow.get(), CPosition(10, 10, 0, 0), CStringUtf8(text), roboto(9), style, 3,
                                nullptr, nullptr, stateStrip(IButton::stateImageCount(style), 40, 20));
        return button;
    }

    CClicks m_clicks;
};

} // namespace widgetbuttontest

using namespace widgetbuttontest;

TEST_F(WidgetButtonTest, TheFactoryBuildsWidgetButtons)
{
    std::unique_ptr<IButton> made(IButton::createInstance(wsWidgets, &m_clicks, false, false));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CWidgetButton*>(made.get()), nullptr);
    made->create(m_formWindow.get(), CPosition(0, 0, 80, 24), CStringUtf8("OK"), roboto(9), 0, 1, nullptr,
                 nullptr);
    auto* qtButton = qobject_cast<QtImageButton*>(WIN(made.get())->qObject());
    ASSERT_NE(qtButton, nullptr);
    EXPECT_EQ(qtButton->parentWidget(), &m_form);
    EXPECT_EQ(qtButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(qtButton->isDefault());
    EXPECT_EQ(qtButton->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(qtButton->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // No images: the Qt button draws itself.
    EXPECT_TRUE(CTRL(made.get())->isDefaultDrawing());
}

TEST_F(WidgetButtonTest, EachStateShowsItsRow)
{
    const std::uint32_t all = csHasHotAlso | csHasHot | csHasDisabled | bsHasPressedHot;
    enum Setup { Normal, Hot, Down, DownHot, Pushed, Disabled, Checked };
    struct Row
    {
        const char* name;
        std::uint32_t style;
        Setup setup;
        int row;
        int alpha;
    };
    const Row rows[] = {
        {"normal", all, Normal, 0, 255},
        {"hot", all, Hot, 2, 255},
        {"held down", all, Down, 1, 255},
        {"held down and hot", all, DownHot, 4, 255},
        {"latched", all, Pushed, 1, 255},
        {"checked", all, Checked, 1, 255},
        {"disabled", all, Disabled, 3, 255},
        {"disabled row without a hot row", csHasDisabled, Disabled, 2, 255},
        {"disabled without a disabled row", csHasHot, Disabled, 0, 144},
        {"hot without a hot row", csHasDisabled, Hot, 0, 255},
        {"held down and hot without a pressed-hot row", csHasHot, DownHot, 1, 255},
        // The pressed-hot row is the last of a strip without a disabled row.
        {"held down and hot, no disabled row", csHasHot | bsHasPressedHot, DownHot, 3, 255},
        {"single image, held down", bsSingleImage | all, DownHot, 0, 255},
        {"single image, disabled", bsSingleImage | all, Disabled, 0, 255},
    };
    for (const Row& row : rows) {
        auto button = makeButton(row.style);
        QWidget* widget = button->widget();
        ASSERT_EQ(widget->size(), QSize(40, 20)) << row.name;
        switch (row.setup) {
        case Hot:
            QCursor::setPos(widget->mapToGlobal(QPoint(5, 5)));
            break;
        case Down:
            button->setDown(true);
            break;
        case DownHot:
            button->setDown(true);
            QCursor::setPos(widget->mapToGlobal(QPoint(5, 5)));
            break;
        case Pushed:
            button->setPushed(true);
            break;
        case Checked:
            button->setCheckable(true);
            button->setChecked(true);
            break;
        case Disabled:
            button->enableWindow(false);
            break;
        case Normal:
            break;
        }
        const QImage grab = button->grabImage();
        for (const QPoint at : {QPoint(1, 1), QPoint(20, 10), QPoint(38, 18)}) {
            const CShown shown = shownAt(grab, at.x(), at.y());
            EXPECT_EQ(shown.row, row.row) << row.name;
            EXPECT_NEAR(shown.alpha, row.alpha, 2) << row.name;
        }
        QCursor::setPos(-500, -500);
    }
    EXPECT_EQ(m_clicks.count, 0);
}

TEST_F(WidgetButtonTest, TextAndIconOverTheStateImage)
{
    auto button = makeButton(csHasHot | csHasDisabled, false, "Join");
    // A cyan icon in every row.
    button->iconImages().loadImage(CImage(8, 32, 0xFFFFFF00u), 1, 4);
    button->setIconPosition(CPosition(2, 2, 8, 8));
    button->setFont(roboto(12, 0xFFFFFFFFu));
    button->moveWindow(CPosition(10, 10, 120, 40));
    const QImage grab = button->grabImage();
    widgetgrabs::keepGrab(grab, "button-join");
    ASSERT_EQ(grab.size(), QSize(120, 40));
    // White text somewhere in the middle, the red state image at the edges.
    int white = 0;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            if (grab.pixelColor(x, y).lightness() > 200 && grab.pixelColor(x, y).saturation() < 40)
                ++white;
    EXPECT_GT(white, 20);
    EXPECT_EQ(shownAt(grab, 118, 38).row, 0);
    EXPECT_EQ(grab.pixelColor(5, 5), QColor(0, 255, 255));
    EXPECT_EQ(shownAt(grab, 11, 11).row, 0);
    EXPECT_EQ(button->widget()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 255, 255, 255, 1 );background-color: transparent; }")
                  .arg(button->widget()->objectName()));
}

TEST_F(WidgetButtonTest, AClickReachesTheListenerOnce)
{
    auto button = makeButton(0);
    QWidget* widget = button->widget();
    mouse(widget, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(QWidget::mouseGrabber(), widget);
    EXPECT_EQ(m_clicks.count, 0);
    mouse(widget, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(m_clicks.count, 1);
    button->click();
    EXPECT_EQ(m_clicks.count, 2);
    button->enableWindow(false);
    button->click();
    EXPECT_EQ(m_clicks.count, 2);
}

TEST_F(WidgetButtonTest, AClickOnPressButtonReportsOncePerPress)
{
    struct Row
    {
        const char* name;
        int holdMs;
        QPoint releaseAt;
        int clicksWhileHeld;
        int clicksAfter;
    };
    const Row rows[] = {
        {"held past the delay", 300, QPoint(5, 5), 1, 1},
        {"released early", 0, QPoint(5, 5), 0, 1},
        {"released early outside", 0, QPoint(100, 100), 0, 0},
    };
    for (const Row& row : rows) {
        m_clicks.count = 0;
        auto button = makeButton(0, true);
        QWidget* widget = button->widget();
        mouse(widget, QEvent::MouseButtonPress, QPoint(5, 5));
        // Pending: drawn as not pressed.
        EXPECT_TRUE(button->isDown()) << row.name;
        EXPECT_EQ(shownAt(button->grabImage(), 5, 5).row, 0) << row.name;
        if (row.holdMs > 0)
            runEventLoop(row.holdMs);
        EXPECT_EQ(m_clicks.count, row.clicksWhileHeld) << row.name;
        if (row.holdMs > 0) {
            EXPECT_EQ(shownAt(button->grabImage(), 5, 5).row, 1) << row.name;
        }
        mouse(widget, QEvent::MouseButtonRelease, row.releaseAt);
        runEventLoop(300);
        EXPECT_EQ(m_clicks.count, row.clicksAfter) << row.name;
    }
}

TEST_F(WidgetButtonTest, DialogButtonsCloseTheDialogWithoutAReport)
{
    struct Row
    {
        int id;
        int result;
        int clicks;
    };
    const Row rows[] = {{0, QDialog::Rejected, 0}, {1, QDialog::Accepted, 0}, {2, -1, 1}};
    for (const Row& row : rows) {
        m_clicks.count = 0;
        QDialog dialog;
        CWidgetWindow dialogWindow(&dialog, false);
        int finished = -1;
        QObject::connect(&dialog, &QDialog::finished, [&finished](int result) { finished = result; });
        dialog.show();
        CWidgetButton button(&m_clicks, false, false);
        button.create(&dialogWindow, CPosition(0, 0, 60, 20), CStringUtf8("B"), roboto(9), 0, row.id, nullptr,
                      nullptr);
        button.click();
        EXPECT_EQ(finished, row.result) << row.id;
        EXPECT_EQ(m_clicks.count, row.clicks) << row.id;
    }
}

TEST_F(WidgetButtonTest, ArrowKeysUpAndDownAreLeftToTheForm)
{
    // A window of its own, so that Qt does not offer the key to a parent.
    CWidgetButton button(&m_clicks, false, false);
    button.create(nullptr, CPosition(0, 0, 60, 20), CStringUtf8("B"), roboto(9), 0, 3, nullptr, nullptr);
    ASSERT_TRUE(button.isTopLevel());
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(QApplication::sendEvent(button.widget(), &up));
    EXPECT_FALSE(QApplication::sendEvent(button.widget(), &down));
    EXPECT_TRUE(QApplication::sendEvent(button.widget(), &space));
}

TEST_F(WidgetButtonTest, TabStopAndRecreation)
{
    auto button = makeButton(csHasHot | csHasDisabled);
    button->setTabStop(false);
    EXPECT_EQ(button->widget()->focusPolicy(), Qt::NoFocus);
    button->setTabStop(true);
    EXPECT_EQ(int(button->widget()->focusPolicy()), 3);

    // A new style re-creates the Qt button; its enabled state, visibility and
    // text come back.
    button->setText(CStringUtf8("Fold"));
    button->enableWindow(false);
    QWidget* old = button->widget();
    const QPointer<QWidget> oldGuard(old);
    button->create(m_formWindow.get(), CPosition(10, 10, 0, 0), CStringUtf8(), roboto(9), csHasDisabled, 3, nullptr,
                   nullptr);
    EXPECT_TRUE(oldGuard.isNull());
    EXPECT_FALSE(button->isWindowEnabled());
    CStringUtf8 text;
    button->getText(text);
    EXPECT_EQ(std::string(text.c_str()), "Fold");
}
