#include "scl/widgets/KineticScrolling.h"
#include "scl/widgets/StyleSheetColor.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/images/Image.h"
#include "scl/widgets/GrabOutput.h"
#include "scl/window/WindowDoubles.h"
#include "support/ShippedFonts.h"

#include <QEasingCurve>
#include <QLabel>
#include <QPalette>
#include <QScroller>
#include <QScrollerProperties>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace widgetwindowtest {

CFont coloredFont(std::uint32_t color)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(12);
    font.setColor(color);
    return font;
}

// A window whose hot and down states the test sets, and whose rule may be
// replaced by a fixed text.
class CStateWindow : public CWidgetWindow
{
public:
    using CWidgetWindow::CWidgetWindow;

    bool isHot() const override { return hot; }
    bool isDown() const override { return down; }
    QString textColorStyleSheet() const override
    {
        return fixedRule.isNull() ? CWidgetWindow::textColorStyleSheet() : fixedRule;
    }

    bool hot = false;
    bool down = false;
    QString fixedRule;
};

// A window that claims to be of the Qt Quick back end.
class CQuickLookingWindow : public CWidgetWindow
{
public:
    using CWidgetWindow::CWidgetWindow;
    WindowingSubsystem windowingSubsystem() const override { return wsQuick; }
};

QRgb pixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

class WidgetWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        testsupport::ensureShippedFonts("scl_widgets_tests");
    }
};

} // namespace widgetwindowtest

using namespace widgetwindowtest;

TEST_F(WidgetWindowTest, BindingAppliesTheTextColourRuleUnderTheObjectName)
{
    struct Row
    {
        const char* name;
        std::uint32_t color;
        const char* colorText;
    };
    const Row rows[] = {
        {"opaque red", 0xFF0000FFu, "rgba( 255, 0, 0, 1 )"},
        {"half blue", 0x80FF0000u, "rgba( 0, 0, 255, 0.5019607843137 )"},
        {"transparent", 0x00123456u, "rgba( 86, 52, 18, 0 )"},
    };
    for (const Row& row : rows) {
        CWidgetWindow window;
        window.setFont(coloredFont(row.color));
        auto* label = new QLabel(QStringLiteral("Text"));
        window.postCreateWindow(label, 7);
        const QString name = IWindow::objectNameFor(label);
        EXPECT_EQ(label->objectName(), name) << row.name;
        EXPECT_EQ(label->styleSheet(), QStringLiteral("*#%1 { color: %2; }").arg(name, row.colorText)) << row.name;
        // The open rule is what other parts of the library add to.
        EXPECT_EQ(window.styleSheet(), QStringLiteral("*#%1 { color: %2;").arg(name, row.colorText)) << row.name;
        EXPECT_EQ(window.dlgCtrlID(), 7);
    }
}

TEST_F(WidgetWindowTest, TheStyleSheetColoursTheRealWidgetsText)
{
    CStateWindow window;
    CFont red = coloredFont(0xFF0000FFu);
    red.setSize(40);
    red.setBold(true);
    window.setFont(red);
    CFont green = red;
    green.setColor(0xFF00FF00u);
    window.setHotFont(green);
    auto* label = new QLabel(QStringLiteral("MMMM"));
    label->resize(200, 80);
    window.postCreateWindow(label, 1);
    window.applyFont(*red.qFont());

    const auto countPixels = [&](bool wantRed) {
        const QImage image = window.grabImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (wantRed ? (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                            : (c.green() > 200 && c.red() < 60 && c.blue() < 60))
                    ++count;
            }
        }
        return count;
    };
    EXPECT_GT(countPixels(true), 100);
    EXPECT_EQ(countPixels(false), 0);
    widgetgrabs::keepGrab(window.grabImage(), "red-label");

    // The hot font's colour counts while the window is hot.
    window.hot = true;
    window.applyTextStyle();
    EXPECT_EQ(countPixels(true), 0);
    EXPECT_GT(countPixels(false), 100);
}

TEST_F(WidgetWindowTest, TheFontInUsePicksTheColour)
{
    struct Row
    {
        const char* name;
        bool hot;
        bool down;
        const char* color;
    };
    const Row rows[] = {
        {"normal", false, false, "rgba( 1, 0, 0, 1 )"},
        {"hot", true, false, "rgba( 2, 0, 0, 1 )"},
        {"down", false, true, "rgba( 3, 0, 0, 1 )"},
        {"hot and down", true, true, "rgba( 2, 0, 0, 1 )"},
    };
    for (const Row& row : rows) {
        CStateWindow window;
        window.setFont(coloredFont(0xFF000001u));
        window.setHotFont(coloredFont(0xFF000002u));
        window.setDownFont(coloredFont(0xFF000003u));
        window.hot = row.hot;
        window.down = row.down;
        QWidget widget;
        window.attach(&widget);
        window.applyTextStyle();
        EXPECT_EQ(widget.styleSheet(),
                  QStringLiteral("*#%1 { color: %2; }").arg(IWindow::objectNameFor(&widget), row.color))
            << row.name;
    }
}

