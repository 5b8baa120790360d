// The size rules of the dialog base in real windows over both back ends:
// the window gets the size the skin chooses for the screen, its minimum
// size, the drag that keeps the design aspect, the re-scale after the
// window's content changed size, and the scaling bracket of later loads.

#include "DialogFixture.h"

#include "base/errors/Exception.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/dialogs/VivorPanel.h"
#include "scl/quick/form/QuickForm.h"
#include "scl/widgets/WidgetForm.h"
#include "gui/resources/ResLoader.h"
#include "gui/skinsmanager/SkinsManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sizingtest {
namespace {

using namespace dialogfixture;
using Vivor::gui::IVivorDialog;
using Vivor::scl::CPosition;
using Vivor::scl::CSize;

std::string text(const CSize& size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The background is 320x200: the design size of every dialog below that
// does not state one. Where the background follows the scale, the window
// takes the scaled background's size.
const char* const kSizingLayout = R"(<res>
  <icon/>
  <test_dialog><resize w="K" h="K" apply-to-scaled="true"/><img src="img/bg.png"/></test_dialog>
  <candidates>
    <resize w="K" h="K" apply-to-scaled="true"/>
    <img src="img/bg.png"/>
    <default-size w="640" h="400"/>
    <default-size2 w="480" h="300"/>
  </candidates>
  <limited>
    <img src="img/bg.png"/>
    <min-size w="160" h="100"/>
  </limited>
  <wide_design>
    <original-size w="1000" h="500"/>
    <min-size w="0" h="0"/>
    <img src="img/bg.png"/>
  </wide_design>
  <missing_template>
    <img src="img/bg.png"/>
    <default-size-template id="nowhere"/>
  </missing_template>
  <default-size><template id="elsewhere"/></default-size>
</res>)";

class SizingTest : public CDialogTest
{
protected:
    void SetUp() override
    {
        m_emulation = Vivor::scl::screenEmulation();
        m_skin.load(kSizingLayout);
    }
    void TearDown() override
    {
        Vivor::scl::screenEmulation() = m_emulation;
        CDialogTest::TearDown();
    }

