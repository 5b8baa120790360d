// Expanding controls in real windows over both back ends: a block of
// labels above an anchor label collapses (everything below moves up, the
// window shrinks and its background is re-cut) and expands back.

#include "DialogFixture.h"

#include "gui/dialogs/VivorDialog.h"
#include "gui/resources/ResLoader.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "scl/images/Image.h"
#include "scl/static/IStatic.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace expandingtest {
namespace {

using namespace dialogfixture;
using Vivor::gui::IVivorDialog;
using Vivor::scl::CPosition;
using Vivor::scl::CSize;
using Vivor::scl::IStatic;
using Vivor::scl::IWindow;
using Vivor::scl::WIN;

// A 320x200 dialog: a label above the block, the block of two labels
// (tops 40 and 70), the anchor at 110 and a label below it. The block is
// 70 high.
const char* const kExpandingLayout = R"(<res>
  <icon/>
  <expand_dialog>
    <img src="img/bg.png"/>
    <above><pos x="10" y="10" w="100" h="20"/></above>
    <extra1><pos x="10" y="40" w="100" h="20"/></extra1>
    <extra2><pos x="10" y="70" w="100" h="20"/></extra2>
    <anchor><pos x="10" y="110" w="100" h="20"/></anchor>
    <below><pos x="10" y="150" w="100" h="20"/></below>
  </expand_dialog>
</res>)";

const QRgb kAboveColour = qRgb(200, 40, 40);
const QRgb kBlockColour = qRgb(40, 200, 40);
const QRgb kBelowColour = qRgb(40, 40, 200);

enum Label { lAbove, lExtra1, lExtra2, lAnchor, lBelow, lCount };
const char* const kPaths[lCount] = {"/above", "/extra1", "/extra2", "/anchor", "/below"};

class ExpandingTest : public CDialogTest
{
protected:
    void SetUp() override
    {
        writeBandedBackground();
        m_skin.load(kExpandingLayout);
        for (auto& label : m_labels)
            label.reset(IStatic::createInstance(backEnd()));
        m_dialog = make(nullptr, "/expand_dialog");
        m_probe.onLoadSkin = [this] {
            Vivor::gui::CResLoader& loader = Vivor::gui::getClientSkinsManager().resLoader();
            for (int i = 0; i < lCount; ++i)
                loader.loadStatic(m_dialog->dialogWindow(), 100 + i,
                                  CStringUtf8("/expand_dialog").append(kPaths[i]), 0, kPaths[i] + 1,
                                  m_labels[i].get());
        };
        ASSERT_TRUE(openTopLevel(m_dialog));
        drainEvents();
    }
    void TearDown() override
    {
        m_probe.onLoadSkin = nullptr;
        delete m_dialog;
        for (auto& label : m_labels)
            label.reset();
        CDialogTest::TearDown();
    }