TEST_F(WidgetWindowTest, OddRuleTextsAreAppliedAsTheyAre)
{
    struct Row
    {
        const char* name;
        const char* rule;
        const char* applied; // null: the widget keeps its own
    };
    const Row rows[] = {
        {"only white space", " \t\r\n\v ", nullptr},
        {"empty", "", nullptr},
        {"no brace", "  color: red;\n", "color: red;"},
        {"already closed", "\t*#x { color: red; }  ", "*#x { color: red; }"},
        {"open", "*#x { color: red;\n", "*#x { color: red; }"},
    };
    for (const Row& row : rows) {
        CStateWindow window;
        QWidget widget;
        widget.setStyleSheet(QStringLiteral("QWidget { margin: 1px; }"));
        window.attach(&widget);
        window.fixedRule = QString::fromLatin1(row.rule);
        window.applyStyleSheet();
        const QString kept = QStringLiteral("QWidget { margin: 1px; }");
        EXPECT_EQ(widget.styleSheet(), row.applied != nullptr ? QString::fromLatin1(row.applied) : kept)
            << row.name;
    }
}

TEST_F(WidgetWindowTest, ColourTextWithAndWithoutAlpha)
{
    EXPECT_EQ(colorStyleText(0xFF0000FFu), QStringLiteral("rgba( 255, 0, 0, 1 )"));
    EXPECT_EQ(colorStyleText(0x33112233u), QStringLiteral("rgba( 51, 34, 17, 0.2 )"));
    EXPECT_EQ(colorStyleText(0x33112233u, false), QStringLiteral("rgb( 51, 34, 17 )"));
}

TEST_F(WidgetWindowTest, AWrapperLeavesTheForeignWidgetAliveAndNamed)
{
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { margin: 2px; }"));
    {
        CWidgetWindow wrapper(&widget, false);
        ASSERT_TRUE(wrapper.isWindow());
        EXPECT_EQ(IWindow::fromQObject(&widget), &wrapper);
        wrapper.setText(CStringUtf8("title"));
    }
    EXPECT_EQ(widget.objectName(), IWindow::objectNameFor(&widget));
    EXPECT_EQ(IWindow::fromQObject(&widget), nullptr);
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("title"));
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("QWidget { margin: 2px; }"));
}

TEST_F(WidgetWindowTest, TitleIsTheTextShownInUpperCaseWhenAsked)
{
    QWidget widget;
    CWidgetWindow window(&widget, false);
    window.setUpperCase(true);
    window.setText(CStringUtf8("Lobby äö"));
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("LOBBY ÄÖ"));
    CStringUtf8 text;
    window.getText(text);
    EXPECT_EQ(std::string(text.c_str()), std::string("LOBBY ÄÖ"));
}

TEST_F(WidgetWindowTest, ShowingAndHidingOnlyWhenTheStateChanges)
{
    QWidget top;
    CWidgetWindow window(&top, false);
    // Already hidden: no hide, so Qt never records an explicit hide.
    window.setVisible(false);
    EXPECT_FALSE(top.testAttribute(Qt::WA_WState_ExplicitShowHide));
    window.setVisible(true);
    EXPECT_TRUE(top.isVisible());
    window.setVisible(false);
    EXPECT_TRUE(top.isHidden());
}

TEST_F(WidgetWindowTest, VisibilityOfChildrenIgnoresTheirParents)
{
    QWidget top;
    auto* child = new QWidget(&top);
    auto* hiddenChild = new QWidget(&top);
    hiddenChild->hide();
    CWidgetWindow topWindow(&top, false);
    CWidgetWindow childWindow(child, false);
    CWidgetWindow hiddenWindow(hiddenChild, false);

    EXPECT_FALSE(topWindow.isVisible());
    EXPECT_TRUE(childWindow.isVisible());
    EXPECT_FALSE(hiddenWindow.isVisible());
    top.show();
    EXPECT_TRUE(topWindow.isVisible());
    top.hide();
    EXPECT_FALSE(topWindow.isVisible());
    EXPECT_TRUE(childWindow.isVisible());
}

