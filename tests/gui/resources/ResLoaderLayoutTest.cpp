#include "gui/resources/ResLoader.h"

#include "core/app/UiIdiom.h"
#include "gui/resources/LoaderFixture.h"
#include "gui/resources/SkinPanel.h"
#include "scl/scaling/Scaler.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetForm.h"
#include "scl/window/IForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace resloaderlayouttest {
namespace {

using namespace Vivor::gui;
using Vivor::scl::CPosition;
using Vivor::scl::CSize;
using Vivor::scl::IForm;
using Vivor::scl::IWindow;

// The idiom and the emulated screen, set for one test and put back.
class ResLoaderLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loaderfixture::ensureWidgetsApplication();
        Vivor::scl::registerWidgetBackEnd();
        m_idiom = Vivor::cc::getUiIdiom();
        m_emulation = Vivor::scl::screenEmulation();
    }
    void TearDown() override
    {
        Vivor::cc::setUiIdiom(m_idiom);
        Vivor::scl::screenEmulation() = m_emulation;
    }

    static void emulateScreen(int width, int height) { Vivor::scl::screenEmulation().screenSize = CSize(width, height); }

    CResFSDataProvider m_provider;
    CResLoader m_loader{&m_provider, nullptr};

private:
    std::int32_t m_idiom = 0;
    Vivor::scl::CScreenEmulation m_emulation;
};

TEST_F(ResLoaderLayoutTest, TheLoaderScalesWithMarginsOrWithTwoDifferentSizes)
{
    struct Row
    {
        CSize design;
        CSize current;
        CInsets margins;
        bool scaled;
    };
    const Row rows[] = {
        {CSize(), CSize(), CInsets(), false},
        {CSize(100, 100), CSize(100, 100), CInsets(), false},
        {CSize(100, 100), CSize(200, 100), CInsets(), true},
        {CSize(100, 0), CSize(200, 100), CInsets(), false},
        {CSize(100, 100), CSize(0, 0), CInsets(), false},
        {CSize(), CSize(), CInsets{0, 0, 0, 1}, true},
        {CSize(100, 100), CSize(100, 100), CInsets{3, 0, 0, 0}, true},
    };
    for (const Row& row : rows) {
        m_loader.setSizes(row.design, row.current);
        m_loader.setMargins(row.margins.left, row.margins.top, row.margins.right, row.margins.bottom);
        EXPECT_EQ(m_loader.isScaled(), row.scaled) << row.design.width << "x" << row.design.height << " -> "
                                                   << row.current.width << "x" << row.current.height;
    }
    m_loader.clearSizes();
    m_loader.clearMargins();
    EXPECT_EQ(m_loader.designSize(), CSize());
    EXPECT_EQ(m_loader.currentSize(), CSize());
    EXPECT_TRUE(m_loader.margins().isZero());
}

TEST_F(ResLoaderLayoutTest, TheLayoutScalerLeavesTheSafeAreaMarginsOut)
{
    emulateScreen(375, 812);
    m_loader.setMargins(0, 44, 0, 34);
    // Neither size set: the screen maps to the screen less the margins.
    Vivor::scl::CScaler scaler = m_loader.layoutSize();
    EXPECT_EQ(scaler.designSize(), CSize(375, 812));
    EXPECT_EQ(scaler.currentSize(), CSize(375, 734));

    m_loader.setSizes(CSize(320, 480), CSize(400, 600));
    scaler = m_loader.layoutSize();
    EXPECT_EQ(scaler.designSize(), CSize(320, 480));
    EXPECT_EQ(scaler.currentSize(), CSize(400, 522));

    m_loader.clearMargins();
    scaler = m_loader.layoutSize();
    EXPECT_EQ(scaler.currentSize(), CSize(400, 600));
    EXPECT_EQ(scaler.scaling().xMode, 0);
}

