#include "scl/control/ControlPosition.h"

#include "scl/window/WindowDoubles.h"

#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <optional>

// The first widget loads the system's font configuration, and fontconfig
// keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

using namespace Vivor::scl;

namespace controlpositiontest {

// A position owner whose content prefers a size, as a label would.
class CSizedOwner : public CControlPosition<CSizedOwner>
{
public:
    virtual ~CSizedOwner() = default;

    bool getControlSize(CSize& size) override
    {
        ++sizeAsked;
        if (!preferred)
            return false;
        size = *preferred;
        return true;
    }
    void positionChanged() override { changedAt.push_back(m_position); }
    bool isDesignSizeKept() const override { return keepDesignSize; }

    std::optional<CSize> preferred;
    bool keepDesignSize = false;
    int sizeAsked = 0;
    std::vector<CPosition> changedAt;
};

// A position owner that is also a window.
class CWindowedOwner : public CControlPosition<CWindowedOwner>, public windowdoubles::CTestWindow
{
public:
    using CTestWindow::CTestWindow;
    ~CWindowedOwner() override = default;
    using CTestWindow::moveWindow;
};

class ControlPositionTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
};

} // namespace controlpositiontest

using namespace controlpositiontest;

TEST_F(ControlPositionTest, PreferredSizeFillsWhatTheSkinLeftOpen)
{
    struct Case
    {
        const char* name;
        bool widthGiven;
        bool heightGiven;
        CSize expected;
        int asked;
    };
    const std::vector<Case> cases = {
        {"neither given", false, false, {80, 20}, 1},
        {"width given", true, false, {50, 20}, 1},
        {"height given", false, true, {80, 60}, 1},
        {"both given: not asked", true, true, {50, 60}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSizedOwner owner;
        owner.preferred = CSize(80, 20);
        CPosition skin(10, 10, 50, 60, haCenter, vaBottom);
        skin.widthGiven = c.widthGiven;
        skin.heightGiven = c.heightGiven;
        owner.setPosition(skin);

        EXPECT_EQ(owner.sizeAsked, c.asked);
        EXPECT_EQ(owner.position(), CPosition(10, 10, c.expected.width, c.expected.height, haCenter, vaBottom));
        EXPECT_EQ(owner.designPosition(), owner.position());
        EXPECT_EQ(owner.position().widthGiven, c.widthGiven);
        EXPECT_EQ(owner.changedAt.size(), static_cast<std::size_t>(c.asked));
    }
}

TEST_F(ControlPositionTest, NoPreferenceOrAScaledFormKeepTheDesignSize)
{
    CSizedOwner noPreference;
    noPreference.setPosition(CPosition(1, 2, 3, 4));
    EXPECT_EQ(noPreference.position(), CPosition(1, 2, 3, 4));
    EXPECT_TRUE(noPreference.changedAt.empty());

    CSizedOwner scaled;
    scaled.preferred = CSize(80, 20);
    scaled.keepDesignSize = true;
    scaled.setPosition(CPosition(1, 2, 3, 4));
    EXPECT_EQ(scaled.position(), CPosition(1, 2, 80, 20));
    EXPECT_EQ(scaled.designPosition(), CPosition(1, 2, 3, 4));
    ASSERT_EQ(scaled.changedAt.size(), 1u);
    EXPECT_EQ(scaled.changedAt[0], CPosition(1, 2, 80, 20));

    // setDesignPosition touches only the design position.
    scaled.setDesignPosition(CPosition(9, 9, 9, 9));
    EXPECT_EQ(scaled.position(), CPosition(1, 2, 80, 20));
    EXPECT_EQ(scaled.designPosition(), CPosition(9, 9, 9, 9));
}

TEST_F(ControlPositionTest, AltScalingIsSeparateScalingSetsBoth)
{
    CSizedOwner owner;
    CScaling first(CScaling::Proportional, CScaling::Keep, CScaling::Offset, CScaling::Keep);
    first.addFactor(1.5f, 0.9f);
    CScaling alternative(CScaling::Keep, CScaling::Offset, CScaling::Keep, CScaling::Proportional);

    owner.setScaling(first);
    owner.setAltScaling(alternative);
    EXPECT_EQ(owner.scaling().xMode, CScaling::Proportional);
    EXPECT_EQ(owner.scaling().factors().size(), 1u);
    EXPECT_EQ(owner.altScaling().yMode, CScaling::Offset);
    EXPECT_TRUE(owner.altScaling().factors().empty());

    owner.setScaling(alternative);
    EXPECT_EQ(owner.scaling().heightMode, CScaling::Proportional);
    EXPECT_TRUE(owner.scaling().factors().empty());
    EXPECT_EQ(owner.altScaling().heightMode, CScaling::Proportional);
}

TEST_F(ControlPositionTest, ALiveWindowOwnerShowsTheAlignedRectangle)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    CWindowedOwner owner(child, false);
    owner.setPosition(CPosition(100, 50, 40, 10, haCenter, vaBottom));
    EXPECT_EQ(child->geometry(), QRect(80, 40, 40, 10));
    EXPECT_EQ(owner.position(), CPosition(100, 50, 40, 10, haCenter, vaBottom));

    delete child;
    owner.setPosition(CPosition(1, 1, 1, 1));
    EXPECT_EQ(owner.moves.size(), 1u);
}

TEST_F(ControlPositionTest, AdjustForMenuBarMovesDownByAVisibleMenu)
{
    QMainWindow mainWindow;
    auto* menu = new QMenuBar;
    mainWindow.setMenuBar(menu);
    menu->resize(200, 23);
    windowdoubles::CTestWindow window(&mainWindow, false);

    CSizedOwner owner;
    owner.setPosition(CPosition(10, 20, 30, 40, haRight, vaMiddle));
    owner.adjustForMenuBar(&window);
    EXPECT_EQ(owner.position(), CPosition(10, 43, 30, 40, haRight, vaMiddle));
    EXPECT_EQ(owner.designPosition(), owner.position());

    menu->hide();
    owner.adjustForMenuBar(&window);
    EXPECT_EQ(owner.position().y, 43);

    owner.adjustForMenuBar(nullptr);
    EXPECT_EQ(owner.position().y, 43);

    QWidget plain;
    windowdoubles::CTestWindow plainWindow(&plain, false);
    owner.adjustForMenuBar(&plainWindow);
    EXPECT_EQ(owner.position().y, 43);

    QMainWindow noMenu;
    windowdoubles::CTestWindow noMenuWindow(&noMenu, false);
    owner.adjustForMenuBar(&noMenuWindow);
    EXPECT_EQ(owner.position().y, 43);
}