TEST_F(WidgetWindowTest, ParentWindowsAndTransientParents)
{
    QWidget owner;
    CWidgetWindow ownerWindow(&owner, false);
    auto* child = new QWidget(&owner);
    CWidgetWindow childWindow(child, false);
    // A window of its own with a Qt parent.
    auto* dialog = new QWidget(&owner, Qt::Dialog);
    CWidgetWindow dialogWindow(dialog, false);
    // A window of its own tied to another only through its native window.
    QWidget loose;
    CWidgetWindow looseWindow(&loose, false);
    loose.winId();
    owner.winId();
    loose.windowHandle()->setTransientParent(owner.windowHandle());
    owner.windowHandle()->setProperty("sclObjAddress", QVariant::fromValue(static_cast<void*>(&ownerWindow)));

    EXPECT_EQ(childWindow.parentWindow(false), &ownerWindow);
    EXPECT_EQ(childWindow.parentWindow(true), &ownerWindow);
    EXPECT_EQ(dialogWindow.parentWindow(false), nullptr);
    EXPECT_EQ(dialogWindow.parentWindow(true), &ownerWindow);
    EXPECT_EQ(looseWindow.parentWindow(false), nullptr);
    EXPECT_EQ(looseWindow.parentWindow(true), &ownerWindow);
    EXPECT_EQ(ownerWindow.parentWindow(true), nullptr);
}

TEST_F(WidgetWindowTest, ReparentingKeepsTheWindowFlags)
{
    QWidget first;
    QWidget second;
    CWidgetWindow firstWindow(&first, false);
    CWidgetWindow secondWindow(&second, false);
    auto* tool = new QWidget(&first, Qt::Tool);
    CWidgetWindow toolWindow(tool, false);
    toolWindow.setParent(&secondWindow);
    EXPECT_EQ(tool->parentWidget(), &second);
    EXPECT_EQ(tool->windowType(), Qt::Tool);
    toolWindow.setParent(nullptr);
    EXPECT_EQ(tool->parentWidget(), nullptr);
    EXPECT_EQ(tool->windowType(), Qt::Tool);
    delete tool;
}

TEST_F(WidgetWindowTest, TabStopKeepsTheOtherFocusBits)
{
    struct Row
    {
        Qt::FocusPolicy before;
        bool tabStop;
        int after;
    };
    const Row rows[] = {
        {Qt::ClickFocus, true, Qt::TabFocus | Qt::ClickFocus},
        {Qt::WheelFocus, false, Qt::WheelFocus & ~Qt::TabFocus},
        {Qt::NoFocus, true, Qt::TabFocus},
        {Qt::StrongFocus, false, Qt::StrongFocus & ~Qt::TabFocus},
    };
    for (const Row& row : rows) {
        QWidget widget;
        widget.setFocusPolicy(row.before);
        CWidgetWindow window(&widget, false);
        window.setTabStop(row.tabStop);
        EXPECT_EQ(int(widget.focusPolicy()), row.after);
        EXPECT_EQ(window.isTabStop(), row.tabStop);
    }
}

TEST_F(WidgetWindowTest, MovingTakesTheAlignedCornerAndTheFrameSize)
{
    QWidget parent;
    parent.resize(400, 300);
    auto* child = new QWidget(&parent);
    CWidgetWindow window(child, false);
    window.moveWindow(CPosition(200, 150, 100, 40, haCenter, vaBottom));
    EXPECT_EQ(child->geometry(), QRect(150, 110, 100, 40));
    const CPosition frame = window.windowRect();
    EXPECT_EQ(frame, CPosition(150, 110, 100, 40));
    EXPECT_EQ(window.clientRect(), CPosition(0, 0, 100, 40));
}

TEST_F(WidgetWindowTest, ModalityAndUpdateLocking)
{
    QWidget widget;
    CWidgetWindow window(&widget, false);
    window.setModality(Qt::WindowModal, false);
    EXPECT_EQ(widget.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(window.isModal());
    window.setModality(Qt::NonModal, true);
    EXPECT_EQ(widget.windowModality(), Qt::ApplicationModal);
    window.setModality(Qt::NonModal, false);
    EXPECT_FALSE(window.isModal());

    window.setUpdatesLocked(true);
    EXPECT_FALSE(widget.updatesEnabled());
    window.setUpdatesLocked(true);
    EXPECT_FALSE(widget.updatesEnabled());
    window.setUpdatesLocked(false);
    EXPECT_TRUE(widget.updatesEnabled());
}

TEST_F(WidgetWindowTest, GrabbingIntoANullOrAnExistingImage)
{
    QWidget parent;
    auto& widget = *new QWidget(&parent);
    widget.resize(20, 10);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::red);
    widget.setPalette(palette);
    CWidgetWindow window(&widget, false);

    CImage fresh;
    EXPECT_TRUE(window.grabImage(fresh));
    EXPECT_EQ(fresh.pixmap().size(), QSize(20, 10));
    EXPECT_EQ(fresh.pixmap().toImage().pixelColor(19, 9), QColor(Qt::red));

    CImage canvas(40, 30);
    EXPECT_TRUE(window.grabImage(canvas, QPoint(10, 5)));
    const QImage drawn = canvas.pixmap().toImage();
    EXPECT_EQ(drawn.size(), QSize(40, 30));
    EXPECT_EQ(drawn.pixelColor(10, 5), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(29, 14), QColor(Qt::red));
    EXPECT_EQ(qAlpha(pixelAt(drawn, 9, 5)), 0);
    EXPECT_EQ(qAlpha(pixelAt(drawn, 30, 14)), 0);
    EXPECT_EQ(qAlpha(pixelAt(drawn, 10, 15)), 0);
}

