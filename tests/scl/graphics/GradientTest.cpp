// Gradients as style-sheet values and as a widget's background.

#include "config/common/QtText.h"
#include "scl/control/ControlImpl.h"
#include "scl/graphics/Gradient.h"

#include "scl/graphics/GraphicsTestSupport.h"

#include <QLinearGradient>
#include <QWidget>

#include <clocale>
#include <string>

#include <gtest/gtest.h>

using qal::base::CStringUtf8;
using namespace Vivor::scl;

namespace gradienttest {

// A control over a plain widget.
class CPanelControl : public CControlImpl<windowdoubles::CTestWindow>
{
public:
    using CControlImpl::CControlImpl;
    CStringUtf8 toolTip() const override { return {}; }
    void setToolTip(const CStringUtf8&) override {}
};

// The process's numbers written the German way for a scope.
struct GermanNumbers
{
    GermanNumbers() : previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        available = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, previous.c_str()); }
    std::string previous;
    bool available = false;
};

class GradientTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { graphicstest::ensureApplicationWithFonts(); }
};

} // namespace gradienttest

using namespace gradienttest;

TEST_F(GradientTest, StyleSheetTexts)
{
    struct Stop
    {
        double position;
        std::uint32_t color;
    };
    struct Case
    {
        const char* name;
        CPoint start;
        CPoint finalStop;
        std::vector<Stop> stops;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"opaque red to opaque blue, top to bottom",
         {0, 0},
         {0, 1},
         {{0.0, 0xFF0000FFu}, {1.0, 0xFFFF0000u}},
         "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgba( 255, 0, 0, 1 ), stop: 1 rgba( 0, 0, 255, 1 ))"},
        {"half alpha",
         {0, 0},
         {1, 0},
         {{0.5, 0x80112233u}},
         "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0.5 rgba( 51, 34, 17, 0.5019607843137 ))"},
        {"stops in position order, thirds to thirteen digits",
         {10, 20},
         {-30, 400},
         {{1.0, 0x00FFFFFFu}, {1.0 / 3.0, 0xFF00FF00u}, {0.0, 0x01000000u}},
         "qlineargradient(x1:10, y1:20, x2:-30, y2:400, stop: 0 rgba( 0, 0, 0, 0.003921568627451 ), "
         "stop: 0.3333333333333 rgba( 0, 255, 0, 1 ), stop: 1 rgba( 255, 255, 255, 0 ))"},
        {"a stop at a taken position replaces it",
         {0, 0},
         {0, 1},
         {{0.25, 0xFF0000FFu}, {0.25, 0xFF00FF00u}},
         "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0.25 rgba( 0, 255, 0, 1 ))"},
        {"no stops", {0, 0}, {0, 1}, {}, "qlineargradient(x1:0, y1:0, x2:0, y2:1, )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinearGradient gradient(c.start, c.finalStop);
        for (const Stop& stop : c.stops)
            gradient.setColorAt(stop.position, stop.color);
        EXPECT_STREQ(gradient.styleSheet().c_str(), c.expected);
        EXPECT_EQ(gradient.hasStops(), !c.stops.empty());
        EXPECT_EQ(gradient.type(), 0);
    }
}

TEST_F(GradientTest, NumbersKeepTheirPointUnderAnyProcessLocale)
{
    GermanNumbers german;
    if (!german.available)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 1));
    gradient.setColorAt(0.75, 0x80000000u);
    EXPECT_STREQ(gradient.stopsText().c_str(), "stop: 0.75 rgba( 0, 0, 0, 0.5019607843137 )");
}

TEST_F(GradientTest, ChannelsAreWidenedToSixteenBits)
{
    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 1));
    gradient.setColorAt(0.0, 0x80FF0102u);
    const QColor color = gradient.gradient()->stops().at(0).second;
    const QRgba64 wide = color.rgba64();
    EXPECT_EQ(wide.red(), 0x0202);
    EXPECT_EQ(wide.green(), 0x0101);
    EXPECT_EQ(wide.blue(), 0xFFFF);
    EXPECT_EQ(wide.alpha(), 0x8080);
    const auto* linear = static_cast<const QLinearGradient*>(gradient.gradient());
    EXPECT_EQ(linear->finalStop(), QPointF(0, 1));
}

TEST_F(GradientTest, ApplyToPaintsTheWidgetBackground)
{
    auto* widget = new QWidget;
    widget->resize(40, 100);
    widget->setAutoFillBackground(true);
    CPanelControl control(widget, true);

    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 100));
    gradient.setColorAt(0.0, 0xFF0000FFu);
    gradient.setColorAt(1.0, 0xFFFF0000u);
    EXPECT_TRUE(gradient.applyTo(control));

    const QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush brush = palette.brush(group, QPalette::Window);
        ASSERT_NE(brush.gradient(), nullptr);
        EXPECT_EQ(brush.gradient()->type(), QGradient::LinearGradient);
        EXPECT_EQ(brush.gradient()->stops().size(), 2);
    }
    const QImage grab = control.grabImage();
    graphicstest::saveGrab(grab, "gradient-applied");
    EXPECT_TRUE(graphicstest::isReddish(grab.pixel(20, 2)));
    EXPECT_TRUE(graphicstest::isBluish(grab.pixel(20, 97)));
    const QColor middle(grab.pixel(20, 50));
    EXPECT_NEAR(middle.red(), 128, 8);
    EXPECT_NEAR(middle.blue(), 128, 8);
}

TEST_F(GradientTest, WithoutStopsNothingIsApplied)
{
    auto* widget = new QWidget;
    CPanelControl control(widget, true);
    const QPalette before = widget->palette();

    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 1));
    EXPECT_STREQ(gradient.stopsText().c_str(), "");
    EXPECT_FALSE(gradient.applyTo(control));
    EXPECT_EQ(widget->palette(), before);
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette));
}

TEST_F(GradientTest, AControlWithoutItsWidgetIsLeftAlone)
{
    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 1));
    gradient.setColorAt(0.0, 0xFF000000u);

    CPanelControl unbound;
    EXPECT_TRUE(gradient.applyTo(unbound));

    auto* widget = new QWidget;
    CPanelControl gone(widget, false);
    delete widget;
    ASSERT_FALSE(gone.isWindow());
    EXPECT_TRUE(gradient.applyTo(gone));
}