    static void emulateScreen(const CSize& size) { Vivor::scl::screenEmulation().screenSize = size; }
    static Vivor::gui::CResLoader& loader() { return Vivor::gui::getClientSkinsManager().resLoader(); }

private:
    Vivor::scl::CScreenEmulation m_emulation;
};

TEST_P(SizingTest, TheWindowTakesTheFirstDefaultSizeThatFitsTheScreen)
{
    struct Row
    {
        CSize screen;
        CSize client;
    };
    const Row rows[] = {
        {CSize(1920, 1080), CSize(640, 400)},
        {CSize(600, 400), CSize(480, 300)},
        // Nothing fits: the last candidate.
        {CSize(300, 200), CSize(480, 300)},
    };
    for (const Row& row : rows) {
        emulateScreen(row.screen);
        IVivorDialog* dialog = make(nullptr, "/candidates");
        ASSERT_TRUE(openTopLevel(dialog));
        drainEvents();
        EXPECT_EQ(dialog->dialogWindow()->clientRect().size(), row.client) << text(row.screen);
        EXPECT_EQ(dialog->originalSize(), CSize(320, 200));
        // The chosen size lasts as long as the load.
        EXPECT_FALSE(loader().isScaled());
        delete dialog;
    }
}

TEST_P(SizingTest, TheMinimumSizeComesFromTheSkinElseTheDesign)
{
    struct Row
    {
        const char* path;
        CSize minSize;
    };
    const Row rows[] = {{"/limited", CSize(160, 100)}, {"/test_dialog", CSize(320, 200)}};
    for (const Row& row : rows) {
        IVivorDialog* dialog = make(nullptr, row.path);
        ASSERT_TRUE(openTopLevel(dialog));
        drainEvents();
        EXPECT_EQ(dialog->minSize(), row.minSize) << row.path;
        const int topInset = dialog->dialogForm()->topInset();
        const CSize windowMin(row.minSize.width + dialog->extraWidth(), row.minSize.height + topInset);
        EXPECT_EQ(dialog->windowMinSize(), windowMin) << row.path;
        // The form class may fix a window's size once it is shown; the rule
        // itself sets the minimum.
        dialog->applyMinimumSize();
        EXPECT_EQ(dialog->dialogWindow()->minimumSize(), windowMin) << row.path;
        delete dialog;
    }
}

TEST_P(SizingTest, AMissingSizeTemplateThrowsWithItsId)
{
    IVivorDialog* dialog = make(nullptr, "/missing_template");
    dialog->loadSizeLimits();
    try {
        dialog->loadDefaultSize();
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::xml::EElementNotFound& error) {
        EXPECT_STREQ(error.what(), "CXmlElem: default-size-template node 'nowhere' not found!");
    }
    delete dialog;
}

TEST_P(SizingTest, DraggingAnEdgeKeepsTheDesignAspect)
{
    IVivorDialog* dialog = make(nullptr, "/wide_design");
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();
    ASSERT_EQ(dialog->originalSize(), CSize(1000, 500));
    ASSERT_EQ(dialog->windowMinSize(), CSize(dialog->extraWidth(), dialog->dialogForm()->topInset()));
    ASSERT_EQ(dialog->windowMinSize(), CSize(0, 0));

    // The frame is what the window rectangle has beyond the client area.
    const CPosition client = dialog->dialogWindow()->clientRect();
    const CPosition current(100, 50, client.width, client.height);

    CPosition proposed(100, 50, 1200, client.height);
    dialog->dialogForm()->formResizing(current, proposed, 2);
    EXPECT_EQ(proposed, CPosition(100, 50, 1200, 600));

    proposed = CPosition(-100, 50, 1200, client.height);
    dialog->dialogForm()->formResizing(current, proposed, 1);
    EXPECT_EQ(proposed, CPosition(-100, 50 + client.height - 600, 1200, 600)) << "the bottom stays";
    delete dialog;
}

TEST_P(SizingTest, AMenuBarThatGrowsRaisesTheWindowMinimum)
{
    IVivorDialog* dialog = make(nullptr, "/limited");
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();
    const CSize before = dialog->windowMinSize();
    dialog->dialogForm()->menuSizeChanged(CSize(320, 0), CSize(320, 24));
    EXPECT_EQ(dialog->windowMinSize(), CSize(before.width, before.height + 24));
    EXPECT_EQ(dialog->dialogWindow()->minimumSize(), dialog->windowMinSize());
    dialog->dialogForm()->menuSizeChanged(CSize(320, 24), CSize(400, 24));
    EXPECT_EQ(dialog->windowMinSize(), CSize(before.width, before.height + 24)) << "only the height counts";
    delete dialog;
}

TEST_P(SizingTest, ScalingBracketsALoadAtTheContentSize)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();
    dialog->dialogWindow()->setClientSize(640, 400);
    drainEvents();
    const int topInset = dialog->dialogForm()->topInset();
    const CSize content(dialog->dialogWindow()->clientRect().width - dialog->extraWidth(),
                        dialog->dialogWindow()->clientRect().height - topInset);
    ASSERT_EQ(content, CSize(640, 400));

    dialog->clearStoredContentSize();
    dialog->beginScaling(loader(), nullptr);
    EXPECT_EQ(loader().designSize(), CSize(320, 200));
    EXPECT_EQ(loader().currentSize(), content);
    EXPECT_TRUE(loader().isScaled());
    dialog->endScaling(loader(), nullptr);
    EXPECT_FALSE(loader().isScaled());
    EXPECT_EQ(loader().currentSize(), CSize());

    // A stored content size wins over the measured one.
    dialog->setStoredContentSize(CSize(480, 300));
    dialog->beginScaling(loader(), nullptr);
    EXPECT_EQ(loader().currentSize(), CSize(480, 300));
    dialog->endScaling(loader(), nullptr);
    delete dialog;
}

TEST_P(SizingTest, ANewContentSizeReloadsTheSkinAtTheNewScale)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();
    const int loads = m_probe.loadSkinCalls;
    const CSize insets(dialog->extraWidth(), dialog->dialogForm()->topInset());

    // The resize may end a layout update of its own; the binding then
    // reloads already.
    dialog->dialogWindow()->setClientSize(640 + insets.width, 400 + insets.height);
    drainEvents();
    dialog->dialogForm()->endLayoutUpdate(dialog->dialogWindow()->windowRect(), false);
    drainEvents();
    EXPECT_EQ(dialog->storedContentSize(), CSize(640, 400));
    EXPECT_GT(m_probe.loadSkinCalls, loads);
    // The background was loaded at the new scale.
    EXPECT_EQ(dialog->dialogForm()->backgroundImage().width(), 640);
    EXPECT_FALSE(loader().isScaled());

    // The same size again: nothing, unless a reload is asked for.
    const int rescaled = m_probe.loadSkinCalls;
    dialog->dialogForm()->endLayoutUpdate(dialog->dialogWindow()->windowRect(), false);
    drainEvents();
    EXPECT_EQ(m_probe.loadSkinCalls, rescaled);
    dialog->dialogForm()->endLayoutUpdate(dialog->dialogWindow()->windowRect(), true);
    drainEvents();
    EXPECT_EQ(m_probe.loadSkinCalls, rescaled + 1);
    EXPECT_EQ(dialog->dialogForm()->backgroundImage().width(), 640) << "a reload keeps the scale";

    QTemporaryDir pictures;
    const QString png = grabToPng(dialog->dialogWindow(), pictures.filePath("rescaled.png"));
    EXPECT_EQ(QImage(png).width(), 640 + insets.width);
    delete dialog;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SizingTest, kBothBackEnds, backEndName);

} // namespace
} // namespace sizingtest