TEST_F(ResLoaderLayoutTest, WithoutMarginsTheScaleModeIsTheIdiomsDefault)
{
    emulateScreen(1125, 2436);
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomPhone);
    CResLoader phone(&m_provider, nullptr);
    EXPECT_EQ(phone.scaleMode(), 0);
    EXPECT_DOUBLE_EQ(phone.aspectRatio(), 4.0 / 3.0);
    phone.updateScaleMode(nullptr);
    EXPECT_EQ(phone.scaleMode(), 4);
    EXPECT_EQ(phone.defaultScaleMode(), 4);
    EXPECT_DOUBLE_EQ(phone.aspectRatio(), 1.775);

    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomDesktop);
    CResLoader desktop(&m_provider, nullptr);
    desktop.updateScaleMode(nullptr);
    EXPECT_EQ(desktop.scaleMode(), 9);
    // The default is fixed by the first computation.
    phone.updateScaleMode(nullptr);
    EXPECT_EQ(phone.scaleMode(), 4);
    EXPECT_DOUBLE_EQ(phone.aspectRatio(), 16.0 / 9.0);

    // The screen aspect-ratio selection sets both.
    desktop.setScaleMode(6);
    desktop.setMargins(0, 44, 0, 34);
    desktop.updateScaleMode(nullptr);
    desktop.clearMargins();
    desktop.updateScaleMode(nullptr);
    EXPECT_EQ(desktop.scaleMode(), 6);
}

TEST_F(ResLoaderLayoutTest, WithMarginsTheNearestAspectRatioOfTheSafeAreaGivesTheScaleMode)
{
    struct Row
    {
        std::int32_t idiom;
        CSize screen;
        CInsets margins;
        std::int32_t mode;
    };
    using Vivor::cc::kIdiomDesktop;
    using Vivor::cc::kIdiomPhone;
    const Row rows[] = {
        // 375 x 734: ratio 1.957, nearest 2.0.
        {kIdiomPhone, CSize(375, 812), CInsets{0, 44, 0, 34}, 3},
        {kIdiomPhone, CSize(812, 375 + 10), CInsets{0, 0, 0, 10}, 1},
        {kIdiomPhone, CSize(360, 740 + 1), CInsets{0, 0, 0, 1}, 2},
        {kIdiomDesktop, CSize(1920 + 2, 1080), CInsets{1, 0, 1, 0}, 4},
        {kIdiomDesktop, CSize(510 + 1, 300), CInsets{1, 0, 0, 0}, 5},
        {kIdiomDesktop, CSize(500 + 1, 300), CInsets{0, 0, 1, 0}, 6},
        {kIdiomDesktop, CSize(480, 300 + 1), CInsets{0, 1, 0, 0}, 7},
        {kIdiomDesktop, CSize(450, 300 + 1), CInsets{0, 1, 0, 0}, 8},
        {kIdiomDesktop, CSize(1024, 768 + 1), CInsets{0, 1, 0, 0}, 9},
        {kIdiomDesktop, CSize(3000, 1000 + 1), CInsets{0, 1, 0, 0}, 1},
        // Ratio 1.738: nearer 1.775 on a phone, nearer 1.7 than 16 / 9
        // elsewhere.
        {kIdiomPhone, CSize(500, 869 + 1), CInsets{0, 1, 0, 0}, 4},
        {kIdiomDesktop, CSize(500, 869 + 1), CInsets{0, 1, 0, 0}, 5},
        // Exactly half way: the earlier (wider) class.
        {kIdiomDesktop, CSize(100, 155 + 1), CInsets{0, 1, 0, 0}, 7},
        {kIdiomDesktop, CSize(108, 204 + 1), CInsets{0, 1, 0, 0}, 3},
        // No area left: the last class.
        {kIdiomPhone, CSize(375, 812), CInsets{0, 400, 0, 412}, 9},
    };
    for (const Row& row : rows) {
        Vivor::cc::setUiIdiom(row.idiom);
        emulateScreen(row.screen.width, row.screen.height);
        CResLoader loader(&m_provider, nullptr);
        loader.setMargins(row.margins.left, row.margins.top, row.margins.right, row.margins.bottom);
        loader.updateScaleMode(nullptr);
        EXPECT_EQ(loader.scaleMode(), row.mode) << row.screen.width << "x" << row.screen.height;
        EXPECT_EQ(loader.defaultScaleMode(), row.idiom == kIdiomPhone ? 4 : 9);
    }
    for (std::int32_t outside : {-1, 0, 10})
        EXPECT_DOUBLE_EQ(CResLoader::aspectRatioOfScaleMode(outside), 4.0 / 3.0) << outside;
    EXPECT_DOUBLE_EQ(CResLoader::aspectRatioOfScaleMode(1), 812.0 / 375.0);
    EXPECT_DOUBLE_EQ(CResLoader::aspectRatioOfScaleMode(2), 37.0 / 18.0);
}