    // The background in three bands: above the block, the block's band (rows
    // 40 to 109) and from the anchor line down.
    void writeBandedBackground()
    {
        QImage picture(320, 200, QImage::Format_ARGB32);
        picture.fill(kAboveColour);
        for (int y = 40; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                picture.setPixel(x, y, y < 110 ? kBlockColour : kBelowColour);
        ASSERT_TRUE(picture.save(Vivor::toQString(m_skin.folder().path("img/bg.png")), "PNG"));
    }

    IWindow* label(Label which) const { return WIN(m_labels[which].get()); }
    void registerBlock()
    {
        m_dialog->AddExpandingControl(label(lExtra2));
        m_dialog->AddExpandingControl(label(lExtra1));
        m_dialog->setExpandingAnchor(label(lAnchor));
    }
    std::array<int, lCount> tops() const
    {
        std::array<int, lCount> result{};
        for (int i = 0; i < lCount; ++i)
            result[i] = label(static_cast<Label>(i))->windowRect().y;
        return result;
    }
    CSize clientSize() const { return m_dialog->dialogWindow()->clientRect().size(); }
    IStatic* background() const { return m_dialog->dialogForm()->backgroundStatic(); }

    IVivorDialog* m_dialog = nullptr;
    std::array<std::unique_ptr<IStatic>, lCount> m_labels;
};

TEST_P(ExpandingTest, TheBlockIsKeptInTopOrderAndItsHeightIsTheAnchorsDistance)
{
    EXPECT_EQ(m_dialog->expandingOffset(), 0);
    m_dialog->AddExpandingControl(label(lExtra2));
    m_dialog->AddExpandingControl(label(lExtra1));
    EXPECT_EQ(m_dialog->expandingOffset(), 0) << "no anchor yet";
    const std::vector<IWindow*> ordered = {label(lExtra1), label(lExtra2)};
    EXPECT_EQ(m_dialog->expandingControls(), ordered);
    m_dialog->setExpandingAnchor(label(lAnchor));
    EXPECT_EQ(m_dialog->expandingOffset(), 70);
    m_dialog->setExpandingAnchor(nullptr);
    EXPECT_EQ(m_dialog->expandingOffset(), 0);
}

TEST_P(ExpandingTest, WithoutAPositiveHeightTogglingDoesNothing)
{
    m_dialog->AddExpandingControl(label(lExtra1));
    m_dialog->AddExpandingControl(label(lExtra2));
    const auto before = tops();
    const CSize size = clientSize();

    m_dialog->layoutExpandingControls(); // no anchor
    m_dialog->setExpandingAnchor(label(lAbove));
    EXPECT_LT(m_dialog->expandingOffset(), 0);
    m_dialog->layoutExpandingControls(); // anchor above the block
    drainEvents();
    EXPECT_EQ(tops(), before);
    EXPECT_EQ(clientSize(), size);
    EXPECT_TRUE(label(lExtra1)->isVisible());
}

// A repaint that no toggle asked for (a view-stack transition ending) must
// not unblock events someone else blocked.
TEST_P(ExpandingTest, ARepaintWithoutAToggleLeavesOthersBlocksAlone)
{
    Vivor::scl::IForm* form = m_dialog->dialogForm();
    m_dialog->paintBackground(false);
    m_dialog->paintBackground(true);
    form->blockEvents();
    EXPECT_TRUE(form->areEventsBlocked());
    form->unblockEvents();
    EXPECT_FALSE(form->areEventsBlocked());
}

TEST_P(ExpandingTest, CollapsingPullsTheRestUpAndShrinksTheWindow)
{
    registerBlock();
    m_dialog->layoutExpandingControls();
    drainEvents();

    EXPECT_TRUE(label(lExtra1)->isHidden());
    EXPECT_TRUE(label(lExtra2)->isHidden());
    const auto after = tops();
    EXPECT_EQ(after[lAbove], 10) << "above the anchor line: never moves";
    EXPECT_EQ(after[lExtra1], 40);
    EXPECT_EQ(after[lAnchor], 40);
    EXPECT_EQ(after[lBelow], 80);
    EXPECT_EQ(clientSize(), CSize(320, 130));
    EXPECT_EQ(m_dialog->originalSize(), CSize(320, 130));
    EXPECT_EQ(m_dialog->minSize(), CSize(320, 130));
    EXPECT_EQ(m_dialog->storedContentSize(), CSize(320, 130));

    // The background is re-cut: the collapsed picture over the full one.
    ASSERT_EQ(background()->m_images.rows(), 2);
    ASSERT_EQ(background()->m_images.cols(), 1);
    EXPECT_EQ(background()->m_images.imageAt(0, 0).height(), 200);
    EXPECT_EQ(WIN(background())->ctrlTag(), "110");
    EXPECT_FALSE(m_dialog->dialogForm()->areEventsBlocked());

    QTemporaryDir pictures;
    const QString png = grabToPng(m_dialog->dialogWindow(), pictures.filePath("collapsed.png"));
    EXPECT_EQ(QImage(png).height(), 130 + m_dialog->dialogForm()->topInset());
}

// The collapsed window shows the collapsed picture at its own scale: the
// part above the block, then the part from the anchor line down right under
// it, down to the window's last row; expanding shows the full picture again.
TEST_P(ExpandingTest, TheCollapsedBackgroundIsShownUnsqueezed)
{
    registerBlock();
    m_dialog->layoutExpandingControls();
    drainEvents();
    ASSERT_EQ(clientSize(), CSize(320, 130));

    const int inset = m_dialog->dialogForm()->topInset();
    const QImage collapsed = m_dialog->dialogWindow()->grabImage();
    ASSERT_EQ(collapsed.height(), 130 + inset);
    struct Sample
    {
        int y;
        QRgb colour;
    };
    const Sample collapsedRows[] = {{5, kAboveColour}, {35, kAboveColour}, {45, kBelowColour},
                                    {100, kBelowColour}, {129, kBelowColour}};
    for (const Sample& sample : collapsedRows)
        EXPECT_EQ(collapsed.pixel(300, sample.y + inset) & 0xffffff, sample.colour & 0xffffff)
            << "collapsed row " << sample.y;

    m_dialog->layoutExpandingControls();
    drainEvents();
    ASSERT_EQ(clientSize(), CSize(320, 200));
    const QImage expanded = m_dialog->dialogWindow()->grabImage();
    const Sample expandedRows[] = {{35, kAboveColour}, {45, kBlockColour}, {105, kBlockColour},
                                   {115, kBelowColour}, {199, kBelowColour}};
    for (const Sample& sample : expandedRows)
        EXPECT_EQ(expanded.pixel(300, sample.y + inset) & 0xffffff, sample.colour & 0xffffff)
            << "expanded row " << sample.y;
}

TEST_P(ExpandingTest, TogglingTwiceGivesTheFirstLayoutBack)
{
    registerBlock();
    const auto before = tops();
    const CSize size = clientSize();
    const CSize original = m_dialog->originalSize();
    const CSize minimum = m_dialog->minSize();
    const CSize windowMinimum = m_dialog->windowMinSize();

    m_dialog->layoutExpandingControls();
    drainEvents();
    ASSERT_NE(tops(), before);
    m_dialog->layoutExpandingControls();
    drainEvents();

    EXPECT_EQ(tops(), before);
    EXPECT_EQ(clientSize(), size);
    EXPECT_EQ(m_dialog->originalSize(), original);
    EXPECT_EQ(m_dialog->minSize(), minimum);
    EXPECT_EQ(m_dialog->windowMinSize(), windowMinimum);
    EXPECT_EQ(m_dialog->dialogWindow()->minimumSize(), windowMinimum);
    EXPECT_TRUE(label(lExtra1)->isVisible());
    EXPECT_TRUE(label(lExtra2)->isVisible());
    // The full picture is the only cell again.
    EXPECT_EQ(background()->m_images.rows() * background()->m_images.cols(), 1);
    EXPECT_EQ(background()->m_images.imageAt(0, 0).height(), 200);
    EXPECT_FALSE(m_dialog->dialogForm()->areEventsBlocked());
}

TEST_P(ExpandingTest, WithoutResizingTheChildrenMoveButTheWindowStays)
{
    registerBlock();
    m_dialog->setResizeWithExpanding(false);
    const CSize size = clientSize();
    m_dialog->layoutExpandingControls();
    drainEvents();
    EXPECT_EQ(tops()[lBelow], 80);
    EXPECT_EQ(clientSize(), size);
    EXPECT_EQ(m_dialog->originalSize(), CSize(320, 200));
    EXPECT_EQ(background()->m_images.rows() * background()->m_images.cols(), 1);
}

TEST_P(ExpandingTest, ACollapsedDialogIsPlacedWhereItStillFitsExpanded)
{
    registerBlock();
    const CPosition bounds(0, 0, 1000, 1000);
    CPosition rect(100, 850, 300, 130);
    m_dialog->dialogForm()->centerRect(rect, bounds, 0, 0);
    EXPECT_EQ(rect.y, 850) << "expanded: placed as it is";

    m_dialog->layoutExpandingControls();
    drainEvents();
    rect = CPosition(100, 850, 300, 130);
    m_dialog->dialogForm()->centerRect(rect, bounds, 0, 0);
    EXPECT_EQ(rect.y, 800) << "room is kept for the block";
    EXPECT_EQ(rect.height, 130);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ExpandingTest, kBothBackEnds, backEndName);

} // namespace
} // namespace expandingtest
