#include "scl/touchlist/TouchedListViewImpl.h"
#include "scl/widgets/WidgetControl.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/window/WindowDoubles.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vivor::scl;

namespace touchedlisttest {
namespace {

// A form that keeps every default except the two operations it must give.
class CMinimalForm : public ITouchedListViewEvents
{
public:
    int listViewRowsCount(ITouchedListView* /*list*/) override { return 3; }
    void listViewCellData(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/, bool /*selected*/,
                          CTouchedListViewCellData& /*data*/) override
    {
    }
};

// The shared template over the widget control, with a plain widget as its
// Qt object; the back end's operations only count the reloads.
class CPlainList : public CTouchedListViewImpl<CWidgetControl>
{
public:
    using CTouchedListViewImpl::CTouchedListViewImpl;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override
    {
        SavedParams saved = destroyAndSaveParams(style);
        auto* parentWidget = parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
        postCreateControlAndRestoreParams(new QWidget(parentWidget), dlgCtrlID, saved);
        completeCreate(parent, position, font, style, dlgCtrlID);
    }

    int selectedIndex() const override { return -1; }
    void setSelectedIndex(int /*index*/) override {}
    void clearSelection() override {}
    void clearSelectionAnimated(int /*postSelectedIndex*/) override {}
    void clearSelectionDelayed() override {}
    void clearSelectionAnimatedTo(int /*postSelectedIndex*/) override {}
    void scrollToTop() override {}
    void reloadData(int row) override { reloads.push_back(row); }
    void updateBackground() override {}
    void clearBackground() override {}
    void refreshBackground() override {}

    std::vector<int> reloads;
};

std::vector<std::string> names(const std::vector<qal::base::CStringUtf8>& list)
{
    std::vector<std::string> out;
    for (const auto& name : list)
        out.emplace_back(name.c_str());
    return out;
}

CFont fontOfSize(double size)
{
    CFont font;
    font.setSize(size);
    return font;
}

class TouchedListViewTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }

    void SetUp() override
    {
        m_formWidget.resize(400, 600);
        m_formWindow = std::make_unique<CWidgetWindow>(&m_formWidget, false);
    }

    CMinimalForm m_form;
    QWidget m_formWidget;
    std::unique_ptr<CWidgetWindow> m_formWindow;
};