TEST_F(WidgetWindowTest, StackingOnlyAmongWidgetWindows)
{
    QWidget parent;
    auto* a = new QWidget(&parent);
    auto* b = new QWidget(&parent);
    CWidgetWindow aWindow(a, false);
    CWidgetWindow bWindow(b, false);
    CQuickLookingWindow quickLooking(a, false);

    bWindow.stackUnder(&quickLooking);
    EXPECT_EQ(parent.children().indexOf(b), 1);
    bWindow.stackUnder(&aWindow);
    EXPECT_EQ(parent.children().indexOf(b), 0);
    EXPECT_TRUE(CWidgetWindow(&parent, false).isAncestorOf(&bWindow));
    EXPECT_FALSE(aWindow.isAncestorOf(&bWindow));
}

TEST_F(WidgetWindowTest, ToolTipsCarryThePalettesTextColour)
{
    QWidget widget;
    CWidgetControl control(&widget, false);
    control.setToolTip(CStringUtf8());
    EXPECT_TRUE(widget.toolTip().isEmpty());
    EXPECT_EQ(std::string(control.toolTip().c_str()), "");

    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, QColor(10, 20, 30));
    QToolTip::setPalette(palette);
    control.setToolTip(CStringUtf8("Seat open"));
    EXPECT_EQ(widget.toolTip(), QStringLiteral("<font color=\"rgba( 10, 20, 30, 1 )\">Seat open</font>"));
    EXPECT_EQ(std::string(control.toolTip().c_str()), "<font color=\"rgba( 10, 20, 30, 1 )\">Seat open</font>");
}

TEST_F(WidgetWindowTest, KineticScrollingTunesTheScroller)
{
    for (const int mode : {int(koOvershootAlways), 0}) {
        QWidget target;
        enableKineticScrolling(&target, false, mode);
        ASSERT_TRUE(QScroller::hasScroller(&target));
        EXPECT_NE(QScroller::grabbedGesture(&target), Qt::GestureType(0));
        const QScrollerProperties props = QScroller::scroller(&target)->scrollerProperties();
        const double overshoot = mode == koOvershootAlways ? 0.33 : 0.0;
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::AxisLockThreshold).toDouble(), 0.66);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::DecelerationFactor).toDouble(), 0.05);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::MaximumVelocity).toDouble(), 0.635);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::OvershootDragResistanceFactor).toDouble(), 0.33);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toDouble(), overshoot);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::OvershootScrollDistanceFactor).toDouble(),
                         overshoot);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::SnapPositionRatio).toDouble(), 0.93);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::DragStartDistance).toDouble(), 0.001);
        EXPECT_DOUBLE_EQ(props.scrollMetric(QScrollerProperties::MousePressEventDelay).toDouble(), 0.0);
        EXPECT_EQ(props.scrollMetric(QScrollerProperties::ScrollingCurve).value<QEasingCurve>().type(),
                  QEasingCurve::OutExpo);
        EXPECT_EQ(props.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                      .value<QScrollerProperties::OvershootPolicy>(),
                  QScrollerProperties::OvershootAlwaysOn);
        disableKineticScrolling(&target);
    }
}

TEST_F(WidgetWindowTest, AWindowNeverShownMovesToTheSizeAsked)
{
    QWidget top;
    CWidgetWindow window(&top, false);
    window.moveWindow(CPosition(30, 40, 200, 100));
    window.moveWindow(CPosition(30, 40, 200, 100));
    EXPECT_EQ(top.size(), QSize(200, 100));
    EXPECT_EQ(window.windowRect(), CPosition(30, 40, 200, 100));
    // A grab of it has its size.
    EXPECT_EQ(window.grabImage().size(), QSize(200, 100));

    // Once shown, the frame is the platform's.
    top.show();
    const QRect frame = top.frameGeometry();
    EXPECT_EQ(window.windowRect(), CPosition(frame.x(), frame.y(), frame.width(), frame.height()));
    EXPECT_EQ(window.grabImage().size(), frame.size());
}