TEST_F(ResLoaderLayoutTest, TheScreenOfALandscapeFormIsTurnedBeforeItsRatioIsTaken)
{
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomDesktop);
    emulateScreen(400, 800);
    Vivor::scl::CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    form.setUserValue(2);
    // 800 x 400 less 200 in width: 600 x 400, ratio 1.5; unturned it would be
    // 200 x 800.
    m_loader.setMargins(100, 0, 100, 0);
    m_loader.updateScaleMode(&form);
    EXPECT_EQ(m_loader.scaleMode(), 8);
}

// A panel form that may cover its whole parent.
class CSkinPanelForm : public Vivor::scl::CWidgetForm, public ISkinPanel
{
public:
    explicit CSkinPanelForm(bool ignore) : m_ignore(ignore) {}
    bool ignoreSafeArea() const override { return m_ignore; }
    void setIgnoreSafeArea(bool ignore) override { m_ignore = ignore; }
    std::int32_t anchorFlags() const override { return 0; }
    void setAnchorFlags(std::int32_t) override {}
    void saveVisibility(CVisibilityStates&) override {}
    void restoreVisibility(CVisibilityStates&) override {}
    void onPanelChanged() override {}

private:
    bool m_ignore;
};

TEST_F(ResLoaderLayoutTest, OnlyWindowsCoveringTheWholeFormAreShiftedIntoTheSafeArea)
{
    Vivor::scl::CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    Vivor::scl::CWidgetForm panel;
    ASSERT_TRUE(panel.createPanel(&form));
    CSkinPanelForm covering(true);
    ASSERT_TRUE(covering.createPanel(&form));
    CSkinPanelForm inset(false);
    ASSERT_TRUE(inset.createPanel(&form));
    std::unique_ptr<Vivor::scl::IStatic> label(Vivor::scl::IStatic::createInstance(Vivor::scl::wsWidgets));
    label->createStatic(&form, CPosition(0, 0, 50, 20), "label", Vivor::scl::CFont(), 0, 1);
    ASSERT_TRUE(WIN(label.get())->isWindow());

    struct Row
    {
        const char* name;
        const IWindow* parent;
        bool shifted;
    };
    const Row rows[] = {
        {"none", nullptr, true},          {"top level", &form, true},     {"panel", &panel, false},
        {"covering panel", &covering, true}, {"inset panel", &inset, false}, {"control", WIN(label.get()), false},
    };
    for (const Row& row : rows) {
        m_loader.setMargins(10, 44, 20, 34);
        CPosition position(1, 2, 3, 4);
        EXPECT_EQ(m_loader.applySafeAreaOffset(row.parent, position), row.shifted) << row.name;
        EXPECT_EQ(position, row.shifted ? CPosition(11, 46, 3, 4) : CPosition(1, 2, 3, 4)) << row.name;
    }

    // A zero margin adds nothing; both zero: no shift at all.
    m_loader.setMargins(0, 44, 0, 34);
    CPosition position(1, 2, 3, 4);
    EXPECT_TRUE(m_loader.applySafeAreaOffset(&form, position));
    EXPECT_EQ(position, CPosition(1, 46, 3, 4));
    m_loader.setMargins(0, 0, 5, 5);
    EXPECT_FALSE(m_loader.applySafeAreaOffset(&form, position));
    EXPECT_EQ(position, CPosition(1, 46, 3, 4));
    // A panel whose window is gone is no panel.
    covering.destroyWindow();
    m_loader.setMargins(10, 44, 20, 34);
    EXPECT_FALSE(m_loader.applySafeAreaOffset(&covering, position));
}

} // namespace
} // namespace resloaderlayouttest
