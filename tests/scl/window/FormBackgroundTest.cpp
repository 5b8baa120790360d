#include "scl/window/FormBackground.h"

#include "scl/images/Image.h"
#include "scl/static/IStatic.h"

#include "scl/static/StaticDoubles.h"
#include "scl/window/WindowDoubles.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Vivor::scl;

namespace formbackgroundtest {
namespace {

// A form over a real top-level widget with the background part, as the form
// logic joins them. The aspect fit keeps the design ratio with the insets
// added, the way the form's geometry does it.
class CBackgroundForm : public windowdoubles::CTestForm
{
public:
    CSize designSize() const override { return CFormBackground::designSize(); }
    int leftInset() const override { return left; }
    int topInset() const override { return top; }
    void fitToDesignAspect(CSize& size) const override
    {
        ++fitCalls;
        const CSize reference = CFormBackground::designSize();
        const double ratio = double(reference.width) / reference.height;
        const int height = int(std::lround((size.width - left) / ratio)) + top;
        if (size.height < height)
            size.width = int(std::lround(ratio * (size.height - top))) + left;
        else
            size.height = height;
    }

    // A live widget of the given client size, inside a host so that its
    // window rectangle is its client rectangle.
    QWidget* createWidget(int width, int height)
    {
        host = std::make_unique<QWidget>();
        host->resize(2000, 2000);
        auto* widget = new QWidget(host.get());
        widget->resize(width, height);
        postCreateWindow(widget, -1);
        return widget;
    }

    std::unique_ptr<QWidget> host;

    int left = 0;
    int top = 0;
    mutable int fitCalls = 0;
};

} // namespace

class FormBackgroundTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
    void SetUp() override { staticdoubles::registerTestStatics(); }
    void TearDown() override
    {
        CControlFactory<IStatic, CImageFont*>::setMaker(wsWidgets, nullptr);
        CControlFactory<IStatic, CImageFont*>::setMaker(wsQuick, nullptr);
    }
};

} // namespace formbackgroundtest

using formbackgroundtest::CBackgroundForm;
using formbackgroundtest::FormBackgroundTest;

TEST_F(FormBackgroundTest, AFormWithoutBackgroundImageKeepsItsSize)
{
    CBackgroundForm form;
    QWidget* widget = form.createWidget(300, 200);
    form.createBackgroundStatic();
    form.updateBackground();

    EXPECT_EQ(QSize(300, 200), widget->size());
    EXPECT_TRUE(form.moves.empty());
    EXPECT_EQ(0, form.backgroundWidth());
    EXPECT_EQ(0, form.backgroundHeight());
    EXPECT_TRUE(form.backgroundImage().isNull());
}

TEST_F(FormBackgroundTest, TheBackgroundImageSizesTheClientAreaWithTheInsets)
{
    CBackgroundForm form;
    form.top = 22;
    QWidget* widget = form.createWidget(300, 200);
    form.createBackgroundStatic();
    form.setBackgroundImage(CImage(1024, 768, 0xff336699u));

    EXPECT_EQ(1024, form.backgroundWidth());
    EXPECT_EQ(790, form.backgroundHeight());
    EXPECT_EQ(QSize(1024, 790), widget->size());
    EXPECT_EQ(QSize(10, 10), widget->minimumSize());
    EXPECT_EQ(1024, form.backgroundImage().width());
    EXPECT_EQ(768, form.backgroundImage().height());
}

TEST_F(FormBackgroundTest, TheBackgroundStaticLiesUnderTheFormAndLetsClicksThrough)
{
    CBackgroundForm form;
    QWidget* widget = form.createWidget(300, 200);
    form.createBackgroundStatic();

    auto* background = dynamic_cast<staticdoubles::CTestStatic*>(form.backgroundStatic());
    ASSERT_NE(nullptr, background);
    QLabel* label = background->label();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(widget, label->parentWidget());
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(-1, background->dlgCtrlID());
    EXPECT_EQ(0u, background->style());

    // Images set later select their only cell and size the label to it.
    form.setBackgroundImage(CImage(120, 80, 0xff00ff00u));
    EXPECT_EQ(0, background->imageColumn());
    EXPECT_EQ(0, background->imageRow());
    EXPECT_EQ(QSize(120, 80), label->size());
    EXPECT_EQ(QSize(120, 80), widget->size());
}

