#include "PanelFixture.h"

#include <functional>

// Child panels of a form over both back ends: made from a factory with their
// skin element applied, never handed out when the element cannot be loaded,
// deleted through their holder, and toggled on and off.

namespace childpanelstest {

using namespace panelfixture;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

class ChildPanelsTest : public CPanelTest
{
protected:
    IVivorDialog::PanelFactory factoryOf(const char* path, Vivor::gui::CVivorDialogsHolder* holder = nullptr)
    {
        return [this, path, holder] { return makePanel(backEnd(), m_model, holder, path, &m_panelProbe); };
    }
};

TEST_P(ChildPanelsTest, APanelWhoseElementIsMissingIsDeletedAndNotHandedOut)
{
    for (const bool reportErrors : {false, true}) {
        SCOPED_TRACE(reportErrors ? "reported" : "silent");
        const int destroyed = m_panelProbe.destroyed;

        IVivorPanel* panel =
            m_owner->createPanel(m_owner->dialogWindow(), factoryOf("/test_dialog/no_such_panel"), false, reportErrors);

        EXPECT_EQ(panel, nullptr);
        EXPECT_EQ(m_panelProbe.destroyed, destroyed + 1);
        // The panel never had a window: a report goes to the application
        // manager, not into a box over the owner.
        EXPECT_FALSE(m_owner->dialogForm()->hasPendingModalDialogs());
    }
}

TEST_P(ChildPanelsTest, AnEmptyFactoryThrowsAndLeavesTheLoaderUnscaled)
{
    Vivor::gui::CResLoader& loader = m_owner->resLoader();
    EXPECT_THROW(m_owner->createPanel(m_owner->dialogWindow(), IVivorDialog::PanelFactory(), true, true),
                 std::bad_function_call);
    EXPECT_FALSE(loader.isScaled());
    EXPECT_EQ(m_owner->createPanel(m_owner->dialogWindow(), [] { return nullptr; }, true, true), nullptr);
    EXPECT_FALSE(loader.isScaled());
}

TEST_P(ChildPanelsTest, DeletePanelClosesWithMinusOneAndClearsTheHolder)
{
    dialogfixture::CRecordingHolder children;
    IVivorPanel* holder = m_owner->createPanel(m_owner->dialogWindow(), factoryOf("/test_dialog/panel_sized", &children),
                                               false, true);
    ASSERT_TRUE(isLive(holder));

    m_owner->deletePanel(holder);

    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(firstResult(children), -1);
    EXPECT_EQ(m_panelProbe.destroyed, 1);
    m_owner->deletePanel(holder);
    EXPECT_EQ(m_panelProbe.destroyed, 1);
}

TEST_P(ChildPanelsTest, ToggleWithoutAnimationShowsThenDeletes)
{
    IVivorPanel* holder = nullptr;
    m_owner->togglePanel(false, holder, factoryOf("/test_dialog/panel_sized"));
    ASSERT_TRUE(isLive(holder));
    EXPECT_TRUE(windowOf(holder)->isVisible());
    EXPECT_EQ(windowOf(holder)->parentWindow(), m_owner->dialogWindow());

    m_owner->togglePanel(false, holder, factoryOf("/test_dialog/panel_sized"));
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(m_panelProbe.destroyed, 1);
}

TEST_P(ChildPanelsTest, AnimatedToggleActivatesDeactivatesAndMakesTheClosedPanelAgain)
{
    dialogfixture::CRecordingHolder children;
    IVivorPanel* holder = nullptr;
    m_owner->togglePanel(true, holder, factoryOf("/test_dialog/panel_sized", &children));
    ASSERT_TRUE(isLive(holder));
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return windowOf(holder)->isVisible(); }));

    m_owner->togglePanel(true, holder, factoryOf("/test_dialog/panel_sized", &children));
    EXPECT_TRUE(holder->isDeactivated());
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !isLive(holder); }));
    EXPECT_EQ(firstResult(children), 0);

    // The closed panel stays in its holder until the next toggle replaces it.
    m_owner->togglePanel(true, holder, factoryOf("/test_dialog/panel_sized", &children));
    EXPECT_EQ(m_panelProbe.destroyed, 1);
    ASSERT_TRUE(isLive(holder));
    EXPECT_FALSE(holder->isDeactivated());
    m_owner->deletePanel(holder);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ChildPanelsTest, dialogfixture::kBothBackEnds, dialogfixture::backEndName);

} // namespace childpanelstest