namespace sizingtest {
namespace {

// A bare panel of the dialog base's kind inside a form of either back end.
template <class FormClass>
class CTestPanel : public FormClass, public Vivor::gui::IVivorPanel
{
public:
    void activatePanel() override {}
    void deactivatePanel(int /*result*/) override {}
    void saveVisibility(Vivor::gui::CVisibilityStates& /*states*/) override {}
    void restoreVisibility(Vivor::gui::CVisibilityStates& /*states*/) override {}
};

class ChildPanelLayoutTest : public CDialogTest
{
protected:
    void SetUp() override { m_skin.load(kSizingLayout); }

    // A panel placed in the dialog at the position with the anchors.
    std::unique_ptr<Vivor::gui::IVivorPanel> addPanel(IVivorDialog* dialog, const CPosition& position,
                                                     std::int32_t anchors)
    {
        std::unique_ptr<Vivor::gui::IVivorPanel> panel;
        if (backEnd() == Vivor::scl::wsQuick)
            panel = std::make_unique<CTestPanel<Vivor::scl::CQuickForm>>();
        else
            panel = std::make_unique<CTestPanel<Vivor::scl::CWidgetForm>>();
        auto* form = dynamic_cast<Vivor::scl::IForm*>(panel.get());
        EXPECT_TRUE(form->createPanel(dialog->dialogWindow()));
        panel->setAnchorFlags(anchors);
        // The skin gives these panels their size.
        CPosition sized = position;
        sized.widthGiven = true;
        sized.heightGiven = true;
        panel->setPosition(sized);
        return panel;
    }
};

TEST_P(ChildPanelLayoutTest, PanelsMoveWithAHeightChangeAndFollowTheirAnchorsOnAResize)
{
    IVivorDialog* dialog = make();
    ASSERT_TRUE(openTopLevel(dialog));
    drainEvents();
    auto fixed = addPanel(dialog, CPosition(10, 20, 50, 40), 1 | 4);
    auto corner = addPanel(dialog, CPosition(260, 150, 50, 40), 2 | 8);
    auto* cornerWindow = dynamic_cast<Vivor::scl::IWindow*>(corner.get());

    dialog->dialogForm()->adjustHeight(24);
    EXPECT_EQ(fixed->position(), CPosition(10, 44, 50, 40));
    EXPECT_EQ(corner->position(), CPosition(260, 174, 50, 40));
    EXPECT_EQ(cornerWindow->windowRect(), CPosition(260, 174, 50, 40));
    dialog->dialogForm()->adjustHeight(-24);

    // Without a stored content size nothing is laid out again.
    dialog->clearStoredContentSize();
    const CSize insets(dialog->extraWidth(), dialog->dialogForm()->topInset());
    dialog->dialogForm()->formResized(CSize(320 + insets.width, 200 + insets.height),
                                      CSize(400 + insets.width, 260 + insets.height));
    EXPECT_EQ(corner->position(), CPosition(260, 150, 50, 40));

    dialog->setStoredContentSize(CSize(320, 200));
    dialog->dialogForm()->formResized(CSize(320 + insets.width, 200 + insets.height),
                                      CSize(400 + insets.width, 260 + insets.height));
    EXPECT_EQ(fixed->position(), CPosition(10, 20, 50, 40));
    EXPECT_EQ(corner->position(), CPosition(340, 210, 50, 40));
    EXPECT_EQ(cornerWindow->windowRect(), CPosition(340, 210, 50, 40));

    for (auto* panel : {fixed.get(), corner.get()})
        dynamic_cast<Vivor::scl::IWindow*>(panel)->destroyWindow();
    delete dialog;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ChildPanelLayoutTest, kBothBackEnds, backEndName);

} // namespace
} // namespace sizingtest