TEST_F(FormBackgroundTest, AnImageGivenBeforeTheFormIsLiveSizesItOnCreation)
{
    CBackgroundForm form;
    form.setBackgroundImage(CImage(640, 480, 0xff000000u));
    EXPECT_EQ(640, form.backgroundWidth());

    QWidget* widget = form.createWidget(100, 100);
    form.createBackgroundStatic();
    EXPECT_EQ(QSize(640, 480), widget->size());
}

TEST_F(FormBackgroundTest, TheStaticFollowsTheFormsWindowingSubsystem)
{
    CBackgroundForm quick;
    quick.subsystem = wsQuick;
    EXPECT_NE(nullptr, dynamic_cast<staticdoubles::CTestQuickStatic*>(quick.backgroundStatic()));

    CBackgroundForm widgets;
    IStatic* background = widgets.backgroundStatic();
    EXPECT_EQ(nullptr, dynamic_cast<staticdoubles::CTestQuickStatic*>(background));
    EXPECT_NE(nullptr, background);
    // Made once.
    EXPECT_EQ(background, widgets.backgroundStatic());
}

TEST_F(FormBackgroundTest, WithoutStaticsForTheSubsystemTheFormHasNoBackground)
{
    CControlFactory<IStatic, CImageFont*>::setMaker(wsWidgets, nullptr);
    CBackgroundForm form;
    QWidget* widget = form.createWidget(300, 200);
    form.createBackgroundStatic();
    form.setBackgroundImage(CImage(64, 64, 0xffffffffu));

    EXPECT_EQ(nullptr, form.backgroundStatic());
    EXPECT_EQ(0, form.backgroundWidth());
    EXPECT_EQ(QSize(300, 200), widget->size());
}

TEST_F(FormBackgroundTest, ContentDesignSizeFitsTheClientSizeToTheDesignAspect)
{
    struct Row
    {
        const char* name;
        CSize client;
        int left;
        int top;
        bool noScaling;
        CSize design;
        CSize content;
        bool scaled;
    };
    const Row rows[] = {
        {"wide window", {1000, 300}, 0, 0, false, {800, 600}, {400, 300}, true},
        {"tall window", {800, 900}, 0, 0, false, {800, 600}, {800, 600}, false},
        {"design size", {800, 600}, 0, 0, false, {800, 600}, {800, 600}, false},
        {"insets taken off", {810, 622}, 10, 22, false, {800, 600}, {800, 600}, false},
        {"no scaling", {1000, 300}, 0, 0, true, {800, 600}, {800, 600}, false},
        {"no design width", {1000, 300}, 0, 0, false, {0, 600}, {0, 600}, false},
        {"no design height", {1000, 300}, 0, 0, false, {800, 0}, {800, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CBackgroundForm form;
        form.left = row.left;
        form.top = row.top;
        form.setNoScaling(row.noScaling);
        form.setDesignSize(row.design);
        form.createWidget(row.client.width, row.client.height);

        EXPECT_EQ(row.content, form.contentDesignSize());
        EXPECT_EQ(row.scaled, form.isScaledFromDesign());
        if (row.noScaling || row.design.width < 1 || row.design.height < 1) {
            EXPECT_EQ(0, form.fitCalls);
        }
    }
}

TEST_F(FormBackgroundTest, TheFlagsStartClearAndTheDesignSizeEmpty)
{
    CBackgroundForm form;
    EXPECT_FALSE(form.keepsDesignAspect());
    EXPECT_FALSE(form.isNoScaling());
    EXPECT_EQ(CSize(0, 0), form.designSize());
    form.setKeepDesignAspect(true);
    EXPECT_TRUE(form.keepsDesignAspect());
}