TEST_F(TouchedListViewTest, AFreshListHasOneUnnamedDescriptionOfEachKind)
{
    CPlainList list(&m_form, false);
    ASSERT_EQ(list.cellDescs().size(), 1u);
    ASSERT_EQ(list.headerCellDescs().size(), 1u);
    EXPECT_EQ(&list.cellDesc(""), &list.cellDescs().front());
    EXPECT_EQ(list.cellDescs().size(), 1u);
    EXPECT_TRUE(list.cellDesc("").name.empty());
    EXPECT_TRUE(list.headerCellDesc("").name.empty());
    EXPECT_TRUE(list.hasCellDesc(""));
    EXPECT_FALSE(list.hasCellDesc("A"));
    EXPECT_EQ(list.scrollMode(), lsmOvershootAlways);
    EXPECT_FALSE(list.isHorizontal());
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(TouchedListViewTest, TheFirstNamedDescriptionTakesOverTheDefault)
{
    CPlainList list(&m_form, false);
    CTouchedListViewCellDesc& a = list.cellDesc("A");
    EXPECT_EQ(names(list.cellDescNames()), (std::vector<std::string>{"A"}));
    EXPECT_EQ(&a, &list.cellDescs().front());
    list.cellDesc("B").size = CSize(10, 20);
    EXPECT_EQ(names(list.cellDescNames()), (std::vector<std::string>{"A", "B"}));
    // The empty name now finds the first description, named or not.
    EXPECT_EQ(list.cellDesc("").name, "A");

    const CPlainList& constList = list;
    EXPECT_EQ(constList.cellDesc("C").name, "A");
    EXPECT_EQ(constList.cellDesc("B").size, CSize(10, 20));
    EXPECT_EQ(list.cellDescs().size(), 2u);
    list.cellDesc("C");
    EXPECT_EQ(names(list.cellDescNames()), (std::vector<std::string>{"A", "B", "C"}));

    list.headerCellDesc("H1");
    list.headerCellDesc("H2");
    list.headerCellDesc("H1");
    EXPECT_EQ(names(list.headerCellDescNames()), (std::vector<std::string>{"H1", "H2"}));
    EXPECT_TRUE(list.hasHeaderCellDesc("H2"));
}

TEST_F(TouchedListViewTest, FlagSettersReloadALiveListOnlyOnAChange)
{
    CPlainList list(&m_form, false);
    list.setHorizontal(true);
    list.setUseSystemScrollBar(true);
    list.reloadAll();
    list.reloadRow(2);
    EXPECT_TRUE(list.reloads.empty());
    EXPECT_TRUE(list.isHorizontal());

    list.create(m_formWindow.get(), CPosition(0, 0, 200, 300), fontOfSize(12), 0, 7);
    ASSERT_TRUE(list.isWindow());
    list.setHorizontal(false);
    list.setHorizontal(false);
    list.setUseSystemScrollBar(false);
    list.setUseSystemScrollBar(false);
    list.setScrollMode(lsmOvershootNever);
    list.setUsePullToRefresh(true);
    list.reloadAll(true);
    list.reloadRow(4);
    EXPECT_EQ(list.reloads, (std::vector<int>{-1, -1, -1, 4}));
    EXPECT_EQ(list.scrollMode(), lsmOvershootNever);
    EXPECT_TRUE(list.usePullToRefresh());
}

TEST_F(TouchedListViewTest, AMinimalFormGetsAOneColumnListWithoutHeader)
{
    CPlainList list(&m_form, false);
    ITouchedListViewEvents& events = m_form;
    EXPECT_EQ(events.listViewRowSubCellsCount(&list), 1);
    EXPECT_TRUE(events.listViewCellDescName(&list, 2, 0).empty());
    EXPECT_FALSE(events.listViewHasHeader(&list));
    EXPECT_FALSE(events.listViewCellTapAndHold(&list, 0, 0, CPoint(1, 1)));
    EXPECT_TRUE(events.listViewHeaderCellDescName(&list, 0).empty());
}

TEST_F(TouchedListViewTest, GridArithmeticOfFlatIndices)
{
    EXPECT_EQ(ITouchedListView::gridRowCount(7, 3), 3);
    EXPECT_EQ(ITouchedListView::gridRowCount(10, 3), 4);
    EXPECT_EQ(ITouchedListView::gridRowCount(0, 3), 0);
    EXPECT_EQ(ITouchedListView::gridRowOf(6, 3), 2);
    EXPECT_EQ(ITouchedListView::subCellOf(6, 3), 0);
    EXPECT_EQ(ITouchedListView::subCellOf(5, 3), 2);
}

TEST_F(TouchedListViewTest, CreationGivesTheDefaultDescriptionTheListFont)
{
    CPlainList list(&m_form, false);
    list.create(m_formWindow.get(), CPosition(5, 6, 200, 300), fontOfSize(14), 0, 7);
    ASSERT_TRUE(list.isWindow());
    EXPECT_DOUBLE_EQ(list.cellDesc("").items.front().font.size(), 14.0);
    EXPECT_DOUBLE_EQ(list.cellDesc("").items[1].font.size(), 10.0);
    EXPECT_EQ(list.position(), CPosition(5, 6, 200, 300));
    EXPECT_EQ(list.dlgCtrlID(), 7);
    auto* widget = qobject_cast<QWidget*>(list.qObject());
    EXPECT_EQ(widget->geometry(), QRect(5, 6, 200, 300));
}

TEST_F(TouchedListViewTest, NamedDescriptionsTakeTheFontOnlyThroughSetFont)
{
    CPlainList list(&m_form, false);
    list.cellDesc("A");
    list.cellDesc("B").items.clear();
    list.create(m_formWindow.get(), CPosition(0, 0, 200, 300), fontOfSize(14), 0, 7);
    // setFont in create reaches every description that has items.
    EXPECT_DOUBLE_EQ(list.cellDesc("A").items.front().font.size(), 14.0);
    list.setFont(fontOfSize(9));
    EXPECT_DOUBLE_EQ(list.cellDesc("A").items.front().font.size(), 9.0);
    EXPECT_TRUE(list.cellDesc("B").items.empty());
}

TEST_F(TouchedListViewTest, AnAutomaticSizeComesFromTheBackgroundImage)
{
    CPlainList list(&m_form, false);
    QPixmap strip(120, 160);
    strip.fill(Qt::gray);
    CImage image;
    image.setPixmap(strip);
    list.m_images.loadImage(image, 1, 2);
    CPosition automatic(10, 10, 0, 0);
    automatic.widthGiven = false;
    automatic.heightGiven = false;
    list.create(m_formWindow.get(), automatic, fontOfSize(10), 0, 1);
    EXPECT_EQ(list.position().size(), CSize(120, 80));

    // An index outside the images leaves the size as it is.
    list.setBackgroundImageIndex(3, 0);
    CSize size;
    ASSERT_TRUE(list.getControlSize(size));
    EXPECT_EQ(size, CSize(120, 80));
    EXPECT_TRUE(list.backgroundImage().isNull());
    list.setBackgroundImageIndex(0, 1);
    EXPECT_FALSE(list.backgroundImage().isNull());
}

} // namespace
} // namespace touchedlisttest
